// The end of the day: the stations' profit credited once for every day the trip crossed, the
// world moved once, and the day's attacks in their order, stopping when one decides the mission.
#include "game/day/rules/EndOfDay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/combat/rules/CombatRecord.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "game/state/Stations.h"
#include "game/state/World.h"
#include "state/TestServices.h"

namespace marrowby {
namespace {

// Records what the sequence showed; a battle can be given an outcome by its position.
class RecordingScreens final : public EndOfDayScreens {
  public:
    // Checks the end of the day through EndTheDay and RunDayAttacks, with a recording screen
    // object standing in for the real screens. That object logs each daily report and each battle
    // fought, and can impose a mission result or a forced departure after a chosen battle. The
    // fixture builds a prepared world with the company at home and a distant profit target, and
    // each test then adds groups, their moves and stations by hand. Battles are told apart only by
    // their encounter codes, so the tests check counts and order. Reports keeps the day count
    // passed to each report.
    std::vector<int> Reports;  // the days of each report
    std::vector<int> Battles;  // encounter codes in the order fought
    int MustLeaveCalls = 0;
    // Holds the cash seen at the last report, so a test can show that profit was credited before
    // the report appeared.
    int32_t CashAtReport = 0;
    // Applied after the battle of that number (1-based): a mission result and an exit code.
    int DecideAtBattle = 0;
    int8_t Decision = MissionResults::Running;
    int LeaveAtBattle = 0;

    void ShowDailyReport(GameState& game, int days) override {
        Reports.push_back(days);
        CashAtReport = game.Player.Cash;
    }
    // Stands in for a whole battle. It records the encounter, resets the combat record, then
    // applies any scripted result by the 1-based battle count; for example, LeaveAtBattle 1 sets
    // MustLeave after the first battle.
    void FightPreparedBattle(GameState& game) override {
        Battles.push_back(game.Combat.EncounterCode);
        ResetCombatRecord(game);
        const int number = int(Battles.size());
        if (number == DecideAtBattle) game.Player.MissionResult = Decision;
        if (number == LeaveAtBattle) game.Player.CombatExitCode = CombatExit::MustLeave;
    }
    void CompanyMustLeave(GameState&) override { ++MustLeaveCalls; }
};

constexpr int Home = 29;
constexpr int StationCountry = 26;
constexpr int LeaderUnit = 21;

class EndOfDayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareWorld(*game);
        game->Player.CurrentCountry = Home;
        game->Player.Day = 3;
        game->Player.MissionType = MissionQuickProfit;
        game->Player.MissionAmount = 60000;  // far away: the day decides nothing by itself
        game->Player.WelcomeFlag = 1;
    }

    void Group(int number, int country) {
        EnemyGroupRec& group = game->EnemyGroups[number];
        // The record is reset before it is filled, so fields from an earlier call do not carry
        // over. Every group gets kind 31 and leader 21.
        group = EnemyGroupRec{};
        group.Kind = 31;
        group.LeaderId = LeaderUnit;
        group.Country = uint8_t(country);
        group.Active = 1;
    }

    void Moved(int number, int to) {
        MovementList& moves = game->Scenario.Movements;
        // Appends one scripted move for the group. Count grows with each call, so several calls
        // queue moves in the order made.
        moves.Entries[moves.Count++] = {uint8_t(number), 1, uint8_t(to), SightingNone, 0};
    }

    // Stations everywhere the company is hated, so that some country's forces attack.
    void HostileStations(int count) {
        // The country counter advances on every pass, but made counts only created stations, so
        // Home and StationCountry are skipped without being counted. With Home 29 and
        // StationCountry 26, 20 stations land in countries 1 to 20.
        for (int country = 1, made = 0; made < count; ++country) {
            if (country == Home || country == StationCountry) continue;
            game->Country(country).CompanyStatus = -100;
            ASSERT_TRUE(CreateStation(*game, country, 1, true));
            ++made;
        }
    }

    testing::TestGame game;
    RecordingScreens screens;
};

TEST(ProfitRowHeightTest, RowsNarrowAsStationsGrow) {
    struct Case {
        int stations, height;
    };
    // Rows are 15 high up to 18 stations, 13 from 19 to 22, and 11 from 23 on.
    for (Case c :
         {Case{0, 15}, Case{18, 15}, Case{19, 13}, Case{22, 13}, Case{23, 11}, Case{30, 11}})
        EXPECT_EQ(ProfitRowHeight(c.stations), c.height) << c.stations << " stations";
}

TEST_F(EndOfDayTest, TwoMidnightsCreditTwoDaysOfProfitAndMoveTheWorldOnce) {
    ASSERT_TRUE(CreateStation(*game, StationCountry, 2, true));
    const int32_t daily = StationPrice(*game, StationCountry, 2, true);
    ASSERT_GT(daily, 0);
    Group(1, 40);
    Group(2, 60);
    game->Player.Cash = 1000;
    // Two days have elapsed, so profit must be credited for each day, but the report and the group
    // moves must each happen once.
    game->Player.DaysElapsed = 2;

    EndTheDay(*game, screens);

    EXPECT_EQ(screens.Reports, std::vector<int>{2}) << "one report, for two days";
    EXPECT_EQ(screens.CashAtReport, 1000 + 2 * daily) << "the report shows the cash credited";
    EXPECT_EQ(game->Player.Cash, 1000 + 2 * daily) << "credited once";
    EXPECT_EQ(game->Player.DaysElapsed, 0);
    // Two groups give exactly two movement entries, one each, in group order, which shows the
    // world moved once for both days.
    ASSERT_EQ(game->Scenario.Movements.Count, 2) << "each group moves once, not once a day";
    EXPECT_EQ(game->Scenario.Movements.Entries[0].Group, 1);
    EXPECT_EQ(game->Scenario.Movements.Entries[1].Group, 2);
}

