// How the game's screens dress their common controls: the big bold buttons and the "_" button
// that minimises the program.
#pragma once

#include <functional>

#include "platform/Button.h"
#include "platform/SpeedButton.h"

namespace marrowby {

// A speed button with a bold Arial caption of a nominal size, at its place.
void SetUpBoldButton(SpeedButton& button, const char* caption, const Rect& bounds, double size,
                     std::function<void()> onClick);
// The "_" button in the top right corner.
void SetUpMinimizeButton(Button& button, std::function<void()> onClick);

}  // namespace marrowby
