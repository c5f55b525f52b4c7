// The one way into a fight.
#include "game/combat/RunEncounter.h"

#include "game/combat/rules/CombatRecord.h"
#include "game/map/U88_poruka.h"
#include "game/shell/TheGame.h"

namespace marrowby {

// Until the combat screen exists the player is asked, and a battle chosen is dropped unfought.
void RunEncounter() {
    ShowEncounterDialog();
    ResetCombatRecord(Game());
}

}  // namespace marrowby
