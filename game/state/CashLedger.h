// The company's cash changes: every rule that pays or earns goes through ChangeCash, which keeps
// a short ledger of what it changed and why. The ledger is not saved; a robustness check clears
// it before a step and compares the cash afterwards with the sum of its entries.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace marrowby {

struct GameState;

enum class CashReason : uint8_t {
    GoodsBought,
    GoodsSold,
    UnitBought,  // bought or hired for the company's own forces
    UnitSold,
    UnitRepaired,
    StationBought,
    StationProfit,
    EncounterPaid,  // a tax, fine or bribe paid to avoid a battle
    BankRobbed,
    SurplusSold,  // units won in battle that found no room
};

struct CashEntry {
    int64_t Amount = 0;
    CashReason Reason = CashReason::GoodsBought;
};

struct CashLedger {
    static constexpr int RecentEntries = 8;

    int64_t Total = 0;                              // the sum of every entry since the last Clear
    uint32_t Count = 0;                             // entries since the last Clear
    std::array<CashEntry, RecentEntries> Recent{};  // the last entries, oldest first when full

    void Clear() { *this = CashLedger{}; }
};

// Adds `amount` (negative to pay) to the company's cash and writes it into the ledger. Cash is a
// signed 32-bit amount; the callers refuse what would not fit, so a wrap shows as a ledger that
// no longer adds up.
void ChangeCash(GameState& game, int64_t amount, CashReason reason);

// "goods bought", "station profit", ... for messages.
std::string_view CashReasonName(CashReason reason);

}  // namespace marrowby
