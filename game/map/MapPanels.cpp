// The shared panels placed on the map screens.
#include "game/map/MapPanels.h"

#include "game/shell/ClockPanel.h"
#include "game/shell/CountryCard.h"
#include "game/shell/StatusPanel.h"
#include "game/shell/UnitsAt.h"
#include "game/state/GameState.h"

namespace marrowby {

// A current country that IsCountry rejects leaves the card's place empty.
void DrawCountryCardAt(Canvas& canvas, int x, int y, int country) {
    if (IsCountry(country)) DrawCountryCard(canvas, x, y, country);
}

void DrawCompanyStatusAt(Canvas& canvas, int x, int y) {
    DrawCompanyStatusPanel(canvas, x, y);
}

void DrawClockAt(Canvas& canvas) {
    DrawClockPanel(canvas);
}

// The company's escort is drawn through DrawUnitsAt, with 0 as its third argument.
void DrawEscortAt(Canvas& canvas, int x, int y) {
    DrawUnitsAt(canvas, x, y, 0);
}

}  // namespace marrowby
