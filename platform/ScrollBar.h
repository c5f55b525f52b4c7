// The vertical scroll bar that lists, grids and memos draw at their right edge, and the
// arithmetic of a scrolled list of rows.
#pragma once

#include "platform/Canvas.h"

namespace marrowby {

inline constexpr int ScrollBarWidth = 16;

// Draws a bar in `area` for `visible` of `total` rows starting at `first`.
void DrawVerticalScrollBar(Canvas& canvas, const Rect& area, int first, int visible, int total);

// The first row to show so that `row` is visible, given the current first row.
int ScrollToShow(int first, int row, int visible);
// The first row clamped to 0..total-visible.
int ClampFirstRow(int first, int visible, int total);

}  // namespace marrowby
