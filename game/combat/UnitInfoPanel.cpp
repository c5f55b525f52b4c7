// The unit information panel.
#include "game/combat/UnitInfoPanel.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/combat/BoardPainter.h"
#include "game/combat/rules/Battle.h"
#include "game/shell/ScreenText.h"
#include "game/shell/StrengthColours.h"
#include "game/shell/UnitCard.h"
#include "game/state/CompanyUnits.h"
#include "game/state/GameState.h"

namespace marrowby {

namespace {

// Text and bars begin 8 pixels right of the unit card drawn at the panel's left.
constexpr int TextX = UnitInfoArea.Left + UnitCardSize + 8;
constexpr int BarsTop = UnitInfoArea.Top + 20;
constexpr int BarStep = 11;
constexpr int BarHeight = 8;
// A bar's width is min(value, 20) x 70 / 20: strength 10 gives 35 pixels, and 25 is capped at the
// full 70.
constexpr int BarMaxWidth = 70;
constexpr int BarFullStrength = 20;  // few units are stronger; longer bars stop at the end

struct InfoValues {
    std::array<int, StrengthFieldCount> Strength{};
    int Experience = 0;
};

// A player's unit shows its company record; a computer unit its catalog strengths with the
// strength it fights with in place of the battle's type, and its battle experience.
InfoValues ValuesOf(const GameState& game, const BoardField& field) {
    InfoValues values;
    // Only a player's unit with a slot in 1..MaxCompanyUnits reads the company record; every other
    // field falls back to the catalog.
    if (field.Owner == SidePlayer && field.Slot >= 1 && field.Slot <= MaxCompanyUnits) {
        const CompanyUnitRec& unit = game.CompanyUnits[field.Slot];
        std::copy(unit.Strength.begin(), unit.Strength.end(), values.Strength.begin());
        values.Experience = unit.Experience;
        return values;
    }
    const CatalogRec& entry = game.Entry(field.UnitId);
    std::copy(entry.Strength.begin(), entry.Strength.end(), values.Strength.begin());
    const int index = CombatStrengthIndex(game);
    // With no strength index for this battle, the catalog values stand unchanged.
    if (index >= 0) values.Strength[index] = field.Strength;
    values.Experience = field.Experience;
    return values;
}

void DrawStrengthBars(Canvas& canvas, const InfoValues& values) {
    for (int type = CombatWomen; type <= CombatAir; ++type) {
        // Each combat type has its own row, 11 pixels below the one before, read from
        // Strength[type - 1].
        const int y = BarsTop + (type - 1) * BarStep;
        const int value = values.Strength[type - 1];
        const int width = std::min(value, BarFullStrength) * BarMaxWidth / BarFullStrength;
        canvas.Pen = Pen{};
        canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
        // A black box two pixels wider than a full bar; the coloured fill sits inside its
        // one-pixel edge.
        canvas.Rectangle(TextX, y, TextX + BarMaxWidth + 2, y + BarHeight);
        canvas.Brush.Color = CombatTypeColor(type);
        canvas.FillRect(Rect{TextX + 1, y + 1, TextX + 1 + width, y + BarHeight - 1});
        SetArialFont(canvas, 6, true, Colors::White);
        // The number stands right of the box, slightly above the bar's top.
        DrawTextTwice(canvas, TextX + BarMaxWidth + 6, y - 2, std::to_string(value), Colors::White);
    }
}

}  // namespace

void DrawUnitInfoPanel(Canvas& canvas, const GameState& game, const BoardField& field) {
    // A field without a valid catalog id, an empty one included, shows the cleared panel.
    if (!IsCatalogId(field.UnitId)) {
        ClearUnitInfoPanel(canvas);
        return;
    }
    // Blue for the player's units, red for any other owner.
    canvas.Brush = Brush{field.Owner == SidePlayer ? Colors::Blue : Colors::Red, BrushStyle::Solid};
    canvas.FillRect(UnitInfoArea);
    DrawUnitCard(canvas, UnitInfoArea.Left + 4, UnitInfoArea.Top + 4, field.UnitId, field.Strength,
                 CardRankSource(field), true, CardSide(field));
    const CatalogRec& entry = game.Entry(field.UnitId);
    SetArialFont(canvas, 7, true, Colors::Yellow);
    // Names longer than 20 characters are cut.
    DrawTextTwice(canvas, TextX, UnitInfoArea.Top + 3, entry.Name.View().substr(0, 20),
                  Colors::Yellow);
    const InfoValues values = ValuesOf(game, field);
    DrawStrengthBars(canvas, values);
    const std::string last = IsCargoPlane(entry)
                                 ? "Cargo: " + std::to_string(entry.CargoCapacity) + " T"
                                 : "Experience: " + std::to_string(values.Experience);
    SetArialFont(canvas, 7, true, Colors::White);
    // The last line goes under the last bar row.
    DrawTextTwice(canvas, TextX, BarsTop + StrengthFieldCount * BarStep + 2, last, Colors::White);
}

void ClearUnitInfoPanel(Canvas& canvas) {
    canvas.Brush = Brush{Colors::Silver, BrushStyle::Solid};
    canvas.FillRect(UnitInfoArea);
}

}  // namespace marrowby
