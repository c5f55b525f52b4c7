// Tests of the trip's chance checks: the thresholds of each company standing, country level,
// political status and danger level, in the air and on landing.
#include "game/map/rules/EncounterChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/state/GameState.h"
#include "game/state/World.h"
#include "state/TestServices.h"

namespace marrowby {
namespace {

constexpr int Hostile = -50, Neutral = 0, Ally = 50;

// The code each draw gives, as runs: draws below `Below` (and from the previous run's end) give
// `Code`.
struct DrawRun {
    int Below;
    int Code;
};

struct ArrivalCase {
    const char* Situation;
    int Status, Political, Level;
    bool Wmd;
    int Danger;
    std::vector<DrawRun> Runs;  // the last run ends at 101
};

void ExpectRuns(const std::vector<DrawRun>& runs, const std::function<int(int)>& decide,
                const char* situation) {
    int draw = 1;
    for (const DrawRun& run : runs) {
        for (; draw < run.Below; ++draw)
            EXPECT_EQ(decide(draw), run.Code) << situation << ", draw " << draw;
    }
    EXPECT_EQ(draw, 101) << situation << ": the runs cover every draw";
}

TEST(EncounterChecksTest, LandingThresholdsByStandingLevelAndDanger) {
    const ArrivalCase cases[] = {
        // An ally at peace: police below 5, customs below 24 + 3 for level 1; never criminals.
        {"ally, level 1", Ally, 0, 1, false, 0, {{5, 46}, {27, 21}, {101, 0}}},
        {"ally, level 5, WMD aboard", Ally, 0, 5, true, 0, {{60, 45}, {101, 0}}},
        {"ally, level 3, WMD aboard", Ally, 0, 3, true, 0, {{52, 45}, {101, 0}}},
        {"neutral, level 5", Neutral, 0, 5, false, 0, {{10, 46}, {23, 21}, {101, 0}}},
        {"neutral, level 2, WMD aboard", Neutral, 1, 2, true, 0, {{27, 45}, {101, 0}}},
        {"neutral in civil war, level 5",
         Neutral,
         4,
         5,
         false,
         0,
         {{10, 46}, {23, 21}, {28, 43}, {101, 0}}},
        {"ally in civil war, level 1",
         Ally,
         4,
         1,
         false,
         0,
         {{5, 46}, {27, 21}, {35, 43}, {101, 0}}},
        // The army stops an enemy of the state before the police or the customs can.
        {"hostile, level 5", Hostile, 0, 5, false, 0, {{50, 31}, {101, 0}}},
        {"hostile, WMD aboard", Hostile, 5, 1, true, 0, {{13, 45}, {50, 31}, {101, 0}}},
        {"neutral, danger 2", Neutral, 0, 3, false, 2, {{20, 31}, {30, 46}, {40, 21}, {101, 0}}},
        {"hostile in civil war, danger 1", Hostile, 4, 4, false, 1, {{60, 31}, {101, 0}}},
    };
    for (const ArrivalCase& c : cases)
        ExpectRuns(
            c.Runs,
            [&](int draw) {
                return ArrivalEncounterFor(draw, c.Status, c.Political, c.Level, c.Wmd, c.Danger);
            },
            c.Situation);
}

TEST(EncounterChecksTest, CriminalsNeverMeetTheCompanyOnLandingOutsideCivilWar) {
    for (int status : {-100, -34, -33, 0, 33, 34, 100})
        for (int political : {0, 1, 2, 3, 5})
            for (int level = 1; level <= 5; ++level)
                for (int danger = 0; danger <= 3; ++danger)
                    for (int draw = 1; draw <= 100; ++draw)
                        EXPECT_NE(
                            ArrivalEncounterFor(draw, status, political, level, false, danger),
                            EncounterCriminals)
                            << status << " " << political << " " << level << " " << danger << " "
                            << draw;
}

TEST(EncounterChecksTest, FlightThresholdsBySanctionsWarAndStanding) {
    struct FlightCase {
        const char* Situation;
        int Status, Political, Danger;
        std::vector<DrawRun> Runs;
    };
    const FlightCase cases[] = {
        {"hostile, at war", Hostile, 5, 0, {{15, 53}, {40, 54}, {101, 0}}},
        {"hostile, at peace", Hostile, 0, 0, {{40, 54}, {101, 0}}},
        {"hostile, cold war", Hostile, 3, 0, {{40, 54}, {101, 0}}},
        {"hostile, cold war, danger 1", Hostile, 3, 1, {{10, 53}, {50, 54}, {101, 0}}},
        {"neutral, sanctions", Neutral, 2, 0, {{20, 52}, {101, 0}}},
        {"neutral, war", Neutral, 5, 0, {{25, 53}, {101, 0}}},
        {"ally, sanctions", Ally, 2, 0, {{30, 52}, {101, 0}}},
        {"ally, war", Ally, 5, 0, {{35, 53}, {101, 0}}},
        {"ally, at peace", Ally, 0, 0, {{101, 0}}},
        {"ally, at peace, danger 2", Ally, 0, 2, {{20, 54}, {101, 0}}},
        {"neutral, civil war", Neutral, 4, 0, {{15, 54}, {101, 0}}},
    };
    for (const FlightCase& c : cases)
        ExpectRuns(
            c.Runs,
            [&](int draw) { return InFlightEncounterFor(draw, c.Status, c.Political, c.Danger); },
            c.Situation);
}

TEST(EncounterChecksTest, StandingBandsChangeAtMinus34AndPlus34) {
    // Draw 45: only an enemy of the state meets the army on landing.
    EXPECT_EQ(ArrivalEncounterFor(45, -34, 0, 3, false, 0), EncounterArmy);
    EXPECT_EQ(ArrivalEncounterFor(45, -33, 0, 3, false, 0), NoEncounter);
    // Draw 20: customs below 15 + 5 for a neutral, below 24 + 5 for an ally.
    EXPECT_EQ(ArrivalEncounterFor(20, 33, 0, 3, false, 0), NoEncounter);
    EXPECT_EQ(ArrivalEncounterFor(20, 34, 0, 3, false, 0), EncounterCustoms);
}

class EncounterDrawTest : public ::testing::Test {
  protected:
    void SetUp() override { PrepareWorld(*game); }
    testing::TestGame game;
};

TEST_F(EncounterDrawTest, TheCheckDrawsForTheArrivalCountryAndItsMode) {
    constexpr int France = 5, Spain = 11;
    CountryRec& spain = game->Country(Spain);
    spain.CompanyStatus = -80;
    spain.PoliticalStatus = StatusWar;
    // Danger level 10 lifts every threshold above any draw.
    game->Player.DangerLevel = 10;
    for (uint32_t tick = 0; tick < 30; ++tick) {
        game.Clock.Tick = tick * 13;
        EXPECT_EQ(EncounterChanceCheck(*game, InFlightCheckMode, France, Spain), EncounterWarZone);
        EXPECT_EQ(EncounterChanceCheck(*game, ArrivalCheckMode, France, Spain), EncounterArmy);
    }
    // The battle of the code drawn is ready for the combat screen; on landing the trip names the
    // arrival country twice.
    ASSERT_EQ(EncounterChanceCheck(*game, ArrivalCheckMode, Spain, Spain), EncounterArmy);
    EXPECT_EQ(game->Combat.EncounterCode, EncounterArmy);
    EXPECT_EQ(game->Combat.CombatType, CombatArmy);
    EXPECT_EQ(game->Combat.Country, Spain);
    game->Combat = CombatRecord{};
    EXPECT_EQ(EncounterChanceCheck(*game, 51, France, Spain), NoEncounter);
    EXPECT_EQ(game->Combat.EncounterCode, 0) << "no encounter, no battle";
    EXPECT_EQ(EncounterChanceCheck(*game, ArrivalCheckMode, France, 0), NoEncounter);
    EXPECT_EQ(EncounterChanceCheck(*game, ArrivalCheckMode, France, 118), NoEncounter);

    // A weapon of mass destruction aboard is found first.
    EXPECT_FALSE(CargoHoldsMassDestruction(*game));
    game->CargoHold[1] = game->Entry(577);
    game->CargoHold[1].Quantity = 1;
    game->CargoHold[0].Id = 1;
    ASSERT_TRUE(CargoHoldsMassDestruction(*game));
    EXPECT_EQ(EncounterChanceCheck(*game, ArrivalCheckMode, France, Spain),
              EncounterMassDestruction);

    // With no danger the draw decides, and some clock lets the company land unseen.
    game->Player.DangerLevel = 0;
    spain.CompanyStatus = 80;
    spain.PoliticalStatus = StatusNormal;
    game->CargoHold[0].Id = 0;
    bool unseen = false;
    for (uint32_t tick = 0; tick < 200 && !unseen; ++tick) {
        game.Clock.Tick = tick;
        unseen = EncounterChanceCheck(*game, ArrivalCheckMode, France, Spain) == NoEncounter;
    }
    EXPECT_TRUE(unseen);
}

}  // namespace
}  // namespace marrowby
