// The company's escort: the units travelling with it, repairing them and selling them.
#include "game/market/rules/Escort.h"

#include <numeric>

#include "game/market/rules/CompanyPurchase.h"
#include "game/market/rules/MarketTrade.h"
#include "game/state/CashLedger.h"
#include "game/state/CompanyUnits.h"
#include "game/state/Format.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "game/state/MissionCheck.h"

namespace marrowby {

namespace {

// Lists the escort's units and works out repair and sale prices, then repairs and sells those
// units. Repair cost is the catalog price scaled by the share of total strength the unit has lost.
// The sale price is 70 percent of the catalog price. CheckUnitSale refuses to sell the only cargo
// plane, or a plane whose room the free cargo space cannot spare. SellUnit applies a sale only
// after the same check, then rechecks the mission.
int StrengthSum(const Strengths& strengths) {
    return std::accumulate(strengths.begin(), strengths.end(), 0);
}

// A newline goes between lines but not before the first one.
std::string JoinLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

UnitSaleResult OnlyCargoPlaneNotice(const std::string& name) {
    return Refuse<UnitSaleResult>(
        JoinLines({"At this moment you CAN`T sell", name + " because",
                   "this is your ONLY cargo aircraft.", "Try to buy additional plane",
                   "and then sell this one."}),
        MessageCodes::OnlyCargoPlane);
}

UnitSaleResult NoCargoRoomNotice(const std::string& name) {
    return Refuse<UnitSaleResult>(
        JoinLines({"At this moment you can not sell", name + " because",
                   "there isn`t enough free cargo space", "in other planes.",
                   "Try to increase free cargo space."}),
        MessageCodes::NoCargoRoomForSale);
}

}  // namespace

// The escort is every unit record with a catalog id and Location 0, returned in ascending slot
// order.
std::vector<int> EscortUnits(const GameState& game) {
    std::vector<int> slots;
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot) {
        const CompanyUnitRec& unit = game.CompanyUnits[slot];
        if (unit.CatalogId != 0 && unit.Location == 0) slots.push_back(slot);
    }
    return slots;
}

bool NeedsRepair(const GameState& game, int slot) {
    const CompanyUnitRec* unit = CompanyUnitAt(game, slot);
    if (unit == nullptr) return false;
    // Only the totals are compared, so a unit with one strength above its catalog value still
    // needs repair when its overall total is lower.
    return StrengthSum(unit->Strength) < StrengthSum(game.Entry(unit->CatalogId).Strength);
}

int32_t RepairCost(const GameState& game, int slot) {
    const CompanyUnitRec* unit = CompanyUnitAt(game, slot);
    if (unit == nullptr) return 0;
    const CatalogRec& entry = game.Entry(unit->CatalogId);
    const int total = StrengthSum(entry.Strength);
    // A catalog entry with no strength costs nothing to repair, which also avoids dividing by
    // zero.
    if (total == 0) return 0;
    const int missing = total - StrengthSum(unit->Strength);
    // For example, a catalog total of 200, a unit total of 150 and a price of 10,000 give 50 *
    // 10,000 / 200 = 2,500. The multiplication is done in 64 bits so that large prices do not
    // overflow.
    return static_cast<int32_t>(Nearest(double(int64_t(missing) * entry.Price) / total));
}

RepairResult RepairUnit(GameState& game, int slot) {
    if (!NeedsRepair(game, slot)) return {};
    const int32_t cost = RepairCost(game, slot);
    // Cash is checked before anything changes, so a refused repair leaves the unit damaged and the
    // cash untouched.
    if (game.Player.Cash < cost)
        return Refuse<RepairResult>(std::string(NotEnoughMoneyForRepairText));
    CompanyUnitRec& unit = game.CompanyUnits[slot];
    // Every strength value is restored to the catalog value, not only the damaged ones.
    unit.Strength = game.Entry(unit.CatalogId).Strength;
    ChangeCash(game, -int64_t(cost), CashReason::UnitRepaired);
    auto result = Applied<RepairResult>();
    result.Cost = cost;
    return result;
}

int32_t UnitSalePrice(const GameState& game, int slot) {
    const CompanyUnitRec* unit = CompanyUnitAt(game, slot);
    if (unit == nullptr) return 0;
    return static_cast<int32_t>(
        Nearest(double(int64_t(game.Entry(unit->CatalogId).Price) * 7) / 10));
}

UnitSaleResult CheckUnitSale(const GameState& game, int slot) {
    const CompanyUnitRec* unit = CompanyUnitAt(game, slot);
    if (unit == nullptr) return {};
    const CatalogRec& entry = game.Entry(unit->CatalogId);
    if (IsCargoPlane(entry)) {
        if (CountCargoPlanes(game) < 2) return OnlyCargoPlaneNotice(entry.Name.Str());
        // The other planes must have free cargo space for this plane's capacity. The low byte of
        // the capacity is multiplied by 1000, so a capacity of 30 needs 30,000 free.
        if (game.Player.FreeCargo < int64_t(entry.CargoCapacity & 0xFF) * 1000)
            return NoCargoRoomNotice(entry.Name.Str());
    }
    const int32_t price = UnitSalePrice(game, slot);
    // A sale is also refused when the cash cannot take the added amount.
    if (!CashCanTake(game, price)) return Refuse<UnitSaleResult>(std::string(CashFullText));
    auto allowed = Applied<UnitSaleResult>();
    allowed.Price = price;
    return allowed;
}

UnitSaleResult SellUnit(GameState& game, int slot) {
    UnitSaleResult result = CheckUnitSale(game, slot);
    // A nothing or refused outcome is returned as it is, and no state changes.
    if (!result.Done()) return result;
    ChangeCash(game, result.Price, CashReason::UnitSold);
    RemoveCompanyUnit(game, slot);
    // The mission is checked after the cash and units have changed, and MissionWon reports whether
    // MissionResult became 1.
    CheckMission(game, 0, false);
    result.MissionWon = game.Player.MissionResult == 1;
    return result;
}

}  // namespace marrowby
