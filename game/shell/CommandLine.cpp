// Parsing and describing the game's command line.
#include "game/shell/CommandLine.h"

#include <cerrno>
#include <cstdlib>

namespace marrowby {

namespace {
// Turns argv into ProgramOptions and builds the usage, help and version texts. Unknown options,
// missing or bad values and clashing combinations are refused, with a message in `error`.
// ParseOptions reads the arguments left to right, handing value options to OptionValue and --clock
// values to ParseNumber, then runs CheckCombination unless --help or --version was given.
// ApplyScriptSettings merges a script's settings into parsed options, and a --clock given on the
// line wins over the script's clock.
bool ParseNumber(const char* text, uint64_t& value) {
    char* end = nullptr;
    errno = 0;
    unsigned long long parsed = std::strtoull(text, &end, 10);
    // Rejects overflow (errno), no digits, trailing text and a leading minus, which strtoull would
    // otherwise wrap to a huge value: "1500" gives 1500, while "15ms" and "-5" fail.
    if (errno != 0 || end == text || *end != '\0' || text[0] == '-') return false;
    value = parsed;
    return true;
}

// An option that takes a value: "--script FILE" or "--script=FILE". Advances `i` past it.
std::optional<std::string> OptionValue(const std::string& argument, const std::string& name,
                                       int argc, const char* const* argv, int& i, bool& missing) {
    if (argument == name) {
        // A bare name must be followed by its value; when it is the last argument, `missing` is
        // set for ParseOptions to report.
        if (i + 1 >= argc) {
            missing = true;
            return std::nullopt;
        }
        // The pre-increment moves i onto the value, so the loop skips it.
        return std::string(argv[++i]);
    }
    // Starts-with test: "--clock=250" gives "250" and "--record=" gives an empty value, while
    // "--scriptx" matches neither form.
    if (argument.rfind(name + "=", 0) == 0) return argument.substr(name.size() + 1);
    return std::nullopt;
}

std::optional<std::string> CheckCombination(const ProgramOptions& options) {
    // The checks run in this order, and only the first clash found is reported.
    if (options.Headless && !options.Script) return "--headless needs --script FILE";
    if (options.Record && (options.Headless || options.Script))
        return "--record records a game played in the window: it does not go with --headless or "
               "--script";
    if (options.Record && options.ClassicDisplay)
        return "--record does not go with --classic-display";
    if (options.ClockGiven && !options.Headless && !options.Record)
        return "--clock works only with --headless or --record";
    return std::nullopt;
}
}  // namespace

std::optional<ProgramOptions> ParseOptions(int argc, const char* const* argv, std::string& error) {
    ProgramOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        bool missing = false;
        if (argument == "--help" || argument == "-h") {
            options.Help = true;
        } else if (argument == "--version") {
            options.Version = true;
        } else if (argument == "--paths") {
            options.Paths = true;
        } else if (argument == "--headless") {
            options.Headless = true;
        } else if (argument == "--classic-display") {
            options.ClassicDisplay = true;
        } else if (argument == "--skip-intro") {
            options.SkipIntro = true;
        } else if (argument == "--developer") {
            options.Developer = true;
        } else if (auto script = OptionValue(argument, "--script", argc, argv, i, missing)) {
            options.Script = *script;
        } else if (auto record = OptionValue(argument, "--record", argc, argv, i, missing)) {
            if (record->empty()) {
                error = "--record needs a file name";
                return std::nullopt;
            }
            options.Record = *record;
        } else if (auto clock = OptionValue(argument, "--clock", argc, argv, i, missing)) {
            // ParseNumber writes ClockStart only on success, and any failure ends parsing.
            if (!ParseNumber(clock->c_str(), options.ClockStart)) {
                error = "--clock needs a number of milliseconds, not " + *clock;
                return std::nullopt;
            }
            options.ClockGiven = true;
        } else if (missing) {
            error = "option " + argument + " needs a value";
            return std::nullopt;
        } else {
            // Any argument left unmatched, including a plain word, is refused.
            error = "unknown option " + argument;
            return std::nullopt;
        }
    }
    // --help and --version answer at once; nothing else on the line matters then.
    if (options.Help || options.Version) return options;
    if (std::optional<std::string> refused = CheckCombination(options)) {
        error = *refused;
        return std::nullopt;
    }
    return options;
}

void ApplyScriptSettings(ProgramOptions& options, const ScriptSettings& settings) {
    // Only a headless run takes the script's clock, and a --clock from the line wins over it.
    if (options.Headless && !options.ClockGiven && settings.ClockStart)
        options.ClockStart = *settings.ClockStart;
    // Script settings can only turn the intro skip and developer mode on, never off.
    if (settings.IntroShown == false) options.SkipIntro = true;
    if (settings.Developer) options.Developer = true;
}

std::string UsageLine(const std::string& program) {
    return "usage: " + program +
           " [--help] [--version] [--paths] [--classic-display] [--skip-intro]"
           " [--developer] [--record FILE] [--headless --script FILE [--clock MS]]\n";
}

std::string HelpText(const std::string& program) {
    return UsageLine(program) +
           "\n"
           "Marrowby: run an air-cargo company on a world map of 117 countries.\n"
           "\n"
           "Options:\n"
           "  --help             show this help and exit\n"
           "  --version          show the version and the build's commit and exit\n"
           "  --paths            show the data folder, the save folder and the score folder "
           "and exit\n"
           "  --classic-display  switch the desktop to 800x600 while the game runs\n"
           "  --skip-intro       start at the main menu without showing the intro\n"
           "\n"
           "Developer options:\n"
           "  --headless         run without a window (needs --script)\n"
           "  --script FILE      drive the game by the commands in FILE (its lines \"# clock: "
           "MS\",\n"
           "                     \"# intro: skipped\" and \"# developer: on\" set up the run)\n"
           "  --clock MS         start the virtual clock of a headless or recorded run at MS\n"
           "                     milliseconds\n"
           "  --developer        show the developer's controls (the map's SVI catalog overview)\n"
           "  --record FILE      record the game played in the window as a script that\n"
           "                     --headless --script FILE replays to the same end\n"
           "\n"
           "Environment:\n"
           "  MARROWBY_DATA      the game's data folder (default: found from the program)\n"
           "  XDG_DATA_HOME      where saves and scores go when the data folder is read-only\n"
           "                     (default: ~/.local/share; the game uses its marrowby folder)\n"
           "\n"
           "Keys: Alt+Enter or F11 full screen, F12 screenshot, Ctrl+M sound on/off,\n"
           "Esc cancels and Enter confirms a dialog, the mouse wheel scrolls lists.\n"
           "\n"
           "Found a bug? Start the game with --record FILE, play until the bug shows, and\n"
           "attach FILE to your report: it replays your game exactly.\n";
}

std::string GameVersion() {
    return std::string("1.70") + ".0." + "5";
}

std::string VersionText(const std::string& commit) {
    // An empty commit prints as "unknown".
    return "Marrowby " + GameVersion() + " (commit " + (commit.empty() ? "unknown" : commit) +
           ")\n";
}

}  // namespace marrowby
