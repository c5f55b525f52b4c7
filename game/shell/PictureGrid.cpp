// A grid drawn over a picture.
#include "game/shell/PictureGrid.h"

#include <algorithm>

#include "platform/ScrollBar.h"

namespace marrowby {

void PictureGrid::Paint(Canvas& canvas) {
    Grid::Paint(canvas);
    if (Background == nullptr || Background->Empty()) return;
    // Fills the room below the last shown row with the picture. Data rows are clamped to
    // 0..visible, so with 1 fixed row, 3 data rows and 20-pixel rows, top = 1 + 4 × 20 = 81. The
    // right edge stops short of the scroll bar when rows overflow.
    const int dataRows = RowCount() - FixedRows;
    const int shownRows = std::min(std::max(dataRows, 0), VisibleDataRows());
    const int top = 1 + (FixedRows + shownRows) * DefaultRowHeight;
    const int right = Width - 1 - (dataRows > VisibleDataRows() ? ScrollBarWidth : 0);
    if (top < Height - 1) canvas.DrawPart(1, top, *Background, Rect{1, top, right, Height - 1});
}

void PictureGrid::DrawBackgroundPart(Canvas& canvas, const Rect& cell) const {
    // Without a picture the cell is filled solid with the grid's own Color.
    if (Background == nullptr || Background->Empty()) {
        canvas.Brush = Brush{Color, BrushStyle::Solid};
        canvas.FillRect(cell);
        return;
    }
    canvas.DrawPart(cell.Left, cell.Top, *Background, cell);
}

}  // namespace marrowby
