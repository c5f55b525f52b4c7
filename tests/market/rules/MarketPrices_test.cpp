// Market prices by political status, item class, home discount and price trend; which countries
// deal in which ranks; what a market carries; how much it has in stock.
#include "game/market/rules/MarketPrices.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "market/rules/MarketFixture.h"

namespace marrowby {
namespace {

using namespace testing;  // the countries of the market tests

// Every case redefines this one catalog id with its own group, subtype and rank.
constexpr int Item = 300;

class MarketPricesTest : public testing::MarketFixture {
  protected:
    // The entry's current group and subtype are passed to ItemPrice, so a case only has to
    // redefine the entry.
    int32_t PriceIn(int country, int32_t base) {
        const CatalogRec& entry = game->Entry(Item);
        return ItemPrice(*game, Item, base, country, entry.Group, entry.Subtype);
    }
};

TEST_F(MarketPricesTest, TheMarkupFollowsThePoliticalStatusAndTheItemClass) {
    struct Case {
        int Status, Group, Subtype;
        int32_t Price;
    };
    // Status 0 adds nothing for any class. Other statuses apply a percentage that depends on group
    // and subtype, and the percentage can be negative. For example, status 1 with 1/3 gives 10,000
    // → 13,000 (+30%), and status 1 with 5/1 gives 9,500 (−5%).
    const Case cases[] = {
        {0, 1, 3, 10000}, {0, 3, 7, 10000}, {0, 5, 1, 10000},  // peace: no markup at all
        {1, 1, 3, 13000}, {1, 2, 1, 10000}, {1, 2, 4, 12500}, {1, 5, 1, 9500},  {2, 2, 5, 11500},
        {2, 4, 1, 10500}, {2, 5, 5, 9000},  {2, 6, 1, 11500}, {3, 2, 3, 14000}, {3, 3, 6, 12500},
        {3, 3, 5, 11500}, {3, 2, 2, 14000}, {4, 2, 1, 10000}, {4, 3, 5, 12000}, {4, 6, 2, 10000},
        {4, 3, 1, 13000}, {5, 2, 6, 14000}, {5, 3, 3, 14000}, {5, 3, 7, 14000}, {5, 6, 3, 12500},
        {5, 4, 3, 10500}, {5, 5, 6, 9000},  {5, 2, 4, 12000}, {5, 1, 8, 12500},
    };
    for (const Case& c : cases) {
        testing::DefineEntry(*game, Item, c.Group, c.Subtype, 1);
        game->Country(Portugal).PoliticalStatus = static_cast<uint8_t>(c.Status);
        EXPECT_EQ(PriceIn(Portugal, 10000), c.Price)
            << "status " << c.Status << ", group " << c.Group << "/" << c.Subtype;
    }
}

TEST_F(MarketPricesTest, AnItemIsATenthCheaperOnlyWhereItIsMadeAndBought) {
    struct Case {
        int Origin, Here, PricedIn, Status;
        int32_t Base, Price;
    };
    // The tenth off applies only when the origin, the current country and the priced country are
    // all the same. It comes before the markup: 9,000 × 1.4 = 12,600. Halves round to even, so 4.5
    // becomes 4 and 13.5 becomes 14.
    const Case cases[] = {
        {Portugal, Portugal, Portugal, 0, 10000, 9000},
        {Portugal, Portugal, Portugal, 3, 10000, 12600},  // 9000 + 40% army markup
        {Portugal, France, Portugal, 0, 10000, 10000},    // asked about from abroad
        {Portugal, Portugal, Spain, 0, 10000, 10000},     // another country's price
        {Spain, Portugal, Portugal, 0, 10000, 10000},
        {Portugal, Portugal, Portugal, 0, 5, 4},    // 4.5 goes to the even 4
        {Portugal, Portugal, Portugal, 0, 15, 14},  // 13.5 goes to the even 14
    };
    for (const Case& c : cases) {
        // Portugal is the status-0 default from the fixture, so only the priced country's status
        // is set.
        testing::DefineEntry(*game, Item, GroupArmy, 3, 1).Origin = static_cast<uint8_t>(c.Origin);
        game->Player.CurrentCountry = static_cast<uint8_t>(c.Here);
        game->Country(c.PricedIn).PoliticalStatus = static_cast<uint8_t>(c.Status);
        EXPECT_EQ(PriceIn(c.PricedIn, c.Base), c.Price)
            << "made in " << c.Origin << ", here " << c.Here << ", priced in " << c.PricedIn;
    }
}

TEST_F(MarketPricesTest, TheDailyTrendMovesThePriceAfterTheMarkup) {
    struct Case {
        int Status, Trend;
        int32_t Base, Price;
    };
    // The trend percentage applies to the price after the markup. At status 1, 10,000 becomes
    // 13,000, and a +2 trend makes that 13,260. At status 5, 12,500 with a −1 trend gives 12,375.
    // The markup and the trend each round half to even on their own: a trend of 1.5 becomes 2, 2.5
    // becomes 2, and −1.5 becomes −2. A markup of 62.5 becomes 62, and 87.5 becomes 88.
    const Case cases[] = {
        {0, 3, 10000, 10300},  {0, -3, 10000, 9700}, {1, 2, 10000, 13260},
        {5, -1, 10000, 12375}, {0, 1, 150, 152},  // 1.5 rounds to the even 2
        {0, 1, 250, 252},                         // 2.5 rounds to the even 2
        {0, -3, 50, 48},                          // -1.5 rounds to the even -2
        {2, 0, 250, 312},                         // markup 62.5 rounds to the even 62
        {2, 0, 350, 438},                         // markup 87.5 rounds to the even 88
    };
    for (const Case& c : cases) {
        testing::DefineEntry(*game, Item, GroupSmallArms, 2, 1);
        game->Country(Portugal).PoliticalStatus = static_cast<uint8_t>(c.Status);
        game->Country(Portugal).PriceTrend = static_cast<int8_t>(c.Trend);
        EXPECT_EQ(PriceIn(Portugal, c.Base), c.Price)
            << "status " << c.Status << ", trend " << c.Trend << ", base " << c.Base;
    }
}

TEST_F(MarketPricesTest, ACountryPaysNothingForRanksItsLevelDoesNotTrade) {
    struct Case {
        int Group, Rank, Unique, Country;
        bool Priced;
    };
    // A price of zero means the country does not deal in that rank. Levels 3 to 5 refuse rank 0,
    // level 1 refuses rank 2, and levels 1 to 3 refuse rank 3. GroupHirelings are priced at any
    // level, but GroupHardMercenaries are not. A unique entry is priced everywhere whatever its
    // rank.
    const Case cases[] = {
        {GroupArmy, 0, 0, France, false},  // the richest refuse rank 0
        {GroupArmy, 0, 0, Finland, false},    {GroupArmy, 0, 0, Portugal, false},
        {GroupArmy, 0, 0, Bulgaria, true},    {GroupArmy, 0, 0, Belize, true},
        {GroupArmy, 2, 0, Belize, false},  // the poorest refuse ranks 2 and 3
        {GroupArmy, 3, 0, Bulgaria, false},   {GroupArmy, 3, 0, Portugal, false},
        {GroupArmy, 3, 0, France, true},      {GroupArmy, 2, 0, Finland, true},
        {GroupHirelings, 0, 0, France, true},  // hired people are always of interest
        {GroupHirelings, 3, 0, Belize, true}, {GroupHardMercenaries, 0, 0, France, false},
        {GroupAirForce, 0, 1, France, true},  // a unique entry has its price everywhere
        {GroupAirForce, 3, 1, Belize, true},
    };
    for (const Case& c : cases) {
        CatalogRec& entry = testing::DefineEntry(*game, Item, c.Group, 1, c.Rank);
        entry.Unique = static_cast<uint8_t>(c.Unique);
        EXPECT_EQ(PriceIn(c.Country, 10000) > 0, c.Priced)
            << "group " << c.Group << ", rank " << c.Rank << ", unique " << c.Unique << ", country "
            << c.Country;
    }
    // Both an id with no catalog record and country 0 give a price of 0.
    EXPECT_EQ(ItemPrice(*game, 999, 10000, Portugal, 1, 1), 0) << "an empty catalog record";
    EXPECT_EQ(ItemPrice(*game, Item, 10000, 0, 1, 1), 0) << "no country";
}

TEST_F(MarketPricesTest, AMarketCarriesWhatIsMadeOrSoldOnHere) {
    struct Case {
        const char* What;
        int Group, Subtype, Rank, Origin, Further, Unique, Availability;
        bool Offered;
    };
    // Rank 3 is offered only where it is made, and rank 0 only where it is sold on. Rank 1 is
    // offered where it is made, and rank 2 where it is sold on. No rank above 3 is offered. A
    // unique person appears only while AvailableFree, and only where they stand. In group 5,
    // subtypes 2, 3, 4, 8 and 9 are never offered, and other subtypes follow the rank rules.
    const Case cases[] = {
        {"rank 3 in its origin", 2, 6, 3, Portugal, 0, 0, 0, true},
        {"rank 3 sold on elsewhere", 2, 6, 3, France, Portugal, 0, 0, false},
        {"rank 0 sold on here", 1, 2, 0, France, Portugal, 0, 0, true},
        {"rank 0 in its origin", 1, 2, 0, Portugal, 0, 0, 0, false},
        {"rank 1 in its origin", 1, 2, 1, Portugal, 0, 0, 0, true},
        {"rank 2 sold on here", 2, 1, 2, Spain, Portugal, 0, 0, true},
        {"rank 1 made and sold elsewhere", 2, 1, 1, Spain, France, 0, 0, false},
        {"a rank beyond 3", 2, 1, 4, Portugal, Portugal, 0, 0, false},
        {"a free person here", 4, 3, 0, Portugal, 0, 1, AvailableFree, true},
        {"a free person elsewhere", 4, 3, 0, Spain, 0, 1, AvailableFree, false},
        {"a person in the company", 4, 3, 0, Portugal, 0, 1, AvailableInCompany, false},
        {"a person taken from the enemy", 4, 3, 0, Portugal, 0, 1, AvailableInCompanyFromEnemy,
         false},
        {"a person held by the enemy", 5, 7, 1, Portugal, 0, 1, AvailableHeldByEnemy, false},
        {"a free agent here", 5, 7, 1, Portugal, 0, 1, AvailableFree, true},
        {"criminals", 5, 2, 1, Portugal, Portugal, 0, 0, false},
        {"police", 5, 3, 1, Portugal, Portugal, 1, 0, false},
        {"special police", 5, 4, 1, Portugal, Portugal, 0, 0, false},
        {"criminal vehicles", 5, 8, 1, Portugal, Portugal, 0, 0, false},
        {"police vehicles", 5, 9, 1, Portugal, Portugal, 0, 0, false},
        {"bodyguards of a traded rank, anywhere", 5, 1, 2, France, 0, 0, 0, true},
        {"soldiers of a rank not traded here", 5, 5, 0, Portugal, Portugal, 0, 0, false},
        {"special soldiers of a rank not traded here", 5, 6, 3, Portugal, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        CatalogRec& entry = testing::DefineEntry(*game, Item, c.Group, c.Subtype, c.Rank);
        entry.Origin = static_cast<uint8_t>(c.Origin);
        // The first further origin is always Bulgaria. A case's own country goes in the second
        // slot, so matches beyond the first slot are tested.
        entry.FurtherOrigins = {Bulgaria, static_cast<uint8_t>(c.Further), 0, 0, 0};
        entry.Unique = static_cast<uint8_t>(c.Unique);
        entry.Availability = static_cast<uint8_t>(c.Availability);
        EXPECT_EQ(IsOfferedHere(*game, Item), c.Offered) << c.What;
    }
    EXPECT_FALSE(IsOfferedHere(*game, 999)) << "an empty catalog record";
}

// MarketStock depends on the clock tick, so the range is found by sampling every third tick from 0
// to 5,999.
class MarketStockTest : public MarketPricesTest {
  protected:
    // The smallest and largest stock seen over many moments.
    std::pair<int, int> StockRange(int country) {
        // Starting values well outside any stock make sure the first sample sets both bounds,
        // including a stock of 0.
        int lowest = 1000, highest = -1;
        for (uint32_t tick = 0; tick < 6000; tick += 3) {
            game.Clock.Tick = tick;
            const int stock = MarketStock(*game, Item, country);
            lowest = std::min(lowest, stock);
            highest = std::max(highest, stock);
        }
        return {lowest, highest};
    }
};

TEST_F(MarketStockTest, StockVariesByHalfAroundTheUsualAndFollowsLevelAndStatus) {
    struct Case {
        int Group, Subtype, Country, Status, Lowest, Highest;
    };
    // The usual stock for the class is scaled by the country's level and political status, and
    // then varies by half each way. For example, a usual 14 at level 3 and peace ranges from 7 to
    // 21. Persons and agents are always 1, and a subtype that nobody stocks is always 0.
    const Case cases[] = {
        {1, 1, Portugal, 0, 7, 21},  // hand guns: 14 usual, level 3 keeps it
        {1, 1, France, 0, 9, 27},    // level 5 adds 30%
        {1, 1, Belize, 5, 2, 7},     // level 1 and war take 20% and 50%
        {3, 1, Portugal, 3, 1, 4},   // transport helicopters: 4 usual, cold war takes 40%
        {6, 2, Bulgaria, 1, 4, 12},  // chemical weapons: 14 usual, level 2 and disorder
        {2, 6, Finland, 2, 2, 8},    // tanks: 6 usual, level 4 and sanctions
        {4, 1, France, 5, 1, 1},     // a hired person stands alone
        {5, 7, Belize, 0, 1, 1},     // so does an agent
        {2, 7, Portugal, 0, 0, 0},   // a subtype nobody stocks
    };
    for (const Case& c : cases) {
        testing::DefineEntry(*game, Item, c.Group, c.Subtype, 1);
        game->Country(c.Country).PoliticalStatus = static_cast<uint8_t>(c.Status);
        const auto [lowest, highest] = StockRange(c.Country);
        EXPECT_EQ(lowest, c.Lowest)
            << "group " << c.Group << "/" << c.Subtype << " in " << c.Country;
        EXPECT_EQ(highest, c.Highest)
            << "group " << c.Group << "/" << c.Subtype << " in " << c.Country;
    }
}

}  // namespace
}  // namespace marrowby
