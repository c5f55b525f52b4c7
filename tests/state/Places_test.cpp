// Place codes resolved to countries, what a country trades, and what fits in the cargo.
#include "game/state/Places.h"

#include <gtest/gtest.h>

#include <set>

#include "state/TestServices.h"

namespace marrowby {
namespace {

class PlacesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildCountryTable(*game);
        BuildCountryGroups(*game);
    }

    // Every country PickCountry gives for a place over many tick counts.
    std::set<int> PicksFor(int place) {
        std::set<int> picks;
        // Ticks 0, 7, ..., 2996 give 429 calls, and NextSystemRandom follows as tick / 3 (tick 21
        // gives 7). Both inputs change from call to call while the seed stays 11.
        for (uint32_t tick = 0; tick < 3000; tick += 7) {
            game.Clock.Tick = tick;
            game.Clock.NextSystemRandom = static_cast<int>(tick / 3);
            picks.insert(PickCountry(*game, place, 11));
        }
        return picks;
    }

    testing::TestGame game;
};

TEST_F(PlacesTest, ACountryCodeGivesOneOfItsListedNeighbours) {
    // Brazil lists eight neighbours, with no terminating 0.
    EXPECT_EQ(PicksFor(51), (std::set<int>{44, 50, 55, 52, 53, 46, 45, 56}));
    // Place 1 must give exactly these three countries, each at least once over the 429 calls, and
    // no other.
    EXPECT_EQ(PicksFor(1), (std::set<int>{2, 4, 9}));
}

TEST_F(PlacesTest, AGroupCodeGivesOneOfItsMembers) {
    // Group codes give only members of their group: 153 yields four countries and 161 yields six.
    EXPECT_EQ(PicksFor(153), (std::set<int>{6, 9, 11, 13}));
    EXPECT_EQ(PicksFor(161), (std::set<int>{105, 106, 109, 110, 113, 117}));
}

TEST_F(PlacesTest, ARegionCodeGivesACountryOfThatRegion) {
    std::set<int> southAmerica;
    // Countries 44 through 56, thirteen in all, make up the set that region code 203 must cover.
    for (int country = 44; country <= 56; ++country) southAmerica.insert(country);
    EXPECT_EQ(PicksFor(203), southAmerica);
}

TEST_F(PlacesTest, AnywhereGivesAnyCountry) {
    for (int place : {0, 250}) {
        const std::set<int> picks = PicksFor(place);
        // Codes 0 and 250 must stay within 1..CountryCount and give more than 60 distinct
        // countries over 429 calls.
        EXPECT_GE(*picks.begin(), 1) << place;
        EXPECT_LE(*picks.rbegin(), CountryCount) << place;
        EXPECT_GT(picks.size(), 60u) << place;
    }
}

TEST_F(PlacesTest, CodesNamingNoPlaceGiveZero) {
    // These codes lie between or beyond the ranges tested above, and each must give only 0, never
    // a country.
    for (int place : {118, 150, 164, 170, 171, 200, 207, 249, 251, 255})
        EXPECT_EQ(PicksFor(place), std::set<int>{0}) << place;
}

TEST_F(PlacesTest, TheSameTickAndSeedPickTheSameCountry) {
    // With tick and seed unchanged, the second call must repeat the first. The pick therefore may
    // not depend on any state the first call changed.
    game.Clock.Tick = 123456;
    const int first = PickCountry(*game, 155, 9);
    EXPECT_EQ(PickCountry(*game, 155, 9), first);
}

TEST_F(PlacesTest, ACountryTradesTheRanksOfItsLevel) {
    // Going by the outcomes, the last argument acts as the entry's rank. Entry 100 at rank 0 sells
    // in Belize (0..1) but not France (1..3). Entry 101 at rank 3 sells in France but in neither
    // Belize nor Spain (1..2).
    testing::DefineEntry(*game, 100, GroupSmallArms, 1, 0);
    testing::DefineEntry(*game, 101, GroupArmy, 6, 3);
    testing::DefineEntry(*game, 102, GroupHirelings, 1, 3);
    const int belize = 33;  // level 1: ranks 0..1
    const int france = 5;   // level 5: ranks 1..3
    const int spain = 11;   // level 4: ranks 1..2
    EXPECT_TRUE(ItemAvailableInCountry(*game, 100, belize));
    EXPECT_FALSE(ItemAvailableInCountry(*game, 100, france));
    EXPECT_FALSE(ItemAvailableInCountry(*game, 101, belize));
    EXPECT_TRUE(ItemAvailableInCountry(*game, 101, france));
    EXPECT_FALSE(ItemAvailableInCountry(*game, 101, spain));
    // People are hired everywhere, whatever their rank.
    EXPECT_TRUE(ItemAvailableInCountry(*game, 102, belize));
    // Nothing is offered for an empty catalog record or outside the countries.
    EXPECT_FALSE(ItemAvailableInCountry(*game, 103, france));
    // Country 0 lies outside the table, so even a rank-0 entry is not offered there.
    EXPECT_FALSE(ItemAvailableInCountry(*game, 100, 0));
}

TEST_F(PlacesTest, AircraftFlyThemselvesButAttackHelicoptersNeedCargoRoom) {
    testing::DefineEntry(*game, 100, GroupAirForce, 5);  // fighter
    testing::DefineEntry(*game, 101, GroupAirForce, SubtypeAttackHelicopter);
    testing::DefineEntry(*game, 102, GroupArmy, 6);  // tank
    // With 5000 free, the attack helicopter fits at exactly 5000 and fails at 5001. The tank fails
    // at 30000 and fits at 4000, while the fighter passes even at 99999.
    game->Player.FreeCargo = 5000;
    EXPECT_TRUE(CanLoad(*game, 100, 99999));
    EXPECT_FALSE(CanLoad(*game, 101, 5001));
    EXPECT_TRUE(CanLoad(*game, 101, 5000));
    EXPECT_FALSE(CanLoad(*game, 102, 30000));
    EXPECT_TRUE(CanLoad(*game, 102, 4000));
}

}  // namespace
}  // namespace marrowby
