// The shared panels placed on the map screens.
#include "game/map/MapPanels.h"

namespace marrowby {

void DrawCountryCardAt(Canvas&, int, int, int) {}

void DrawCompanyStatusAt(Canvas&, int, int) {}

void DrawClockAt(Canvas&) {}

void DrawEscortAt(Canvas&, int, int) {}

}  // namespace marrowby
