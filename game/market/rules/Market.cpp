// The current country's market: building its offer, the view of one group, the rows the market
// screen shows, which of its buttons work, and what the country pays for the company's cargo.
#include "game/market/rules/Market.h"

#include "game/market/rules/GoodsLists.h"
#include "game/market/rules/MarketPrices.h"
#include "game/state/CompanyUnits.h"
#include "game/state/Format.h"
#include "game/state/GameState.h"

namespace marrowby {

namespace {

// Transport helicopters and cargo planes are bought for the company only, never as goods.
bool IsCompanyAircraft(const CatalogRec& entry) {
    // ButtonsForMarketRow withholds the goods Buy button for these aircraft.
    return entry.Group == GroupAirForce &&
           (entry.Subtype == 1 || entry.Subtype == SubtypeCargoPlane);
}

// The price a country asks or pays for an entry, from its catalog base price.
int32_t PriceIn(const GameState& game, const CatalogRec& entry, int country) {
    // Starts from the catalog's base price rather than entry.Price. Offer lines and cargo lots
    // store a local or paid price in Price, and using that would stack a second markup.
    const CatalogRec& catalog = game.Entry(entry.Id);
    return ItemPrice(game, entry.Id, catalog.Price, country, entry.Group, entry.Subtype);
}

std::string WeightCell(const CatalogRec& entry) {
    // Cargo planes show their capacity in place of their own weight.
    if (IsCargoPlane(entry)) return "Cargo: " + std::to_string(entry.CargoCapacity) + " T";
    return FormatWeight(entry.Weight);
}

}  // namespace

void BuildMarket(GameState& game) {
    // Cleared first, so a player outside any country sees an empty market.
    ClearList(game.MarketOffer);
    const int here = game.Player.CurrentCountry;
    if (!IsCountry(here)) return;
    for (int id = 1; id < CatalogSize; ++id) {
        const CatalogRec& entry = game.Entry(id);
        if (entry.Id == 0 || !IsOfferedHere(game, id)) continue;
        // A country that does not deal in an item (price 0) does not give it away either.
        const int32_t price = PriceIn(game, entry, here);
        if (price <= 0) continue;
        CatalogRec offer = entry;
        offer.Price = price;
        // MarketStock reseeds the random generator, so building the offer changes its state.
        offer.Quantity = MarketStock(game, id, here);
        // Once the offer is full, any later catalog entries are left out.
        if (AppendLine(game.MarketOffer, offer) == 0) return;
    }
}

bool MarketGroupShows(int viewGroup, int group) {
    if (viewGroup == MarketGroupAll) return true;
    // The people button also shows hard mercenaries (group 5).
    if (viewGroup == MarketGroupPeople)
        return group == GroupHirelings || group == GroupHardMercenaries;
    return group == viewGroup;
}

bool IsMarketGroupOffered(const GameState& game, int viewGroup) {
    if (viewGroup == MarketGroupAll) return true;
    for (int line = 1; line <= LinesInUse(game.MarketOffer); ++line) {
        const CatalogRec& offer = game.MarketOffer[line];
        if (offer.Id != 0 && MarketGroupShows(viewGroup, offer.Group)) return true;
    }
    return false;
}

int FillMarketView(GameState& game, int viewGroup) {
    // View lines are copies of offer lines, so the trade code must change the quantities of both
    // lists separately.
    ClearList(game.MarketView);
    for (int line = 1; line <= LinesInUse(game.MarketOffer); ++line) {
        const CatalogRec& offer = game.MarketOffer[line];
        if (offer.Id != 0 && MarketGroupShows(viewGroup, offer.Group))
            AppendLine(game.MarketView, offer);
    }
    return LinesInUse(game.MarketView);
}

void RefreshCargoOffers(GameState& game) {
    for (int line = 1; line <= LinesInUse(game.CargoHold); ++line) {
        CatalogRec& lot = game.CargoHold[line];
        // A lot's ListAmount is what the current country pays for each piece; 0 means it does not
        // deal in it, and Sell refuses such lots.
        lot.ListAmount =
            IsDefinedEntry(game, lot.Id) ? PriceIn(game, lot, game.Player.CurrentCountry) : 0;
    }
}

int PrepareMarketScreen(GameState& game) {
    RefreshCargoOffers(game);
    FillMarketView(game, MarketGroupPeople);
    return MarketGroupPeople;
}

MarketRowButtons ButtonsForMarketRow(const GameState& game, int line) {
    MarketRowButtons buttons;
    if (!IsLineInUse(game.MarketView, line)) return buttons;
    const CatalogRec& row = game.MarketView[line];
    // A sold-out row enables no button at all.
    if (row.Quantity == 0) return buttons;
    // Hirelings and company aircraft can only be bought for the company.
    buttons.Buy = !IsCompanyAircraft(row) && row.Group != GroupHirelings;
    // Small arms and weapons of mass destruction can only be bought as goods.
    buttons.BuyForCompany = row.Group != GroupSmallArms && row.Group != GroupMassDestruction;
    buttons.BuyFive = buttons.Buy && row.Quantity >= 5;
    return buttons;
}

MarketRowText MarketViewRow(const GameState& game, int line) {
    if (!IsLineInUse(game.MarketView, line)) return {};
    const CatalogRec& row = game.MarketView[line];
    return {SubtypeName(game, row.Group, row.Subtype),
            row.Name.Str(),
            RankStars(row.Rank),
            FormatMoney(row.Price),
            WeightCell(row),
            std::to_string(row.Quantity)};
}

std::vector<CargoRowText> CargoRows(const GameState& game) {
    std::vector<CargoRowText> rows;
    for (int line = 1; line <= LinesInUse(game.CargoHold); ++line) {
        const CatalogRec& lot = game.CargoHold[line];
        rows.push_back({SubtypeName(game, lot.Group, lot.Subtype), lot.Name.Str(),
                        RankStars(lot.Rank), FormatMoney(lot.Price), FormatMoney(lot.ListAmount),
                        std::to_string(lot.Quantity)});
    }
    // With no lots, a single placeholder row fills the grid.
    if (rows.empty()) rows.push_back({"", EmptyCargoText, "", "", "", ""});
    return rows;
}

std::string RankStars(int rank) {
    // Rank 2 gives "**"; ranks outside 1..3 give an empty cell.
    return rank >= 1 && rank <= 3 ? std::string(rank, '*') : std::string();
}

std::string SubtypeName(const GameState& game, int group, int subtype) {
    // Guards the category table lookup against group or subtype numbers it does not have.
    if (group < 1 || group > CategoryGroupCount || subtype < 1 || subtype > SubtypesPerGroup)
        return {};
    return game.Categories.Subtype(group, subtype).Name.Str();
}

}  // namespace marrowby
