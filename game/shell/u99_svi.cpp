// The developer's catalog overview.
#include "game/shell/u99_svi.h"

#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitPictures.h"

namespace marrowby {

ScreenPointer<TF_ALL> F_ALL;

namespace {
// Four columns of 24 rows show at most 96 entries; any entries past that are not drawn.
constexpr int RowsPerColumn = 24;
constexpr int ColumnX[] = {2, 160, 320, 480};
constexpr int RowPitch = 22;
constexpr int ListTop = 30;

void SetUpButton(Button& button, const char* caption, int index, std::function<void()> onClick) {
    button.Caption = caption;
    // Buttons are 62 wide and set 66 apart, so index 10 puts Close at x = 662.
    button.SetBounds(2 + 66 * index, 2, 62, 24);
    button.OnClick = std::move(onClick);
}
}  // namespace

std::vector<int> CatalogEntriesOf(CatalogSelection selection) {
    const GameState& game = Game();
    std::vector<int> ids;
    // Ids run from 1 to CatalogCount inclusive; records with Id 0 are skipped, and a selected
    // Subtype of 0 accepts every subtype.
    for (int id = 1; id <= game.CatalogCount; ++id) {
        const CatalogRec& entry = game.Entry(id);
        if (entry.Id == 0 || entry.Group != selection.Group) continue;
        if (selection.Subtype != 0 && entry.Subtype != selection.Subtype) continue;
        ids.push_back(id);
    }
    return ids;
}

TF_ALL::TF_ALL() : Form("TF_ALL") {
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    Color = Colors::Black;
    // Each selection is {group, subtype}: Sec and Law share group 4 and differ only in subtype, 1
    // and 3.
    SetUpButton(btArmy, "Army", 0, [this] { Select({2, 0}); });
    SetUpButton(btAir, "Air", 1, [this] { Select({3, 0}); });
    SetUpButton(btSec, "Sec", 2, [this] { Select({4, 1}); });
    SetUpButton(btPol, "Pol", 3, [this] { Select({5, 0}); });
    SetUpButton(btBIO, "BIO", 4, [this] { Select({6, 0}); });
    SetUpButton(btLaw, "Law", 5, [this] { Select({4, 3}); });
    SetUpButton(btKri, "Kri", 6, nullptr);
    SetUpButton(btVOJ, "VOJ", 7, nullptr);
    SetUpButton(btClose, "Close", 10, [this] { Close(); });
}

void TF_ALL::Select(CatalogSelection selection) {
    selection_ = selection;
    // The selection is only stored here; FormPaint reads it when the invalidated form is
    // repainted.
    Invalidate();
}

// Entries from outside the country range are written in red; each further origin is a mark.
void TF_ALL::FormPaint() {
    Canvas& canvas = GetCanvas();
    const GameState& game = Game();
    const std::vector<int> ids = CatalogEntriesOf(selection_);
    for (size_t n = 0; n < ids.size() && n < RowsPerColumn * std::size(ColumnX); ++n) {
        const CatalogRec& entry = game.Entry(ids[n]);
        // Entry n = 30 lands in column 1 (x = 160) at row 6, so y = 30 + 22 * 6 = 162.
        const int x = ColumnX[n / RowsPerColumn], y = ListTop + RowPitch * (n % RowsPerColumn);
        // Entries without their own picture file are left without one; the blank placeholder is
        // not shown.
        if (HasUnitPicture(ids[n]))
            canvas.StretchDraw(Rect::FromSize(x, y, 20, 20), UnitPicture(ids[n]));
        const bool known = IsCountry(entry.Origin);
        SetArialFont(canvas, 7, false, known ? Colors::White : Colors::Red);
        canvas.TextOut(x + 22, y, entry.Name.Str());
        std::string origin = known ? game.Country(entry.Origin).Name.Str() : "?";
        for (uint8_t further : entry.FurtherOrigins)
            if (further != 0) origin += " *";
        SetArialFont(canvas, 6, false, Colors::Silver);
        canvas.TextOut(x + 22, y + 10, origin);
    }
}

}  // namespace marrowby
