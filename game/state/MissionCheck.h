// The mission goal check run after every event that may decide the mission.
#pragma once

namespace marrowby {

struct GameState;

// Sets MissionResult to 1 when the mission's goal is reached, or to -1 when its time ran out, the
// player's character was lost, or the company's last cargo plane was lost. `id` is the catalog id
// of a unit just destroyed (0 for none); `flag` tells that a bank was just robbed.
void CheckMission(GameState& game, int id, bool flag);

}  // namespace marrowby
