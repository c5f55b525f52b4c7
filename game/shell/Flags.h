// Country flags from the flag list picture.
#pragma once

#include "platform/Canvas.h"

namespace marrowby {

inline constexpr int FlagWidth = 20;
inline constexpr int FlagHeight = 13;

// The flag with list index 1..118 at (x, y); nothing for another index or a missing list.
void DrawFlag(Canvas& canvas, int x, int y, int flagIndex);
// The flag of country 1..117 (its FlagIndex); nothing while the country has no flag index yet.
void DrawCountryFlag(Canvas& canvas, int x, int y, int country);

}  // namespace marrowby
