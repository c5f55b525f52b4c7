// The row of the company's units at one place: the escort (location 0) or a station's country.
#pragma once

#include <vector>

#include "platform/Canvas.h"

namespace marrowby {

inline constexpr int EscortRowLimit = 20;
inline constexpr int StationRowLimit = 15;

// The company unit records 1..239 kept at `location`, in record order, at most as many as the
// row shows (20 for the escort, 15 for a station).
std::vector<int> UnitSlotsAt(int location);

// The escort's caption (location 0), the company profit ending at x + 577 and one 25 x 25
// square per unit kept at `location`, 28 pixels apart from (x, y), on the caption.
void DrawUnitsAt(Canvas& canvas, int x, int y, int location);

}  // namespace marrowby
