// Parsing and checking script lines.
#include "platform/Script.h"

#include <SDL.h>

#include <cctype>
#include <charconv>
#include <set>
#include <sstream>

namespace marrowby {

namespace {
// Blanks are spaces, tabs and carriage returns, so lines from CRLF files lose their trailing '\r'.
// An all-blank text gives the empty string.
std::string Trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The stream skips any run of whitespace, so repeated blanks never produce empty words.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The whole text must parse as an int. A leading '-' is accepted, but '+' and blanks are not, an
// empty text fails, and so does a value outside int's range such as "3000000000".
bool IsWholeNumber(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "move X Y [left] [right] [middle]": the buttons named are held.
std::string CheckMove(const std::vector<std::string>& words) {
    // Each word after X and Y must be a button name. Naming the same button twice still passes.
    if (words.size() < 2 || !IsWholeNumber(words[0]) || !IsWholeNumber(words[1]))
        return "move needs X Y";
    for (size_t i = 2; i < words.size(); ++i)
        if (!ParseMouseButton(words[i])) return "move holds left, right or middle, not " + words[i];
    return {};
}

// "press X Y [BUTTON] [CLICKS]" and "release X Y [BUTTON]".
std::string CheckButtonAt(const std::vector<std::string>& words, bool press) {
    const std::string usage = press ? "press needs X Y [left|right|middle] [CLICKS]"
                                    : "release needs X Y [left|right|middle]";
    // press allows up to two extra words and release one, so "release 1 2 left 2" fails on its
    // word count alone.
    if (words.size() < 2 || words.size() > (press ? 4u : 3u) || !IsWholeNumber(words[0]) ||
        !IsWholeNumber(words[1]))
        return usage;
    bool button = false, clicks = false;
    for (size_t i = 2; i < words.size(); ++i) {
        // The button must come before the count. In "press 5 5 2 left", once the count is seen no
        // button is accepted. A second button, a second count, or a count below 1 also fails.
        if (!button && !clicks && ParseMouseButton(words[i])) {
            button = true;
        } else if (press && !clicks && IsWholeNumber(words[i]) && std::stoi(words[i]) >= 1) {
            clicks = true;
        } else {
            return usage;
        }
    }
    return {};
}

// Splits "verb rest" and checks the arguments; an empty string means the command is fine.
std::string ParseCommand(const std::string& line, int number, ScriptCommand& command) {
    // The caller has already trimmed the line, so the verb is everything up to the first space or
    // tab.
    command.Line = number;
    size_t blank = line.find_first_of(" \t");
    command.Verb = line.substr(0, blank);
    command.Rest = blank == std::string::npos ? std::string() : Trim(line.substr(blank));
    command.Words = Words(command.Rest);
    const std::string& verb = command.Verb;
    const auto& words = command.Words;
    auto allNumbers = [&] {
        for (const std::string& word : words)
            if (!IsWholeNumber(word)) return false;
        return true;
    };
    // These verbs take free text, so any non-empty rest passes.
    if (verb == "click" || verb == "type" || verb == "expect-form" || verb == "expect-message" ||
        verb == "shot") {
        if (command.Rest.empty()) return verb + " needs an argument";
        return {};
    }
    if (verb == "move") return CheckMove(words);
    if (verb == "press") return CheckButtonAt(words, true);
    if (verb == "release") return CheckButtonAt(words, false);
    if (verb == "scroll") return words.size() == 1 && allNumbers() ? "" : "scroll needs STEPS";
    if (verb == "keydown") {
        return ParseKeyChord(command.Rest) ? "" : "unknown key \"" + command.Rest + "\"";
    }
    if (verb == "text") {
        if (command.Rest.empty()) return "text needs an argument";
        return UnescapeScriptText(command.Rest) ? "" : "text has a broken \\ escape";
    }
    if (verb == "wheel") return words.size() == 3 && allNumbers() ? "" : "wheel needs X Y STEPS";
    if (verb == "drag") return words.size() == 4 && allNumbers() ? "" : "drag needs X1 Y1 X2 Y2";
    // Only the name is required: "set Box" empties the edit.
    if (verb == "set") return words.size() >= 1 ? "" : "set needs NAME TEXT";
    if (verb == "select") return words.size() >= 2 ? "" : "select needs NAME ITEM";
    if (verb == "key") {
        return IsScriptKeyName(command.Rest) ? "" : "unknown key \"" + command.Rest + "\"";
    }
    if (verb == "wait") {
        // Zero is accepted and negative waits are refused. std::stoi cannot throw here because
        // allNumbers has already checked the word.
        return words.size() == 1 && allNumbers() && std::stoi(words[0]) >= 0
                   ? ""
                   : "wait needs a number of milliseconds";
    }
    if (verb == "quit") return words.empty() ? "" : "quit takes no argument";
    if (verb == "click-form") return words.empty() ? "" : "click-form takes no argument";
    if (verb == "if-form") {
        if (words.size() < 2) return "if-form needs NAME COMMAND";
        // Rest begins with words[0], so find returns 0 and the nested line is whatever follows the
        // form name: "if-form Main click OK" gives "click OK". The nested command keeps the same
        // line number and may itself be another if-form.
        std::string nestedLine =
            Trim(command.Rest.substr(command.Rest.find(words[0]) + words[0].size()));
        command.Nested = std::make_shared<ScriptCommand>();
        return ParseCommand(nestedLine, number, *command.Nested);
    }
    return "unknown command \"" + verb + "\"";
}

// Header lines: "# clock: MS", "# intro: shown", "# intro: skipped", "# developer: on".
void ReadSettingLine(const std::string& line, ScriptSettings& settings) {
    // This runs on every line, commands included, and lines that match nothing change nothing. The
    // clock needs at least one digit, digits only, fitting in uint64. A later intro line overrides
    // an earlier one, and developer can only be switched on.
    constexpr std::string_view clock = "# clock: ";
    if (line.starts_with(clock)) {
        std::string digits = line.substr(clock.size());
        uint64_t value = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty())
            settings.ClockStart = value;
    } else if (line == "# intro: shown") {
        settings.IntroShown = true;
    } else if (line == "# intro: skipped") {
        settings.IntroShown = false;
    } else if (line == "# developer: on") {
        settings.Developer = true;
    }
}

// Returns -1 for anything that is not a hex digit, in either letter case.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A key name is written as it stands when it reads back as the same key and survives the
// script's blanks and comments.
bool KeyNameIsSafe(const std::string& name) {
    if (name.empty() || name != Trim(name) || name.starts_with("code:")) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F) return false;
        if (c == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(name[i - 1]))))
            return false;
    }
    return true;
}
}  // namespace

