// The information panel beside the clock: the card of the unit under the mouse, its name, its
// five combat strengths as bars and its experience (a cargo plane's capacity instead).
#pragma once

#include "game/combat/rules/Board.h"
#include "platform/Canvas.h"
#include "platform/Geometry.h"

namespace marrowby {

struct GameState;

inline constexpr Rect UnitInfoArea{599, 492, 795, 592};

// The panel of the unit on `field`, on its side's colour.
void DrawUnitInfoPanel(Canvas& canvas, const GameState& game, const BoardField& field);
// The empty panel, silver.
void ClearUnitInfoPanel(Canvas& canvas);

}  // namespace marrowby
