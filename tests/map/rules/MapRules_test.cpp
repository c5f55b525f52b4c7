// The map's place rules and the trip's rules: which country a click selects, where the pointer
// turns to a cross-hair, the region arrows, distances, the flight-time line and the trip legs.
#include <gtest/gtest.h>

#include "game/map/rules/MapNavigation.h"
#include "game/map/rules/Travel.h"
#include "game/state/CompanyUnits.h"
#include "state/TestServices.h"

namespace marrowby::testing {
namespace {

// Hand-placed countries: all in region 2 unless a test moves them.
class MapRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int country = 1; country <= CountryCount; ++country) {
            CountryRec& rec = game->Country(country);
            rec.Region = 6;
            rec.WorldX = rec.WorldY = rec.MapX = rec.MapY = 590;
        }
    }
    void Place(int country, int region, int worldX, int worldY, int mapX, int mapY, int mapX2 = 0,
               int mapY2 = 0) {
        CountryRec& rec = game->Country(country);
        rec.Region = uint8_t(region);
        rec.WorldX = worldX;
        rec.WorldY = worldY;
        rec.MapX = mapX;
        rec.MapY = mapY;
        rec.MapX2 = mapX2;
        rec.MapY2 = mapY2;
    }
    TestGame game;
};

TEST_F(MapRulesTest, OverlappingHotSpotsGoToTheNearerCountryAndOnATieToTheHigherNumber) {
    Place(40, 2, 100, 100, 300, 300);
    Place(41, 2, 110, 100, 310, 300);
    struct Case {
        int View, X, Y, Expected;
    };
    const Case cases[] = {
        {WorldMapView, 102, 100, 40},  // nearer to 40
        {WorldMapView, 108, 100, 41},  // nearer to 41
        {WorldMapView, 105, 100, 41},  // equally near: the higher number
        {WorldMapView, 105, 121, 0},   // 21 pixels below both
        {2, 304, 300, 40},             // the same on the region map
        {2, 305, 300, 41},
        {1, 305, 300, 0},  // another region's map does not show them
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountryAtClick(*game, c.View, c.X, c.Y), c.Expected)
            << "view " << c.View << " at " << c.X << "," << c.Y;
    }
}

// On the world map a small country turns the pointer within 5 pixels, a large one within 20;
// a click is taken within 20 pixels of any country.
TEST_F(MapRulesTest, WorldPointerHotSpotIsSmallerThanTheClickReachExceptForLargeCountries) {
    Place(40, 2, 100, 100, 300, 300);
    Place(26, 1, 300, 100, 100, 100);
    EXPECT_TRUE(PointerOverCountry(*game, WorldMapView, 105, 100));
    EXPECT_FALSE(PointerOverCountry(*game, WorldMapView, 106, 100));
    EXPECT_FALSE(PointerOverCountry(*game, WorldMapView, 120, 100));
    EXPECT_EQ(CountryAtClick(*game, WorldMapView, 120, 100), 40);
    EXPECT_EQ(CountryAtClick(*game, WorldMapView, 121, 100), 0);
    EXPECT_TRUE(PointerOverCountry(*game, WorldMapView, 320, 80));
    EXPECT_FALSE(PointerOverCountry(*game, WorldMapView, 321, 100));
    // Region maps reach 20 pixels round either position.
    EXPECT_TRUE(PointerOverCountry(*game, 2, 320, 280));
    EXPECT_FALSE(PointerOverCountry(*game, 2, 321, 300));
}

TEST_F(MapRulesTest, ASecondRegionPositionIsClickableButMeasuredFromTheFirst) {
    Place(40, 2, 100, 100, 300, 300, 400, 300);  // labelled at its second position
    EXPECT_EQ(CountryAtClick(*game, 2, 300, 300), 40);
    EXPECT_EQ(CountryAtClick(*game, 2, 415, 300), 40);
    EXPECT_TRUE(PointerOverCountry(*game, 2, 390, 310));
    // A country whose first position lies far from its second one cannot be reached there.
    Place(41, 2, 100, 100, 50, 50, 400, 400);  // 350 pixels apart
    EXPECT_EQ(CountryAtClick(*game, 2, 400, 400), 0);
    // A nearer first position beats a hit on another country's second position.
    Place(42, 2, 100, 100, 405, 310);
    EXPECT_EQ(CountryAtClick(*game, 2, 405, 305), 42);
}

TEST_F(MapRulesTest, ArrowsLeadToTheirRegionWithin15Pixels) {
    EXPECT_EQ(RegionArrows(WorldMapView).size(), 0u);
    EXPECT_EQ(RegionArrows(6).size(), 5u);
    EXPECT_EQ(ArrowTargetAt(1, 12, 353), 2);
    EXPECT_EQ(ArrowTargetAt(1, 27, 338), 2);
    EXPECT_EQ(ArrowTargetAt(1, 28, 353), 0);
    EXPECT_EQ(ArrowTargetAt(4, 586, 511), 5);
    EXPECT_EQ(ArrowTargetAt(WorldMapView, 12, 353), 0);
}

