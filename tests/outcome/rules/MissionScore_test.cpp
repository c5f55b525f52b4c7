// The mission's score: the base from profit and destroyed units, the time penalty of a Quick
// Profit, the time bonus of the others, and when the time counts at all.
#include "game/outcome/rules/MissionScore.h"

#include <gtest/gtest.h>

#include "game/combat/rules/Board.h"
#include "game/combat/rules/Turns.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "game/state/World.h"
#include "state/TestServices.h"

namespace marrowby {
namespace {

// Cash equals starting capital, so the profit is zero until a test adds to it. Day 3 at 12:00 is
// 60 hours used against a deadline of 5 days, which is 120 hours.
class MissionScoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareWorld(*game);
        PlayerState& player = game->Player;
        player.InitialCapital = 1000000;
        player.Cash = 1000000;
        player.Day = 3;
        player.Hour = 12;
        player.MissionDeadline = 5;
    }

    void Finished(int type, int8_t result) {
        game->Player.MissionType = uint8_t(type);
        game->Player.MissionResult = result;
    }

    void Destroyed(int id) { LogEvent(*game, EventUnitDestroyed, id, SideComputer); }

    // Builds a fresh report on every call, so it sees the cash, the day and the logged events as
    // they stand.
    MissionScore Score(bool finalMode) {
        return ScoreMission(*game, BuildMissionReport(*game), finalMode);
    }

    testing::TestGame game;
};

// Profit turns into points by integer division by 10,000: 9,999 gives 0, 250,000 gives 25, and
// -25,000 gives -2, not -3.
TEST_F(MissionScoreTest, BaseIsProfitAndDestroyedValueTruncatedTowardZero) {
    struct Case {
        int32_t profit;
        int32_t base;
        const char* why;
    };
    for (Case c : {Case{9999, 0, "below 10,000 dollars is no point"},
                   Case{250000, 25, "a point for every 10,000 dollars"},
                   Case{-25000, -2, "a loss truncates toward zero"}}) {
        game->Player.Cash = game->Player.InitialCapital + c.profit;
        EXPECT_EQ(Score(false).Base, c.base) << c.why;
    }
}

TEST_F(MissionScoreTest, DestroyedUnitsCountTheirCatalogPrice) {
    int unit = 0;
    // Takes the first catalogue entry worth at least 300,000$, so two of them give at least 6
    // points at a point per 100,000$.
    for (int id = 1; id < CatalogSize && unit == 0; ++id)
        if (game->Entry(id).Price >= 300000) unit = id;
    ASSERT_NE(unit, 0);
    Destroyed(unit);
    Destroyed(unit);
    const MissionReport report = BuildMissionReport(*game);
    EXPECT_EQ(report.DestroyedUnits, (std::vector<int>{unit, unit}));
    EXPECT_EQ(report.DestroyedValue, 2 * int64_t(game->Entry(unit).Price));
    // The profit is zero from SetUp, so the base is the destroyed value alone.
    EXPECT_EQ(ScoreMission(*game, report, false).Base, 2 * game->Entry(unit).Price / 100000);
}

TEST_F(MissionScoreTest, TheTimeTermCountsOnlyForAWinOnTheFinalScreen) {
    struct Case {
        int type;
        int8_t result;
        bool finalMode;
        int day, hour;
        int32_t score;
        const char* why;
    };
    // Profit is zero, so each score is the time term alone. The -60 is the 60 hours used, and (120
    // - 60) × 5 = 300 is the bonus. Day 9 at 0:00 is 192 hours, past the deadline's 120.
    const Case cases[] = {
        {MissionQuickProfit, MissionResults::Won, true, 3, 12, -60,
         "a Quick Profit won at 12:00 on day 3 loses 60 points"},
        {MissionMakeProfit, MissionResults::Won, true, 3, 12, (5 * 24 - 60) * 5,
         "five points for every hour left"},
        {MissionMakeProfit, MissionResults::Won, true, 9, 0, 0,
         "after the deadline no bonus and no penalty"},
        {MissionQuickProfit, MissionResults::Lost, true, 3, 12, 0, "a defeat has no time term"},
        {MissionQuickProfit, MissionResults::Running, false, 3, 12, 0,
         "the statistics during play have no time term"},
        {MissionQuickProfit, MissionResults::Won, false, 3, 12, 0,
         "the statistics of a won mission have no time term either"},
    };
    // One game serves every case, and each case sets the type, result, day and hour, the only
    // fields the cases vary.
    for (const Case& c : cases) {
        Finished(c.type, c.result);
        game->Player.Day = uint16_t(c.day);
        game->Player.Hour = uint8_t(c.hour);
        EXPECT_EQ(Score(c.finalMode).Score, c.score) << c.why;
    }
}

TEST_F(MissionScoreTest, ScoreLineShowsTheTimeOnlyForAWin) {
    // 150,000$ is a base of 15. Less 60 it is -45 on the final screen, and with the 300 bonus of a
    // Make Profit it is 315.
    game->Player.Cash += 150000;
    Finished(MissionQuickProfit, MissionResults::Won);
    const MissionReport report = BuildMissionReport(*game);
    EXPECT_EQ(ScoreLine(*game, report, ScoreMission(*game, report, true)),
              "SCORE = (5) 150,000$/10.000 + (6) 0$/100.000  - (Time Penalty)60 = -45");
    EXPECT_EQ(ScoreLine(*game, report, ScoreMission(*game, report, false)),
              "SCORE = (5) 150,000$/10.000 + (6) 0$/100.000   = 15");
    // The same report is reused: only the mission type changes, and with it the time term.
    Finished(MissionMakeProfit, MissionResults::Won);
    EXPECT_EQ(ScoreLine(*game, report, ScoreMission(*game, report, true)),
              "SCORE = (5) 150,000$/10.000 + (6) 0$/100.000  +(Time Bonus:)300 = 315");
}

TEST_F(MissionScoreTest, TitleByResultAndMode) {
    struct Case {
        int type;
        int8_t result;
        bool finalMode;
        const char* title;
    };
    // A won Quick Profit is a VICTORY, while a won Make Profit only ends the mission.
    for (Case c : {Case{MissionQuickProfit, MissionResults::Won, true, "VICTORY"},
                   Case{MissionMakeProfit, MissionResults::Won, true, "END OF MISSION"},
                   Case{MissionMakeProfit, MissionResults::Lost, true, "DEFEAT"},
                   Case{MissionMakeProfit, MissionResults::Running, false, "STATISTICS"}}) {
        Finished(c.type, c.result);
        EXPECT_EQ(ResultTitle(*game, c.finalMode), c.title);
    }
}

}  // namespace
}  // namespace marrowby
