// Program-wide flags the screens share beside the game state.
#pragma once

#include <cstdint>

namespace marrowby {

// Set while mission 1 is played with its guided tour; the tutorial's timers look at it.
inline bool TutorialFlag = false;

// Set at start so the menu's first showing opens the intro; the intro clears it (and the
// --skip-intro switch clears it before the menu is shown).
inline bool IntroFlag = true;

// Set in play: it keeps the developer's controls hidden (the map's "SVI" overview button).
// The --developer switch clears it.
inline bool DeveloperSwitch = true;

// Set the first time the screen-size switch runs; the main menu shows the switch only while
// it is clear, so it runs once per program run.
inline bool SwitchScreenShown = false;

// Set when the game switched the desktop to 800x600; the menu's Exit switches it back.
inline bool ResolutionChanged = false;

// The desktop as the screen-size switch found it, restored at exit.
struct DesktopMode {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0;
    uint64_t Colours = 0;  // 2 to the power of the bits; 32 bits do not fit an int
};
inline DesktopMode SavedDesktop;

}  // namespace marrowby
