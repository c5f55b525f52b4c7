// The side panel of the market: what an item fetches in the station countries, dearest first.
#include "game/market/rules/WorldPrices.h"

#include <gtest/gtest.h>

#include "game/state/Stations.h"
#include "market/rules/MarketFixture.h"

namespace marrowby {
namespace {

using namespace testing;  // the countries of the market tests

constexpr int Mortar = 300;  // rank 2, 10000$

class WorldPricesTest : public testing::MarketFixture {
  protected:
    void SetUp() override {
        MarketFixture::SetUp();
        Good(Mortar, GroupSmallArms, 7, 2, Spain, 10000).Name = "M-30";
    }
    std::vector<WorldPrice> Prices() { return WorldPrices(*game, Mortar, GroupSmallArms, 7); }
};

TEST_F(WorldPricesTest, StationCountriesAreListedDearestFirstWithTheProfitOverThisMarket) {
    game->Country(Portugal).PoliticalStatus = StatusDisorder;  // 13000 here
    game->Country(France).PoliticalStatus = StatusWar;         // 12500
    game->Country(Finland).PoliticalStatus = StatusCivilWar;   // 12000
    game->Country(Spain).PriceTrend = 3;                       // 10300
    for (int country : {Spain, Belize, Finland, France, Bulgaria})
        ASSERT_TRUE(CreateStation(*game, country, 1, true));

    const std::vector<WorldPrice> prices = Prices();
    ASSERT_EQ(prices.size(), 5u);
    const int countries[] = {France, Finland, Spain, Belize, Bulgaria};
    const int32_t amounts[] = {12500, 12000, 10300, 0, 0};
    const int32_t profits[] = {-500, -1000, -2700, 0, 0};
    for (size_t i = 0; i < prices.size(); ++i) {
        EXPECT_EQ(prices[i].Country, countries[i]) << i;
        EXPECT_EQ(prices[i].Price, amounts[i]) << i;
        EXPECT_EQ(prices[i].Profit, profits[i]) << i;
    }
    EXPECT_EQ(WorldPricesTitle(*game, Mortar), "M-30 can be sold for:");
}

TEST_F(WorldPricesTest, EqualPricesComeInTheOrderTheExchangeSortLeavesThem) {
    // Station order Bulgaria (0), Spain (10000), France (10000), Finland (12000): the exchange
    // sort's swaps end with France before Spain although Spain's station is older.
    for (int country : {Bulgaria, Spain, France, Finland})
        ASSERT_TRUE(CreateStation(*game, country, 1, true));
    game->Country(Finland).PriceTrend = 20;
    std::vector<int> order;
    for (const WorldPrice& price : Prices()) order.push_back(price.Country);
    EXPECT_EQ(order, (std::vector<int>{Finland, France, Spain, Bulgaria}));
}

TEST_F(WorldPricesTest, NoStationsNoPanel) {
    EXPECT_TRUE(Prices().empty());
}

}  // namespace
}  // namespace marrowby
