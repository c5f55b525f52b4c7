// The unit card: a unit's picture in a frame of its side's colour, its rank stars, its
// strengths and, below the card, its name and subtype.
#pragma once

#include <array>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace marrowby {

inline constexpr int UnitCardSize = 74;         // the card is square
inline constexpr int UnitCardNamesHeight = 30;  // the two name lines under it

// What a card shows of a unit: its five strengths and its rank (0..3 and above).
struct UnitCardValues {
    std::array<int, 5> Strength{};
    int Rank = 0;
};

// A company unit slot 1..239 in use gives its current strengths and rank (experience / 20);
// otherwise the catalog strengths, with rank rankSource - 240 from 240 on, the character's rank
// for the player's character when rankSource is 0, else rank 0.
UnitCardValues UnitCardValuesFor(int unit, int rankSource);

// Renders the card of catalog entry `unit` into the shared card bitmap and returns it. During a
// battle one larger box shows `strength`; colourSide 0 is the player's (blue frame), any other
// the computer's (red frame, the picture mirrored to face the player).
const Bitmap& RenderUnitCard(int unit, int strength, int rankSource, int colourSide);

// The card at (x, y) and, unless noName, the unit's name and subtype in the two lines below.
void DrawUnitCard(Canvas& canvas, int x, int y, int unit, int strength, int rankSource, bool noName,
                  int colourSide);

}  // namespace marrowby
