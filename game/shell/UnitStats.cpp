// The statistics card of a unit.
#include "game/shell/UnitStats.h"

#include <string>

#include "game/market/rules/Market.h"
#include "game/shell/LevelMarks.h"
#include "game/shell/ScreenText.h"
#include "game/shell/StrengthColours.h"
#include "game/shell/TheGame.h"
#include "game/state/CompanyUnits.h"

namespace marrowby {

namespace {

constexpr Color CardBlue{40, 70, 170};
constexpr Color CardDarkBlue{10, 20, 80};
constexpr int LowerPartTop = 34;
constexpr int RowHeight = 13;

enum class StatsClass { None, Fighting, Convert, Legal };

StatsClass ClassOf(const CatalogRec& entry) {
    switch (entry.Group) {
        case GroupArmy:
        case GroupAirForce:
            return StatsClass::Fighting;
        case GroupHirelings:
            // Hireling subtypes 1 and 2 are converters and subtype 3 is legal; any other subtype
            // has no rows.
            if (entry.Subtype == 1 || entry.Subtype == 2) return StatsClass::Convert;
            return entry.Subtype == 3 ? StatsClass::Legal : StatsClass::None;
        case GroupHardMercenaries:
            return StatsClass::Fighting;
        default:
            return StatsClass::None;
    }
}

// The company unit behind the card, when the slot names one of this entry.
const CompanyUnitRec* CompanyUnitFor(int id, int slot) {
    if (slot < 0 || slot >= int(Game().CompanyUnits.size())) return nullptr;
    const CompanyUnitRec& unit = Game().CompanyUnits[slot];
    // A slot holding a different entry gives null, so the card then shows the catalog values as
    // the current ones.
    return unit.CatalogId == id && id != 0 ? &unit : nullptr;
}

Color HeaderColor(const std::vector<UnitStatsRow>& rows, const CatalogRec& entry) {
    if (rows.empty()) return CardBlue;
    // Cards that are not fighting units take the colour of their single row.
    if (ClassOf(entry) != StatsClass::Fighting) return CombatTypeColor(rows.front().CombatType);
    // Army, urban and air units carry the colour of their own kind of fighting.
    if (entry.Group == GroupAirForce) return CombatTypeColor(CombatAir);
    // Hard mercenaries of subtypes 1..3 and from 7 on count as urban; subtypes 4..6 count as army.
    bool urban = entry.Group == GroupHardMercenaries && (entry.Subtype <= 3 || entry.Subtype >= 7);
    return CombatTypeColor(urban ? CombatUrban : CombatArmy);
}

void DrawRow(Canvas& canvas, int x, int y, const UnitStatsRow& row) {
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = CombatTypeColor(row.CombatType);
    canvas.FillRect(Rect::FromSize(x + 3, y, 27, 11));
    SetArialFont(canvas, 6, true, CombatTypeTextColor(row.CombatType));
    canvas.TextOut(x + 5, y, row.Caption);
    SetArialFont(canvas, 7, true, Colors::White);
    canvas.TextOut(x + 32, y, std::to_string(row.Current));
    // Maxima of 13 or more are drawn with 2-pixel marks instead of 3-pixel marks.
    int markWidth = row.Maximum >= 13 ? 2 : 3;
    DrawLevelMarks(canvas, x + 47, y, row.Maximum, markWidth, 1, 4, Colors::Yellow);
    // The current value's marks sit 6 pixels under the yellow maximum, in the combat type's
    // colour.
    DrawLevelMarks(canvas, x + 47, y + 6, row.Current, markWidth, 1, 4,
                   CombatTypeColor(row.CombatType));
}

}  // namespace

std::vector<UnitStatsRow> UnitStatsRows(int id, int slot) {
    if (!IsCatalogId(id)) return {};
    const CatalogRec& entry = Game().Entry(id);
    const CompanyUnitRec* unit = CompanyUnitFor(id, slot);
    auto row = [&](int type, const char* caption) {
        int maximum = entry.Strength[type - 1];
        // With a catalog maximum of 10 and a company unit worn down to 7, the row reads 7 against
        // 10.
        int current = unit ? unit->Strength[type - 1] : maximum;
        return UnitStatsRow{type, caption, current, maximum};
    };
    switch (ClassOf(entry)) {
        case StatsClass::Fighting:
            return {row(CombatArmy, "Army"), row(CombatUrban, "Urban"), row(CombatAir, "A i r")};
        case StatsClass::Convert:
            return {row(CombatWomen, "Convert")};
        case StatsClass::Legal:
            return {row(CombatLegal, "Legal")};
        case StatsClass::None:
            break;
    }
    return {};
}

void DrawUnitStats(Canvas& canvas, int x, int y, int id, int slot) {
    if (!IsCatalogId(id)) return;
    const CatalogRec& entry = Game().Entry(id);
    const CompanyUnitRec* unit = CompanyUnitFor(id, slot);
    std::vector<UnitStatsRow> rows = UnitStatsRows(id, slot);

    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = CardBlue;
    // The upper 34 rows are lighter blue and the lower 40 are dark blue; the 11-row header strip
    // is then painted over the top.
    canvas.FillRect(Rect::FromSize(x, y, UnitStatsWidth, LowerPartTop));
    canvas.Brush.Color = CardDarkBlue;
    canvas.FillRect(
        Rect::FromSize(x, y + LowerPartTop, UnitStatsWidth, UnitStatsHeight - LowerPartTop));
    canvas.Brush.Color = HeaderColor(rows, entry);
    canvas.FillRect(Rect::FromSize(x, y, UnitStatsWidth, 11));

    std::string subtype = SubtypeName(Game(), entry.Group, entry.Subtype);
    Color headerText = rows.empty() ? Colors::White : CombatTypeTextColor(rows.front().CombatType);
    SetArialFont(canvas, 6, true, headerText);
    canvas.TextOut(x + 3, y, subtype);
    SetArialFont(canvas, 7, true, Colors::Yellow);
    DrawTextTwice(canvas, x + 3, y + 11, entry.Name.View(), Colors::Yellow);

    SetArialFont(canvas, 6, false, Colors::White);
    std::string detail = IsCargoPlane(entry)
                             ? "Cargo: " + std::to_string(entry.CargoCapacity) + " T"
                             : "Experience: " + std::to_string(unit ? unit->Experience : 0);
    canvas.TextOut(x + 3, y + 23, detail);

    for (size_t i = 0; i < rows.size(); ++i)
        DrawRow(canvas, x, y + LowerPartTop + 2 + RowHeight * int(i), rows[i]);
}

}  // namespace marrowby
