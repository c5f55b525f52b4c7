// Parses vidmode's switches: /W, /H, /B with a decimal number each, and /D.
#include "vidmode/ModeRequest.h"

#include <algorithm>
#include <cctype>

namespace vidmode {

namespace {

// Caps each field, slash included, so at most nine characters after the switch letter are parsed:
// "/W12345678901" gives a Width of 123456789.
constexpr size_t kMaxFieldLength = 10;

// Leading digits of `text` as a number, like the usual decimal-to-integer conversion.
int32_t LeadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    // Both signs are consumed; only '-' makes the result negative, so "/W-5" sets Width to -5.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Clamping on every digit keeps the 64-bit sum from overflowing and the result within
        // int32_t, down to -INT32_MAX for negatives.
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), INT32_MAX);
    }
    return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace

// No arguments give an empty line, which ParseModeRequest reports as Empty.
std::string JoinArguments(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) line += ' ';
        line += argument;
    }
    return line;
}

// Switches are read left to right, so a repeated switch keeps its last value and unknown letters
// are skipped; "/D" returns at once, keeping any size parsed before it.
ModeRequest ParseModeRequest(std::string line) {
    ModeRequest request;
    std::transform(line.begin(), line.end(), line.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (line.find_first_not_of(" \t") == std::string::npos) {
        request.Empty = true;
        return request;
    }
    size_t slash = line.find('/');
    while (slash != std::string::npos) {
        // The field runs from the slash to the next blank, at most ten characters.
        size_t blank = line.find(' ', slash);
        // For "/W800 /H600" the blank follows at 5, so the /W field is 5 characters long.
        size_t fieldLength = blank == std::string::npos ? kMaxFieldLength : blank - slash;
        fieldLength = std::min(fieldLength, kMaxFieldLength);
        // A slash at the very end yields '\0', which matches no switch.
        char letter = slash + 1 < line.size() ? line[slash + 1] : '\0';
        if (letter == 'D') {
            request.ListModes = true;
            return request;
        }
        int32_t* target = letter == 'W' ? &request.Width
                          : letter == 'H' ? &request.Height
                          : letter == 'B' ? &request.Depth
                                          : nullptr;
        if (target != nullptr && fieldLength > 1) {
            // The search stops at slash + 1, where the letter was read, so start is the first
            // character after it.
            size_t start = line.find(letter, slash) + 1;
            *target = LeadingNumber(line.substr(start, fieldLength - 1));
        }
        // Searching from slash + 1 also finds switches with no blank between them: "/W800/H600"
        // parses "800/H600" as 800, then finds "/H" and sets 600.
        slash = line.find('/', slash + 1);
    }
    return request;
}

}  // namespace vidmode
