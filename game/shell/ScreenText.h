// Texts as the game's screens draw them: in Arial scaled by the font factor, and twice, a
// shadow first and the text over it.
#pragma once

#include <string_view>

#include "platform/Canvas.h"
#include "platform/Color.h"

namespace marrowby {

// Arial in a nominal size (scaled by the font factor), bold or not, in a colour; a clear brush.
void SetArialFont(Canvas& canvas, double nominalSize, bool bold, Color color);
// The text in the canvas font: `shadow` at (x + offset, y + offset), then `color` at (x, y).
void DrawTextTwice(Canvas& canvas, int x, int y, std::string_view text, Color color,
                   Color shadow = Colors::Black, int offset = 1);

}  // namespace marrowby
