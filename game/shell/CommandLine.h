// The game's command line: the player's options (--help, --version, --paths, --classic-display,
// --skip-intro) and the developer's (--headless, --script, --clock, --developer, --record).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Script.h"

namespace marrowby {

struct ProgramOptions {
    bool Help = false;
    bool Version = false;
    bool Paths = false;
    bool Headless = false;
    bool ClassicDisplay = false;
    bool SkipIntro = false;  // start at the menu without the intro
    bool Developer = false;  // show the developer's controls (the map's catalog overview)
    std::optional<std::string> Script;
    std::optional<std::string> Record;  // the file a played game is recorded into
    uint64_t ClockStart = 1000000;
    bool ClockGiven = false;
};

// Exit codes of the program itself.
inline constexpr int ExitUsage = 2;   // the command line was refused
inline constexpr int ExitScript = 3;  // a script did not load or a script command failed

// Parses argv; on a refused command line returns nothing and sets `error`.
std::optional<ProgramOptions> ParseOptions(int argc, const char* const* argv, std::string& error);

// What a script's header lines ask for, unless the command line said otherwise: the clock
// start of a headless run, the intro skipped, the developer's controls.
void ApplyScriptSettings(ProgramOptions& options, const ScriptSettings& settings);

// The one-line usage printed under an error, the full --help text and the --version text.
std::string UsageLine(const std::string& program);
std::string HelpText(const std::string& program);
std::string VersionText(const std::string& commit);
// The version the menu shows: "1.70.0.5".
std::string GameVersion();

}  // namespace marrowby
