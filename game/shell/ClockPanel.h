// The clock panel: the game's day and time on a small frame.
#pragma once

#include "platform/Canvas.h"

namespace marrowby {

inline constexpr int ClockPanelX = 715;
inline constexpr int ClockPanelY = 490;

// The frame "\SLI\SCR\TRAM.bmp" (when there), "Day" with the day number and the time.
void DrawClockPanel(Canvas& canvas, int x = ClockPanelX, int y = ClockPanelY);

}  // namespace marrowby
