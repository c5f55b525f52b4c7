// The company status panel.
#include "game/shell/StatusPanel.h"

#include <algorithm>
#include <string>

#include "game/shell/ClockPanel.h"
#include "game/shell/Flags.h"
#include "game/shell/ScreenText.h"
#include "game/shell/StrengthColours.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitPictures.h"
#include "game/state/Format.h"

namespace marrowby {

namespace {

// The bar runs from x + 8 to x + 128 of the 200-pixel panel.
constexpr int CargoBarWidth = 120;

// A picture that cannot be read comes back empty; the panel then draws no frame, as the check
// before drawing it shows.
const Bitmap& PanelFrame() {
    return KeptPicture("\\SLI\\SCR\\LABEL\\RAMme.BMP");
}

// A small box with a caption over its value.
void DrawValueBox(Canvas& canvas, int x, int y, Color fill, const char* caption,
                  const std::string& value) {
    // A box 60 by 27 with a black outline; the caption sits small at the top, the value bold 11
    // pixels lower.
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = fill;
    canvas.Pen.Color = Colors::Black;
    canvas.Rectangle(x, y, x + 60, y + 27);
    SetArialFont(canvas, 6, false, Colors::White);
    DrawTextTwice(canvas, x + 3, y + 2, caption, Colors::White);
    SetArialFont(canvas, 8, true, Colors::Yellow);
    DrawTextTwice(canvas, x + 3, y + 13, value, Colors::Yellow);
}

// The full width is painted black first and the free share in lime over it from the left: 300 free
// of 1200 gives 30 lime pixels and 90 black ones.
void DrawCargoBar(Canvas& canvas, int x, int y, const PlayerState& player) {
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Colors::Black;
    canvas.FillRect(Rect::FromSize(x, y, CargoBarWidth, 7));
    canvas.Brush.Color = Colors::Lime;
    int filled = FreeCargoBarLength(player.FreeCargo, player.MaxCargo, CargoBarWidth);
    canvas.FillRect(Rect::FromSize(x, y, filled, 7));
}

// The character's five strengths in their combat colours.
void DrawCharacterStrengths(Canvas& canvas, int x, int y) {
    const CompanyUnitRec& character = Game().CompanyUnits[PlayerCharacterSlot];
    // Catalog id 0 in the character slot means no character: no boxes at all.
    if (character.CatalogId == 0) return;
    // Boxes 20 wide at 21-pixel steps, one pixel apart; Strength is read at type - 1, so the type
    // numbering and the array order must agree.
    for (int type = CombatWomen; type <= CombatAir; ++type) {
        int left = x + (type - 1) * 21;
        canvas.Brush.Style = BrushStyle::Solid;
        canvas.Brush.Color = CombatTypeColor(type);
        canvas.Pen.Color = Colors::Black;
        canvas.Rectangle(left, y, left + 20, y + 16);
        SetArialFont(canvas, 7, true, CombatTypeTextColor(type));
        canvas.TextOut(left + 3, y + 2, std::to_string(character.Strength[type - 1]));
    }
}

}  // namespace

int FreeCargoBarLength(int freeCargo, int maxCargo, int width) {
    // No cargo room gives an empty bar and keeps the division below from dividing by zero.
    if (maxCargo <= 0) return 0;
    // Rounded to the nearest pixel: 1 free of 3 with width 120 gives 40.
    int length = int(Nearest(double(freeCargo) / double(maxCargo) * width));
    // Free cargo above the maximum or below zero stays inside the bar: 500 of 400 gives 150, cut
    // to 120.
    return std::clamp(length, 0, width);
}

void DrawCompanyStatusPanel(Canvas& canvas, int x, int y) {
    const PlayerState& player = Game().Player;
    // The frame goes first so every text and box below lies over it.
    if (!PanelFrame().Empty()) canvas.Draw(x, y, PanelFrame());
    SetArialFont(canvas, 9, true, Colors::Yellow);
    DrawTextTwice(canvas, x + 8, y + 5, player.PlayerName.View(), Colors::Yellow);
    SetArialFont(canvas, 8, true, Colors::White);
    DrawTextTwice(canvas, x + 8, y + 20, player.CompanyName.View(), Colors::White);

    // The cell is blacked first, so a missing or smaller picture leaves black around or instead of
    // it.
    Rect pictureCell = Rect::FromSize(x + 8, y + 36, 50, 50);
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Colors::Black;
    canvas.FillRect(pictureCell);
    int character = Game().CompanyUnits[PlayerCharacterSlot].CatalogId;
    if (character != 0) DrawUnitPictureCentred(canvas, pictureCell, character, 56);

    SetArialFont(canvas, 8, true, Colors::White);
    DrawTextTwice(canvas, x + 66, y + 38, "Cash", Colors::White);
    SetArialFont(canvas, 11, true, Colors::Lime);
    DrawTextTwice(canvas, x + 66, y + 52, FormatMoney(player.Cash), Colors::Lime);

    SetArialFont(canvas, 7, true, Colors::White);
    DrawTextTwice(canvas, x + 8, y + 89, "You are in:", Colors::White);
    // The flag is drawn for any value; the country's name only when the value is a country, so no
    // table is read with a bad index.
    DrawCountryFlag(canvas, x + 8, y + 104, player.CurrentCountry);
    if (IsCountry(player.CurrentCountry)) {
        SetArialFont(canvas, 8, true, Colors::Yellow);
        DrawTextTwice(canvas, x + 31, y + 103, Game().Country(player.CurrentCountry).Name.View(),
                      Colors::Yellow);
    }
    // The clock panel's own place, (715, 490) on the map, is this corner of the panel.
    DrawClockPanel(canvas, x + 115, y + 75);

    // Three boxes at 62-pixel steps: the last ends at x + 192, inside the panel's 200.
    DrawValueBox(canvas, x + 8, y + 122, Colors::Green, "Free Cargo",
                 FormatWeight(player.FreeCargo));
    DrawValueBox(canvas, x + 70, y + 122, Colors::Navy, "Max. Cargo",
                 FormatWeight(player.MaxCargo));
    DrawValueBox(canvas, x + 132, y + 122, Colors::Maroon, "Speed",
                 std::to_string(player.Speed) + "mph");
    // The bar sits below the boxes, which end at y + 149, and the strengths below the bar, ending
    // at y + 176 within the 180-pixel height.
    DrawCargoBar(canvas, x + 8, y + 151, player);
    DrawCharacterStrengths(canvas, x + 8, y + 160);
}

}  // namespace marrowby
