// The company's escort: the units travelling with it, repairing them and selling them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/market/rules/RuleOutcome.h"
#include "game/state/GameCodes.h"

namespace marrowby {

struct GameState;

// The company units travelling with the company, in record order (cargo planes included).
std::vector<int> EscortUnits(const GameState& game);

// Whether a company unit has lost strength (the repair button's state).
bool NeedsRepair(const GameState& game, int slot);
// What restoring a unit's full strengths costs: its catalog price times the share of strength
// points it has lost.
int32_t RepairCost(const GameState& game, int slot);

struct RepairResult : RuleOutcome {
    int32_t Cost = 0;
};
// Restores a damaged unit to full strength for its repair cost; refused without the money.
RepairResult RepairUnit(GameState& game, int slot);

// What a unit fetches when sold: 70 percent of its catalog price, whatever was paid for it.
int32_t UnitSalePrice(const GameState& game, int slot);

struct UnitSaleResult : RuleOutcome {
    int32_t Price = 0;
    bool MissionWon = false;
};
// Whether a unit may be sold now: the company keeps its last cargo plane, and a plane's cargo must
// fit into the others. Done carries the price the screen asks the player about.
UnitSaleResult CheckUnitSale(const GameState& game, int slot);
// Checks again, then sells the unit and dismisses it from the company.
UnitSaleResult SellUnit(GameState& game, int slot);

}  // namespace marrowby
