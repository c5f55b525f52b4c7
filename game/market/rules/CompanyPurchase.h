// Buying or hiring a market item for the company's own forces, and looking up its units.
#pragma once

#include <cstdint>

#include "game/market/rules/RuleOutcome.h"

namespace marrowby {

struct CompanyUnitRec;
struct GameState;

// The most cargo planes the company may own.
inline constexpr int MaxCargoPlanes = 10;

struct CompanyPurchaseResult : RuleOutcome {
    int Slot = 0;  // the new company unit's record
    int32_t Paid = 0;
};

// Whether market view line `line` may be bought for the company now; Done means the screen may ask
// the player to confirm. Nothing happens for lines that are not sold to the company.
RuleOutcome CheckCompanyPurchase(const GameState& game, int line);
// Checks again, then adds the unit to the company at the line's price and takes it off the market.
CompanyPurchaseResult BuyForCompany(GameState& game, int line);
// A company unit 1..239 that names a catalog entry; null for a free or unknown record.
const CompanyUnitRec* CompanyUnitAt(const GameState& game, int slot);
// The company's cargo planes, wherever they are.
int CountCargoPlanes(const GameState& game);

}  // namespace marrowby
