// The end of a battle: its consequences, the units that no longer fit, the targets' strength kept
// for later, and an enemy group leaving after a battle it did not seek.
#pragma once

namespace marrowby {

struct Battle;
struct GameState;

// The consequences of a battle that ended with a result of 200, 210 or 220.
void EndBattle(Battle& battle, int result);
// Sells, one by one, the units the station or the convoy has no room for.
void PostBattleCapacityCheck(Battle& battle);
// After ten turns: the targets keep the strength they ended with.
void WriteBackTargets(GameState& game);
// Moves an enemy group to another country (a station that sees it coming warns the player);
// returns the new country.
int MoveGroupAway(Battle& battle, int group);

}  // namespace marrowby
