// The company status panel: the player and company, the character, cash, cargo room, speed,
// where the company is, the character's strengths and the clock.
#pragma once

#include "platform/Canvas.h"

namespace marrowby {

inline constexpr int StatusPanelWidth = 200;
inline constexpr int StatusPanelHeight = 180;

// The panel with its top-left corner at (x, y).
void DrawCompanyStatusPanel(Canvas& canvas, int x, int y);

// The filled part, in pixels, of a cargo bar `width` pixels long: the free share of the cargo
// room; an empty bar when the company has no cargo room.
int FreeCargoBarLength(int freeCargo, int maxCargo, int width);

}  // namespace marrowby
