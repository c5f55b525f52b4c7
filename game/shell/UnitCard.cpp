// The unit card.
#include "game/shell/UnitCard.h"

#include <algorithm>
#include <string>

#include "game/market/rules/Market.h"
#include "game/shell/ScreenText.h"
#include "game/shell/StrengthColours.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitPictures.h"
#include "game/state/CompanyUnits.h"

namespace marrowby {

namespace {

// The side's colour shows as a 2-pixel frame; the picture fills rows 2..57 and the strength bar
// the rows from 57 down to 72.
constexpr int Frame = 2;
constexpr int BarTop = 57;
constexpr int StarCellWidth = 40;
// The star list is a grid of 40 x 12 cells: the column is the rank, the row the side.
constexpr int StarCellHeight = 12;
constexpr int HighestStarRank = 3;
constexpr int ExperiencePerRank = 20;
constexpr uint8_t FirstFixedRank = 240;
constexpr Color BarGrey{48, 48, 56};

// Every RenderUnitCard call paints over this one bitmap, so the reference it returns shows only
// the latest card and must be drawn before the next card is rendered.
Bitmap& CardBitmap() {
    static Bitmap card(UnitCardSize, UnitCardSize, Colors::Black);
    return card;
}

const Bitmap& RankStarList() {
    return KeptTransparentPicture("\\SLI\\POM\\STR.BMP");
}

bool InBattle() {
    return Game().Player.CombatPhase != 0;
}

void DrawMirroredPicture(Canvas& canvas, const Rect& cell, const Bitmap& picture) {
    // The copy leaves the kept picture unchanged; reversing each row's pixels flips it left to
    // right.
    Bitmap mirrored = picture.Clone();
    for (int y = 0; y < mirrored.Height(); ++y) {
        uint32_t* row = mirrored.Row(y);
        std::reverse(row, row + mirrored.Width());
    }
    DrawPictureCentred(canvas, cell, mirrored, 56);
}

void DrawStrengthBox(Canvas& canvas, int x, int width, int combatType, int value) {
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = CombatTypeColor(combatType);
    canvas.Pen.Color = Colors::Black;
    canvas.Rectangle(x, BarTop + 2, x + width, BarTop + 14);
    SetArialFont(canvas, 6, true, CombatTypeTextColor(combatType));
    std::string text = std::to_string(value);
    // Text is centred in its box: a box 30 wide with text 10 wide starts the text at x + 10.
    canvas.TextOut(x + (width - canvas.TextWidth(text)) / 2, BarTop + 2, text);
}

void DrawBarCaption(Canvas& canvas, const char* caption) {
    SetArialFont(canvas, 6, false, Colors::White);
    canvas.TextOut(Frame + 2, BarTop + 2, caption);
}

// The strength bar under the picture.
void DrawStrengthBar(Canvas& canvas, const CatalogRec& entry, const UnitCardValues& values,
                     int strength) {
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = BarGrey;
    canvas.FillRect(Rect{Frame, BarTop, UnitCardSize - Frame, UnitCardSize - Frame});
    if (InBattle()) {
        int type = Game().Combat.CombatType;
        // Strength arrays are indexed by combat type minus 1; any women's strength above zero
        // colours the battle box as women's, whatever the battle's own type.
        if (values.Strength[CombatWomen - 1] > 0) type = CombatWomen;
        DrawBarCaption(canvas, "str");
        DrawStrengthBox(canvas, 24, 30, type, strength);
        return;
    }
    if (IsCargoPlane(entry)) {
        DrawBarCaption(canvas, "str");
        // Cargo planes show their air strength alone, with their speed beside it.
        DrawStrengthBox(canvas, 18, 12, CombatAir, values.Strength[CombatAir - 1]);
        SetArialFont(canvas, 5, false, Colors::White);
        canvas.TextOut(32, BarTop + 3, "speed " + std::to_string(entry.SpeedMph) + "mph");
        return;
    }
    DrawBarCaption(canvas, "strength");
    if (entry.Group == GroupHirelings) {
        // Hirelings of subtype 3 show the legal strength; every other hireling shows the women's
        // strength.
        int type = entry.Subtype == 3 ? CombatLegal : CombatWomen;
        DrawStrengthBox(canvas, 58, 12, type, values.Strength[type - 1]);
        return;
    }
    // Three 12-pixel boxes at x 34, 46 and 58; the last one ends at 70, inside the bar's right
    // edge at 72.
    int x = 34;
    for (int type : {CombatArmy, CombatUrban, CombatAir}) {
        DrawStrengthBox(canvas, x, 12, type, values.Strength[type - 1]);
        x += 12;
    }
}

void DrawRankStars(Canvas& canvas, int rank, int colourSide) {
    const Bitmap& stars = RankStarList();
    // Ranks above 3 show three stars; with rank 0 or no star list nothing is drawn, so column 0 of
    // the list is never used. For example, rank 2 on side 1 takes the cell at (80, 12).
    int column = std::clamp(rank, 0, HighestStarRank);
    int row = colourSide == 0 ? 0 : 1;
    if (column == 0 || stars.Empty()) return;
    Rect cell =
        Rect::FromSize(column * StarCellWidth, row * StarCellHeight, StarCellWidth, StarCellHeight);
    canvas.DrawPart(Frame + 1, Frame + 1, stars, cell);
}

}  // namespace

UnitCardValues UnitCardValuesFor(int unit, int rankSource) {
    UnitCardValues values;
    const auto& units = Game().CompanyUnits;
    // Slot 0, slots outside the table and empty records all fall through to the catalog values; in
    // a company slot, 45 experience gives rank 45 / 20 = 2.
    bool companySlot =
        rankSource >= 1 && rankSource < int(units.size()) && units[rankSource].CatalogId != 0;
    if (companySlot) {
        const CompanyUnitRec& record = units[rankSource];
        for (int i = 0; i < StrengthFieldCount; ++i) values.Strength[i] = record.Strength[i];
        values.Rank = record.Experience / ExperiencePerRank;
        return values;
    }
    if (IsCatalogId(unit)) {
        const CatalogRec& entry = Game().Entry(unit);
        for (int i = 0; i < StrengthFieldCount; ++i) values.Strength[i] = entry.Strength[i];
    }
    const CompanyUnitRec& character = units[PlayerCharacterSlot];
    // A rankSource of 242 gives rank 2; any other rankSource below 240 that is not a usable
    // company slot leaves rank 0, unless it is 0 and the unit is the player's character.
    if (rankSource >= FirstFixedRank)
        values.Rank = rankSource - FirstFixedRank;
    else if (rankSource == 0 && unit != 0 && unit == character.CatalogId)
        values.Rank = character.Experience / ExperiencePerRank;
    return values;
}

const Bitmap& RenderUnitCard(int unit, int strength, int rankSource, int colourSide) {
    Bitmap& card = CardBitmap();
    Canvas& canvas = card.GetCanvas();
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = colourSide == 0 ? Colors::Blue : Colors::Red;
    canvas.FillRect(card.Bounds());
    Rect pictureArea{Frame, Frame, UnitCardSize - Frame, BarTop};
    canvas.Brush.Color = Colors::Black;
    canvas.FillRect(pictureArea);
    // An id outside the catalog gives the framed card with a black picture area and nothing more.
    if (!IsCatalogId(unit)) return card;

    const Bitmap& picture = UnitPicture(unit);
    if (colourSide == 0)
        DrawPictureCentred(canvas, pictureArea, picture, 56);
    else
        DrawMirroredPicture(canvas, pictureArea, picture);
    UnitCardValues values = UnitCardValuesFor(unit, rankSource);
    DrawRankStars(canvas, values.Rank, colourSide);
    DrawStrengthBar(canvas, Game().Entry(unit), values, strength);
    return card;
}

void DrawUnitCard(Canvas& canvas, int x, int y, int unit, int strength, int rankSource, bool noName,
                  int colourSide) {
    canvas.Draw(x, y, RenderUnitCard(unit, strength, rankSource, colourSide));
    if (noName || !IsCatalogId(unit)) return;
    const CatalogRec& entry = Game().Entry(unit);
    std::string subtype = SubtypeName(Game(), entry.Group, entry.Subtype);
    SetArialFont(canvas, 7, false, Colors::Yellow);
    // Name and subtype are each cut to 25 characters; the lines at y + 2 and y + 15 below the card
    // lie within the 30 rows of UnitCardNamesHeight.
    DrawTextTwice(canvas, x + 1, y + UnitCardSize + 2, entry.Name.View().substr(0, 25),
                  Colors::Yellow);
    DrawTextTwice(canvas, x + 1, y + UnitCardSize + 15, subtype.substr(0, 25), Colors::Yellow);
}

}  // namespace marrowby
