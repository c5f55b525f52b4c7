// The game's screens: every form is created once at program start, in the game's fixed order,
// and lives until the program ends.
#pragma once

namespace marrowby {

// Creates every screen in the game's order (the main menu first: it is the main window) and
// sets each screen's global pointer.
void CreateScreens();

// Frees the screens (before the application goes away); the global pointers become null.
void DestroyScreens();

}  // namespace marrowby
