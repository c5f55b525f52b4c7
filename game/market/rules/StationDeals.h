// Company stations bought and improved, and units moved between the escort and a station.
#pragma once

#include <cstdint>
#include <vector>

#include "game/market/rules/RuleOutcome.h"

namespace marrowby {

struct GameState;

// The station screen shows at most this many escort units.
inline constexpr int EscortColumnPlaces = 50;

// The type the purchase dialog first offers: the next bigger one, or a Base again for a Base.
int FirstOfferedStationType(const GameState& game);
// Whether the purchase dialog lets the player pick a type (only types not yet owned).
bool CanPickStationType(const GameState& game, int type);
// What the dialog asks for a type: its full price, or for an improvement the difference to the
// type owned.
int32_t StationPurchasePrice(const GameState& game, int type);

struct StationPurchaseResult : RuleOutcome {
    int32_t Paid = 0;
    bool MissionWon = false;
};
// Establishes or improves the current country's station to `type`. The cash must cover the type's
// full price even when only the difference is paid.
StationPurchaseResult BuyStation(GameState& game, int type);

// The escort units the station screen can move: those travelling with the company, except cargo
// planes, at most 50, in record order.
std::vector<int> EscortColumnUnits(const GameState& game);
// The units the current country's station keeps, in record order.
std::vector<int> StationColumnUnits(const GameState& game);

// Moves an escort unit into the current country's station; its cargo room is freed.
RuleOutcome MoveUnitToStation(GameState& game, int slot);
// Moves a unit of the current country's station back to the escort; it takes its cargo room.
RuleOutcome MoveUnitToEscort(GameState& game, int slot);

}  // namespace marrowby
