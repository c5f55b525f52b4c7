// The one way into a fight.
#include "game/combat/RunEncounter.h"

#include "game/combat/rules/CombatRecord.h"
#include "game/shell/TheGame.h"

namespace marrowby {

// Until the combat screen exists a prepared battle is dropped unfought.
void RunEncounter() {
    ResetCombatRecord(Game());
}

}  // namespace marrowby
