// The escort screen's grid of unit cards: where its cells lie, which entry a click picks, and
// drawing and scrolling it two units to a row.
#pragma once

#include <vector>

#include "platform/Canvas.h"

namespace marrowby {

class Form;

// The grid: 192 pixels wide from (17, 17), cells 74 pixels square, 30 pixels between rows, two
// cells to a row, five rows shown.
inline constexpr int EscortGridLeft = 17;
inline constexpr int EscortGridTop = 17;
inline constexpr int EscortGridWidth = 192;
inline constexpr int EscortGridHeight = 530;
inline constexpr int EscortCellSize = 74;
inline constexpr int EscortRowPitch = EscortCellSize + 30;
inline constexpr int EscortRowsShown = 5;

// The escort's display list: company unit records in the order shown, 0 for a unit sold since
// the screen opened (its cell stays blank).
using EscortList = std::vector<int>;

// The 1-based entry a click at (x, y) on the form picks with the grid scrolled by `scroll` rows;
// 0 outside the grid.
int EscortEntryAt(int x, int y, int scroll);
// Where entry `entry` (1-based) is drawn on the form with the grid scrolled by `scroll` rows.
Point EscortCellPlace(int entry, int scroll);

// The grid filled grey with the cards of the rows from `scroll` on.
void DrawEscortGrid(Canvas& canvas, const EscortList& entries, int scroll);
// Moves the grid by one row (down for +1, up for -1) in three steps 50 milliseconds apart.
void SlideEscortGrid(Form& form, const EscortList& entries, int scroll, int direction);

}  // namespace marrowby
