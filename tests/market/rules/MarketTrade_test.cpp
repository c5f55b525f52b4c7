// Buying goods into the cargo and selling cargo lots to the market: the refusals, the lots, the
// stock, the cash and the cargo room.
#include "game/market/rules/MarketTrade.h"

#include <gtest/gtest.h>

#include "game/market/rules/GoodsLists.h"
#include "game/market/rules/Market.h"
#include "market/rules/MarketFixture.h"

namespace marrowby {
namespace {

using namespace testing;  // the countries of the market tests

// The Rifle is made in Spain but sold on in Portugal through its further origins, so Portugal's
// market carries it.
constexpr int Rifle = 300;   // 1000$ base, 100 kg, made in Spain
constexpr int Mortar = 301;  // 5000$ base, 400 kg
constexpr int Tank = 302;    // rank 3, made in France: Portugal does not deal in it
constexpr int Bomber = 303;  // a rank-1 bomber Portugal does not carry
constexpr int Lawyer = 304;

// The Tank and the Bomber have no line in Portugal's market. The Tank's rank is one Portugal does
// not deal in, so it cannot be sold there. The Bomber shows what happens when a sale adds a new
// line.
class MarketTradeTest : public testing::MarketFixture {
  protected:
    // The starting state is 100,000 of cash, 10,000 kg of room with all of it free, and 20 rifles
    // in stock.
    void SetUp() override {
        MarketFixture::SetUp();
        Good(Rifle, GroupSmallArms, 2, 1, Spain, 1000, 100).FurtherOrigins = {Portugal};
        Good(Mortar, GroupSmallArms, 7, 1, Portugal, 5000, 400);
        Good(Tank, GroupArmy, 6, 3, France, 2000000, 40000);
        Good(Bomber, GroupAirForce, 7, 1, France, 3000000, 20000);
        Person(Lawyer, GroupHirelings, 3, Portugal, 50000);
        game->Player.Cash = 100000;
        game->Player.FreeCargo = 10000;
        game->Player.MaxCargo = 10000;
        BuildMarket(*game);
        FillMarketView(*game, MarketGroupAll);
        SetStock(Rifle, 20);
    }

