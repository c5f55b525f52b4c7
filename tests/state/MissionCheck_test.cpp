// The mission goal check: when each kind of mission is won or lost.
#include "game/state/MissionCheck.h"

#include <gtest/gtest.h>

#include "game/state/CompanyUnits.h"
#include "game/state/Stations.h"
#include "state/TestServices.h"

namespace marrowby {
namespace {

// Catalog numbers used by the fixture. Character becomes the player's character, and Plane is the
// only cargo plane unless a test adds one.
constexpr int Leader = 25;
constexpr int Character = 3;
constexpr int Plane = 180;
constexpr int Tank = 290;

class MissionCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildCountryTable(*game);
        BuildStationTypes(*game);
        testing::DefineEntry(*game, Leader, GroupHardMercenaries, 5);
        testing::DefineEntry(*game, Character, GroupHardMercenaries, 7);
        testing::DefineCargoPlane(*game, Plane, 2, 480);
        testing::DefineEntry(*game, Tank, GroupArmy, 6);
        // The character takes record 0 and the plane record 1. Day 5 lies well before deadline 30.
        AddCompanyUnit(*game, Character, PlayerCharacterMarker, 0);
        AddCompanyUnit(*game, Plane, 0, 0);
        game->Player.Day = 5;
        game->Player.MissionDeadline = 30;
    }

    // MissionResult is cleared before each check, so the return is 0 when the check decided
    // nothing, 1 for won and -1 for lost.
    int ResultAfter(int type, int id = 0, bool flag = false) {
        game->Player.MissionType = static_cast<uint8_t>(type);
        game->Player.MissionResult = 0;
        CheckMission(*game, id, flag);
        return game->Player.MissionResult;
    }

    testing::TestGame game;
};

TEST_F(MissionCheckTest, QuickProfitIsWonOnReachingTheAmountAndNeverLostOnTime) {
    game->Player.MissionAmount = 500;
    // The initial capital equals the plane's value, so the cash alone must reach the goal. 500000
    // cash meets an amount of 500, and 499999 does not.
    game->Player.Cash = 499999;
    game->Player.InitialCapital = 1000000;  // the plane's value
    EXPECT_EQ(ResultAfter(MissionQuickProfit), 0);
    game->Player.Cash = 500000;
    EXPECT_EQ(ResultAfter(MissionQuickProfit), 1);
    game->Player.Cash = 0;
    game->Player.Day = 99;
    // At day 99, far past the deadline, the mission is still undecided rather than lost.
    EXPECT_EQ(ResultAfter(MissionQuickProfit), 0) << "no last day";
}

TEST_F(MissionCheckTest, QuickProfitComparesWithSign) {
    game->Player.MissionAmount = 0;
    // A 5000000 start against the 1000000 plane is a negative profit, and a signed comparison
    // keeps it below a goal of 0.
    game->Player.InitialCapital = 5000000;
    EXPECT_EQ(ResultAfter(MissionQuickProfit), 0) << "a loss is below a goal of 0";
}

TEST_F(MissionCheckTest, FindAndDestroyIsWonWhenTheTargetFalls) {
    game->Player.MissionTarget = Leader;
    // The id names the catalog entry that fell. Only the target Leader wins, and the Tank does
    // nothing.
    EXPECT_EQ(ResultAfter(MissionFindAndDestroy, Tank), 0);
    EXPECT_EQ(ResultAfter(MissionFindAndDestroy, Leader), 1);
}

TEST_F(MissionCheckTest, EstablishBaseIsWonWithEnoughStationsOfTheType) {
    game->Player.MissionTarget = 2;
    game->Player.MissionAmount = 2;
    // Two of the three stations are created with 2 as the second argument, matching MissionTarget
    // 2. The count reaches MissionAmount 2 only with the third.
    CreateStation(*game, 5, 2, true);
    CreateStation(*game, 6, 1, true);
    EXPECT_EQ(ResultAfter(MissionEstablishBase), 0);
    CreateStation(*game, 7, 2, true);
    EXPECT_EQ(ResultAfter(MissionEstablishBase), 1);
}

TEST_F(MissionCheckTest, RobABankIsWonOnlyByARobberyInTheTargetCountry) {
    game->Player.MissionTarget = 9;
    game->Player.CurrentCountry = 9;
    // The flag marks a robbery. It wins only while the current country is the target country 9.
    EXPECT_EQ(ResultAfter(MissionRobBank, 0, false), 0);
    EXPECT_EQ(ResultAfter(MissionRobBank, 0, true), 1);
    game->Player.CurrentCountry = 10;
    EXPECT_EQ(ResultAfter(MissionRobBank, 0, true), 0);
}

TEST_F(MissionCheckTest, MakeProfitIsWonWhenTheLastDayHasPassed) {
    // Day 30 is the deadline itself and does not count as passed. Day 31 wins a make-profit
    // mission.
    game->Player.Day = 30;
    EXPECT_EQ(ResultAfter(MissionMakeProfit), 0);
    game->Player.Day = 31;
    EXPECT_EQ(ResultAfter(MissionMakeProfit), 1);
}

TEST_F(MissionCheckTest, OtherMissionsAreLostWhenTheLastDayHasPassed) {
    game->Player.Day = 31;
    game->Player.MissionTarget = 2;  // none of the goals is reached
    game->Player.MissionAmount = 1;
    // Past the deadline, each of these five types is lost.
    for (int type : {MissionFindAndDestroy, MissionEstablishBase, MissionRobBank,
                     MissionFindAndRescue, MissionDeathMatch})
        EXPECT_EQ(ResultAfter(type), -1) << "type " << type;
}

TEST_F(MissionCheckTest, LosingThePlayersCharacterLosesTheMission) {
    game->Player.MissionAmount = 60000;  // a profit goal far away
    for (int type : {MissionQuickProfit, MissionFindAndRescue, MissionMakeProfit})
        EXPECT_EQ(ResultAfter(type, Character), -1) << "type " << type;
    EXPECT_EQ(ResultAfter(MissionFindAndRescue, 0), 0) << "no unit lost";
    // Before a character is chosen record 0 is empty; a check naming no unit loses nothing.
    game->CompanyUnits[PlayerCharacterSlot] = CompanyUnitRec{};
    EXPECT_EQ(ResultAfter(MissionFindAndRescue, 0), 0) << "no character yet";
}

TEST_F(MissionCheckTest, LosingTheLastCargoPlaneLosesTheMissionButNotTheSecondLast) {
    testing::DefineCargoPlane(*game, Plane + 1, 1, 200);
    // The second plane waits at station 4 and still counts, so losing Plane leaves one plane and
    // decides nothing.
    AddCompanyUnit(*game, Plane + 1, 0, 4);
    EXPECT_EQ(ResultAfter(MissionFindAndRescue, Plane), 0);
    RemoveCompanyUnit(*game, 2);
    // Once record 2 is gone, losing Plane means losing the last cargo plane, and the mission is
    // lost.
    EXPECT_EQ(ResultAfter(MissionFindAndRescue, Plane), -1);
}

}  // namespace
}  // namespace marrowby
