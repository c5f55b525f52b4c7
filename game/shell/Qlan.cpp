// Qlan: the game program. Reads the command line, finds the game's folders from its own location,
// makes the main menu and runs the message loop.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/shell/CommandLine.h"
#include "game/shell/GameFolders.h"
#include "game/shell/InstallCheck.h"
#include "game/shell/PlatformServices.h"
#include "game/shell/ProgramFlags.h"
#include "game/shell/Screens.h"
#include "game/shell/TheGame.h"
#include "game/shell/U5_meni.h"
#include "game/state/BinaryIO.h"
#include "platform/Application.h"
#include "platform/CommandRunner.h"
#include "platform/PathResolver.h"
#include "platform/ScreenDevice.h"
#include "platform/ScriptDriver.h"
#include "platform/ScriptRecorder.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/UserFolders.h"
#include "platform/WorkAhead.h"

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

std::string LocalDateAndTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// Starts the recording file whole with its header (through the safe file writing, so an old
// file of that name is replaced only by a complete new one), then opens it for the lines.
std::unique_ptr<marrowby::AppendingFile> StartRecording(const std::string& file,
                                                        const marrowby::RecordingStart& start,
                                                        std::string& error) {
    std::string header = marrowby::RecordingHeader(start);
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(header.data()), header.size());
    marrowby::FileResult created = marrowby::ReplaceFile(file, bytes);
    if (!created.Ok()) {
        error = created.Error;
        return nullptr;
    }
    return marrowby::AppendingFile::Open(file, error);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace marrowby;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::string error;
    std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
    std::optional<ProgramOptions> options = ParseOptions(argc, argv, error);
    // Work for the main menu is done ahead on the second core while the program starts.
    StartWorkAhead();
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
    std::optional<ParsedScript> script;
    if (options->Script) {
        script = ScriptDriver::Load(*options->Script, error);
        if (!script) {
            std::fprintf(stderr, "script: %s\n", error.c_str());
            return ExitScript;
        }
        ApplyScriptSettings(*options, script->Settings);
    }
    // A recorded game runs on a virtual clock that follows real time; its start is chosen like
    // the tick count of a real run, and written into the script for the replay.
    std::unique_ptr<AppendingFile> recording;
    if (options->Record) {
        if (!options->ClockGiven) options->ClockStart = SystemClock().TickCount();
        RecordingStart start{options->ClockStart, !options->SkipIntro, options->Developer,
                             LocalDateAndTime()};
        recording = StartRecording(*options->Record, start, error);
        if (!recording) {
            std::fprintf(stderr, "%s: cannot record into %s: %s\n", program.c_str(),
                         options->Record->c_str(), error.c_str());
            return 1;
        }
    }
    if (!UseGameFolders(folders, error)) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return 1;
    }
    // The game folder is checked, the menu's background decoded and its canvas's memory made on
    // the second core while the window opens; the menu tells of missing files when first shown.
    StartInstallCheck();
    DecodeMenuBackgroundAhead();
    MakeMenuMemoryAhead();
    // The player's choices of the last run: the sound muted with Ctrl+M stays muted.
    SetSoundMuted(ReadSettings(SettingsFile()).SoundMuted);
    UseDesktopAsScreenDevice(options->ClassicDisplay);
    Application app(ApplicationOptions{"MRWB", options->Headless, options->ClockStart,
                                       options->Record.has_value()});
    std::unique_ptr<ScriptRecorder> recorder;
    if (recording) {
        recorder = std::make_unique<ScriptRecorder>(*recording);
        app.SetRecorder(recorder.get());
        std::printf("record: %s\n", options->Record->c_str());
    }
    // A headless run starts no desktop program: it prints what it would run.
    RecordingRunner headlessShell(PrintShellCommand);
    if (options->Headless) InstallCommandRunner(&headlessShell);
    PlatformServices services;

    std::unique_ptr<ScriptDriver> driver;
    if (script) {
        driver = std::make_unique<ScriptDriver>(app, std::move(script->Commands),
                                                ScriptDriver::DefaultShotFolder());
        app.SetIdleHandler(driver.get());
    }

    // The world first, then the screens, each made when first used; the main menu, the main
    // window, at once.
    PrepareGame(services, services);
    // Then the menu's unit pictures and its fonts; what the second core has not begun when the
    // menu needs it, the menu does itself.
    DecodeMenuUnitPicturesAhead();
    OpenMenuFontsAhead();
    if (options->SkipIntro) IntroFlag = false;
    if (options->Developer) DeveloperSwitch = false;
    CreateScreens();

    app.Run(*F_MENI);
    StopWorkAhead();
    DestroyScreens();
    app.SetRecorder(nullptr);
    InstallCommandRunner(nullptr);
    return app.ExitCode();
}
