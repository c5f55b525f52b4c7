// The fighting rules on their own: the damage roll, an attack's outcome by column, experience,
// strikes on the targets, and the computer's rotation.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "combat/rules/CombatWorld.h"

namespace marrowby::testing {
namespace {

// Drives the fighting rules one at a time, either on a bare TestGame or on a CombatWorld board
// where single units are placed by hand. The damage roll is sampled over many clock ticks, and its
// spread of magnitudes and their frequency are compared with a table. Attacks, experience, strikes
// on the targets, conversion and the computer's reordering are each called directly and their
// effects read back from the board and the company. Each sampling test varies its outcome by
// setting game.Clock.Tick. Draws is the sample size for those tests, and with 3000 draws a
// 3.5-point tolerance on a percentage leaves room for sampling noise.
constexpr uint32_t Draws = 3000;

// One row of the damage table, whose first four values are passed to Damage in this order. The
// labels read each side's power as ten times strength plus strength × experience / 10, so {5, 2}
// against {5, 0} is 51 against 50, a diff of 1.
struct DamageCase {
    int As, Ae, Ds, De;
    int Low, High;    // the magnitudes that can come out
    int HighPercent;  // how often the higher one does, when they differ
    const char* Why;
};

class DamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageTest, DamageFollowsThePowerDifferenceAndItsChances) {
    const DamageCase c = GetParam();
    TestGame game;
    std::map<int, int> seen;
    // The tick steps by 7919 so that successive draws do not use neighbouring clock values.
    for (uint32_t tick = 0; tick < Draws; ++tick) {
        game.Clock.Tick = tick * 7919u;
        const int damage = Damage(*game, c.As, c.Ae, c.Ds, c.De);
        // Damage comes back as zero or negative, so its magnitude is counted under the negated
        // value.
        EXPECT_LE(damage, 0);
        ++seen[-damage];
    }
    std::set<int> values;
    for (const auto& [value, count] : seen) values.insert(value);
    // Both expected magnitudes must occur and nothing else may. When Low equals High the set holds
    // one value, so that case demands a fixed result.
    EXPECT_EQ(values, (std::set<int>{c.Low, c.High})) << c.Why;
    if (c.Low != c.High) {
        // Only a two-valued case has a frequency to check. For example, equal powers must give 1
        // in 47.5% to 54.5% of the 3000 draws, that is between 1425 and 1635 of them.
        EXPECT_NEAR(100.0 * seen[c.High] / Draws, c.HighPercent, 3.5) << c.Why;
    }
}

// The cases run from a power deficit, where the chance of a single point falls and is gone at
// -950, through small leads that give one point or a chance of one more, to large leads. A
// defender of strength 0 gives no ratio, so no one-point reduction applies.
INSTANTIATE_TEST_SUITE_P(
    Table, DamageTest,
    ::testing::Values(
        DamageCase{5, 0, 5, 0, 0, 1, 51, "equal powers hit with 51 in 100"},
        DamageCase{1, 0, 2, 0, 0, 1, 41, "diff -10"}, DamageCase{1, 0, 3, 0, 0, 1, 31, "diff -20"},
        DamageCase{1, 0, 4, 0, 0, 1, 16, "diff -30"}, DamageCase{1, 0, 5, 0, 0, 1, 6, "diff -40"},
        DamageCase{0, 0, 95, 0, 0, 0, 0, "diff -950: never"},
        DamageCase{5, 2, 5, 0, 1, 1, 0, "diff 1: one point, no extra"},
        DamageCase{4, 0, 3, 0, 1, 2, 21, "diff 10: one more with 21 in 100"},
        DamageCase{2, 0, 1, 0, 0, 1, 21, "diff 10 at ratio 200: one less"},
        DamageCase{12, 0, 10, 0, 2, 3, 34, "diff 20: one more with 34 in 100"},
        DamageCase{6, 0, 2, 0, 2, 3, 34, "diff 40 at ratio 300: one less"},
        DamageCase{7, 0, 2, 0, 4, 5, 21, "diff 50 at ratio 350: no reduction"},
        DamageCase{10, 0, 1, 0, 5, 6, 21, "diff 90"}, DamageCase{50, 0, 1, 0, 5, 6, 21, "diff 490"},
        DamageCase{1, 0, 0, 0, 1, 2, 21, "no defence: no ratio, no reduction"},
        DamageCase{10, 20, 10, 0, 2, 3, 34, "experience adds strength x experience / 10"}));

class AttackTest : public CombatWorld {
  protected:
    // Every attack test starts from a battle generated with 42 and Homeland for both countries, so
    // the board exists before any unit is placed.
    void SetUp() override {
        CombatWorld::SetUp();
        GenerateAttack(*game, 42, Homeland, Homeland);
    }

