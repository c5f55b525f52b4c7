// Building a country's market, its group views and rows, the buttons a row allows, and what the
// country offers for the company's cargo.
#include "game/market/rules/Market.h"

#include <gtest/gtest.h>

#include "game/market/rules/GoodsLists.h"
#include "game/market/rules/MarketPrices.h"
#include "game/state/World.h"
#include "market/rules/MarketFixture.h"

namespace marrowby {
namespace {

using namespace testing;  // the countries of the market tests

constexpr int Rifle = 300;     // rank 1, made here
constexpr int OldRifle = 301;  // rank 0, sold on here, but this country's level refuses rank 0
constexpr int Tank = 302;      // rank 3, made in France
constexpr int Lawyer = 303;    // a unique person standing here
constexpr int Fighter = 304;   // rank 2, sold on here
constexpr int CargoPlane = 305;
constexpr int Bodyguard = 306;
constexpr int Nerve = 307;  // chemical weapon, rank 1, made here

class MarketTest : public testing::MarketFixture {
  protected:
    // Good takes the id, group, a third value, rank, origin, price and weight, and FurtherOrigins
    // adds countries that sell an item on; Bodyguard has origin 0.
    void SetUp() override {
        MarketFixture::SetUp();
        Good(Rifle, GroupSmallArms, 2, 1, Portugal, 1000, 250);
        Good(OldRifle, GroupSmallArms, 2, 0, Spain, 500).FurtherOrigins = {Portugal};
        Good(Tank, GroupArmy, 6, 3, France, 2000000, 40000);
        Person(Lawyer, GroupHirelings, 3, Portugal, 50000);
        Good(Fighter, GroupAirForce, 5, 2, France, 9000000, 9000).FurtherOrigins = {Portugal};
        testing::DefineCargoPlane(*game, CargoPlane, 20, 300).Origin = Portugal;
        Good(Bodyguard, GroupHardMercenaries, 1, 1, 0, 30000, 80);
        Good(Nerve, GroupMassDestruction, 2, 1, Portugal, 400000, 500);
    }

