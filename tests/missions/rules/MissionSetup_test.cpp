// Tests of setting up each of the 31 missions from a fresh world: units and stations placed,
// cash and capital, the politics and standing the mission asks for, and its enemy groups.
#include "game/missions/rules/MissionSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "game/day/rules/CountryPicks.h"
#include "game/day/rules/EnemyGroups.h"
#include "game/missions/rules/MissionCatalog.h"
#include "game/state/CompanyUnits.h"
#include "game/state/Stations.h"
#include "game/state/World.h"
#include "state/TestServices.h"

namespace marrowby {
namespace {

// Mission, starting cash in thousands, starting units, stations, enemy groups, world situation.
struct MissionCase {
    int Mission;
    int32_t CashThousands;
    int Units;
    int Stations;
    int Groups;
    // The world situation code given to ConflictPlanFor; the same codes the label test names, 5
    // being Peaceful and 10 Normal.
    int World;
};

// clang-format off
constexpr MissionCase MissionCases[] = {
    {1, 650, 9, 3, 0, 10},     {2, 200, 5, 1, 0, 10},    {3, 850, 6, 5, 1, 20},
    {4, 0, 8, 0, 0, 10},       {5, 500, 4, 2, 0, 10},    {6, 5000, 10, 6, 0, 20},
    {7, 1000, 6, 6, 0, 10},    {8, 666, 7, 1, 0, 20},    {9, 1500, 9, 5, 0, 10},
    {10, 500, 7, 5, 0, 10},    {11, 500, 5, 3, 0, 20},   {12, 1200, 8, 4, 1, 10},
    {13, 1, 2, 15, 0, 10},     {14, 20000, 9, 6, 0, 5},  {15, 800, 8, 3, 0, 10},
    {16, 1000, 9, 6, 0, 625},  {17, 1500, 9, 9, 1, 10},  {18, 50000, 12, 3, 0, 5},
    {19, 200, 14, 3, 0, 25},   {20, 300, 15, 4, 0, 23},  {21, 500, 13, 5, 0, 425},
    {22, 3000, 7, 3, 1, 10},   {23, 380, 15, 3, 0, 20},  {24, 65000, 13, 8, 0, 20},
    {25, 1000, 15, 8, 0, 20},  {26, 5800, 14, 7, 0, 10}, {27, 2000, 15, 9, 1, 20},
    {28, 25000, 12, 6, 0, 20}, {29, 17200, 2, 1, 3, 10}, {30, 22200, 2, 1, 3, 5},
    {31, 18500, 2, 1, 4, 5},
};
// clang-format on

// The clocks each mission is set up under: a still one at zero and a later one.
constexpr uint32_t Ticks[] = {0, 987654};

// Runs once per mission case. Each Expect helper compares the world after SetUpMission with the
// case's numbers and with the mission's source data.
class MissionSetupTest : public ::testing::TestWithParam<MissionCase> {
  protected:
    // The tick, time of day and random seed all come from one number, so each tick gives a
    // different world that repeats run to run. Tick 987654 gives random 987654 % 997 = 624. The
    // world is prepared and then reset before every setup.
    void Prepare(uint32_t tick) {
        game.Clock.Tick = tick;
        game.Clock.TimeOfDay = tick;
        game.Clock.NextSystemRandom = static_cast<int>(tick % 997);
        PrepareWorld(*game);
        ResetWorld(*game);
    }

    // Missions count from 1 and the source list from 0, so mission m is entry m - 1.
    const MissionSource& Source() const { return MissionSources()[GetParam().Mission - 1]; }

    std::vector<int> CompanyUnitSlots() {
        std::vector<int> slots;
        for (int slot = 1; slot <= MaxCompanyUnits; ++slot)
            if (game->CompanyUnits[slot].CatalogId != 0) slots.push_back(slot);
        return slots;
    }

    std::vector<int> StationSlots() {
        std::vector<int> slots;
        // A station slot is in use when its Type is nonzero. Slots run from 1 to MaxStations.
        for (int slot = 1; slot <= MaxStations; ++slot)
            if (game->Stations[slot].Type != 0) slots.push_back(slot);
        return slots;
    }

    int CountriesWithStatus(int status) {
        int count = 0;
        for (int country = 1; country <= CountryCount; ++country)
            count += game->Country(country).PoliticalStatus == status;
        return count;
    }

