// The statistics card of a unit: its subtype, name, experience or cargo, and its strengths
// against their maxima.
#pragma once

#include <vector>

#include "platform/Canvas.h"

namespace marrowby {

inline constexpr int UnitStatsWidth = 100;
inline constexpr int UnitStatsHeight = 74;

// One row of the card: a combat type's box with the current value and the maximum.
struct UnitStatsRow {
    int CombatType;  // its strength field and colour
    const char* Caption;
    int Current;
    int Maximum;
};

// The rows the unit's class shows: army, urban and air for army, urban and air units, one
// "Convert" or "Legal" row for the hirelings, none for small arms and weapons of mass
// destruction. With a company slot the current values are the unit's own, else the catalog's.
std::vector<UnitStatsRow> UnitStatsRows(int id, int slot);

// The card of catalog entry `id` at (x, y); `slot` 1..239 (or 0 for the player's character
// when the entry is the character) gives the company unit's current strengths and experience.
void DrawUnitStats(Canvas& canvas, int x, int y, int id, int slot);

}  // namespace marrowby
