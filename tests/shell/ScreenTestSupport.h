// Helpers shared by the screen tests.
#pragma once

#include <memory>

#include "game/shell/ScreenPointer.h"

namespace marrowby::testing {

// Creates a screen for a test and points the game's global at it, as the program does at start.
template <class Screen>
void MakeScreen(std::unique_ptr<Screen>& screen, ScreenPointer<Screen>& global) {
    screen = std::make_unique<Screen>();
    global = screen.get();
    screen->Create();
}

}  // namespace marrowby::testing
