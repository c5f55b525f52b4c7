// The company's cash changes and the ledger that keeps them.
#include "game/state/CashLedger.h"

#include "game/state/GameState.h"

namespace marrowby {

void ChangeCash(GameState& game, int64_t amount, CashReason reason) {
    const int64_t after = int64_t(game.Player.Cash) + amount;
    game.Player.Cash = static_cast<int32_t>(static_cast<uint32_t>(after));
    CashLedger& ledger = game.Ledger;
    ledger.Total += amount;
    ledger.Recent[ledger.Count % CashLedger::RecentEntries] = {amount, reason};
    ledger.Count += 1;
}

std::string_view CashReasonName(CashReason reason) {
    switch (reason) {
        case CashReason::GoodsBought:
            return "goods bought";
        case CashReason::GoodsSold:
            return "goods sold";
        case CashReason::UnitBought:
            return "unit bought";
        case CashReason::UnitSold:
            return "unit sold";
        case CashReason::UnitRepaired:
            return "unit repaired";
        case CashReason::StationBought:
            return "station bought";
        case CashReason::StationProfit:
            return "station profit";
        case CashReason::EncounterPaid:
            return "paid to avoid a battle";
        case CashReason::BankRobbed:
            return "bank robbed";
        case CashReason::SurplusSold:
            return "surplus unit sold";
    }
    return "unknown";
}

}  // namespace marrowby
