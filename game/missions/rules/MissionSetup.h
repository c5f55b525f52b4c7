// Turning a mission of the catalog into a fresh game world, and the company's capital at start.
#pragma once

#include "game/day/rules/WorldLists.h"

namespace marrowby {

struct GameState;

// How many countries start in each political status, and where the wars are, for a world
// situation code (5, 10, 20, 23, 25, 425, 625); no conflicts for any other code.
ConflictPlan ConflictPlanFor(int worldSituation);

// Builds the live game from mission 1..31 of the catalog (run on a freshly reset world): start
// country, politics, company standing, starting units and stations, cash, the mission's
// parameters and its enemy groups. Returns false, changing nothing, for a mission the catalog
// does not hold.
bool SetUpMission(GameState& game, int mission);

// Sets InitialCapital: cash + the catalog price of every company unit (the player's character
// aside) + the price of every station.
void InitialCompanyCapital(GameState& game);

}  // namespace marrowby