TEST_F(EndOfDayTest, NoStationsCreditNothing) {
    game->Player.Cash = 500;
    game->Player.DaysElapsed = 1;
    EndTheDay(*game, screens);
    EXPECT_EQ(game->Player.Cash, 500);
    EXPECT_TRUE(StationProfitRows(*game).empty());
}

// Many clocks: never two station attacks, and the attacks always come station first, then the
// groups at stations, then the groups where the company is.
TEST_F(EndOfDayTest, AtMostOneStationAttackAndTheAttacksInTheirOrder) {
    // Twenty hated stations give a station attack a chance on many ticks. The extra station at
    // StationCountry gives group 1 a station to meet when it moves there.
    HostileStations(20);
    ASSERT_TRUE(CreateStation(*game, StationCountry, 1, true));
    Group(1, 1);
    Group(2, 2);
    bool sawStationAttack = false;
    for (uint32_t tick = 0; tick < 60; ++tick) {
        game.Clock.Tick = tick * 997;
        // The movement list is rebuilt on each tick, so every run sees exactly the two scripted
        // moves.
        game->Scenario.Movements = {};
        Moved(1, StationCountry);
        Moved(2, Home);
        screens.Battles.clear();

        RunDayAttacks(*game, screens);

        int stationAttacks = 0;
        std::vector<int> kinds;
        for (int code : screens.Battles) {
            // Kinds are 0 for a station attack, 1 for a group at a station and 2 for a group
            // meeting the company. A sorted list means the three kinds came in that order.
            if (Encounter::IsStationAttack(code)) ++stationAttacks, kinds.push_back(0);
            if (Encounter::IsGroupAtStation(code)) kinds.push_back(1);
            if (Encounter::IsGroupBattle(code)) kinds.push_back(2);
        }
        EXPECT_LE(stationAttacks, 1) << "tick " << game.Clock.Tick;
        EXPECT_TRUE(std::is_sorted(kinds.begin(), kinds.end())) << "tick " << game.Clock.Tick;
        EXPECT_EQ(kinds.size(), screens.Battles.size()) << "every battle is one of the three";
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 1), 1) << "the group meets the station";
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 2), 1) << "the group meets the company";
        sawStationAttack |= stationAttacks == 1;
    }
    EXPECT_TRUE(sawStationAttack) << "hated stations are attacked on some day";
}

TEST_F(EndOfDayTest, AGroupThatOrdersTheCompanyOutEndsTheDaysBattles) {
    Group(1, 1);
    Group(2, 2);
    Moved(1, Home);
    Moved(2, Home);
    // The first battle forces the company out, so the second group's move to Home must produce no
    // battle. Leaving also clears WelcomeFlag and calls CompanyMustLeave once.
    screens.LeaveAtBattle = 1;

    RunDayAttacks(*game, screens);

    ASSERT_EQ(screens.Battles.size(), 1u) << "the second group does not meet a company that left";
    EXPECT_TRUE(Encounter::IsGroupBattle(screens.Battles[0]));
    EXPECT_EQ(game->Player.WelcomeFlag, 0);
    EXPECT_EQ(screens.MustLeaveCalls, 1);
}

TEST_F(EndOfDayTest, ABattleThatDecidesTheMissionEndsTheDaysBattles) {
    ASSERT_TRUE(CreateStation(*game, StationCountry, 1, true));
    Group(1, 1);
    Group(2, 2);
    Moved(1, StationCountry);
    Moved(2, Home);
    for (int8_t decision : {MissionResults::Won, MissionResults::Lost}) {
        game->Player.MissionResult = MissionResults::Running;
        screens.Battles.clear();
        screens.DecideAtBattle = 1;
        screens.Decision = decision;
        // These are set on each pass so that the friendly, high-level station is not attacked,
        // which leaves the group at the station as the first and only battle.
        game->Country(StationCountry).CompanyStatus = 100;  // no station attack today
        game->Country(StationCountry).Level = 5;
        RunDayAttacks(*game, screens);
        EXPECT_EQ(screens.Battles.size(), 1u) << "result " << int(decision);
    }
}

TEST_F(EndOfDayTest, ADestroyedGroupMeetsNobody) {
    Group(1, 1);
    Moved(1, Home);
    // The group still has a move to Home, so only its Active flag keeps it from a battle.
    game->EnemyGroups[1].Active = 0;
    RunDayAttacks(*game, screens);
    EXPECT_TRUE(screens.Battles.empty());
}

TEST_F(EndOfDayTest, AMakeProfitMissionPastItsLastDayEndsBeforeAnyAttack) {
    game->Player.MissionType = MissionMakeProfit;
    // A deadline of 2 against Day 3 from SetUp puts the mission past its last day, and the group
    // placed at Home gives a battle that must be skipped.
    game->Player.MissionDeadline = 2;
    game->Player.DaysElapsed = 1;
    Group(1, 1);
    game->EnemyGroups[1].Country = Home;

    EndTheDay(*game, screens);

    EXPECT_EQ(game->Player.MissionResult, MissionResults::Won);
    EXPECT_EQ(screens.Reports.size(), 1u) << "the report still comes first";
    EXPECT_TRUE(screens.Battles.empty());
}

}  // namespace
}  // namespace marrowby
