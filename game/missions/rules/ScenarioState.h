// What the game keeps for its scenario beside the core tables: the mission catalog, the conflicts
// the running mission started the world with, and the day's news and enemy movements.
#pragma once

#include <memory>

#include "game/day/rules/WorldLists.h"

namespace marrowby {

struct MissionCatalog;  // game/missions/rules/MissionCatalog.h

struct ScenarioState {
    // Built once per program start and per reset and never changed, so copies of the game share it.
    std::shared_ptr<const MissionCatalog> Missions;
    ConflictPlan Conflicts{};
    NewsList News{};           // rebuilt by every end of day
    MovementList Movements{};  // rebuilt by every end of day and at the mission's start
};

}  // namespace marrowby
