// Company stations: prices, building and upgrading, clearing, and the company's profit figure.
#include "game/state/Stations.h"

#include <gtest/gtest.h>

#include "state/TestServices.h"

namespace marrowby {
namespace {

// The type-1 prices in the cases below grow 100000 per step: Belize 100000, Portugal 300000,
// France 500000.
constexpr int Belize = 33;    // level 1
constexpr int Portugal = 12;  // level 3
constexpr int France = 5;     // level 5

class StationsTest : public ::testing::Test {
  protected:
    // Every test here reads prices, strengths or country links from these two tables, so both are
    // built before each test.
    void SetUp() override {
        BuildCountryTable(*game);
        BuildStationTypes(*game);
    }

    testing::TestGame game;
};

TEST_F(StationsTest, PriceGrowsWithTheCountryLevelAndProfitWithTheType) {
    struct Case {
        int Country, Type;
        int32_t Price, Profit;
    };
    // For one country the price scales with the type by 1, 2, 3, 6 and 12. Portugal gives 300000,
    // 600000, 900000 and 1800000, and France type 5 gives 12 × 500000 = 6000000. Profit is a share
    // of the price that rises by one point per type, from 10% for type 1 to 14% for type 5 (168000
    // of 1200000).
    const Case cases[] = {
        {Portugal, 1, 300000, 30000},  {Portugal, 2, 600000, 66000},   {Belize, 1, 100000, 10000},
        {France, 1, 500000, 50000},    {Belize, 5, 1200000, 168000},   {France, 5, 6000000, 840000},
        {Portugal, 3, 900000, 108000}, {Portugal, 4, 1800000, 234000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StationPrice(*game, c.Country, c.Type, false), c.Price)
            << c.Country << "/" << c.Type;
        EXPECT_EQ(StationPrice(*game, c.Country, c.Type, true), c.Profit)
            << c.Country << "/" << c.Type;
    }
    // A type of 0 or a country of 0 prices at 0 instead of failing.
    EXPECT_EQ(StationPrice(*game, France, 0, false), 0);
    EXPECT_EQ(StationPrice(*game, 0, 1, false), 0);
}

// France takes the first free slot, 1, so Portugal lands in slot 2. The type's strengths are
// copied into both the maximum and the current strengths.
TEST_F(StationsTest, ANewStationTakesTheFirstFreeSlotAndLinksItsCountry) {
    ASSERT_TRUE(CreateStation(*game, France, 2, true));
    ASSERT_TRUE(CreateStation(*game, Portugal, 5, true));
    const StationRec& station = game->Stations[2];
    EXPECT_EQ(station.Country, Portugal);
    EXPECT_EQ(station.Type, 5);
    EXPECT_EQ(station.MaxStrength, (Strengths{0, 4, 6, 5, 6}));
    EXPECT_EQ(station.CurStrength, (Strengths{0, 4, 6, 5, 6}));
    EXPECT_EQ(game->Country(Portugal).StationSlot, 2);
    EXPECT_EQ(game->Country(Portugal).StationType, 5);
}

// Belize fills slot 1 and France slot 2. The upgrade passes false, is matched to France through
// the current country, and overwrites slot 2 in place. Its current strength is reset to type 3's
// full strengths, which replaces the damaged values.
TEST_F(StationsTest, AnUpgradeReusesTheCurrentCountrysSlotAndRestoresStrength) {
    game->Player.CurrentCountry = France;
    CreateStation(*game, Belize, 1, true);
    CreateStation(*game, France, 1, false);
    game->Stations[2].CurStrength = {0, 0, 1, 1, 0};
    ASSERT_TRUE(CreateStation(*game, France, 3, false));
    EXPECT_EQ(game->Stations[2].Type, 3);
    EXPECT_EQ(game->Stations[2].CurStrength, (Strengths{0, 4, 4, 4, 4}));
    EXPECT_EQ(game->Stations[3].Type, 0) << "no second station for the same country";
    EXPECT_EQ(game->Country(France).StationType, 3);
}

// Every slot is filled with countries 1 to MaxStations. The next request then fails without
// linking country 40 or touching any existing slot. The unknown type 6 is refused as well.
TEST_F(StationsTest, ThirtyStationsAreTheMostAndTheThirtyFirstIsRefused) {
    for (int country = 1; country <= MaxStations; ++country)
        ASSERT_TRUE(CreateStation(*game, country, 1, true)) << country;
    EXPECT_FALSE(CreateStation(*game, 40, 1, true));
    EXPECT_EQ(game->Country(40).StationSlot, 0);
    EXPECT_EQ(game->Country(40).StationType, 0);
    EXPECT_EQ(game->Stations[1].Country, 1) << "the first station is left alone";
    EXPECT_FALSE(CreateStation(*game, 40, 6, true)) << "no station type 6";
}

// A plain ClearStation zeroes the slot's type and keeps the country's type, which leaves the link
// stale. The second CreateStation reuses slot 1 because its type is 0 again. ClearStationLink also
// zeroes the slot's country and strengths and unlinks the country.
TEST_F(StationsTest, ClearingAStationWithItsLinkFreesTheCountry) {
    CreateStation(*game, France, 4, true);
    ClearStation(*game, 1);
    EXPECT_EQ(game->Stations[1].Type, 0);
    EXPECT_EQ(game->Country(France).StationType, 4) << "a plain clear keeps the country's link";

    CreateStation(*game, France, 4, true);
    ClearStationLink(*game, 1);
    EXPECT_EQ(game->Stations[1].Country, 0);
    EXPECT_EQ(game->Stations[1].MaxStrength, Strengths{});
    EXPECT_EQ(game->Country(France).StationSlot, 0);
    EXPECT_EQ(game->Country(France).StationType, 0);
}

TEST_F(StationsTest, CompanyProfitCountsCashCargoUnitsAndStationsButNotThePlayer) {
    game->Player.Cash = 1000000;
    game->Player.InitialCapital = 400000;
    game->CargoHold[0].Id = 2;
    game->CargoHold[1].Price = 5000;
    game->CargoHold[1].Quantity = 3;
    game->CargoHold[2].Price = 100;
    game->CargoHold[2].Quantity = 10;
    game->CargoHold[3].Price = 999999;  // beyond the line count
    game->CargoHold[3].Quantity = 9;
    game->CompanyUnits[0].CatalogId = 1;
    game->CompanyUnits[0].Value = 777777;
    game->CompanyUnits[5].CatalogId = 60;
    game->CompanyUnits[5].Value = 30000;
    game->CompanyUnits[6].Value = 88888;  // a free record
    CreateStation(*game, Portugal, 1, true);
    EXPECT_EQ(CompanyProfit(*game), 1000000 + 15000 + 1000 + 30000 + 300000 - 400000);
}

}  // namespace
}  // namespace marrowby
