// Keys every screen answers the same way, before the screen sees them: Alt+Enter and F11 switch
// full screen, F12 saves a screenshot into the writable folder's "screenshots", Ctrl+M mutes and
// unmutes the sound (remembered in the settings file).
#pragma once

#include <SDL.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "platform/Input.h"

namespace marrowby {

class Application;

// True when the key was one of the keys above and has been handled.
bool HandlePlayerKey(Application& app, KeyCode key, uint16_t modifiers);

// "screenshot-2024-05-01_12-30-05.png" for that local time.
std::string ScreenshotFileName(const std::tm& localTime);
// Saves the screen into `folder` under the time's name ("-2", "-3", ... when taken within the
// same second); the file written, or empty with `error` set.
std::filesystem::path SaveScreenshotInto(Application& app, const std::filesystem::path& folder,
                                         const std::tm& localTime, std::string& error);

// Flips the sound between muted and playing and remembers the choice; the new state.
bool ToggleSoundMuted();

}  // namespace marrowby