    // The view and the offer are separate lists, each with its own line numbers for the same id.
    int ViewLine(int id) { return FindLineWithId(game->MarketView, id); }
    int OfferLine(int id) { return FindLineWithId(game->MarketOffer, id); }
    // Stock is written to both lists so they agree. Quantities are uint8_t, so every value used
    // stays within 0 to 255.
    void SetStock(int id, int pieces) {
        game->MarketView[ViewLine(id)].Quantity = static_cast<uint8_t>(pieces);
        game->MarketOffer[OfferLine(id)].Quantity = static_cast<uint8_t>(pieces);
    }
    void SetPrice(int id, int32_t price) {
        game->MarketView[ViewLine(id)].Price = price;
        game->MarketOffer[OfferLine(id)].Price = price;
    }
    // Puts a lot into the cargo as if bought elsewhere, with this country's offer.
    int Carry(int id, int pieces, int32_t paid, int32_t offer) {
        CatalogRec lot = game->Entry(id);
        lot.Price = paid;
        lot.ListAmount = offer;
        lot.Quantity = static_cast<uint8_t>(pieces);
        game->Player.FreeCargo -= lot.Weight * pieces;
        return AppendLine(game->CargoHold, lot);
    }
};

TEST_F(MarketTradeTest, BuyingTakesCashCargoRoomAndStockAndOpensALot) {
    // Five rifles at 1,000 each cost 5,000, and at 100 kg each they take 500 kg. There is no home
    // tenth off, because the rifle is made in Spain.
    const BuyGoodsResult bought = BuyGoods(*game, ViewLine(Rifle), 5);
    ASSERT_TRUE(bought.Done());
    EXPECT_EQ(bought.Paid, 5000);
    EXPECT_TRUE(bought.NewLot);
    EXPECT_EQ(game->Player.Cash, 95000);
    EXPECT_EQ(game->Player.FreeCargo, 9500);
    EXPECT_EQ(game->MarketView[ViewLine(Rifle)].Quantity, 15);
    EXPECT_EQ(game->MarketOffer[OfferLine(Rifle)].Quantity, 15);
    ASSERT_EQ(ListCount(game->CargoHold), 1);
    const CatalogRec& lot = game->CargoHold[1];
    EXPECT_EQ(lot.Id, Rifle);
    EXPECT_EQ(lot.Price, 1000);
    // A bought lot records the market price both as what was paid and as the offer.
    EXPECT_EQ(lot.ListAmount, 1000);
    EXPECT_EQ(lot.Quantity, 5);
}

TEST_F(MarketTradeTest, LotsMergeOnlyAtAnEqualPrice) {
    // The second purchase is at the same price as the first, so it joins lot 1, giving 3 + 2 = 5.
    BuyGoods(*game, ViewLine(Rifle), 3);
    const BuyGoodsResult same = BuyGoods(*game, ViewLine(Rifle), 2);
    EXPECT_FALSE(same.NewLot);
    EXPECT_EQ(same.Lot, 1);
    ASSERT_EQ(ListCount(game->CargoHold), 1);
    EXPECT_EQ(game->CargoHold[1].Quantity, 5);

    // One dearer rifle at 1,030 opens lot 2 and leaves lot 1 at 5.
    SetPrice(Rifle, 1030);
    const BuyGoodsResult dearer = BuyGoods(*game, ViewLine(Rifle), 1);
    EXPECT_TRUE(dearer.NewLot);
    ASSERT_EQ(ListCount(game->CargoHold), 2);
    EXPECT_EQ(game->CargoHold[2].Price, 1030);
    EXPECT_EQ(game->CargoHold[2].Quantity, 1);
    EXPECT_EQ(game->CargoHold[1].Quantity, 5);
}

TEST_F(MarketTradeTest, BuyingIsRefusedOrIgnoredAndThenChangesNothing) {
    struct Case {
        const char* What;
        int Id, Count, Stock;
        int32_t Cash, FreeCargo;
        OutcomeKind Kind;
        std::string_view Refusal;
    };
    // Exact cash and exact room are both accepted. Money is checked before room, so a case short
    // of both gets the money refusal. Asking for more than the stock gives Nothing rather than a
    // refusal, and so does trying to buy a person as goods.
    const Case cases[] = {
        {"exactly the cash and the room", Rifle, 5, 20, 5000, 500, OutcomeKind::Done, ""},
        {"a peso short", Rifle, 5, 20, 4999, 500, OutcomeKind::Refused, NotEnoughMoneyText},
        {"a kilogram short", Rifle, 5, 20, 5000, 499, OutcomeKind::Refused,
         NotEnoughCargoSpaceText},
        {"money is checked first", Rifle, 5, 20, 0, 0, OutcomeKind::Refused, NotEnoughMoneyText},
        {"more than the stock", Rifle, 5, 4, 100000, 10000, OutcomeKind::Nothing, ""},
        {"nothing in stock", Rifle, 1, 0, 100000, 10000, OutcomeKind::Nothing, ""},
        {"a person is hired, not bought as goods", Lawyer, 1, 1, 100000, 10000,
         OutcomeKind::Nothing, ""},
    };
    for (const Case& c : cases) {
        // SetUp is run again so each case starts from the same world.
        SetUp();
        SetStock(c.Id, c.Stock);
        game->Player.Cash = c.Cash;
        game->Player.FreeCargo = c.FreeCargo;
        const BuyGoodsResult result = BuyGoods(*game, ViewLine(c.Id), c.Count);
        EXPECT_EQ(result.Kind, c.Kind) << c.What;
        EXPECT_EQ(result.Refusal, c.Refusal) << c.What;
        if (result.Done()) continue;
        EXPECT_EQ(game->Player.Cash, c.Cash) << c.What;
        EXPECT_EQ(game->Player.FreeCargo, c.FreeCargo) << c.What;
        EXPECT_EQ(game->MarketView[ViewLine(c.Id)].Quantity, c.Stock) << c.What;
        EXPECT_EQ(ListCount(game->CargoHold), 0) << c.What;
    }
}

TEST_F(MarketTradeTest, ALotNeverHoldsMoreThan255Pieces) {
    // The lot holds 253 pieces, so adding 5 would make 258 and is refused, while adding 1 makes
    // 254. FreeCargo is reset because carrying the lot pushed it below zero.
    Carry(Rifle, 253, 1000, 1000);
    game->Player.FreeCargo = 10000;
    SetStock(Rifle, 20);
    EXPECT_EQ(BuyGoods(*game, ViewLine(Rifle), 5).Refusal, CargoLotFullText);
    EXPECT_EQ(game->CargoHold[1].Quantity, 253);
    EXPECT_EQ(game->Player.Cash, 100000);
    EXPECT_TRUE(BuyGoods(*game, ViewLine(Rifle), 1).Done());
    EXPECT_EQ(game->CargoHold[1].Quantity, 254);
}

// The hold is full at the lots a saved game keeps, short of the list's own 250 lines: a fuller hold
// would be saved cut short and refused when loaded.
TEST_F(MarketTradeTest, AFullHoldTakesNoNewLotButStillFillsAnOpenOne) {
    // Each mortar lot is priced at its own line number. Setting the market price to 7 makes the
    // next mortar purchase join lot 7. A rifle purchase would need a new lot and is refused.
    for (int line = 1; line <= CargoLotRoom; ++line) Carry(Mortar, 1, line, line);
    game->Player.FreeCargo = 10000;
    SetStock(Mortar, 10);
    SetPrice(Mortar, 7);
    EXPECT_EQ(BuyGoods(*game, ViewLine(Rifle), 1).Refusal, CargoHoldFullText);
    const BuyGoodsResult joined = BuyGoods(*game, ViewLine(Mortar), 1);
    EXPECT_TRUE(joined.Done());
    EXPECT_EQ(joined.Lot, 7);
    EXPECT_EQ(ListCount(game->CargoHold), CargoLotRoom);
}

TEST_F(MarketTradeTest, SellingPaysTheOfferAndReturnsTheGoodsToTheMarket) {
    // The lot was bought at 800, and Portugal offers 1,000 for it.
    const int lot = Carry(Rifle, 10, 800, 1000);
    const int32_t freeBefore = game->Player.FreeCargo;
    const SellGoodsResult sold = SellGoods(*game, lot, 1, MarketGroupAll);
    ASSERT_TRUE(sold.Done());
    // The seller receives the lot's offer of 1,000. Cash becomes 101,000, 100 kg comes free, and
    // the stock goes from 20 to 21.
    EXPECT_EQ(sold.Received, 1000);
    EXPECT_EQ(game->Player.Cash, 101000);
    EXPECT_EQ(game->Player.FreeCargo, freeBefore + 100);
    EXPECT_EQ(game->CargoHold[lot].Quantity, 9);
    EXPECT_EQ(game->MarketView[ViewLine(Rifle)].Quantity, 21);
    EXPECT_EQ(game->MarketOffer[OfferLine(Rifle)].Quantity, 21);
    EXPECT_FALSE(sold.NewMarketLine);
    // The gain is the offer minus the price paid: 1,000 − 800 = 200.
    EXPECT_EQ(sold.ProfitGain, 200) << "bought for 800, sold for 1000";
    // The line values the remaining lot at the price paid: 101,000 + 9 × 800 = 108,200.
    EXPECT_EQ(sold.ProfitLine, "  Company Profit: 108,200$ ") << "cash and the 9 rifles left";
}

TEST_F(MarketTradeTest, SellingTheWholeLotRemovesItAndLaterLotsMoveUp) {
    const int first = Carry(Rifle, 10, 1000, 1000);
    Carry(Mortar, 2, 5000, 4500);
    const SellGoodsResult sold = SellWholeLot(*game, first, MarketGroupAll);
    ASSERT_TRUE(sold.Done());
    EXPECT_EQ(sold.Sold, 10);
    EXPECT_TRUE(sold.LotRemoved);
    ASSERT_EQ(ListCount(game->CargoHold), 1);
    EXPECT_EQ(game->CargoHold[1].Id, Mortar);
    EXPECT_EQ(game->CargoHold[2].Id, 0);
    EXPECT_EQ(sold.ProfitGain, 0) << "sold at the price paid";
    // Here the line is 100,000 + 10 × 1,000 of cash, plus 2 mortars at the 5,000 paid, which comes
    // to 120,000.
    EXPECT_EQ(sold.ProfitLine, " Company Profit: 120,000$ ") << "cash and the mortars";

    ASSERT_TRUE(SellWholeLot(*game, 1, MarketGroupAll).Done());
    EXPECT_EQ(ListCount(game->CargoHold), 0);
    // An empty hold shows EmptyCargoText in its first row.
    EXPECT_EQ(CargoRows(*game)[0].Name, EmptyCargoText);
}

TEST_F(MarketTradeTest, SellingAnItemTheMarketLackedAddsItAtTheOffer) {
    ASSERT_EQ(OfferLine(Bomber), 0);
    const int offers = ListCount(game->MarketOffer);
    // The lot's offer of 3,300,000 becomes the price of the new market line.
    const int lot = Carry(Bomber, 3, 2500000, 3300000);
    const SellGoodsResult sold = SellGoods(*game, lot, 1, GroupAirForce);
    ASSERT_TRUE(sold.Done());
    EXPECT_TRUE(sold.NewMarketLine);
    ASSERT_EQ(ListCount(game->MarketOffer), offers + 1);
    const CatalogRec& added = game->MarketOffer[offers + 1];
    EXPECT_EQ(added.Id, Bomber);
    EXPECT_EQ(added.Price, 3300000);
    EXPECT_EQ(added.Quantity, 1);
    // The view shows GroupAirForce, so the view also gains a line at once. Its number comes back
    // in NewViewLine.
    ASSERT_NE(sold.NewViewLine, 0) << "the air force view shows it at once";
    EXPECT_EQ(game->MarketView[sold.NewViewLine].Id, Bomber);
    EXPECT_EQ(game->MarketView[sold.NewViewLine].Quantity, 1);

    // A second sale finds the line it added and raises both quantities to 2 without adding another
    // line.
    const SellGoodsResult again = SellGoods(*game, lot, 1, GroupAirForce);
    EXPECT_FALSE(again.NewMarketLine);
    EXPECT_EQ(game->MarketOffer[offers + 1].Quantity, 2);
    EXPECT_EQ(game->MarketView[sold.NewViewLine].Quantity, 2);
}

TEST_F(MarketTradeTest, AViewOfAnotherGroupGetsNoLineForTheSoldItem) {
    // The view is narrowed to small arms, so the sold bomber's group is not shown.
    FillMarketView(*game, GroupSmallArms);
    const int views = ListCount(game->MarketView);
    const int lot = Carry(Bomber, 1, 2500000, 3300000);
    const SellGoodsResult sold = SellGoods(*game, lot, 1, GroupSmallArms);
    ASSERT_TRUE(sold.Done());
    EXPECT_TRUE(sold.NewMarketLine);
    // The offer still gains its line, but the view is left alone and NewViewLine is 0.
    EXPECT_EQ(sold.NewViewLine, 0);
    EXPECT_EQ(ListCount(game->MarketView), views);
}

TEST_F(MarketTradeTest, SellingIsRefusedOrIgnoredAndThenChangesNothing) {
    struct Case {
        const char* What;
        int Id, Pieces, MarketStock, Count;
        int32_t Offer;
        OutcomeKind Kind;
        std::string Refusal;
    };
    // The Tank gets a refusal that names the country. Selling more pieces than the lot holds gives
    // Nothing. A sale that would take the market's stock past 255 is refused: 250 + 6 = 256, while
    // 250 + 5 = 255 is accepted.
    const Case cases[] = {
        {"the country is not interested", Tank, 2, 0, 1, 0, OutcomeKind::Refused,
         "Portugal not interested for this item"},
        {"more than the lot", Rifle, 2, 20, 3, 1000, OutcomeKind::Nothing, ""},
        {"the market's stock would pass 255", Rifle, 10, 250, 6, 1000, OutcomeKind::Refused,
         std::string(MarketItemFullText)},
        {"the market's stock reaches 255", Rifle, 10, 250, 5, 1000, OutcomeKind::Done, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        // The Tank has no market line, so only items with stock get SetStock.
        if (c.MarketStock > 0) SetStock(c.Id, c.MarketStock);
        const int lot = Carry(c.Id, c.Pieces, 1000, c.Offer);
        const int32_t freeCargo = game->Player.FreeCargo;
        const SellGoodsResult result = SellGoods(*game, lot, c.Count, MarketGroupAll);
        EXPECT_EQ(result.Kind, c.Kind) << c.What;
        EXPECT_EQ(result.Refusal, c.Refusal) << c.What;
        if (result.Done()) continue;
        EXPECT_EQ(game->Player.Cash, 100000) << c.What;
        EXPECT_EQ(game->Player.FreeCargo, freeCargo) << c.What;
        EXPECT_EQ(game->CargoHold[lot].Quantity, c.Pieces) << c.What;
    }
}

TEST_F(MarketTradeTest, AFullMarketTakesNoNewKindOfGoods) {
    while (!IsListFull(game->MarketOffer)) AppendLine(game->MarketOffer, game->Entry(Mortar));
    const int lot = Carry(Bomber, 1, 2500000, 3300000);
    EXPECT_EQ(SellGoods(*game, lot, 1, MarketGroupAll).Refusal, MarketFullText);
    EXPECT_EQ(game->CargoHold[lot].Quantity, 1);
    EXPECT_EQ(game->Player.Cash, 100000);
}

TEST_F(MarketTradeTest, CashNeverOverflows) {
    // Adding 1,000 to INT32_MAX − 500 would pass INT32_MAX, so the sale is refused before any cash
    // changes.
    game->Player.Cash = INT32_MAX - 500;
    const int lot = Carry(Rifle, 1, 1000, 1000);
    EXPECT_EQ(SellGoods(*game, lot, 1, MarketGroupAll).Refusal, CashFullText);
    EXPECT_EQ(game->Player.Cash, INT32_MAX - 500);
}

TEST_F(MarketTradeTest, ASaleThatReachesTheProfitGoalWinsTheMission) {
    game->Player.MissionType = MissionQuickProfit;
    // A goal of 1 means 1,000$. The initial capital equals 100,000 of cash plus 2 rifles at the
    // 500 paid, so the profit starts at zero.
    game->Player.MissionAmount = 1;        // thousands of dollars
    game->Player.InitialCapital = 101000;  // the cash and the lot below
    const int lot = Carry(Rifle, 2, 500, 1000);
    // After the first sale the profit is 101,000 + 500 − 101,000 = 500, which is below the goal.
    // The second sale brings it to 1,000, wins the mission and sets MissionResult to 1.
    const SellGoodsResult first = SellGoods(*game, lot, 1, MarketGroupAll);
    EXPECT_EQ(first.ProfitGain, 500);
    EXPECT_FALSE(first.MissionWon) << "profit 500$ of 1,000$";
    EXPECT_TRUE(SellGoods(*game, lot, 1, MarketGroupAll).MissionWon);
    EXPECT_EQ(game->Player.MissionResult, 1);
}

}  // namespace
}  // namespace marrowby
