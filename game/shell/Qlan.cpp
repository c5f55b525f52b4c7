// Qlan: the game program. Reads the command line, starts the application in the game folder
// (the current directory), creates the screens and runs the message loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/shell/PlatformServices.h"
#include "game/shell/Screens.h"
#include "game/shell/TheGame.h"
#include "game/shell/U5_meni.h"
#include "platform/Application.h"
#include "platform/CommandRunner.h"
#include "platform/PathResolver.h"
#include "platform/ScreenDevice.h"
#include "platform/ScriptDriver.h"

namespace {

struct ProgramOptions {
    bool Headless = false;
    bool ClassicDisplay = false;
    std::optional<std::string> Script;
    uint64_t ClockStart = 1000000;
    bool ClockGiven = false;
};

const char* const Usage =
    "usage: Qlan [--classic-display] [--headless --script FILE [--clock MS]]\n";

bool ParseNumber(const char* text, uint64_t& value) {
    char* end = nullptr;
    errno = 0;
    unsigned long long parsed = std::strtoull(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || text[0] == '-') return false;
    value = parsed;
    return true;
}

std::optional<ProgramOptions> ParseOptions(int argc, char** argv, std::string& error) {
    ProgramOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        bool hasValue = i + 1 < argc;
        if (argument == "--headless") {
            options.Headless = true;
        } else if (argument == "--classic-display") {
            options.ClassicDisplay = true;
        } else if (argument == "--script" && hasValue) {
            options.Script = argv[++i];
        } else if (argument == "--clock" && hasValue) {
            if (!ParseNumber(argv[++i], options.ClockStart)) {
                error = std::string("--clock needs a number of milliseconds, not ") + argv[i];
                return std::nullopt;
            }
            options.ClockGiven = true;
        } else {
            error = "unknown or incomplete option " + argument;
            return std::nullopt;
        }
    }
    if (options.Headless && !options.Script) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    if (options.ClockGiven && !options.Headless) {
        error = "--clock works only with --headless";
        return std::nullopt;
    }
    return options;
}

void PrintShellCommand(const std::vector<std::string>& argv) {
    std::string line = "shell:";
    for (const std::string& argument : argv) line += " " + argument;
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace marrowby;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::string error;
    std::optional<ProgramOptions> options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "Qlan: %s\n%s", error.c_str(), Usage);
        return 2;
    }
    std::optional<std::vector<ScriptCommand>> script;
    if (options->Script) {
        script = ScriptDriver::Load(*options->Script, error);
        if (!script) {
            std::fprintf(stderr, "script: %s\n", error.c_str());
            return 3;
        }
    }

    std::error_code folderError;
    SetGameFolder(std::filesystem::current_path(folderError));
    UseDesktopAsScreenDevice(options->ClassicDisplay);
    Application app(ApplicationOptions{"MRWB", options->Headless, options->ClockStart});
    // A headless run starts no desktop program: it prints what it would run.
    RecordingRunner headlessShell(PrintShellCommand);
    if (options->Headless) InstallCommandRunner(&headlessShell);
    PlatformServices services;

    std::unique_ptr<ScriptDriver> driver;
    if (script) {
        driver = std::make_unique<ScriptDriver>(app, std::move(*script),
                                                ScriptDriver::DefaultShotFolder());
        app.SetIdleHandler(driver.get());
    }

    // The world first, then the screens, created once in the game's order; the main menu is
    // the main window.
    PrepareGame(services, services);
    CreateScreens();

    app.Run(*F_MENI);
    DestroyScreens();
    InstallCommandRunner(nullptr);
    return app.ExitCode();
}
