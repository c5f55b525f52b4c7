// The combat record's reset.
#include "game/combat/rules/CombatRecord.h"

#include "game/state/GameState.h"

namespace marrowby {

void ResetCombatRecord(GameState& game) {
    game.Combat = CombatRecord{};
    game.Combat.Turn = 1;
}

}  // namespace marrowby
