// Buying or hiring a market item for the company's own forces, and looking up its units.
#include "game/market/rules/CompanyPurchase.h"

#include <string>

#include "game/market/rules/GoodsLists.h"
#include "game/market/rules/Market.h"
#include "game/state/CashLedger.h"
#include "game/state/CompanyUnits.h"
#include "game/state/GameState.h"
#include "game/state/Places.h"

namespace marrowby {

namespace {

// Checks and then carries out buying a market view line for the company's own forces.
// CheckCompanyPurchase tests, in this order, the cargo plane limit, cash, cargo room and a free
// unit record, and returns the first refusal it meets. BuyForCompany repeats the check before
// changing any state, so it can be called without a separate check. CompanyUnitAt looks up a
// company unit by its record number, and CountCargoPlanes counts the cargo planes across every
// unit record.
bool HasFreeUnitRecord(const GameState& game) {
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot)
        if (game.CompanyUnits[slot].CatalogId == 0) return true;
    return false;
}

}  // namespace

RuleOutcome CheckCompanyPurchase(const GameState& game, int line) {
    // Lines whose buttons do not offer a company purchase give an empty outcome, and BuyForCompany
    // returns that as nothing.
    if (!ButtonsForMarketRow(game, line).BuyForCompany) return {};
    const CatalogRec& row = game.MarketView[line];
    if (IsCargoPlane(row) && CountCargoPlanes(game) >= MaxCargoPlanes)
        return Refuse(std::string(MaximumCargoPlanesText));
    if (game.Player.Cash < row.Price) return Refuse(std::string(NotEnoughMoneyText));
    if (!CanLoad(game, row.Id, row.Weight)) return Refuse(std::string(NotEnoughCargoSpaceText));
    if (!HasFreeUnitRecord(game)) return Refuse(std::string(CompanyFullText));
    return Applied();
}

CompanyPurchaseResult BuyForCompany(GameState& game, int line) {
    const RuleOutcome check = CheckCompanyPurchase(game, line);
    if (check.Kind == OutcomeKind::Nothing) return {};
    if (check.Refused()) return Refuse<CompanyPurchaseResult>(check.Refusal);
    CatalogRec& row = game.MarketView[line];
    // The unit joins first: that also takes its cargo room or adds a plane's capacity.
    const int slot = AddCompanyUnit(game, row.Id, 0, 0);
    // The add can still fail. Refusing here happens before any cash is taken, so a failed add
    // leaves the money unchanged.
    if (slot == 0) return Refuse<CompanyPurchaseResult>(std::string(CompanyFullText));

    ChangeCash(game, -int64_t(row.Price), CashReason::UnitBought);
    // The unit records the price actually paid for it.
    game.CompanyUnits[slot].Value = row.Price;
    // The view line's quantity drops only while it is above zero. One item with the same id is
    // also taken from the market offer.
    if (row.Quantity > 0) --row.Quantity;
    TakeFromFirstLineWithId(game.MarketOffer, row.Id, 1);

    auto result = Applied<CompanyPurchaseResult>();
    result.Slot = slot;
    result.Paid = row.Price;
    return result;
}

const CompanyUnitRec* CompanyUnitAt(const GameState& game, int slot) {
    if (slot < 1 || slot > MaxCompanyUnits) return nullptr;
    const CompanyUnitRec& unit = game.CompanyUnits[slot];
    // A record whose CatalogId names no defined entry counts as empty, so callers get null for it.
    return IsDefinedEntry(game, unit.CatalogId) ? &unit : nullptr;
}

int CountCargoPlanes(const GameState& game) {
    int planes = 0;
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot) {
        const int id = game.CompanyUnits[slot].CatalogId;
        if (id != 0 && IsCargoPlaneId(game, id)) ++planes;
    }
    return planes;
}

}  // namespace marrowby