// Prefixes may come in any order, each once; the outer loop repeats while a pass removes one, so
// "Shift+Ctrl+A" works. A prefix is taken only when something follows it, so "Ctrl+" alone, or a
// repeated "Ctrl+", is left in the name passed to SDL.
std::optional<KeyChord> ParseKeyChord(std::string_view text) {
    KeyChord chord;
    for (bool more = true; more;) {
        more = false;
        for (auto [prefix, flag] : {std::pair<std::string_view, bool*>{"Ctrl+", &chord.Ctrl},
                                    {"Alt+", &chord.Alt},
                                    {"Shift+", &chord.Shift}}) {
            if (text.size() > prefix.size() && text.starts_with(prefix) && !*flag) {
                *flag = true;
                text.remove_prefix(prefix.size());
                more = true;
            }
        }
    }
    // "code:" must be followed by a whole int32, a sign allowed, and SDL's key names are bypassed;
    // "code:" with no digits fails.
    if (text.starts_with("code:")) {
        std::string_view digits = text.substr(5);
        int32_t code = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
            return std::nullopt;
        chord.Key = code;
        return chord;
    }
    if (text.empty()) return std::nullopt;
    SDL_Keycode key = SDL_GetKeyFromName(std::string(text).c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    chord.Key = key;
    return chord;
}

// Modifiers are written in the fixed order Ctrl, Alt, Shift, which ParseKeyChord accepts. SDL's
// name is kept only when KeyNameIsSafe passes and SDL maps it back to this very key; otherwise
// "code:N" is written.
std::string FormatKeyChord(const KeyChord& chord) {
    std::string text;
    if (chord.Ctrl) text += "Ctrl+";
    if (chord.Alt) text += "Alt+";
    if (chord.Shift) text += "Shift+";
    std::string name = SDL_GetKeyName(chord.Key);
    bool readsBack = KeyNameIsSafe(name) && SDL_GetKeyFromName(name.c_str()) == chord.Key;
    return text + (readsBack ? name : "code:" + std::to_string(chord.Key));
}

// "\x" needs two hex digits in either case, so "\x41" gives "A". A trailing lone backslash, "\x4"
// at the end, or any other letter after a backslash gives no result.
std::optional<std::string> UnescapeScriptText(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '\\') {
            plain += '\\';
            ++i;
        } else if (i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
                   HexDigit(text[i + 3]) >= 0) {
            plain += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return plain;
}

// The space and '#' are escaped too, so the text survives Trim, Words and comment cutting. A tab
// becomes \x09 and '#' becomes \x23. Bytes 0x80 and above pass through unchanged.
std::string EscapeScriptText(std::string_view text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string escaped;
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            escaped += "\\\\";
        } else if (byte <= 0x20 || byte == 0x7F || c == '#') {
            escaped += "\\x";
            escaped += digits[byte >> 4];
            escaped += digits[byte & 15];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::optional<MouseButton> ParseMouseButton(std::string_view word) {
    if (word == "left") return MouseButton::Left;
    if (word == "right") return MouseButton::Right;
    if (word == "middle") return MouseButton::Middle;
    return std::nullopt;
}

// Every value other than Right or Middle is named "left".
const char* MouseButtonName(MouseButton button) {
    switch (button) {
        case MouseButton::Right:
            return "right";
        case MouseButton::Middle:
            return "middle";
        default:
            return "left";
    }
}

// These are the names PressNamedKey handles. "Ctrl+" must be followed by exactly one letter, so
// "Ctrl+1" fails, while any single character passes on its own.
bool IsScriptKeyName(const std::string& name) {
    static const std::set<std::string> names{"Return", "Escape", "Tab",   "BackSpace",
                                             "Delete", "Left",   "Right", "Up",
                                             "Down",   "F11",    "F12"};
    bool ctrlLetter = name.size() == 6 && name.starts_with("Ctrl+") &&
                      std::isalpha(static_cast<unsigned char>(name[5]));
    return names.count(name) > 0 || name.size() == 1 || ctrlLetter;
}

// Line numbers count every line, blank and comment lines too, so errors point at the file's own
// lines. The first bad line stops parsing and clears the commands, so a broken script runs
// nothing.
ParsedScript ParseScript(const std::string& text) {
    ParsedScript script;
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        // Settings are read before comments are cut, because cutting empties a "# clock:" header
        // line entirely.
        ReadSettingLine(Trim(raw), script.Settings);
        std::string line = raw;
        // "#" starts a comment only at the start of a word, so "type No#1" still types it.
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '#' &&
                (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
                line.erase(i);
                break;
            }
        }
        line = Trim(line);
        if (line.empty()) continue;
        ScriptCommand command;
        std::string error = ParseCommand(line, number, command);
        if (!error.empty()) {
            script.Error = "line " + std::to_string(number) + ": " + error;
            script.Commands.clear();
            return script;
        }
        script.Commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace marrowby
