// The one way into a fight.
#include "game/combat/RunEncounter.h"

#include "game/combat/U80_combat.h"
#include "game/combat/rules/CombatRecord.h"
#include "game/shell/TheGame.h"

namespace marrowby {

void RunEncounter() {
    if (F_COMBAT) F_COMBAT->ShowModal();
    // The screen clears the record when it closes; without the screen the battle is dropped.
    ResetCombatRecord(Game());
}

}  // namespace marrowby
