// The company's cash changes and the ledger that keeps them.
#include "game/state/CashLedger.h"

#include <iterator>

#include "game/state/GameState.h"

namespace marrowby {

void ChangeCash(GameState& game, int64_t amount, CashReason reason) {
    // The sum is taken in 64 bits and then stored through uint32_t, so an out-of-range result
    // wraps: 2147483647 + 1 becomes -2147483648. Total keeps the true sum, so the wrap shows up as
    // a mismatch.
    const int64_t after = int64_t(game.Player.Cash) + amount;
    game.Player.Cash = static_cast<int32_t>(static_cast<uint32_t>(after));
    CashLedger& ledger = game.Ledger;
    ledger.Total += amount;
    // Recent is a ring indexed by Count % 8, so the ninth entry overwrites slot 0.
    ledger.Recent[ledger.Count % CashLedger::RecentEntries] = {amount, reason};
    ledger.Count += 1;
}

std::string_view CashReasonName(CashReason reason) {
    // In the order of CashReason.
    static constexpr std::string_view Names[] = {
        "goods bought",  "goods sold",        "unit bought",    "unit sold",
        "unit repaired", "station bought",    "station profit", "paid to avoid a battle",
        "bank robbed",   "surplus unit sold",
    };
    // The table length is tied to the last enumerator, so adding a reason fails to compile until
    // it is named here.
    static_assert(std::size(Names) == size_t(CashReason::SurplusSold) + 1);
    const size_t index = size_t(reason);
    return index < std::size(Names) ? Names[index] : "unknown";
}

}  // namespace marrowby
