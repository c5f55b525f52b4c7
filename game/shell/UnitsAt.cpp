// The company's units at one place.
#include "game/shell/UnitsAt.h"

#include <string>

#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitPictures.h"
#include "game/state/Format.h"
#include "game/state/Stations.h"

namespace marrowby {

namespace {

constexpr int Square = 25;
// Squares are 25 pixels wide and set 28 apart, which leaves a 3-pixel gap between them.
constexpr int Step = 28;
constexpr int ProfitRight = 577;

const Bitmap& EscortCaption() {
    return KeptTransparentPicture("\\SLI\\SCR\\LABEL\\labESC.BMP");
}

void DrawEscortCaption(Canvas& canvas, int x, int y) {
    if (!EscortCaption().Empty()) canvas.Draw(x, y - 15, EscortCaption());
    SetArialFont(canvas, 8, true, Colors::Yellow);
    DrawTextTwice(canvas, x + 27, y + 22, "  Company Escort Units  ", Colors::Yellow);
}

void DrawProfitLine(Canvas& canvas, int x, int y) {
    std::string line = " Company Profit: " + FormatMoney(CompanyProfit(Game())) + " ";
    SetArialFont(canvas, 8, true, Colors::Yellow);
    // The profit line is right-aligned, so its last pixel lands at x + 577 whatever its length.
    DrawTextTwice(canvas, x + ProfitRight - canvas.TextWidth(line), y + 22, line, Colors::Yellow);
}

}  // namespace

std::vector<int> UnitSlotsAt(int location) {
    // The limit also ends the scan early, so units past the row's capacity are never looked at.
    size_t limit = location == 0 ? EscortRowLimit : StationRowLimit;
    std::vector<int> slots;
    const auto& units = Game().CompanyUnits;
    for (int slot = 1; slot < int(units.size()) && slots.size() < limit; ++slot) {
        // Empty records are skipped because their Location can also be 0, which would otherwise
        // put them among the escort.
        if (units[slot].CatalogId != 0 && units[slot].Location == location) slots.push_back(slot);
    }
    return slots;
}

void DrawUnitsAt(Canvas& canvas, int x, int y, int location) {
    if (location == 0) DrawEscortCaption(canvas, x, y);
    DrawProfitLine(canvas, x, y);
    std::vector<int> slots = UnitSlotsAt(location);
    for (size_t i = 0; i < slots.size(); ++i) {
        // With 20 escort units, the last square starts at x + 532 and ends at x + 557.
        Rect cell = Rect::FromSize(x + Step * int(i), y, Square, Square);
        canvas.Brush.Style = BrushStyle::Solid;
        canvas.Brush.Color = Colors::Black;
        canvas.FillRect(cell);
        // The threshold of 56 halves wide pictures; anything still larger than the 25-pixel square
        // is clipped to it.
        DrawUnitPictureCentred(canvas, cell, Game().CompanyUnits[slots[i]].CatalogId, 56);
    }
}

}  // namespace marrowby
