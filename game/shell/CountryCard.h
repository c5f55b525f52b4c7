// The country card: a country's flag and name, its level and its political and company status.
#pragma once

#include "platform/Canvas.h"

namespace marrowby {

inline constexpr int CountryCardWidth = 180;
inline constexpr int CountryCardHeight = 78;

// The card of country 1..117 with its top-left corner at (x, y), on the canvas as it is.
void DrawCountryCard(Canvas& canvas, int x, int y, int country);

}  // namespace marrowby
