// The computer's side: how many units, which composition and formation, their experience, the
// units a country fields, and the roll for attacks on company stations.
#include "game/combat/rules/ComputerForces.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "combat/rules/CombatWorld.h"
#include "game/state/Stations.h"

namespace marrowby::testing {
namespace {

// Number of clock moments sampled per check.
constexpr uint32_t Ticks = 800;

class ForcesTest : public CombatWorld {
  protected:
    // Every unit count that comes out for a code in a country over many moments.
    std::set<int> CountsFor(int code, int country, int danger) {
        game->Player.DangerLevel = uint8_t(danger);
        game->Combat.Country = uint8_t(country);
        std::set<int> counts;
        for (uint32_t tick = 0; tick < Ticks; ++tick) {
            game.Clock.Tick = tick * 104729u;
            counts.insert(ComputerUnitCount(*game, code));
        }
        return counts;
    }
};

TEST_F(ForcesTest, TheUnitCountFollowsTheCountryAndIsClampedToOneToNine) {
    struct Case {
        int Code, Country, Danger;
        std::set<int> Counts;
        const char* Why;
    };
    const Case cases[] = {
        {21, Poorland, 0, {1}, "customs of a rating-1 country: always one lawyer"},
        {202, Poorland, 0, {1}, "lawyers at a station: also one"},
        {31, Poorland, 0, {1, 2}, "army with rating 1: a raw 1 becomes 2"},
        {54, Poorland, 0, {1, 2}, "air force: base 0"},
        {43, Poorland, 5, {9}, "criminals of a poor country on a dangerous mission: at most 9"},
        {42, Poorland, 0, {2, 3}, "bank: round(3.5) = 4, halved"},
        {42, Homeland, 0, {4, 5, 6}, "bank: round(10.5) = 10, halved"},
        {45, Richland, 0, {4, 5, 6}, "anti-drug team: the first rating"},
        {206, Richland, 1, {2, 3, 4}, "criminals of a rich country"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountsFor(c.Code, c.Country, c.Danger), c.Counts) << c.Why;
    // None of these known codes reports a message.
    EXPECT_TRUE(game.Ui.Messages.empty());
}

// Code 99 is unknown: it produces the error message and counts of 3 to 5.
TEST_F(ForcesTest, AnUnknownCodeIsReportedAndCountsFromFour) {
    EXPECT_EQ(CountsFor(99, Homeland, 0), (std::set<int>{3, 4, 5}));
    ASSERT_FALSE(game.Ui.Messages.empty());
    EXPECT_EQ(game.Ui.Messages.front(),
              "Def. No. of pc units-comb3: no No. of PC unit for this attack type:99");
}

// Row numbers run from 1 without gaps and no row uses more than three slots. Counts add up to the
// row's unit number, except row 98, which holds 2. A slot only has units where the class has a
// kind. No urban row has one unit and no row belongs to women.
TEST(CompositionTableTest, HasItsHundredAndFiveRowsInOrderAndAddsUp) {
    const auto table = CompositionTable();
    ASSERT_EQ(table.size(), 105u);
    std::set<std::pair<int, int>> classUnits;
    for (size_t index = 0; index < table.size(); ++index) {
        const CompositionRow& row = table[index];
        EXPECT_EQ(row.Row, index + 1);
        int sum = 0;
        int used = 0;
        for (int count : row.Counts) {
            sum += count;
            used += count != 0 ? 1 : 0;
        }
        EXPECT_LE(used, 3) << "row " << int(row.Row);
        EXPECT_EQ(sum, row.Row == 98 ? 2 : row.Units) << "row " << int(row.Row);
        for (int slot = 0; slot < ForceSlots; ++slot)
            EXPECT_TRUE(row.Counts[slot] == 0 || ClassKinds(row.Class)[slot] != 0);
        classUnits.insert({row.Class, row.Units});
    }
    EXPECT_FALSE(classUnits.contains({ForceUrban, 1}));
    for (int units = 1; units <= 9; ++units) EXPECT_FALSE(classUnits.contains({ForceWomen, units}));
}

// When a class has no row for the count, the rows of the nearest count are returned: urban 1 gives
// rows 25 and 26. Women have no rows at all, so the result is empty.
TEST(CompositionTableTest, TheChoiceIsAmongTheRowsOfTheClassAndCountOrTheNearestCount) {
    struct Case {
        int Class, Units;
        std::vector<int> Rows;
    };
    const Case cases[] = {
        {ForceAir, 3, {97, 98}},   {ForceUrban, 9, {42, 43, 44, 45}},
        {ForceUrban, 1, {25, 26}}, {ForceLegal, 4, {88}},
        {ForceWomen, 3, {}},       {ForceBank, 1, {46}},
    };
    for (const Case& c : cases) {
        std::vector<int> rows;
        for (const CompositionRow& row : CompositionsFor(c.Class, c.Units)) rows.push_back(row.Row);
        EXPECT_EQ(rows, c.Rows) << c.Class << "/" << c.Units;
    }
}

// Every draw of code 43 at danger 5 splits nine units between kinds 52 and 58. The first slot's
// share takes four values, each at least 5.
TEST_F(ForcesTest, NineCriminalsComeFromFourRowsWithEqualChance) {
    game->Player.DangerLevel = 5;
    std::map<int, int> criminals;  // count of criminals in the force -> times drawn
    for (uint32_t tick = 0; tick < Ticks; ++tick) {
        game.Clock.Tick = tick * 104729u;
        ASSERT_EQ(GenerateAttack(*game, 43, Poorland, Poorland), 43);
        const auto& forces = game->Combat.Forces;
        ASSERT_EQ(forces[0].UnitId, EnemyIdOfKind(52));
        ASSERT_EQ(forces[1].UnitId, EnemyIdOfKind(58));
        ASSERT_EQ(forces[0].Count + forces[1].Count, 9);
        ++criminals[forces[0].Count];
    }
    ASSERT_EQ(criminals.size(), 4u);
    for (const auto& [count, times] : criminals) {
        EXPECT_GE(count, 5);
        // With 800 draws each value should come up about 800 / 4 = 200 times, within 800 x 0.06 =
        // 48.
        EXPECT_NEAR(times, Ticks / 4.0, Ticks * 0.06) << count << " criminals";
    }
}

TEST_F(ForcesTest, AGroupFightsWithItsOwnForce) {
    MakeGroup(4, 11, Homeland, true, EnemyIdOfKind(41), 3);
    // A second member of two kind-42 units; the third force slot stays empty.
    game->EnemyGroups[4].Members[1] = {2, GroupHirelings, 2, 0, uint16_t(EnemyIdOfKind(42))};
    ASSERT_EQ(GenerateAttack(*game, 44, Homeland, 4), 44);
    EXPECT_EQ(game->Combat.EncounterCode, 301);
    const auto& forces = game->Combat.Forces;
    EXPECT_EQ(forces[0].UnitId, EnemyIdOfKind(41));
    EXPECT_EQ(forces[0].Count, 3);
    EXPECT_EQ(forces[1].UnitId, EnemyIdOfKind(42));
    EXPECT_EQ(forces[1].Count, 2);
    EXPECT_EQ(forces[2].Count, 0);
}

// A type-1 station attacked with code 201 and no group fields no forces, so nothing is placed on
// the board.
TEST_F(ForcesTest, AWomenStationAttackWithoutAGroupFieldsNobody) {
    CreateStation(*game, Homeland, 1, true);
    GenerateAttack(*game, 201, Homeland, Homeland);
    for (const ComputerForceEntry& entry : game->Combat.Forces) EXPECT_EQ(entry.Count, 0);
    PlaceComputerUnits(battle);
    EXPECT_EQ(battle.Board.CountUnits(SideComputer), 0);
}

// Each column mask holds one digit per lane in the order lane 1, 2, 3, so 101 means lanes 1 and 3.
// A variant whose first mask is 0 is skipped. The digits of the usable variants must add up to the
// unit count, and every count needs at least one usable variant.
TEST(FormationTableTest, EveryUsableVariantHoldsExactlyItsNumberOfUnits) {
    for (int units = 1; units <= MaxComputerUnits; ++units) {
        int usable = 0;
        for (const Formation& formation : FormationsFor(units)) {
            if (formation.ColumnMasks[0] == 0) continue;
            ++usable;
            int lanes = 0;
            for (int mask : formation.ColumnMasks)
                lanes += (mask / 100) % 10 + (mask / 10) % 10 + mask % 10;
            EXPECT_EQ(lanes, units);
        }
        EXPECT_GE(usable, 1);
    }
}

TEST_F(ForcesTest, ThreeUnitsStandInOneOfTheTwoFormationsForThree) {
    // The lane mask per computer column the units ended up in.
    std::set<std::array<int, 3>> seen;
    // The attack only prepares the combat state; the forces are then replaced by three kind-53
    // units.
    GenerateAttack(*game, 46, Homeland, Homeland);
    game->Combat.Forces = {};
    game->Combat.Forces[0] = {GroupHardMercenaries, 3, uint16_t(EnemyIdOfKind(53))};
    for (uint32_t tick = 0; tick < 200; ++tick) {
        game.Clock.Tick = tick * 104729u;
        // The board is cleared each round so one placement does not add to the last.
        battle.Board.Reset();
        PlaceComputerUnits(battle);
        std::array<int, 3> masks{};
        for (int column = 0; column < 3; ++column)
            for (int lane = 1; lane <= 3; ++lane)
                if (!battle.Board.At(SideComputer, column, lane).Empty())
                    masks[column] += lane == 1 ? 100 : (lane == 2 ? 10 : 1);
        seen.insert(masks);
    }
    // {111, 0, 0} is all three lanes of column 0. {10, 101, 0} is lane 2 of column 0 plus lanes 1
    // and 3 of column 1.
    EXPECT_EQ(seen, (std::set<std::array<int, 3>>{{111, 0, 0}, {10, 101, 0}}));
}

TEST_F(ForcesTest, PlacedUnitsCarryTheirExperienceRankAndFightingStrength) {
    GenerateAttack(*game, 46, Homeland, Homeland);
    game->Entry(EnemyIdOfKind(41)).Strength = {7, 0, 0, 0, 0};
    game->Combat.Forces = {};
    game->Combat.Forces[0] = {GroupHardMercenaries, 1, uint16_t(EnemyIdOfKind(53))};
    game->Combat.Forces[1] = {GroupHirelings, 1, uint16_t(EnemyIdOfKind(41))};
    // Day 40 adds 40 / 2 = 20 to the experience, as the range below uses.
    game->Player.Day = 40;
    PlaceComputerUnits(battle);
    // Two units stand in lanes 1 and 3 or 1 and 2 of column 0, the police first.
    const BoardField& police = battle.Board.At(SideComputer, 0, 1);
    EXPECT_EQ(police.UnitId, EnemyIdOfKind(53));
    EXPECT_EQ(police.Strength, 1);  // its urban strength
    EXPECT_EQ(police.Owner, SideComputer);
    EXPECT_EQ(police.Rank, police.Experience / 20);
    // Police of a rating-3 country: 12 x (3 + 3) / 2 - 24 .. + 25, plus day 40 / 2.
    EXPECT_GE(police.Experience, 36 - 24 + 20);
    EXPECT_LE(police.Experience, 36 + 25 + 20);
    int women = 0;
    for (int lane = 2; lane <= 3; ++lane)
        if (battle.Board.At(SideComputer, 0, lane).UnitId == EnemyIdOfKind(41))
            women = battle.Board.At(SideComputer, 0, lane).Strength;
    EXPECT_EQ(women, 7);  // a woman fights with her women strength in every combat
}

// Samples the experience of one kind-53 unit for each code and checks its smallest and largest
// value.
TEST_F(ForcesTest, ExperienceStaysBetweenOneAnd121) {
    struct Case {
        int Code, Country, Danger, Low, High;
    };
    const Case cases[] = {
        {21, Richland, 0, 60 - 24, 60 + 25},  // (R1 + R3) / 2 = 5
        {43, Richland, 0, 0, 12 + 25},        // 6 - R1 = 1: a negative result becomes 1, 0 stays
        {31, Richland, 10, 121, 121},         // far above 120
    };
    for (const Case& c : cases) {
        // The code is read from the combat state, so it is set there instead of being passed in.
        game->Combat.EncounterCode = uint16_t(c.Code);
        game->Player.DangerLevel = uint8_t(c.Danger);
        std::set<int> seen;
        for (uint32_t tick = 0; tick < Ticks; ++tick) {
            game.Clock.Tick = tick * 104729u;
            seen.insert(ComputerUnitExperience(*game, EnemyIdOfKind(53), c.Country, 1));
        }
        EXPECT_EQ(*seen.begin(), c.Low) << c.Code;
        EXPECT_EQ(*seen.rbegin(), c.High) << c.Code;
    }
}

TEST_F(ForcesTest, ACountryFieldsItsOwnUnitsButNeverTheCompanysAndFallsBackToAnyOfTheKind) {
    // A second police unit of Homeland; the first one is in the company.
    const int own = 450;
    DefineUnit(own, GroupHardMercenaries, 3, "Local Police", {0, 1, 1, 1, 0});
    // The Homeland police in the company must never be drawn, so over 50 moments only id 450 comes
    // back.
    game->Entry(EnemyIdOfKind(53)).Availability = AvailableInCompany;
    for (uint32_t tick = 0; tick < 50; ++tick) {
        game.Clock.Tick = tick * 104729u;
        EXPECT_EQ(PickCountryUnit(*game, GroupHardMercenaries, 3, Homeland), own);
    }
    // Police of another origin only: nothing matches, so any police unit of the kind is taken.
    game->Entry(own).Origin = Farland;
    game->Entry(own).Availability = AvailableHeldByEnemy;
    // With no police of Homeland left, the other-origin unit is taken. A kind with no unit at all
    // gives 0.
    EXPECT_EQ(PickCountryUnit(*game, GroupHardMercenaries, 3, Homeland), own);
    EXPECT_EQ(PickCountryUnit(*game, GroupSmallArms, 9, Homeland), 0);
}

TEST_F(ForcesTest, StationAttacksFollowTheChanceThresholds) {
    struct Case {
        int Status, Politics, Level, StationType, Rating2, Danger;
        int Roll, Code;
    };
    const Case cases[] = {
        // An ally at peace at level 5: lawyers on 1..14, nobody else ever.
        {50, 0, 5, 2, 3, 0, 1, 202},
        {50, 0, 5, 2, 3, 0, 14, 202},
        {50, 0, 5, 2, 3, 0, 15, 0},
        {50, 0, 5, 2, 3, 0, 100, 0},
        // Neutral, disorder, level 1: law 10, crime 8 + 12 = 20.
        {0, 1, 1, 2, 3, 0, 9, 202},
        {0, 1, 1, 2, 3, 0, 10, 206},
        {0, 1, 1, 2, 3, 0, 19, 206},
        {0, 1, 1, 2, 3, 0, 20, 0},
        // A state enemy at war: police 33 for small stations, army 36 for big ones.
        {-50, 5, 5, 2, 3, 0, 32, 204},
        {-50, 5, 5, 2, 3, 0, 33, 0},
        {-50, 5, 5, 4, 3, 0, 35, 203},
        {-50, 5, 5, 4, 3, 0, 36, 0},
        // ... and an air force where the second rating is 5, on rolls divisible by 3.
        {-50, 5, 5, 5, 5, 0, 33, 205},
        {-50, 5, 5, 5, 5, 0, 34, 203},
        // Danger adds ten points to every chance.
        {50, 0, 5, 2, 3, 1, 24, 202},
        {50, 0, 5, 2, 3, 1, 25, 0},
    };
    // Each case rewrites Farland and the danger level. The roll is passed in, so the clock plays
    // no part.
    for (const Case& c : cases) {
        CountryRec& country = game->Country(Farland);
        country.CompanyStatus = int8_t(c.Status);
        country.PoliticalStatus = uint8_t(c.Politics);
        country.Level = uint8_t(c.Level);
        country.StationType = uint8_t(c.StationType);
        country.Rating2 = uint8_t(c.Rating2);
        game->Player.DangerLevel = uint8_t(c.Danger);
        EXPECT_EQ(StationAttackCode(*game, Farland, c.Roll), c.Code)
            << c.Status << " " << c.Politics << " roll " << c.Roll;
    }
}

// A small station in an enemy country at level 5. Across 300 moments only "no attack" or code 204
// comes up. Each attack also marks the combat as a station battle in Farland.
TEST_F(ForcesTest, AStationAttackSetsUpItsBattle) {
    CreateStation(*game, Farland, 2, true);
    game->Country(Farland).CompanyStatus = -50;
    game->Country(Farland).Level = 5;
    std::set<int> codes;
    for (uint32_t tick = 0; tick < 300; ++tick) {
        game.Clock.Tick = tick * 104729u;
        const int code = RollStationAttack(*game, Farland);
        codes.insert(code);
        if (code == 0) continue;
        EXPECT_EQ(game->Combat.EncounterCode, code);
        EXPECT_EQ(game->Combat.StationBattle, 1);
        EXPECT_EQ(game->Combat.Country, Farland);
    }
    EXPECT_EQ(codes, (std::set<int>{0, 204}));
}

}  // namespace
}  // namespace marrowby::testing
