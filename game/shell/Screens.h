// The game's screens: every form is made once, when first used (the main menu at program start),
// and lives until the program ends.
#pragma once

namespace marrowby {

// Tells every screen's global how to make its screen when first used, and makes the main menu
// (the main window) at once.
void CreateScreens();

// Frees the screens made (before the application goes away); the globals become null and make
// nothing more.
void DestroyScreens();

}  // namespace marrowby
