// The game state's lifecycle: preparing the world at start, the player-record reset, the
// enemy-group reset, and leaving a game for fresh data.
#include "game/state/World.h"

#include <gtest/gtest.h>

#include "game/state/Calendar.h"
#include "game/state/CompanyUnits.h"
#include "game/state/Stations.h"
#include "state/TestServices.h"

namespace marrowby {
namespace {

// A default-made GameState already has a clock and an interface, so rules can call both without a
// TestGame. The tick count is stable across two calls, a range of 0 yields 0, and a range of 10
// stays below 10.
TEST(GameStateTest, APlainGameStateHasAQuietClockAndUserInterface) {
    auto game = std::make_unique<GameState>();
    ASSERT_NE(game->Clock, nullptr);
    ASSERT_NE(game->Ui, nullptr);
    game->Ui->ShowMessage("nobody sees this");
    EXPECT_EQ(game->Clock->TickCount(), game->Clock->TickCount());
    EXPECT_EQ(game->Clock->SystemRandom(0), 0);
    EXPECT_LT(game->Clock->SystemRandom(10), 10);
}

// The reset is compared byte for byte against a value-initialized record with four fields set. Any
// field left over, such as the name or the cash, fails the memcmp. The combat turn and spare bytes
// live outside the player record, and the reset clears them too.
TEST(GameStateTest, ThePlayerResetStartsOnDayOneAtMidnightWithSpeedOne) {
    testing::TestGame game;
    PlayerState& player = game->Player;
    player.Cash = 5;
    player.Day = 40;
    player.Hour = 13;
    player.MissionResult = 1;
    player.Score = 1234;
    player.PlayerName = "Someone";
    game->Combat.Turn = 9;
    game->Combat.Spare[33] = 9;
    ResetPlayerPrefix(*game);

    PlayerState expected{};
    expected.Day = 1;
    expected.Speed = 1;
    expected.MapViewMode = 1;
    expected.WelcomeFlag = 1;
    EXPECT_EQ(std::memcmp(&player, &expected, sizeof expected), 0);
    EXPECT_EQ(game->Combat.Turn, 0);
    EXPECT_EQ(game->Combat.Spare[33], 0);
    EXPECT_EQ(FormatClock(*game), "00:00");
}

// Only group 20 is filled. Afterwards every group from 1 to MaxEnemyGroups must have zero fields
// and Active set to 1, so the reset marks even empty groups active.
TEST(GameStateTest, TheEnemyGroupResetLeavesTwentyEmptyActiveGroups) {
    testing::TestGame game;
    EnemyGroupRec& group = game->EnemyGroups[20];
    group = {31, 0, 25, 40, 1, {{{3, 5, 5, 0, 408}}}, 204, 40, 0, 0};
    ResetEnemyGroups(*game);
    for (int index = 1; index <= MaxEnemyGroups; ++index) {
        const EnemyGroupRec& g = game->EnemyGroups[index];
        EXPECT_EQ(g.LeaderId, 0);
        EXPECT_EQ(g.Kind, 0);
        EXPECT_EQ(g.Country, 0);
        EXPECT_EQ(g.ForceCountry, 0);
        EXPECT_EQ(g.Flags, 0);
        EXPECT_EQ(g.Members[0].CatalogId, 0);
        EXPECT_EQ(g.Active, 1);
    }
}

// Capacity doubles the type number: 2 for Office up to 10 for Base.
TEST(GameStateTest, StationTypesRunFromOfficeToBase) {
    testing::TestGame game;
    BuildStationTypes(*game);
    const char* names[] = {"", "Office", "Building", "Depot", "Complex", "Base"};
    for (int type = 1; type <= StationTypeCount; ++type) {
        EXPECT_EQ(game->StationTypes[type].Name.View(), names[type]);
        EXPECT_EQ(game->StationTypes[type].Capacity, 2 * type);
    }
    EXPECT_EQ(game->StationTypes[4].Strength, (Strengths{0, 4, 5, 5, 5}));
}

class WorldTest : public ::testing::Test {
  protected:
    // Each WorldTest starts from a prepared world, the state the game is in before a mission is
    // set up.
    void SetUp() override { PrepareWorld(*game); }