TEST_F(MapRulesTest, DistanceIs32MilesPerPixelAndCountry26IsMeasuredFromTheWestForEurope) {
    Place(40, 2, 100, 100, 0, 0);
    Place(41, 2, 130, 140, 0, 0);  // 50 pixels away
    EXPECT_EQ(CountryDistance(*game, 40, 41), 1600);
    EXPECT_EQ(CountryDistance(*game, 41, 40), 1600);
    Place(26, 5, 500, 151, 0, 0);
    Place(1, 1, 408, 191, 0, 0);   // in Europe: 40 pixels from (408, 151)
    Place(42, 2, 500, 191, 0, 0);  // elsewhere: 40 pixels from country 26's own position
    EXPECT_EQ(CountryDistance(*game, 26, 1), 1280);
    EXPECT_EQ(CountryDistance(*game, 1, 26), 1280);
    EXPECT_EQ(CountryDistance(*game, 26, 42), 1280);
    Place(42, 2, 501, 152, 0, 0);  // sqrt(2) rounds to 1 pixel
    EXPECT_EQ(CountryDistance(*game, 26, 42), 32);
}

TEST(FlightTimeTextTest, LeavesOutTheZeroParts) {
    struct Case {
        int Minutes;
        const char* Text;
    };
    const Case cases[] = {
        {1440, "FLIGHT TIME:  1 Day "},       {2880, "FLIGHT TIME:  2 Days "},
        {60, "FLIGHT TIME:  1 Hour "},        {125, "FLIGHT TIME:  2 Hours 5 Min."},
        {1441, "FLIGHT TIME:  1 Day 1 Min."}, {0, "FLIGHT TIME:  "},
    };
    for (const Case& c : cases) {
        Duration time{uint8_t(c.Minutes / 1440), uint8_t(c.Minutes % 1440 / 60),
                      uint8_t(c.Minutes % 60)};
        EXPECT_EQ(FlightTimeText(time), c.Text) << c.Minutes;
    }
}

TEST(TripLegTest, InterceptionsSplitTheWayAndTurningBackCostsTheWayFlownAgain) {
    const int flight = 605;  // F/2 = 302, F/10 = 60, F9 = 540
    struct Case {
        int Encounter, ExitCode;
        TripLeg First, Second;
    };
    const Case cases[] = {
        {0, 0, {14, 605}, {}},         {52, 100, {22, 302}, {42, 302}},
        {52, 0, {22, 302}, {32, 302}}, {53, 100, {23, 540}, {43, 540}},
        {54, 0, {23, 540}, {33, 60}},
    };
    for (const Case& c : cases) {
        TripLeg first = FirstTripLeg(c.Encounter, flight);
        EXPECT_EQ(first.AnimationTag, c.First.AnimationTag) << c.Encounter;
        EXPECT_EQ(first.Minutes, c.First.Minutes) << c.Encounter;
        if (c.Encounter == 0) continue;
        TripLeg second = SecondTripLeg(c.Encounter, c.ExitCode, flight);
        EXPECT_EQ(second.AnimationTag, c.Second.AnimationTag) << c.Encounter << "/" << c.ExitCode;
        EXPECT_EQ(second.Minutes, c.Second.Minutes) << c.Encounter << "/" << c.ExitCode;
    }
    EXPECT_EQ(FlightSteps(PhaseStart), 8);
    EXPECT_EQ(FlightSteps(PhaseHalf), 15);
    EXPECT_EQ(FlightSteps(PhaseEnd), 24);
    EXPECT_EQ(FlightSteps(PhaseWhole), 30);
}

// Cargo planes and other aircraft with the company, each counted up to 5; attack helicopters
// ride in the cargo and stationed planes stay home.
TEST(FlightSpriteTest, CountsTheAircraftThatFlyWithTheCompany) {
    TestGame game;
    auto add = [&](int group, int subtype, int location) {
        for (int slot = 1; slot <= MaxCompanyUnits; ++slot) {
            CompanyUnitRec& unit = game->CompanyUnits[slot];
            if (unit.CatalogId != 0) continue;
            unit.CatalogId = 1;
            unit.Group = uint8_t(group);
            unit.Subtype = uint8_t(subtype);
            unit.Location = uint8_t(location);
            return;
        }
    };
    EXPECT_EQ(FlightSpriteFile(*game, FlightNormal), "\\SLI\\SCR\\LET\\AV00.BMP");
    add(3, 2, 0);
    add(3, 2, 12);  // kept at a station
    add(3, 4, 0);   // an attack helicopter
    add(3, 1, 0);
    add(2, 1, 0);  // not an aircraft
    EXPECT_EQ(FlightSpriteFile(*game, FlightNormal), "\\SLI\\SCR\\LET\\AV11.BMP");
    EXPECT_EQ(FlightSpriteFile(*game, FlightBack), "\\SLI\\SCR\\LET\\RAV11.BMP");
    for (int i = 0; i < 7; ++i) add(3, 2, 0);
    EXPECT_EQ(FlightSpriteFile(*game, FlightOnward), "\\SLI\\SCR\\LET\\AV51.BMP");
}

}  // namespace
}  // namespace marrowby::testing
