// Qlan: the game program. Reads the command line, finds the game's folders from its own location,
// creates the screens and runs the message loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/shell/CommandLine.h"
#include "game/shell/GameFolders.h"
#include "game/shell/PlatformServices.h"
#include "game/shell/ProgramFlags.h"
#include "game/shell/Screens.h"
#include "game/shell/TheGame.h"
#include "game/shell/U5_meni.h"
#include "platform/Application.h"
#include "platform/CommandRunner.h"
#include "platform/PathResolver.h"
#include "platform/ScreenDevice.h"
#include "platform/ScriptDriver.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/UserFolders.h"

namespace {

#ifndef MARROWBY_INSTALLED_DATA
#define MARROWBY_INSTALLED_DATA "../share/marrowby"
#endif
#ifndef MARROWBY_COMMIT
#define MARROWBY_COMMIT "unknown"
#endif

std::string ProgramName(const char* argv0) {
    std::string name = argv0 ? std::filesystem::path(argv0).filename().string() : "";
    return name.empty() ? "marrowby" : name;
}

void PrintPaths(const marrowby::GameFolderChoice& folders) {
    using marrowby::ResolveGamePath;
    std::printf("data:   %s\n", folders.Data.c_str());
    std::printf("saves:  %s\n", ResolveGamePath("\\SAVE").c_str());
    std::printf("scores: %s\n", ResolveGamePath("\\BIN\\BAZ").c_str());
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
    std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
    std::optional<ProgramOptions> options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), error.c_str(),
                     UsageLine(program).c_str());
        return ExitUsage;
    }
    if (options->Help) {
        std::printf("%s", HelpText(program).c_str());
        return 0;
    }
    if (options->Version) {
        std::printf("%s", VersionText(MARROWBY_COMMIT).c_str());
        return 0;
    }
    GameFolderChoice folders = LocateGameFolders(MARROWBY_INSTALLED_DATA);
    if (options->Paths) {
        SetGameFolders(folders.Data, folders.Writable);
        PrintPaths(folders);
        return 0;
    }
    std::optional<std::vector<ScriptCommand>> script;
    if (options->Script) {
        script = ScriptDriver::Load(*options->Script, error);
        if (!script) {
            std::fprintf(stderr, "script: %s\n", error.c_str());
            return ExitScript;
        }
    }
    if (!UseGameFolders(folders, error)) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return 1;
    }
    // The player's choices of the last run: the sound muted with Ctrl+M stays muted.
    SetSoundMuted(ReadSettings(SettingsFile()).SoundMuted);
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
    if (options->SkipIntro) IntroFlag = false;
    if (options->Developer) DeveloperSwitch = false;
    CreateScreens();

    app.Run(*F_MENI);
    DestroyScreens();
    InstallCommandRunner(nullptr);
    return app.ExitCode();
}
