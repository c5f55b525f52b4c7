// The encounter dialog.
#include "game/map/U88_poruka.h"

#include "game/shell/TheGame.h"
#include "game/state/GameState.h"

namespace marrowby {

// Until the dialog is built every encounter is fought.
EncounterAnswer ShowEncounterDialog() {
    EncounterAnswer answer;
    answer.WithoutUnits = Game().Combat.EligibleCount == 0;
    return answer;
}

}  // namespace marrowby
