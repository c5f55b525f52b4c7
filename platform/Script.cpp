// Parsing and checking script lines.
#include "platform/Script.h"

#include <cctype>
#include <charconv>
#include <set>
#include <sstream>

namespace marrowby {

namespace {
std::string Trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool IsWholeNumber(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Splits "verb rest" and checks the arguments; an empty string means the command is fine.
std::string ParseCommand(const std::string& line, int number, ScriptCommand& command) {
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
    if (verb == "click" || verb == "type" || verb == "expect-form" || verb == "expect-message" ||
        verb == "shot") {
        if (command.Rest.empty()) return verb + " needs an argument";
        return {};
    }
    if (verb == "move") return words.size() == 2 && allNumbers() ? "" : "move needs X Y";
    if (verb == "wheel") return words.size() == 3 && allNumbers() ? "" : "wheel needs X Y STEPS";
    if (verb == "drag") return words.size() == 4 && allNumbers() ? "" : "drag needs X1 Y1 X2 Y2";
    if (verb == "set") return words.size() >= 1 ? "" : "set needs NAME TEXT";
    if (verb == "select") return words.size() >= 2 ? "" : "select needs NAME ITEM";
    if (verb == "key") {
        return IsScriptKeyName(command.Rest) ? "" : "unknown key \"" + command.Rest + "\"";
    }
    if (verb == "wait") {
        return words.size() == 1 && allNumbers() && std::stoi(words[0]) >= 0
                   ? ""
                   : "wait needs a number of milliseconds";
    }
    if (verb == "quit") return words.empty() ? "" : "quit takes no argument";
    if (verb == "click-form") return words.empty() ? "" : "click-form takes no argument";
    if (verb == "if-form") {
        if (words.size() < 2) return "if-form needs NAME COMMAND";
        std::string nestedLine =
            Trim(command.Rest.substr(command.Rest.find(words[0]) + words[0].size()));
        command.Nested = std::make_shared<ScriptCommand>();
        return ParseCommand(nestedLine, number, *command.Nested);
    }
    return "unknown command \"" + verb + "\"";
}
}  // namespace

bool IsScriptKeyName(const std::string& name) {
    static const std::set<std::string> names{"Return", "Escape", "Tab",   "BackSpace",
                                             "Delete", "Left",   "Right", "Up",
                                             "Down",   "F11",    "F12"};
    bool ctrlLetter = name.size() == 6 && name.starts_with("Ctrl+") &&
                      std::isalpha(static_cast<unsigned char>(name[5]));
    return names.count(name) > 0 || name.size() == 1 || ctrlLetter;
}

ParsedScript ParseScript(const std::string& text) {
    ParsedScript script;
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        std::string line = raw;
        // "#" starts a comment only at the start of a word, so "type #1" still types it.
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
