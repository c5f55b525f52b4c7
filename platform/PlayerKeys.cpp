// The keys every screen shares.
#include "platform/PlayerKeys.h"

#include <cstdio>
#include <system_error>

#include "platform/Application.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/UserFolders.h"

namespace marrowby {

namespace {
// Builds the file name from the current local time and reports only on the console: the path
// written goes to standard output, the reason for a failure to standard error.
void TakeScreenshot(Application& app) {
    std::time_t now = std::time(nullptr);
    std::tm localTime{};
    localtime_r(&now, &localTime);
    std::string error;
    std::filesystem::path file = SaveScreenshotInto(app, ScreenshotFolder(), localTime, error);
    if (file.empty())
        std::fprintf(stderr, "screenshot: %s\n", error.c_str());
    else
        std::printf("screenshot: %s\n", file.c_str());
}
}  // namespace

std::string ScreenshotFileName(const std::tm& localTime) {
    // The name takes 34 characters with a four-digit year, so 64 bytes leaves room to spare.
    char name[64];
    std::strftime(name, sizeof name, "screenshot-%Y-%m-%d_%H-%M-%S.png", &localTime);
    return name;
}

std::filesystem::path SaveScreenshotInto(Application& app, const std::filesystem::path& folder,
                                         const std::tm& localTime, std::string& error) {
    std::error_code failure;
    // Parent folders are created too, and a folder that already exists counts as success.
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        error = "cannot create " + folder.string() + ": " + failure.message();
        return {};
    }
    std::string name = ScreenshotFileName(localTime);
    std::filesystem::path file = folder / name;
    // The stem drops the four characters of ".png", so a second shot in the same second becomes
    // stem-2.png, then stem-3.png, counting up until a name is free.
    std::string stem = name.substr(0, name.size() - 4);
    for (int copy = 2; std::filesystem::exists(file, failure); ++copy)
        file = folder / (stem + "-" + std::to_string(copy) + ".png");
    // On failure, `error` is filled by SaveScreenshot and the empty path tells the caller.
    if (!app.SaveScreenshot(file.string(), &error)) return {};
    return file;
}

bool ToggleSoundMuted() {
    // The settings are read fresh and written back whole. The flip starts from the live sound
    // state rather than from the stored flag.
    PlayerSettings settings = ReadSettings(SettingsFile());
    settings.SoundMuted = !SoundMuted();
    SetSoundMuted(settings.SoundMuted);
    std::string error;
    // A failed write only loses the remembered choice, because the sound has already been
    // switched.
    if (!WriteSettings(SettingsFile(), settings, error))
        std::fprintf(stderr, "settings: %s\n", error.c_str());
    std::printf("sound: %s\n", settings.SoundMuted ? "off" : "on");
    return settings.SoundMuted;
}

bool HandlePlayerKey(Application& app, KeyCode key, uint16_t modifiers) {
    // Ctrl+M counts only without Alt, so Ctrl+Alt+M goes on to the screen. Returning false for
    // every other key lets the screen handle it.
    bool alt = modifiers & KMOD_ALT, ctrl = modifiers & KMOD_CTRL;
    if (key == Keys::F11 || (key == Keys::Return && alt)) {
        app.ToggleFullscreen();
    } else if (key == Keys::F12) {
        TakeScreenshot(app);
    } else if (key == SDLK_m && ctrl && !alt) {
        ToggleSoundMuted();
    } else {
        return false;
    }
    return true;
}

}  // namespace marrowby
