// The escort screen's grid of unit cards.
#include "game/market/U68_pratnja2.h"

#include "game/shell/TheGame.h"
#include "game/shell/UnitCard.h"
#include "platform/Application.h"
#include "platform/Form.h"

namespace marrowby {

namespace {
constexpr int CellInset = 10;                            // first cell from the grid's edges
constexpr int SecondColumnFrom = EscortGridLeft + 96;    // clicks from here pick column 2
constexpr int ColumnPitch = EscortCellSize + CellInset;  // 74-pixel cells 10 pixels apart
constexpr int SlideSteps = 3;
constexpr int SlideStepMs = 50;
const marrowby::Color GridGrey{128, 128, 128};

// Rows [firstRow, firstRow + rows) of the grid drawn on `canvas` with row firstRow at `top`.
void DrawRows(Canvas& canvas, const EscortList& entries, int left, int top, int firstRow,
              int rows) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 2; ++column) {
            const int index = 2 * (firstRow + row) + column;  // 0-based entry
            if (index < 0 || index >= int(entries.size()) || entries[index] == 0) continue;
            const int slot = entries[index];
            DrawUnitCard(canvas, left + CellInset + column * ColumnPitch,
                         top + CellInset + row * EscortRowPitch,
                         Game().CompanyUnits[slot].CatalogId, 0, slot, false, 0);
        }
    }
}
}  // namespace

int EscortEntryAt(int x, int y, int scroll) {
    if (y < EscortGridTop || x < EscortGridLeft || x > EscortGridLeft + EscortGridWidth) return 0;
    const int row = (y - EscortGridTop) / EscortRowPitch + 1;
    if (row < 1 || row > 6) return 0;
    const int column = x >= SecondColumnFrom ? 2 : 1;
    return 2 * (row - 1) + column + 2 * scroll;
}

Point EscortCellPlace(int entry, int scroll) {
    const int index = entry - 1 - 2 * scroll;
    return Point{EscortGridLeft + CellInset + (index % 2) * ColumnPitch,
                 EscortGridTop + CellInset + (index / 2) * EscortRowPitch};
}

void DrawEscortGrid(Canvas& canvas, const EscortList& entries, int scroll) {
    const Rect grid =
        Rect::FromSize(EscortGridLeft, EscortGridTop, EscortGridWidth, EscortGridHeight);
    const Rect saved = canvas.ClipRect();
    canvas.SetClipRect(saved.Intersect(grid));
    canvas.Brush = Brush{GridGrey, BrushStyle::Solid};
    canvas.FillRect(grid);
    DrawRows(canvas, entries, EscortGridLeft, EscortGridTop, scroll, EscortRowsShown + 1);
    canvas.SetClipRect(saved);
}

// The rows on both sides of the move are drawn into a picture one row taller than the grid,
// which is then shown a third of a row further on at each step.
void SlideEscortGrid(Form& form, const EscortList& entries, int scroll, int direction) {
    const int firstRow = direction > 0 ? scroll : scroll - 1;
    Bitmap strip(EscortGridWidth, EscortGridHeight + EscortRowPitch, GridGrey);
    DrawRows(strip.GetCanvas(), entries, 0, 0, firstRow, EscortRowsShown + 2);
    Canvas& canvas = form.GetCanvas();
    for (int step = 1; step <= SlideSteps; ++step) {
        const int moved = EscortRowPitch * step / SlideSteps;
        const int from = direction > 0 ? moved : EscortRowPitch - moved;
        canvas.DrawPart(EscortGridLeft, EscortGridTop, strip,
                        Rect::FromSize(0, from, EscortGridWidth, EscortGridHeight));
        Delay(SlideStepMs);
    }
}

}  // namespace marrowby