    void ExpectUnitsPlaced() {
        const std::vector<int> units = CompanyUnitSlots();
        ASSERT_EQ(int(units.size()), GetParam().Units) << "every starting unit joins the company";
        int atStations = 0;
        // Cargo planes are left out of the expected count. A cargo plane given a location must
        // therefore still end up with Location 0, or the counts below disagree.
        for (const StartingUnitRec& unit : Mission(*game, GetParam().Mission).Units)
            atStations += unit.Location != 0 && !IsCargoPlaneId(*game, unit.CatalogId);
        int seenAtStations = 0;
        for (int slot : units) {
            const CompanyUnitRec& unit = game->CompanyUnits[slot];
            EXPECT_GT(unit.CatalogId, PlayableCharacterCount)
                << "the player, whoever he picks, never finds himself among his units";
            // Units with Location 0 travel with the player and need no station.
            if (unit.Location == 0) continue;
            ++seenAtStations;
            EXPECT_NE(game->Country(unit.Location).StationType, 0)
                << "a unit kept abroad stands in a company station";
        }
        EXPECT_EQ(seenAtStations, atStations) << "station units stand in their stations";
    }

    void ExpectStationsPlaced() {
        const std::vector<int> stations = StationSlots();
        ASSERT_EQ(int(stations.size()), GetParam().Stations);
        std::set<int> countries;
        // Used station slots, in order, pair with the source's stations in order. Each must have
        // the source's type, lie in the source's place, and be the only station in its country.
        // Its country must also point back at its slot.
        for (size_t k = 0; k < stations.size(); ++k) {
            const StationRec& station = game->Stations[stations[k]];
            const StartingStationSource& source = Source().Stations[k];
            EXPECT_EQ(station.Type, source.Type);
            EXPECT_TRUE(IsCountryInPlace(*game, source.Place, station.Country))
                << "station " << k + 1 << " stands in its place " << int(source.Place);
            EXPECT_TRUE(countries.insert(station.Country).second)
                << "two stations in " << int(station.Country);
            EXPECT_EQ(game->Country(station.Country).StationSlot, stations[k]);
            // Places above 150 are drawn from a region, and such a station must land where the
            // company's standing is at least -30.
            if (source.Place > 150) {
                EXPECT_GE(game->Country(station.Country).CompanyStatus, -30)
                    << "a station drawn from a region goes where the company is tolerated";
            }
        }
    }

    void ExpectCapital() {
        // Starting cash in whole money, plus the catalog price of each unit and the price of each
        // station in its country. The player's own character is not in this sum.
        int64_t capital = int64_t(GetParam().CashThousands) * 1000;
        for (int slot : CompanyUnitSlots())
            capital += game->Entry(game->CompanyUnits[slot].CatalogId).Price;
        for (int slot : StationSlots())
            capital +=
                StationPrice(*game, game->Stations[slot].Country, game->Stations[slot].Type, false);
        EXPECT_EQ(game->Player.InitialCapital, capital);
        // The profit is measured from this capital, so a freshly set-up company must show zero.
        EXPECT_EQ(CompanyProfit(*game), 0) << "a fresh company has made no profit yet";
    }

    void ExpectWorldSituation() {
        const ConflictPlan plan = ConflictPlanFor(GetParam().World);
        for (int status = 1; status <= 5; ++status) {
            // Plan entry status - 1 gives the count for that status, and statuses 3 and 5 expect
            // twice as many countries. For example, a count of 2 at status 5 means 4 countries.
            const int countries = plan[status - 1].Count * (status == 3 || status == 5 ? 2 : 1);
            EXPECT_EQ(CountriesWithStatus(status), countries) << "status " << status;
        }
        // Entry 4 is status 5. Region 0 means the plan names no region, so only the counts above
        // are checked.
        const int warRegion = plan[4].Region;
        if (warRegion == 0) return;
        int warsStartedThere = 0;
        for (int country = 1; country <= CountryCount; ++country) {
            const CountryRec& rec = game->Country(country);
            if (rec.PoliticalStatus == 5 && rec.Region == warRegion) ++warsStartedThere;
        }
        EXPECT_GE(warsStartedThere, plan[4].Count) << "every starting war lies in its region";
    }

    void ExpectGroups() {
        std::set<int> persons;
        int present = 0;
        for (int group = 1; group <= MaxEnemyGroups; ++group) {
            // Only present groups are checked and counted; members with a Count of 0 are skipped.
            if (!IsGroupPresent(*game, group)) continue;
            ++present;
            const EnemyGroupRec& rec = game->EnemyGroups[group];
            EXPECT_TRUE(IsCountry(rec.Country)) << "group " << group << " is placed";
            for (const EnemyMemberRec& member : rec.Members) {
                if (member.Count == 0) continue;
                ASSERT_NE(member.CatalogId, 0) << "group " << group;
                const CatalogRec& unit = game->Entry(member.CatalogId);
                EXPECT_EQ(unit.Group, member.Group);
                EXPECT_EQ(unit.Subtype, member.Subtype);
                // A unique person may appear in only one group across the whole world.
                if (unit.Unique == 1) {
                    EXPECT_TRUE(persons.insert(member.CatalogId).second)
                        << unit.Name.Str() << " serves two forces";
                }
            }
        }
        EXPECT_EQ(present, GetParam().Groups);
        // For Find and Destroy, MissionAmount is the number of the group the target must lead.
        if (game->Player.MissionType == MissionFindAndDestroy) {
            EXPECT_EQ(game->EnemyGroups[game->Player.MissionAmount].LeaderId,
                      game->Player.MissionTarget)
                << "the target leads the group the mission names";
        }
    }

