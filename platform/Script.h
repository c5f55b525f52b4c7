// The command script that drives the program headless: one command per line, "#" starts a
// comment. Parsing checks every line before anything runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace marrowby {

struct ScriptCommand {
    int Line = 0;
    std::string Verb;                       // "click", "wait", "if-form", ...
    std::string Rest;                       // the line after the verb, trimmed
    std::vector<std::string> Words;         // Rest split at blanks
    std::shared_ptr<ScriptCommand> Nested;  // the command of if-form
};

struct ParsedScript {
    std::vector<ScriptCommand> Commands;
    std::string Error;  // "line N: reason" when the script is not valid
};

ParsedScript ParseScript(const std::string& text);
// Whether a key name is one `key` accepts (Return, Escape, ..., or one character).
bool IsScriptKeyName(const std::string& name);

}  // namespace marrowby
