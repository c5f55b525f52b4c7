// What the market, escort and station screens share.
#include "game/market/MarketScreens.h"

#include <algorithm>

#include "game/combat/U82_porRaz.h"
#include "game/shell/LevelMarks.h"
#include "game/shell/TheGame.h"
#include "game/state/SoundEffects.h"
#include "platform/Form.h"
#include "platform/MessageBox.h"
#include "platform/ScrollBar.h"

namespace marrowby {

void PlayClick() {
    PlaySoundEffect(Game(), ClickSoundId);
}

// A notice code takes precedence over the refusal text; outcomes that are not refused show
// nothing.
void ShowRefusal(const RuleOutcome& outcome, int catalogId) {
    if (!outcome.Refused()) return;
    if (outcome.Notice != 0)
        ShowMessageDialog(outcome.Notice, catalogId);
    else
        ShowMessage(outcome.Refusal);
}

// Any answer other than DialogAnswers::Yes counts as no.
bool AskYesNo(int code, int catalogId, int32_t amount) {
    return ShowMessageDialog(code, catalogId, amount) == DialogAnswers::Yes;
}

void DrawStrengthMarks(Canvas& canvas, int x, int y, int current, int full, Color colour) {
    DrawLevelMarks(canvas, x, y, current, 4, 1, 3, colour);
    DrawLevelMarks(canvas, x, y + 5, full, 4, 1, 3, Colors::Yellow);
}

// After the base grid paints, copies the background's part under the last shown row down to the
// bottom border. It stops short of the scroll bar when data rows outnumber the visible ones. With
// one fixed row, 3 data rows and 18-pixel rows, the fill starts at y 73.
void PictureGrid::Paint(Canvas& canvas) {
    Grid::Paint(canvas);
    if (Background == nullptr || Background->Empty()) return;
    const int dataRows = RowCount() - FixedRows;
    const int shownRows = std::min(std::max(dataRows, 0), VisibleDataRows());
    const int top = 1 + (FixedRows + shownRows) * DefaultRowHeight;
    const int right = Width - 1 - (dataRows > VisibleDataRows() ? ScrollBarWidth : 0);
    if (top < Height - 1) canvas.DrawPart(1, top, *Background, Rect{1, top, right, Height - 1});
}

// Without a picture, the cell is filled with the grid's own colour instead.
void PictureGrid::DrawBackgroundPart(Canvas& canvas, const Rect& cell) const {
    if (Background == nullptr || Background->Empty()) {
        canvas.Brush = Brush{Color, BrushStyle::Solid};
        canvas.FillRect(cell);
        return;
    }
    canvas.DrawPart(cell.Left, cell.Top, *Background, cell);
}

}  // namespace marrowby
