// Buying goods from the current country's market into the cargo hold, and selling cargo lots to
// it.
#include "game/market/rules/MarketTrade.h"

#include <cstdint>

#include "game/market/rules/GoodsLists.h"
#include "game/market/rules/Market.h"
#include "game/state/CashLedger.h"
#include "game/state/CompanyUnits.h"
#include "game/state/Format.h"
#include "game/state/GameState.h"
#include "game/state/MissionCheck.h"
#include "game/state/Stations.h"

namespace marrowby {

namespace {

// The lot the same goods at the same price join; 0 when a new lot is needed.
int MatchingLot(const GameState& game, const CatalogRec& offer) {
    // Both id and price must match, so the same goods bought at two prices stay in separate lots;
    // lots with no pieces left are skipped.
    for (int line = 1; line <= LinesInUse(game.CargoHold); ++line) {
        const CatalogRec& lot = game.CargoHold[line];
        if (lot.Id == offer.Id && lot.Price == offer.Price && lot.Quantity > 0) return line;
    }
    return 0;
}

bool PiecesFit(int held, int count) {
    // Quantities are uint8_t, so a sum above MaxPiecesPerLine would wrap when stored.
    return held + count <= MaxPiecesPerLine;
}

// Why the market could not take `count` pieces of the lot back; empty when it can.
std::string_view MarketRoomRefusal(const GameState& game, const CatalogRec& lot, int count,
                                   int viewGroup) {
    // The view and the offer are separate copies, so each list's room is checked on its own.
    const int viewLine = FindLineWithId(game.MarketView, lot.Id);
    if (viewLine != 0 && !PiecesFit(game.MarketView[viewLine].Quantity, count))
        return MarketItemFullText;
    const int offerLine = FindLineWithId(game.MarketOffer, lot.Id);
    if (offerLine != 0) {
        if (!PiecesFit(game.MarketOffer[offerLine].Quantity, count)) return MarketItemFullText;
        // The item already has an offer line, so a full offer list does not matter.
        return {};
    }
    // An item the market lacks needs a new offer line.
    if (IsListFull(game.MarketOffer)) return MarketFullText;
    // It also needs a view line, but only when the current view's group shows it.
    if (viewLine == 0 && MarketGroupShows(viewGroup, lot.Group) && IsListFull(game.MarketView))
        return MarketFullText;
    return {};
}

// The market takes the sold pieces back; an item it lacked is added at the price it paid.
void ReturnToMarket(GameState& game, const CatalogRec& lot, int count, int viewGroup,
                    SellGoodsResult& result) {
    const int viewLine = FindLineWithId(game.MarketView, lot.Id);
    if (viewLine != 0) game.MarketView[viewLine].Quantity += static_cast<uint8_t>(count);
    const int offerLine = FindLineWithId(game.MarketOffer, lot.Id);
    if (offerLine != 0) {
        game.MarketOffer[offerLine].Quantity += static_cast<uint8_t>(count);
        return;
    }
    CatalogRec fresh = game.Entry(lot.Id);
    // The new offer line is priced at ListAmount, what the country just paid per piece.
    fresh.Price = lot.ListAmount;
    fresh.Quantity = static_cast<uint8_t>(count);
    AppendLine(game.MarketOffer, fresh);
    result.NewMarketLine = true;
    if (viewLine == 0 && MarketGroupShows(viewGroup, lot.Group))
        result.NewViewLine = AppendLine(game.MarketView, fresh);
}

SellGoodsResult Sell(GameState& game, int lotLine, int count, bool wholeLot, int viewGroup) {
    if (!IsLineInUse(game.CargoHold, lotLine)) return {};
    // A copy, because RemoveLine below shifts the cargo lines under any reference.
    const CatalogRec lot = game.CargoHold[lotLine];
    if (lot.Quantity == 0 || !IsDefinedEntry(game, lot.Id)) return {};
    if (lot.ListAmount == 0) {
        const std::string country = game.Country(game.Player.CurrentCountry).Name.Str();
        return Refuse<SellGoodsResult>(country + std::string(NotInterestedSuffix));
    }
    // Selling the whole lot ignores the count the caller passed.
    if (wholeLot) count = lot.Quantity;
    if (count < 1 || count > lot.Quantity) return {};
    // For example, a ListAmount of 1500 for 4 pieces gains 6000. The product is computed in 64
    // bits.
    const int64_t gain = int64_t(lot.ListAmount) * count;
    // Every refusal is decided before anything changes, so a refused sale leaves cash, cargo and
    // market as they were.
    if (!CashCanTake(game, gain)) return Refuse<SellGoodsResult>(std::string(CashFullText));
    const std::string_view noRoom = MarketRoomRefusal(game, lot, count, viewGroup);
    if (!noRoom.empty()) return Refuse<SellGoodsResult>(std::string(noRoom));

    auto result = Applied<SellGoodsResult>();
    // Taken before the cash changes, so ProfitGain can measure the rise.
    const int32_t profitBefore = CompanyProfit(game);
    ChangeCash(game, gain, CashReason::GoodsSold);
    UpdateCargoForUnit(game, 1, lot.Id, false, false, count);
    ReturnToMarket(game, lot, count, viewGroup, result);
    // The cargo is reduced after ReturnToMarket, which reads the copied lot.
    game.CargoHold[lotLine].Quantity -= static_cast<uint8_t>(count);
    if (game.CargoHold[lotLine].Quantity == 0) {
        // Later lots move up one line, and LotRemoved tells the screen about the shift.
        RemoveLine(game.CargoHold, lotLine);
        result.LotRemoved = true;
    }

    const int32_t profitAfter = CompanyProfit(game);
    result.Received = static_cast<int32_t>(gain);
    result.Sold = count;
    // A partial sale's line starts with two spaces, a whole-lot sale's line with one.
    result.ProfitLine = std::string(wholeLot ? " Company Profit: " : "  Company Profit: ") +
                        FormatMoney(profitAfter) + " ";
    // Stays 0 when the profit fell or stayed the same.
    result.ProfitGain = profitAfter > profitBefore ? profitAfter - profitBefore : 0;
    CheckMission(game, 0, false);
    // A MissionResult of 1 counts as the mission won.
    result.MissionWon = game.Player.MissionResult == 1;
    return result;
}

}  // namespace

BuyGoodsResult BuyGoods(GameState& game, int line, int count) {
    // Buy is only true for a line in use with pieces left, so indexing the view below stays in
    // range.
    if (count < 1 || !ButtonsForMarketRow(game, line).Buy) return {};
    const CatalogRec offer = game.MarketView[line];
    // Asking for more pieces than the line holds does nothing, without a refusal message.
    if (offer.Quantity < count) return {};
    const int64_t cost = int64_t(count) * offer.Price;
    if (game.Player.Cash < cost) return Refuse<BuyGoodsResult>(std::string(NotEnoughMoneyText));
    // The free cargo must hold count × weight; for example, 3 pieces of weight 40 need 120.
    if (game.Player.FreeCargo < int64_t(count) * offer.Weight)
        return Refuse<BuyGoodsResult>(std::string(NotEnoughCargoSpaceText));
    const int lot = MatchingLot(game, offer);
    if (lot != 0 && !PiecesFit(game.CargoHold[lot].Quantity, count))
        return Refuse<BuyGoodsResult>(std::string(CargoLotFullText));
    // A new lot needs a free cargo line, limited by CargoLotRoom rather than by the list's full
    // size.
    if (lot == 0 && ListCount(game.CargoHold) >= CargoLotRoom)
        return Refuse<BuyGoodsResult>(std::string(CargoHoldFullText));

    ChangeCash(game, -cost, CashReason::GoodsBought);
    UpdateCargoForUnit(game, -1, offer.Id, false, false, count);
    game.MarketView[line].Quantity -= static_cast<uint8_t>(count);
    // The offer loses the pieces from its first line with this id, matching the view line it was
    // copied from.
    TakeFromFirstLineWithId(game.MarketOffer, offer.Id, count);

    auto result = Applied<BuyGoodsResult>();
    result.Paid = static_cast<int32_t>(cost);
    if (lot != 0) {
        game.CargoHold[lot].Quantity += static_cast<uint8_t>(count);
        result.Lot = lot;
        return result;
    }
    CatalogRec fresh = offer;
    // A new lot's offer starts at the price paid and only changes when RefreshCargoOffers runs.
    fresh.ListAmount = offer.Price;
    fresh.Quantity = static_cast<uint8_t>(count);
    result.Lot = AppendLine(game.CargoHold, fresh);
    result.NewLot = true;
    return result;
}

SellGoodsResult SellGoods(GameState& game, int lot, int count, int viewGroup) {
    return Sell(game, lot, count, false, viewGroup);
}

SellGoodsResult SellWholeLot(GameState& game, int lot, int viewGroup) {
    return Sell(game, lot, 0, true, viewGroup);
}

bool CashCanTake(const GameState& game, int64_t gain) {
    // Cash is widened to 64 bits so the sum cannot overflow. With cash 100 below INT32_MAX, a gain
    // of 200 returns false.
    return int64_t(game.Player.Cash) + gain <= INT32_MAX;
}

}  // namespace marrowby
