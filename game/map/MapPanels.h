// The shared panels as the map screens place them: the country card, the company status
// panel, the clock panel and the escort row.
#pragma once

#include "platform/Canvas.h"

namespace marrowby {

// The card of a country (flag, name, level, political and company status) at (x, y).
void DrawCountryCardAt(Canvas& canvas, int x, int y, int country);
// The company status panel with its top-left corner at (x, y).
void DrawCompanyStatusAt(Canvas& canvas, int x, int y);
// The day and the time.
void DrawClockAt(Canvas& canvas);
// The units that travel with the company, in a row from (x, y).
void DrawEscortAt(Canvas& canvas, int x, int y);

}  // namespace marrowby
