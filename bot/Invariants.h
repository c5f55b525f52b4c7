// The invariants the bot checks after every action: each a named check that returns what is
// wrong, or nothing when the game is sound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marrowby {
struct Battle;
struct GameState;
}  // namespace marrowby

namespace marrowby::bot {

struct CheckFailure {
    std::string Check;
    std::string Message;
};

// One named check: an empty string when it holds.
struct NamedCheck {
    const char* Name;
    std::string (*Run)(const GameState& game);
};

// Cash changed by exactly the sum the ledger holds since `cashBefore` was taken.
std::string CashMatchesLedger(const GameState& game, int32_t cashBefore);
// The free cargo room is what the cargo planes carry less the goods and the riding units.
std::string CargoAccountingAddsUp(const GameState& game);
// The goods and riding units fit the cargo planes. A lost cargo plane may leave goods the plane
// carried with no room: the rules sell only units then, so an overload of goods alone is allowed
// when `planeLost`.
std::string CargoWithinCapacity(const GameState& game, bool planeLost);
// A person who exists once is in the company at most once, and the catalog knows it is there.
std::string UniquePersonsOnce(const GameState& game);
// Every unit is with the company or at a station of the company; every station and its country
// name each other.
std::string UnitsAndStationsLinked(const GameState& game);
// No station keeps more units than its type holds.
std::string StationsWithinCapacity(const GameState& game);
// Every list and log stays within what its table and the save file hold.
std::string TablesWithinCapacity(const GameState& game);
// The save file read back gives the same bytes when saved again.
std::string SaveLoadSaveIdentical(const GameState& game);
// During a battle: no company unit stands on two fields, and each player's unit on the board is
// the company unit its field names.
std::string BoardUnitsOnce(const Battle& battle);

// The checks that hold after every action outside a battle, except the cash and cargo ones that
// need the state before the action.
const std::vector<NamedCheck>& StateChecks();

}  // namespace marrowby::bot