    // Fields are looked up afresh on each call, so they reflect the moves and clears made by the
    // rules under test. The defaults pick column 0 of lane 1, where most tests place the player's
    // unit.
    BoardField& Player(int column = 0, int lane = 1) {
        return battle.Board.At(SidePlayer, column, lane);
    }
    BoardField& Computer(int column, int lane = 1) {
        return battle.Board.At(SideComputer, column, lane);
    }
};

TEST_F(AttackTest, ALethalHitKillsOnlyAwayFromTheCentreLine) {
    struct Case {
        int Column, Strength;
        int Outcome, Left;
    };
    // A strength-60 commando does at least 5 damage in every case here, so each hit is lethal and
    // only the column and the remaining strength decide. In column 0, or in column 1 at strength
    // 2, the defender is knocked back with 1 strength left; otherwise it is destroyed and its
    // field emptied.
    const Case cases[] = {
        {0, 1, OutcomeKnockedBack, 1}, {0, 3, OutcomeKnockedBack, 1}, {1, 2, OutcomeKnockedBack, 1},
        {1, 1, OutcomeDestroyed, 0},   {2, 3, OutcomeDestroyed, 0},
    };
    const int police = EnemyIdOfKind(53);
    for (const Case& c : cases) {
        // Board and log are cleared for each case, so the attack's log entry is always EventLog[0]
        // and the fields start empty.
        battle.Board.Reset();
        game->EventLog = {};
        ASSERT_TRUE(PlacePlayerUnit(battle, Hire(CommandoId, 60), {SidePlayer, 0, 1}));
        PutComputerUnit(c.Column, 1, police, c.Strength);
        const AttackResult result = ResolveAttack(battle, Player(), Computer(c.Column));
        EXPECT_EQ(result.Outcome, c.Outcome) << c.Column << "/" << c.Strength;
        EXPECT_GE(result.Damage, 5);
        EXPECT_EQ(Computer(c.Column).Strength, c.Left);
        EXPECT_EQ(Computer(c.Column).Empty(), c.Outcome == OutcomeDestroyed);
        // The first log entry's Value records 1 only for a destroyed computer unit.
        EXPECT_EQ(game->EventLog[0].Value, c.Outcome == OutcomeDestroyed ? 1 : 0);
        EXPECT_EQ(Player().Strength, 60);  // the attacker never loses strength
    }
}

TEST_F(AttackTest, AHitThatLeavesStrengthOnlyWeakensAndSoundsTheAttackersWeapon) {
    // The attacker stands in the computer's column 2 and attacks the player's column 0 field.
    // Strength 30 against 50 leaves the defender alive, so the outcome is a plain hit.
    PutComputerUnit(2, 1, EnemyIdOfKind(43), 30);  // a lawyer attacks
    ASSERT_TRUE(PlacePlayerUnit(battle, Hire(CommandoId, 50), {SidePlayer, 0, 1}));
    const AttackResult result = ResolveAttack(battle, Computer(2), Player());
    EXPECT_EQ(result.Outcome, OutcomeHit);
    EXPECT_EQ(Player().Strength, 50 - result.Damage);
    // A surviving defender gives one hit delay, 141, and exactly one sound.
    EXPECT_EQ(view.HitDelays, std::vector<int>{141});
    EXPECT_EQ(game.Ui.Sounds.size(), 1u);
}

TEST_F(AttackTest, APlayersUnitDestroyedLeavesTheCompanyAndIsNotLogged) {
    const int slot = Hire(CommandoId, 1);
    ASSERT_TRUE(PlacePlayerUnit(battle, slot, {SidePlayer, 2, 1}));
    PutComputerUnit(2, 1, EnemyIdOfKind(55), 60);
    const AttackResult result = ResolveAttack(battle, Computer(2), Player(2));
    EXPECT_EQ(result.Outcome, OutcomeDestroyed);
    // A destroyed player's unit frees its company slot, shown by CatalogId 0. Unlike a destroyed
    // computer unit, it logs Value 0, and its hit delay differs from the surviving case.
    EXPECT_EQ(game->CompanyUnits[slot].CatalogId, 0);
    EXPECT_EQ(game->EventLog[0].Value, 0);
    EXPECT_EQ(view.HitDelays, std::vector<int>{100});
}

TEST_F(AttackTest, ExperienceComesFromTheOutcomeAndGoesToTheCompanyForThePlayersUnits) {
    struct Case {
        int Outcome, Damage, Points;
    };
    // Points per call are: destroyed 3, hit with 0 damage 0, hit with 1 damage 1, knocked back
    // with 2 damage 2, and hit with 5 damage still 2.
    const Case cases[] = {{OutcomeDestroyed, 0, 3},
                          {OutcomeHit, 0, 0},
                          {OutcomeHit, 1, 1},
                          {OutcomeKnockedBack, 2, 2},
                          {OutcomeHit, 5, 2}};
    const int slot = Hire(CommandoId, 10);
    ASSERT_TRUE(PlacePlayerUnit(battle, slot, {SidePlayer, 0, 1}));
    // The computer's unit starts at experience 18, so the first outcome (destroyed, +3, giving 21)
    // crosses a rank boundary: rank is experience / 20, and 21 / 20 = 1.
    PutComputerUnit(0, 1, EnemyIdOfKind(53), 5, 18);
    int company = 0;
    int computer = 18;
    for (const Case& c : cases) {
        // Both sides gain the same points, but the player's go to the company slot while the field
        // stays at 0. The field's Rank still follows the slot; after all five calls the company
        // has 8, which gives rank 0.
        GainExperience(battle, Player(), c.Outcome, c.Damage);
        GainExperience(battle, Computer(0), c.Outcome, c.Damage);
        company += c.Points;
        computer += c.Points;
        EXPECT_EQ(game->CompanyUnits[slot].Experience, company);
        EXPECT_EQ(Player().Experience, 0);  // the player's units fight at experience 0
        EXPECT_EQ(Player().Rank, company / 20);
        EXPECT_EQ(Computer(0).Experience, computer);
        EXPECT_EQ(Computer(0).Rank, computer / 20);
    }
}

TEST_F(AttackTest, AnAttackedDefenderReachingTheAttackersTargetEndsTheBattleWhateverItsStrength) {
    // The computer is attacking, with a strength far above any strike. Even so, the battle ends in
    // ResultBrokeThrough once the player's defender strikes the target, which earns its company
    // slot 1 experience and one strike on the view.
    game->Combat.ComputerAttacks = 1;
    game->Combat.ComputerStrength = 200;
    const int slot = Hire(CommandoId, 1);
    ASSERT_TRUE(PlacePlayerUnit(battle, slot, {SidePlayer, 0, 1}));
    StrikeTarget(battle, Player());
    EXPECT_EQ(game->Combat.Result, ResultBrokeThrough);
    EXPECT_GT(game->Combat.ComputerStrength, 0);
    EXPECT_EQ(game->CompanyUnits[slot].Experience, 1);
    EXPECT_EQ(view.Strikes, 1);
}

TEST_F(AttackTest, ATargetIsHurtNoFurtherThanZero) {
    // A target strength of 2 is below the strength-60 unit's strike, so it is held at 0 and the
    // computer loses its target.
    game->Combat.ComputerStrength = 2;
    ASSERT_TRUE(PlacePlayerUnit(battle, Hire(CommandoId, 60), {SidePlayer, 0, 1}));
    StrikeTarget(battle, Player());
    EXPECT_EQ(game->Combat.ComputerStrength, 0);
    EXPECT_EQ(game->Combat.Result, ResultComputerTargetLost);
}

TEST_F(AttackTest, AircraftCannotBeWonOver) {
    ASSERT_TRUE(PlacePlayerUnit(battle, Hire(SecretaryId, 90), {SidePlayer, 0, 1}));
    // Even a strength-90 secretary against strength 1 must fail on every one of the 200 ticks.
    PutComputerUnit(0, 1, EnemyIdOfKind(35), 1);
    for (uint32_t tick = 0; tick < 200; ++tick) {
        game.Clock.Tick = tick;
        EXPECT_FALSE(ConversionSucceeds(battle, Player(), Computer(0)));
    }
}

TEST_F(AttackTest, ConversionChanceGrowsWithTheConvertersLead) {
    // Bands of the converter's power lead and their chances (a draw of 1..99 below the chance).
    struct Case {
        int SecretaryStrength, DefenderStrength;
        int Percent;
    };
    // There are three bands of lead: 1 against 10, even at 5 and 5, and 20 against 1. A draw of
    // 1..99 succeeds when it is below Percent, so Percent 8 wins on draws 1..7, which is 7 in 99,
    // about 7.1% of the samples.
    const Case cases[] = {{1, 10, 8}, {5, 5, 23}, {20, 1, 43}};
    for (const Case& c : cases) {
        // The board is reset for each band, so the new secretary and the defender occupy fresh
        // fields each time.
        battle.Board.Reset();
        ASSERT_TRUE(
            PlacePlayerUnit(battle, Hire(SecretaryId, c.SecretaryStrength), {SidePlayer, 0, 1}));
        PutComputerUnit(0, 1, EnemyIdOfKind(53), c.DefenderStrength);
        int won = 0;
        for (uint32_t tick = 0; tick < Draws; ++tick) {
            game.Clock.Tick = tick * 7919u;
            won += ConversionSucceeds(battle, Player(), Computer(0)) ? 1 : 0;
        }
        EXPECT_NEAR(100.0 * won / Draws, (c.Percent - 1) * 100.0 / 99.0, 3.5) << c.Percent;
    }
}

TEST_F(AttackTest, TheComputerWinningAPlayersUnitOverTakesItFromTheCompany) {
    const int slot = Hire(CommandoId, 5);
    ASSERT_TRUE(PlacePlayerUnit(battle, slot, {SidePlayer, 0, 1}));
    PutComputerUnit(0, 1, EnemyIdOfKind(41), 6);
    // Converting the player's unit empties its company slot and changes the field in place: the
    // owner becomes the computer, the colour red and the slot 0.
    ChangeSides(battle, Computer(0), Player());
    EXPECT_EQ(game->CompanyUnits[slot].CatalogId, 0);
    EXPECT_EQ(Player().Owner, SideComputer);
    EXPECT_EQ(Player().Colour, ColourRed);
    EXPECT_EQ(Player().Slot, 0);
}

TEST(PowerOrderTest, TheExchangePassPutsTheStrongestFirstButMixesEqualOnes) {
    // The result lists indices, strongest first, and equal powers come out reversed: {5, 5, 7}
    // gives index 2, then 1 before 0.
    EXPECT_EQ(PowerOrder({5, 5, 7}), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(PowerOrder({3, 9, 6, 4}), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(PowerOrder({7}), std::vector<int>{0});
}

class RearrangeTest : public CombatWorld {
  protected:
    // The computer's front column 0 holds strengths 3, 9 and 6 in lanes 1 to 3, with a 4 behind in
    // column 1 of lane 2. Each test places player units to create pressure and then reads back
    // strengths.
    void SetUp() override {
        CombatWorld::SetUp();
        GenerateAttack(*game, 31, Homeland, Homeland);
        PutComputerUnit(0, 1, EnemyIdOfKind(55), 3);
        PutComputerUnit(0, 2, EnemyIdOfKind(56), 9);
        PutComputerUnit(0, 3, EnemyIdOfKind(24), 6);
        PutComputerUnit(1, 2, EnemyIdOfKind(25), 4);
    }
    int StrengthAt(int column, int lane) {
        return battle.Board.At(SideComputer, column, lane).Strength;
    }
};

TEST_F(RearrangeTest, ThreeUnitsPressingOneLaneBringTheStrongestToEachLaneFront) {
    for (int column = 0; column < 3; ++column)
        ASSERT_TRUE(PlacePlayerUnit(battle, Hire(CommandoId, 5), {SidePlayer, column, 1}));
    ComputerRearrange(battle);
    // With the pressure in lane 1, the 9 and the 6 rotate forward, so lane 1 gets 9 and lane 2
    // gets 6, and the 3 ends at the front of lane 3.
    EXPECT_EQ(StrengthAt(0, 1), 9);
    EXPECT_EQ(StrengthAt(0, 2), 6);
    // The third strongest (4) stays: it differs by less than 2 from the front of lane 3 (3).
    EXPECT_EQ(StrengthAt(0, 3), 3);
    EXPECT_EQ(StrengthAt(1, 2), 4);
    // The rearranged front field is flagged Moved, while the untouched column 1 unit keeps 0.
    EXPECT_EQ(battle.Board.At(SideComputer, 0, 1).Moved, 1);
    EXPECT_EQ(battle.Board.At(SideComputer, 1, 2).Moved, 0);
}

TEST_F(RearrangeTest, ASinglePlayersUnitOnlyMovesTheComputerInTheFirstLane) {
    ASSERT_TRUE(PlacePlayerUnit(battle, Hire(CommandoId, 5), {SidePlayer, 0, 3}));
    ComputerRearrange(battle);
    // Lane 3, where the player is, comes first.
    EXPECT_EQ(StrengthAt(0, 3), 9);
    // Only lane 3's front is answered: the 9 and the 6 swap, and lane 1 keeps its 3.
    EXPECT_EQ(StrengthAt(0, 1), 3);
    EXPECT_EQ(StrengthAt(0, 2), 6);
    EXPECT_EQ(StrengthAt(1, 2), 4);
}

TEST_F(RearrangeTest, APlayersUnitOnTheComputersMiddleColumnIsAnsweredFirst) {
    // A weaker intruder deep in lane 3 outranks a stronger unit pressing lane 1.
    ASSERT_TRUE(PlacePlayerUnit(battle, Hire(CommandoId, 30), {SidePlayer, 0, 3}));
    // Clearing the lane-3 front and moving the player's 30 into the computer's column 1 of lane 3
    // puts an intruder past the front line. A strength-2 unit is then added behind it in column 2.
    BoardField& front3 = battle.Board.At(SideComputer, 0, 3);
    ClearField(front3);
    MoveUnit(battle, battle.Board.At(SidePlayer, 0, 3), battle.Board.At(SideComputer, 1, 3));
    PutComputerUnit(2, 3, EnemyIdOfKind(26), 2);
    ASSERT_TRUE(PlacePlayerUnit(battle, Hire(CommandoId, 50), {SidePlayer, 0, 1}));
    ComputerRearrange(battle);
    // The 9 goes to column 2 of lane 3, beside the intruder, and the 2 it replaced goes to the
    // front of lane 2. Lane 1, facing the stronger 50, keeps its 3.
    EXPECT_EQ(StrengthAt(2, 3), 9);
    EXPECT_EQ(StrengthAt(0, 2), 2);
    EXPECT_EQ(StrengthAt(0, 1), 3);  // the next strongest (4) is too close to swap
}

}  // namespace
}  // namespace marrowby::testing