    testing::TestGame game;
};

TEST_P(MissionSetupTest, SetsUpAFreshWorldForTheMission) {
    const MissionCase& mission = GetParam();
    // Each mission is set up twice from a fresh world, once per tick. The trace tags each failure
    // with the mission and the tick.
    for (uint32_t tick : Ticks) {
        SCOPED_TRACE(::testing::Message() << "mission " << mission.Mission << ", tick " << tick);
        Prepare(tick);
        ASSERT_TRUE(SetUpMission(*game, mission.Mission));

        const PlayerState& player = game->Player;
        EXPECT_EQ(player.Cash, mission.CashThousands * 1000);
        EXPECT_EQ(player.MissionIndex, mission.Mission);
        EXPECT_EQ(player.MissionName.View(), Mission(*game, mission.Mission).Name.View());
        EXPECT_EQ(player.MissionDeadline, Source().Days);
        EXPECT_EQ(player.StatusBias, Source().StatusBias);
        // The start may be a place that holds the country, or the country itself.
        EXPECT_TRUE(IsCountryInPlace(*game, Source().Start, player.CurrentCountry) ||
                    player.CurrentCountry == Source().Start);
        EXPECT_GT(ListCount(game->MarketOffer), 0) << "the starting country's market is open";
        for (int country = 1; country <= CountryCount; ++country) {
            const int status = game->Country(country).CompanyStatus;
            // Biases and presets together must keep every standing within -100 to 100.
            EXPECT_TRUE(status >= -100 && status <= 100);
        }
        ExpectUnitsPlaced();
        ExpectStationsPlaced();
        ExpectCapital();
        ExpectWorldSituation();
        ExpectGroups();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMission, MissionSetupTest, ::testing::ValuesIn(MissionCases),
                         [](const ::testing::TestParamInfo<MissionCase>& info) {
                             // This gives each test a name from Mission1 to Mission31.
                             return "Mission" + std::to_string(info.param.Mission);
                         });

class MissionWorldTest : public ::testing::Test {
  protected:
    // The world is prepared once; each test resets it between setups.
    void SetUp() override {
        PrepareWorld(*game);
        ResetWorld(*game);
    }
    testing::TestGame game;
};

TEST_F(MissionWorldTest, PresetsGiveTheirPlacesAStandingNearTheirValue) {
    struct PresetCase {
        int Mission;
        int Place;
        int Lowest;
        int Highest;
    };
    const PresetCase cases[] = {
        {10, 26, 55, 100},     // an ally: 100 gives 55..100
        {9, 26, -100, -55},    // an enemy: -100 gives -100..-55
        {15, 201, -100, -45},  // -90 lies below -55: the whole bottom of the scale
        {11, 206, -95, -5},    // -50 gives 45 either side
        {26, 59, 55, 100},
    };
    for (const PresetCase& preset : cases) {
        // The tick moves on 7777 and the world is reset for each case, so each preset is checked
        // under a different clock.
        game.Clock.Tick += 7777;
        ResetWorld(*game);
        ASSERT_TRUE(SetUpMission(*game, preset.Mission));
        for (int country = 1; country <= CountryCount; ++country) {
            if (!IsCountryInPlace(*game, preset.Place, country)) continue;
            const int status = game->Country(country).CompanyStatus;
            EXPECT_TRUE(status >= preset.Lowest && status <= preset.Highest)
                << "mission " << preset.Mission << ", country " << country << ": " << status;
        }
    }
}

TEST_F(MissionWorldTest, TheStatusBiasShiftsEveryCountrysStanding) {
    // Mission 5 is friendly (+40) and mission 25 unfriendly (-30); neither has presets.
    ASSERT_TRUE(SetUpMission(*game, 5));
    // -60 is the bottom of the scale, -100, shifted up by the bias of 40.
    for (int country = 1; country <= CountryCount; ++country)
        EXPECT_GE(game->Country(country).CompanyStatus, -60) << country;
    ResetWorld(*game);
    ASSERT_TRUE(SetUpMission(*game, 25));
    for (int country = 1; country <= CountryCount; ++country)
        EXPECT_LE(game->Country(country).CompanyStatus, 69) << country;
}

TEST_F(MissionWorldTest, AnUnknownMissionChangesNothing) {
    const int32_t cash = game->Player.Cash;
    // None of these numbers is a mission, including the negative one and the one past the 31. Each
    // must fail and leave the cash and the mission index untouched.
    for (int mission : {0, 32, -1, 255}) {
        EXPECT_FALSE(SetUpMission(*game, mission));
        EXPECT_EQ(game->Player.Cash, cash);
        EXPECT_EQ(game->Player.MissionIndex, 0);
    }
}

TEST_F(MissionWorldTest, StationsOfARegionAvoidCountriesHostileToTheCompany) {
    // Mission 12 puts its third and fourth stations somewhere in the Middle East. Make the whole
    // region hostile but for one country: the third station must go there, and the fourth, with
    // no tolerated country left, still finds a place in the region.
    constexpr int Israel = 59;  // the mission's first station stands there by name
    int tolerated = 0;
    // The loop stops at the first country of region 4 other than the one with the named station.
    for (int country = 1; country <= CountryCount && tolerated == 0; ++country)
        if (game->Country(country).Region == 4 && country != Israel) tolerated = country;
    // A copy of the catalog is edited and installed in the game, so only this game sees the
    // changed presets.
    auto catalog = std::make_shared<MissionCatalog>(Missions(*game));
    MissionRec& mission = catalog->Missions[12];
    mission.Presets = {};
    // The presets are cleared; then the whole of place 204 is set to -100 and the one chosen
    // country to 100.
    mission.Presets[0] = {204, {}, -100};
    mission.Presets[1] = {static_cast<uint8_t>(tolerated), {}, 100};
    game->Scenario.Missions = catalog;

    ASSERT_TRUE(SetUpMission(*game, 12));
    EXPECT_EQ(game->Stations[3].Country, tolerated);
    const int fourth = game->Stations[4].Country;
    EXPECT_EQ(game->Country(fourth).Region, 4);
    EXPECT_NE(fourth, tolerated);
    EXPECT_NE(fourth, Israel);
}

TEST_F(MissionWorldTest, AUnitWhoseStationCannotBeBuiltTravelsWithThePlayer) {
    // Mission 8 with its Base named twice for the USA: the second cannot be built, and the soldier
    // meant for it joins the player instead of standing nowhere.
    auto catalog = std::make_shared<MissionCatalog>(Missions(*game));
    MissionRec& mission = catalog->Missions[8];
    // Station 2 now copies station 1, so both name the same country. The third unit, index 2, is
    // sent to station 2.
    mission.Stations[1] = mission.Stations[0];
    mission.Units[2].Location = 2;
    game->Scenario.Missions = catalog;

    ASSERT_TRUE(SetUpMission(*game, 8));
    int stations = 0;
    for (int slot = 1; slot <= MaxStations; ++slot) stations += game->Stations[slot].Type != 0;
    EXPECT_EQ(stations, 1) << "one station per country";
    int units = 0, abroad = 0;
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot) {
        units += game->CompanyUnits[slot].CatalogId != 0;
        abroad += game->CompanyUnits[slot].Location != 0;
    }
    // Mission 8's seven units all join the company, and none keeps a location, since its station
    // was never built.
    EXPECT_EQ(units, 7);
    EXPECT_EQ(abroad, 0);
}

TEST_F(MissionWorldTest, InitialCapitalCountsCashUnitsAndStationsButNotThePlayer) {
    ResetWorld(*game);
    const int tank = FindCatalogEntryByName(*game, "T-72");
    const int jeep = FindCatalogEntryByName(*game, "Jeep");
    ASSERT_NE(tank, 0);
    ASSERT_NE(jeep, 0);
    game->Player.Cash = 1000;
    // The marker makes catalog entry 5 the player character; the expected sum below leaves its
    // price out.
    AddCompanyUnit(*game, 5, PlayerCharacterMarker, 0);
    AddCompanyUnit(*game, tank, 0, 0);
    AddCompanyUnit(*game, jeep, 0, 0);
    // A Base in country 6 at level 5; the last argument is passed as true.
    ASSERT_TRUE(CreateStation(*game, 6, 5, true));  // a Base in Germany, level 5
    InitialCompanyCapital(*game);
    // A Base is 6,000 thousand, times level 5 times 0.2: 6,000,000.
    EXPECT_EQ(game->Player.InitialCapital,
              1000 + game->Entry(tank).Price + game->Entry(jeep).Price + 6000000);
}

}  // namespace
}  // namespace marrowby