    testing::TestGame game;
};

// This samples one field from each table PrepareWorld fills: player defaults, catalog, countries,
// station types, country groups, category prices, and the empty company, cargo and event lists.
TEST_F(WorldTest, ThePreparedWorldHasEveryTableFilled) {
    EXPECT_EQ(game->Player.CountryCountField, CountryCount);
    EXPECT_EQ(game->Player.Day, 1);
    EXPECT_EQ(game->CatalogCount, BuiltInCatalogCount);
    EXPECT_EQ(game->Country(106).Name.View(), "Nigeria ");
    EXPECT_EQ(game->StationTypes[5].Name.View(), "Base");
    EXPECT_TRUE(game->CountryGroups[2].Contains(13));
    EXPECT_EQ(game->Categories.Subtype(1, 1).RankPrice[1], 30000);
    EXPECT_EQ(game->CompanyUnits[0].CatalogId, 0);
    EXPECT_EQ(ListCount(game->CargoHold), 0);
    EXPECT_EQ(game->EventLog[0].Value, 0);
}

// ResetWorld must undo every change made below while keeping the static country data.
TEST_F(WorldTest, LeavingAGameStartsTheNextFromFreshData) {
    // The copy is taken before any change, so the reset is checked against the prepared
    // availability and not against a fixed value.
    const CatalogRec leaderBefore = game->Entry(21);
    game->Player.Cash = 1000000;
    game->Player.Day = 33;
    game->Player.CurrentCountry = 5;
    AddCompanyUnit(*game, 5, PlayerCharacterMarker, 0);
    AddCompanyUnit(*game, 180, 0, 0);
    AddCompanyUnit(*game, 430, 0, 0);
    CreateStation(*game, 5, 3, true);
    game->Country(5).CompanyStatus = 60;
    game->Country(5).PoliticalStatus = StatusWar;
    game->Entry(21).Availability = AvailableInCompanyFromEnemy;
    game->CargoHold[0].Id = 1;
    game->CargoHold[1] = game->Entry(41);
    game->MarketOffer[0].Id = 7;
    game->EnemyGroups[1].LeaderId = 21;
    game->EventLog[0].Value = 3;

    ResetWorld(*game);

    EXPECT_EQ(game->Player.Day, 1);
    EXPECT_EQ(game->Player.Cash, 0);
    EXPECT_EQ(game->Player.Speed, 1);
    EXPECT_EQ(game->Player.CountryCountField, CountryCount);
    for (const CompanyUnitRec& unit : game->CompanyUnits) ASSERT_EQ(unit.CatalogId, 0);
    for (int slot = 1; slot <= MaxStations; ++slot) ASSERT_EQ(game->Stations[slot].Type, 0);
    EXPECT_EQ(game->Country(5).StationSlot, 0);
    EXPECT_EQ(game->Country(5).StationType, 0);
    EXPECT_EQ(game->Country(5).PoliticalStatus, StatusNormal);
    EXPECT_EQ(game->Entry(21).Availability, leaderBefore.Availability);
    // Entry 430 was added as a company unit above, and the reset returns its availability to free.
    EXPECT_EQ(game->Entry(430).Availability, AvailableFree);
    EXPECT_EQ(ListCount(game->CargoHold), 0);
    EXPECT_EQ(game->CargoHold[1].Id, 0);
    EXPECT_EQ(ListCount(game->MarketOffer), 0);
    EXPECT_EQ(game->EnemyGroups[1].LeaderId, 0);
    EXPECT_EQ(game->EnemyGroups[1].Active, 1);
    EXPECT_EQ(game->EventLog[0].Value, 0);
    EXPECT_EQ(game->Country(106).Name.View(), "Nigeria ") << "static country data stays";
}

}  // namespace
}  // namespace marrowby