    std::vector<int> IdsOf(const GoodsList& list) {
        std::vector<int> ids;
        for (int line = 1; line <= ListCount(list); ++line) ids.push_back(list[line].Id);
        return ids;
    }
};

TEST_F(MarketTest, TheMarketOffersWhatTheCountryCarriesAtItsPriceAndStock) {
    game->Country(Portugal).PoliticalStatus = StatusDisorder;
    BuildMarket(*game);
    // OldRifle is missing because Portugal refuses rank 0, and Tank is missing because rank 3 is
    // offered only where it is made.
    EXPECT_EQ(IdsOf(game->MarketOffer),
              (std::vector<int>{Rifle, Lawyer, Fighter, CargoPlane, Bodyguard, Nerve}));
    const CatalogRec& rifle = game->MarketOffer[1];
    EXPECT_EQ(rifle.Price, 1170) << "a tenth off at home, then 30% for the disorder";
    EXPECT_GE(rifle.Quantity, 4);
    EXPECT_EQ(game->MarketOffer[2].Quantity, 1) << "a person stands alone";
    // The 30% disorder rise does not reach the person: 50000 less a tenth stays 45000.
    EXPECT_EQ(game->MarketOffer[2].Price, 45000) << "a tenth off where the person stands";
    // Bodyguard has no home country, so no tenth comes off: 30000 less 5% is 28500.
    EXPECT_EQ(game->MarketOffer[5].Price, 28500) << "hard mercenaries are 5% cheaper in disorder";
}

TEST_F(MarketTest, ACountryGivesNothingAwayThatItsLevelDoesNotTrade) {
    // A rank-0 rifle is sold on in Portugal, but a level-3 country does not deal in rank 0: it
    // would have been on offer for nothing.
    BuildMarket(*game);
    EXPECT_EQ(FindLineWithId(game->MarketOffer, OldRifle), 0);
    // Bulgaria must also sell the rifle on, so its FurtherOrigins is replaced before the market is
    // rebuilt.
    game->Player.CurrentCountry = Bulgaria;
    game->Entry(OldRifle).FurtherOrigins = {Bulgaria};
    BuildMarket(*game);
    EXPECT_NE(FindLineWithId(game->MarketOffer, OldRifle), 0) << "a level-2 country sells it";
}

TEST_F(MarketTest, EveryCountryOfTheRealWorldHasAMarketThatFitsAndAsksForEverything) {
    PrepareWorld(*game);
    for (int country = 1; country <= CountryCount; ++country) {
        game->Player.CurrentCountry = static_cast<uint8_t>(country);
        BuildMarket(*game);
        const int lines = ListCount(game->MarketOffer);
        // An assertion rather than an expectation stops the check before lines past the list's
        // size would be read.
        ASSERT_LE(lines, ListSize - 1) << country;
        EXPECT_GT(lines, 0) << country;
        for (int line = 1; line <= lines; ++line) {
            const CatalogRec& offer = game->MarketOffer[line];
            EXPECT_GT(offer.Price, 0) << country << ": " << offer.Name.Str();
            EXPECT_TRUE(IsOfferedHere(*game, offer.Id)) << country << ": " << offer.Name.Str();
            // Unique items and hard mercenaries are exempt from this rule.
            if (offer.Rank == 3 && offer.Unique == 0 && offer.Group != GroupHardMercenaries) {
                EXPECT_EQ(offer.Origin, country) << "rank 3 only where it is made";
            }
        }
    }
}

TEST_F(MarketTest, AGroupViewShowsItsLinesAndPeopleTogether) {
    BuildMarket(*game);
    struct Case {
        int Group;
        std::vector<int> Ids;
    };
    // The people view gathers hirelings and hard mercenaries, the cargo plane counts as air force,
    // and the army view is empty because Tank is not offered in Portugal.
    const Case cases[] = {
        {MarketGroupAll, {Rifle, Lawyer, Fighter, CargoPlane, Bodyguard, Nerve}},
        {GroupSmallArms, {Rifle}},
        {GroupArmy, {}},
        {GroupAirForce, {Fighter, CargoPlane}},
        {MarketGroupPeople, {Lawyer, Bodyguard}},
        {GroupMassDestruction, {Nerve}},
    };
    for (const Case& c : cases) {
        // FillMarketView returns the number of lines it filled, and a group counts as offered
        // exactly when its view is not empty.
        EXPECT_EQ(FillMarketView(*game, c.Group), int(c.Ids.size())) << c.Group;
        EXPECT_EQ(IdsOf(game->MarketView), c.Ids) << c.Group;
        EXPECT_EQ(IsMarketGroupOffered(*game, c.Group), !c.Ids.empty()) << c.Group;
    }
    FillMarketView(*game, GroupSmallArms);
    EXPECT_EQ(game->MarketView[2].Id, 0) << "lines of an earlier view are cleared";
}

TEST_F(MarketTest, ARowAllowsTheButtonsOfItsKindAndStock) {
    BuildMarket(*game);
    FillMarketView(*game, MarketGroupAll);
    struct Case {
        int Id, Quantity;
        bool Buy, BuyFive, BuyForCompany;
    };
    // BuyFive needs at least five in stock, so the rifle with 4 loses it; the person and the cargo
    // plane get only the company button, and the rifle and nerve agent never get it.
    const Case cases[] = {
        {Rifle, 5, true, true, false},       {Rifle, 4, true, false, false},
        {Rifle, 0, false, false, false},     {Lawyer, 1, false, false, true},
        {Fighter, 6, true, true, true},      {CargoPlane, 6, false, false, true},
        {Bodyguard, 7, true, true, true},    {Nerve, 9, true, true, false},
        {Bodyguard, 0, false, false, false},
    };
    for (const Case& c : cases) {
        const int line = FindLineWithId(game->MarketView, c.Id);
        game->MarketView[line].Quantity = static_cast<uint8_t>(c.Quantity);
        const MarketRowButtons buttons = ButtonsForMarketRow(*game, line);
        EXPECT_EQ(buttons.Buy, c.Buy) << c.Id << " x" << c.Quantity;
        EXPECT_EQ(buttons.BuyFive, c.BuyFive) << c.Id << " x" << c.Quantity;
        EXPECT_EQ(buttons.BuyForCompany, c.BuyForCompany) << c.Id << " x" << c.Quantity;
    }
    const MarketRowButtons none = ButtonsForMarketRow(*game, 7);
    EXPECT_FALSE(none.Buy || none.BuyFive || none.BuyForCompany) << "a row beyond the view";
}

TEST_F(MarketTest, MarketRowsShowTypeNameStarsPriceWeightAndStock) {
    BuildMarket(*game);
    FillMarketView(*game, MarketGroupAll);
    game->MarketView[1].Quantity = 12;
    // The rifle costs 1000 less the home tenth; without disorder no rise follows.
    const MarketRowText rifle = MarketViewRow(*game, 1);
    EXPECT_EQ(rifle.Type, "Rifle");
    EXPECT_EQ(rifle.Name, "Item 300");
    EXPECT_EQ(rifle.Rank, "*");
    EXPECT_EQ(rifle.Price, "900$");
    EXPECT_EQ(rifle.Weight, "250 kg");
    EXPECT_EQ(rifle.Quantity, "12");
    EXPECT_EQ(MarketViewRow(*game, 3).Rank, "**");
    EXPECT_EQ(MarketViewRow(*game, 3).Weight, "9 T");
    EXPECT_EQ(MarketViewRow(*game, 4).Weight, "Cargo: 20 T");
    EXPECT_EQ(MarketViewRow(*game, 2).Type, "Lawyer");
}

TEST_F(MarketTest, CargoRowsShowWhatWasPaidAndWhatThisCountryOffersNow) {
    EXPECT_EQ(CargoRows(*game).size(), 1u);
    EXPECT_EQ(CargoRows(*game)[0].Name, EmptyCargoText);

    // Each lot copies a catalog entry, then sets what was paid for it and how many are held.
    CatalogRec lot = game->Entry(Tank);
    lot.Price = 1500000;
    lot.Quantity = 2;
    AppendLine(game->CargoHold, lot);
    lot = game->Entry(Rifle);
    lot.Price = 700;
    lot.Quantity = 30;
    AppendLine(game->CargoHold, lot);

    game->Player.CurrentCountry = France;
    BuildMarket(*game);
    // Of the people only Bodyguard is offered in France. The Tank, made there, fetches 2,000,000
    // less a tenth, while the rifle fetches its full 1000.
    EXPECT_EQ(PrepareMarketScreen(*game), MarketGroupPeople) << "the screen opens on people";
    EXPECT_EQ(IdsOf(game->MarketView), (std::vector<int>{Bodyguard}));
    EXPECT_EQ(game->CargoHold[1].ListAmount, 1800000) << "a tenth off in France, where it is made";
    EXPECT_EQ(game->CargoHold[2].ListAmount, 1000);
    game->Player.CurrentCountry = Portugal;
    // RefreshCargoOffers recomputes the hold's offers for the new country without rebuilding the
    // market.
    RefreshCargoOffers(*game);
    EXPECT_EQ(game->CargoHold[1].ListAmount, 0) << "a level-3 country does not deal in rank 3";
    EXPECT_EQ(game->CargoHold[2].ListAmount, 900) << "at home the offer has the home discount too";

    const std::vector<CargoRowText> rows = CargoRows(*game);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Type, "Tank");
    EXPECT_EQ(rows[0].Rank, "***");
    // Paid shows the lot's own price with thousands separators, while Offer shows the ListAmount
    // that the refresh set.
    EXPECT_EQ(rows[0].Paid, "1,500,000$");
    EXPECT_EQ(rows[0].Offer, "0$");
    EXPECT_EQ(rows[0].Quantity, "2");
    EXPECT_EQ(rows[1].Offer, "900$");
}

}  // namespace
}  // namespace marrowby
