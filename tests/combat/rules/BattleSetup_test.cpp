// Preparing a battle: the encounter table, the money at stake, both targets, the units that may
// fight, the titles, and what the end of a battle keeps or sells.
#include "game/combat/rules/BattleSetup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "combat/rules/CombatWorld.h"
#include "game/combat/rules/BattleEnd.h"
#include "game/combat/rules/BattleTitles.h"
#include "game/state/Format.h"
#include "game/state/Stations.h"

namespace marrowby::testing {
namespace {

using SetupTest = CombatWorld;

// Each row is fed to GenerateAttack and the record it fills is checked field by field. The return
// value is expected to equal the code's low byte, and every code in the table is below 256, so
// each call should return its own code. The 200-range codes give a subcode of ten times the type
// plus one, so 203 gives type 3 and subcode 31, except 206, which gives type 4 and subcode 43.
TEST_F(SetupTest, EachEncounterCodeGivesItsTypeCountryAndAttacker) {
    struct Case {
        int Code, First, Second;
        int Encounter, Type, Sub, Country, SecondCountry, ComputerAttacks, Station;
    };
    // Richland's opponent becomes Farland. Codes 52 and 53 therefore expect Farland as the country
    // and Richland as the second country, while 54 keeps Richland as both.
    game->Country(Richland).Opponent = Farland;
    // The 200-range rows expect a station battle whose StationIndex is Richland's StationSlot, so
    // Richland needs a station before the table runs.
    ASSERT_TRUE(CreateStation(*game, Richland, 2, true));
    const Case cases[] = {
        {21, Homeland, Richland, 21, 2, 21, Homeland, 0, 0, 0},
        {31, Homeland, Richland, 31, 3, 31, Homeland, 0, 1, 0},
        {42, Homeland, Homeland, 42, 4, 42, Homeland, 0, 0, 0},
        {43, Homeland, Richland, 43, 4, 43, Homeland, 0, 1, 0},
        {45, Homeland, Richland, 45, 4, 45, Richland, 0, 1, 0},
        {46, Homeland, Richland, 46, 4, 46, Richland, 0, 1, 0},
        {52, Homeland, Richland, 52, 5, 52, Farland, Richland, 1, 0},
        {53, Homeland, Richland, 53, 5, 53, Farland, Richland, 1, 0},
        {54, Homeland, Richland, 54, 5, 54, Richland, Richland, 1, 0},
        {201, Richland, Richland, 201, 1, 11, Richland, 0, 1, 1},
        {202, Richland, Richland, 202, 2, 21, Richland, 0, 1, 1},
        {203, Richland, Richland, 203, 3, 31, Richland, 0, 1, 1},
        {204, Richland, Richland, 204, 4, 41, Richland, 0, 1, 1},
        {205, Richland, Richland, 205, 5, 51, Richland, 0, 1, 1},
        {206, Richland, Richland, 206, 4, 43, Richland, 0, 1, 1},
        {77, Homeland, Richland, 77, 0, 0, 0, 0, 0, 0},
    };
    // All rows share one game, and each call overwrites game->Combat. Turn 1 and Result 0 are
    // checked every round, so nothing may carry over from the previous code.
    for (const Case& c : cases) {
        EXPECT_EQ(GenerateAttack(*game, c.Code, c.First, c.Second), c.Code & 0xFF);
        const CombatRecord& combat = game->Combat;
        EXPECT_EQ(combat.EncounterCode, c.Encounter) << c.Code;
        EXPECT_EQ(combat.CombatType, c.Type) << c.Code;
        EXPECT_EQ(combat.SubCode, c.Sub) << c.Code;
        EXPECT_EQ(combat.Country, c.Country) << c.Code;
        EXPECT_EQ(combat.SecondCountry, c.SecondCountry) << c.Code;
        EXPECT_EQ(combat.ComputerAttacks, c.ComputerAttacks) << c.Code;
        EXPECT_EQ(combat.StationBattle, c.Station) << c.Code;
        // StationIndex is compared with Richland's slot only where the row marks a station battle;
        // otherwise it must stay 0.
        EXPECT_EQ(combat.StationIndex, c.Station ? game->Country(Richland).StationSlot : 0);
        EXPECT_EQ(combat.Turn, 1);
        EXPECT_EQ(combat.Result, 0);
    }
    // Only the unknown code is reported: it has no unit count and left its battle without a
    // country.
    EXPECT_EQ(game.Ui.Messages,
              (std::vector<std::string>{
                  "Def. No. of pc units-comb3: no No. of PC unit for this attack type:77",
                  "0 for Dep. Country in C3 Gen.Att."}));
}

// With both countries 0 the call still returns 46 and sets type 4, just like the 46 row above. The
// three messages show that the missing departure country is reported twice, at the start and again
// later, while the missing arrival country is reported once.
TEST_F(SetupTest, ZeroCountriesAreReportedButTheSetupGoesOn) {
    EXPECT_EQ(GenerateAttack(*game, 46, 0, 0), 46);
    EXPECT_EQ(game.Ui.Messages, (std::vector<std::string>{"0 for Dep. Country in C3 Gen.Att. start",
                                                          "0 for Arr. Country in C3 Gen.Att. start",
                                                          "0 for Dep. Country in C3 Gen.Att."}));
    EXPECT_EQ(game->Combat.CombatType, 4);
}

// Code 44 takes a group index as its second argument. The group's kind picks the encounter (300
// plus the kind's tens digit) and the type (that tens digit), so kind 31 gives encounter 303 and
// type 3. The country comes from the group, Farland, not from the Homeland argument.
TEST_F(SetupTest, AGroupFightsByItsKindInItsCountryAndAttacksWhenAggressive) {
    struct Case {
        int Kind;
        bool Aggressive;
        int Encounter, Type;
    };
    const Case cases[] = {
        {11, true, 301, 1}, {21, false, 302, 2}, {31, true, 303, 3}, {41, false, 304, 4}};
    for (const Case& c : cases) {
        // Group slot 5 is rebuilt on each round, so only the current case's kind and
        // aggressiveness are in force.
        MakeGroup(5, c.Kind, Farland, c.Aggressive, EnemyIdOfKind(53), 2);
        EXPECT_EQ(GenerateAttack(*game, 44, Homeland, 5), 44);
        const CombatRecord& combat = game->Combat;
        EXPECT_EQ(combat.EncounterCode, c.Encounter);
        EXPECT_EQ(combat.CombatType, c.Type);
        EXPECT_EQ(combat.SubCode, c.Kind);
        EXPECT_EQ(combat.Country, Farland);
        EXPECT_EQ(combat.GroupIndex, 5);
        EXPECT_EQ(combat.ComputerAttacks, c.Aggressive ? 1 : 0);
        EXPECT_EQ(combat.StationBattle, 0);
        // The group's leader is the computer's target.
        EXPECT_EQ(combat.Name1, "Big Boss");
        EXPECT_EQ(int(combat.ComputerUnitId), LeaderId);
        // Strength is indexed by combat type minus one, so type 1 reads element 0 of the leader's
        // catalogue entry.
        EXPECT_EQ(combat.ComputerStrength, game->Entry(LeaderId).Strength[c.Type - 1]);
    }
}

// Code 101 against a group in a country with a station becomes encounter 102, fought against the
// station itself.
TEST_F(SetupTest, AGroupMeetingAStationFightsTheStationsGarrison) {
    ASSERT_TRUE(CreateStation(*game, Farland, 4, true));
    MakeGroup(6, 21, Farland, false, EnemyIdOfKind(43), 2);
    Hire(CommandoId, 5, Farland);
    Hire(CommandoId, 5, 0);
    ASSERT_EQ(GenerateAttack(*game, 101, Farland, 6), 101);
    const CombatRecord& combat = game->Combat;
    EXPECT_EQ(combat.EncounterCode, 102);
    EXPECT_EQ(combat.StationBattle, 1);
    EXPECT_EQ(combat.StationIndex, game->Country(Farland).StationSlot);
    // Two commandos are hired, one in Farland and one with country 0, but only one of them counts
    // as eligible here.
    EXPECT_EQ(int(combat.EligibleCount), 1);
    EXPECT_EQ(combat.Name, "Complex");
    EXPECT_EQ(combat.Kind, TargetStation);
    // The target's UnitId and Strength both match the 4 passed to CreateStation above.
    EXPECT_EQ(combat.UnitId, 4);
    EXPECT_EQ(combat.Strength, 4);  // a complex's legal defence
}

// Only the computer's target fields are checked; the return value of GenerateAttack is ignored.
TEST_F(SetupTest, TheComputersTargetDependsOnWhoFights) {
    struct Case {
        int Code;
        const char* Name1;
        const char* Name2;
        int Kind, Unit, Strength;
    };
    // The expected strengths fit the row formulas when both inputs are 3: (3 + 3) / 2 is 3, and 3
    // / 2 + 3 is 4 in integer division.
    SetEnemyStrength(3);
    ASSERT_TRUE(CreateStation(*game, Homeland, 1, true));
    const Case cases[] = {
        {21, "Chief", "Lawyer ", TargetUnit, EnemyIdOfKind(43), 3},  // (R2 + R3) / 2
        {31, "HQ Homeland", "", TargetUnit, EnemyIdOfKind(26), 3},
        {42, "Bank of", "Homeland", TargetBank, 20, 4},  // R2 / 2 + R3
        {43, "Gang", "Boss", TargetUnit, EnemyIdOfKind(52), 3},
        {46, "Police", "Chief", TargetUnit, EnemyIdOfKind(53), 3},
        {54, "Wing", "Command", TargetUnit, EnemyIdOfKind(35), 3},
        {201, "PC", "", 0, 0, 10},
        {202, "Lawyer", "", TargetUnit, EnemyIdOfKind(43), 3},
        {206, "Criminal", "Boss", TargetUnit, EnemyIdOfKind(52), 3},
    };
    for (const Case& c : cases) {
        // Every code runs with Homeland as both countries; the second country does not affect the
        // names checked here.
        GenerateAttack(*game, c.Code, Homeland, Homeland);
        const CombatRecord& combat = game->Combat;
        EXPECT_EQ(combat.Name1, c.Name1) << c.Code;
        EXPECT_EQ(combat.Name2, c.Name2) << c.Code;
        EXPECT_EQ(combat.ComputerKind, c.Kind) << c.Code;
        EXPECT_EQ(int(combat.ComputerUnitId), c.Unit) << c.Code;
        EXPECT_EQ(combat.ComputerStrength, c.Strength) << c.Code;
    }
}

// Police code 46 with no plane in the escort makes the character the target. It carries the urban
// strength set just before, which is 7.
TEST_F(SetupTest, ThePlayersOwnCharacterIsTheTargetOnTheGround) {
    SetCharacterStrength(CombatUrban, 7);
    GenerateAttack(*game, 46, Homeland, Homeland);
    const CombatRecord& combat = game->Combat;
    EXPECT_EQ(combat.Name, "Player");
    EXPECT_EQ(combat.Kind, TargetUnit);
    EXPECT_EQ(combat.UnitId, CharacterId);
    EXPECT_EQ(combat.Strength, 7);
    EXPECT_EQ(combat.PlaneSlot, 0);
}

// Of the two big planes, the earlier-hired one becomes the target. The second stays eligible
// alongside the jet, and the commando is left out because code 54 takes aircraft only. The list is
// in slot order.
TEST_F(SetupTest, InTheAirTheFirstBiggestCargoPlaneIsTheTargetAndTheOtherMayFight) {
    const int first = Hire(BigPlaneId, 3);
    const int second = Hire(BigPlaneId, 3);
    const int jet = Hire(JetId, 9);
    Hire(CommandoId, 5);
    GenerateAttack(*game, 54, Homeland, Richland);
    const CombatRecord& combat = game->Combat;
    EXPECT_EQ(combat.PlaneSlot, first);
    EXPECT_EQ(combat.Name, "Big Plane");
    EXPECT_EQ(combat.UnitId, BigPlaneId);
    EXPECT_EQ(combat.Strength, 3);
    EXPECT_EQ(EligibleUnits(*game), (std::vector<int>{second, jet}));
    EXPECT_EQ(int(combat.EligibleCount), 2);
}

// A small plane is the target even when it is the only cargo plane, so only the jet remains to
// fight.
TEST_F(SetupTest, ALoneCargoPlaneIsTheTargetAndNeverFights) {
    const int small = Hire(SmallPlaneId, 2);
    const int jet = Hire(JetId, 9);
    GenerateAttack(*game, 54, Homeland, Richland);
    EXPECT_EQ(game->Combat.PlaneSlot, small);
    EXPECT_EQ(EligibleUnits(*game), std::vector<int>{jet});
}

// A plane hired into Richland, where the station is, does not count as flying. PlaneSlot stays 0
// and the character is the air target, with the air strength 4 set below.
TEST_F(SetupTest, APlaneParkedAtAStationIsNotInTheAirAndTheCharacterIsTheAirTarget) {
    ASSERT_TRUE(CreateStation(*game, Richland, 3, true));
    const int parked = Hire(BigPlaneId, 3, Richland);
    SetCharacterStrength(CombatAir, 4);
    GenerateAttack(*game, 54, Homeland, Richland);
    EXPECT_EQ(game->Combat.PlaneSlot, 0);
    EXPECT_EQ(game->Combat.Name, "Player");
    EXPECT_EQ(game->Combat.Strength, 4);
    // Ten turns later the character, not the parked plane, keeps what the target was left with.
    game->Combat.Strength = 1;
    WriteBackTargets(*game);
    EXPECT_EQ(game->CompanyUnits[PlayerCharacterSlot].Strength[CombatAir - 1], 1);
    EXPECT_EQ(game->CompanyUnits[parked].Strength[CombatAir - 1], 3);
}

// The same four hires are checked against several codes; the commando kept at Richland's station
// is never eligible.
TEST_F(SetupTest, WhoMayFightDependsOnTheCombatType) {
    const int commando = Hire(CommandoId, 5);
    const int secretary = Hire(SecretaryId, 5);
    const int jet = Hire(JetId, 5);
    Hire(CommandoId, 5, Richland);  // kept at a station: not with the escort
    struct Case {
        int Code;
        std::vector<int> Slots;
    };
    const Case cases[] = {
        {21, {commando, secretary}},       // legal or women strength
        {31, {commando, jet}},             // army strength, whatever the unit
        {46, {commando, secretary, jet}},  // urban or women strength
        {54, {jet}},                       // aircraft only
    };
    for (const Case& c : cases) {
        GenerateAttack(*game, c.Code, Homeland, Homeland);
        EXPECT_EQ(EligibleUnits(*game), c.Slots) << c.Code;
    }
    // Kind 11 gives combat type 1, which the message below calls women combat. None of the hired
    // units joins it, and EligibleCount agrees with the empty list.
    MakeGroup(1, 11, Homeland, true, EnemyIdOfKind(41), 1);
    GenerateAttack(*game, 44, Homeland, 1);
    EXPECT_TRUE(EligibleUnits(*game).empty()) << "nobody joins a women combat";
    EXPECT_EQ(int(game->Combat.EligibleCount), 0);
}

// The commando's 45 experience is not copied onto the board: its field starts at experience 0 with
// rank 2. Each field shows the strength its unit was hired with, 5 and 8.
TEST_F(SetupTest, DeployedUnitsFightWithTheStrengthOfTheirKind) {
    const int commando = Hire(CommandoId, 5);
    const int secretary = Hire(SecretaryId, 8);
    game->CompanyUnits[commando].Experience = 45;
    GenerateAttack(*game, 46, Homeland, Homeland);
    ASSERT_TRUE(PlacePlayerUnit(battle, commando, {SidePlayer, 2, 1}));
    ASSERT_TRUE(PlacePlayerUnit(battle, secretary, {SidePlayer, 1, 1}));
    const BoardField& field = battle.Board.At(SidePlayer, 2, 1);
    EXPECT_EQ(field.Strength, 5);
    EXPECT_EQ(field.Rank, 2);
    EXPECT_EQ(field.Experience, 0);
    EXPECT_EQ(field.Slot, commando);
    EXPECT_EQ(battle.Board.At(SidePlayer, 1, 1).Strength, 8);
    // Not on a taken field, not on the red half, not a unit that may not fight.
    EXPECT_FALSE(PlacePlayerUnit(battle, secretary, {SidePlayer, 2, 1}));
    EXPECT_FALSE(PlacePlayerUnit(battle, secretary, {SideComputer, 0, 2}));
    EXPECT_FALSE(PlacePlayerUnit(battle, PlayerCharacterSlot, {SidePlayer, 0, 2}));
}

// --- Stakes ----------------------------------------------------------------------------------

TEST_F(SetupTest, ARichPeacefulBankHoldsTwoMillionSixHundredTwentyFiveThousand) {
    // Peaceful Richland's bank holds 2,625,000. Stepping the clock tick through 2000 values makes
    // StakeFor draw different stakes, and more than 40 distinct results show the stake really
    // varies.
    EXPECT_EQ(BankHoldings(*game, Richland), 2625000);
    std::set<int32_t> stakes;
    for (uint32_t tick = 0; tick < 2000; ++tick) {
        game.Clock.Tick = tick * 7919u;
        const int32_t stake = StakeFor(*game, 42, Richland);
        EXPECT_EQ(stake % 100, 0);
        EXPECT_GE(stake, 1837500);  // 26250 - 30 %, in hundreds
        EXPECT_LE(stake, 3386200);  // 26250 + 29 %, rounded to the even hundred
        stakes.insert(stake);
    }
    EXPECT_GT(stakes.size(), 40u);
    // At war the same bank holds 15,000 less.
    game->Country(Richland).PoliticalStatus = StatusWar;
    EXPECT_EQ(BankHoldings(*game, Richland), 2625000 - 15000);
}

// A legal group (kind 21) gives encounter 302. Over 300 ticks its stake takes exactly the five
// values from 2000 to 10000, never any other.
TEST_F(SetupTest, ALegalGroupAlwaysAsksTwoToTenThousandInStepsOfTwoThousand) {
    MakeGroup(2, 21, Homeland, true, EnemyIdOfKind(43), 1);
    std::set<int32_t> stakes;
    for (uint32_t tick = 0; tick < 300; ++tick) {
        game.Clock.Tick = tick * 7919u;
        GenerateAttack(*game, 44, Homeland, 2);
        ASSERT_EQ(game->Combat.EncounterCode, 302);
        stakes.insert(game->Combat.Stake);
    }
    EXPECT_EQ(stakes, (std::set<int32_t>{2000, 4000, 6000, 8000, 10000}));
}

// With CargoHold[0].Id set to 2, the two filled entries count: 3 × 100,000 + 55,000 is 355,000,
// and a tenth of that is 35,500.
TEST_F(SetupTest, CustomsTakeATenthOfTheCargoElseOfTheCashElseFiveHundredADay) {
    game->CargoHold[0].Id = 2;
    game->CargoHold[1].Price = 100000;
    game->CargoHold[1].Quantity = 3;
    game->CargoHold[2].Price = 55000;
    game->CargoHold[2].Quantity = 1;
    game->Player.Cash = 123456;
    EXPECT_EQ(StakeFor(*game, 21, Homeland), 35500);
    // With the cargo ignored, a tenth of 123,456 cash is 12,345.6, expected as 12,346.
    game->CargoHold[0].Id = 0;
    EXPECT_EQ(StakeFor(*game, 21, Homeland), 12346);
    // With no cash, day 3 gives 3 × 500 = 1500.
    game->Player.Cash = 0;
    game->Player.Day = 3;
    EXPECT_EQ(StakeFor(*game, 21, Homeland), 1500);
    game->Player.Day = 1;  // 500 is below 1000: the replacement amount instead
    const int32_t small = StakeFor(*game, 21, Homeland);
    EXPECT_TRUE(small >= 2000 && small <= 10000 && small % 2000 == 0) << small;
}

// Poorland criminals take 10/12 of 12,000 cash, which is 10,000. Danger level 3 raises the share
// to 13/12, which would be 13,000 but is capped at the 12,000 cash held.
TEST_F(SetupTest, CriminalsTakeAShareOfTheCashByDangerAndRatings) {
    game->Player.Cash = 12000;
    EXPECT_EQ(StakeFor(*game, 43, Poorland), 10000);  // 12000 x 10 / 12
    game->Player.DangerLevel = 3;
    EXPECT_EQ(StakeFor(*game, 43, Poorland), 12000);  // 13 / 12 of the cash, capped
    // With only 600 cash, the expected stake is the drawn replacement amount between 2000 and
    // 10000, in steps of 2000.
    game->Player.Cash = 600;
    const int32_t small = StakeFor(*game, 43, Poorland);
    EXPECT_TRUE(small >= 2000 && small <= 10000 && small % 2000 == 0) << small;
}

// At 110,000 a day, hour 4 gives code 202 three days (330,000) and hour 5 gives four days
// (440,000). Army code 31 asks nothing of the station.
TEST_F(SetupTest, CountryForcesAskAStationForSomeDaysOfItsProfit) {
    ASSERT_TRUE(CreateStation(*game, Richland, 2, true));  // a building earns 110,000 a day here
    game->Player.Hour = 4;
    EXPECT_EQ(StakeFor(*game, 202, Richland), 330000);
    EXPECT_EQ(StakeFor(*game, 206, Richland), 332800);
    game->Player.Hour = 5;
    EXPECT_EQ(StakeFor(*game, 202, Richland), 440000);
    EXPECT_EQ(StakeFor(*game, 31, Richland), 0);
}

// --- Titles ------------------------------------------------------------------------------------

TEST_F(SetupTest, TitlesNameTheKindOfCombatAndTheAttacker) {
    // Code 44 takes a group index here. Group 1 (kind 31, aggressive) expects an army title with
    // the leader as attacker; group 2 (kind 41, not aggressive) expects an urban title with the
    // leader as defender. These subtitles have no space after the colon. The unknown code 77 gives
    // empty lines.
    struct Case {
        int Code, Second;
        const char* Title;
        std::string Subtitle;
    };
    game->Country(Richland).Opponent = Farland;
    ASSERT_TRUE(CreateStation(*game, Homeland, 1, true));
    MakeGroup(1, 31, Homeland, true, EnemyIdOfKind(55), 1);
    MakeGroup(2, 41, Homeland, false, EnemyIdOfKind(55), 1);
    const Case cases[] = {
        {21, Homeland, "Legal Combat", "Attacker: Lawyers of Homeland"},
        {31, Homeland, "Army Combat", "Attacker: Army of Homeland"},
        {42, Homeland, "Urban Combat", "Defender: " + BankName(*game, Homeland)},
        {43, Homeland, "Urban Combat", "Attacker: Criminals of Homeland"},
        {45, Homeland, "Urban Combat", "Attacker: AntiDrug Team of Homeland"},
        {46, Homeland, "Urban Combat", "Attacker: Police of Homeland"},
        {52, Richland, "Air Combat", "Attacker: Air Force of Farland"},
        {201, Homeland, "Sex Combat", "Attacker: Girls of Homeland"},
        {204, Homeland, "Urban Combat", "Attacker: Police of Homeland"},
        {205, Homeland, "Air Combat", "Attacker: Air Force of Homeland"},
        {44, 1, "Army Combat", "Attacker:Big Boss"},
        {44, 2, "Urban Combat", "Defender:Big Boss"},
        {77, Homeland, "", ""},
    };
    for (const Case& c : cases) {
        GenerateAttack(*game, c.Code, Homeland, c.Second);
        const BattleTitleLines titles = BattleTitles(*game);
        EXPECT_EQ(titles.Title, c.Title) << c.Code;
        EXPECT_EQ(titles.Subtitle, c.Subtitle) << c.Code;
    }
}

// --- After the battle --------------------------------------------------------------------------

TEST_F(SetupTest, AfterTenTurnsTheTargetsKeepTheirStrength) {
    // Each case points at the value that WriteBackTargets must set to the record's final strength
    // of 1: the character's legal or urban strength in slot 0, the plane's air strength, or the
    // station's third current strength for type-3 code 203.
    const int plane = Hire(BigPlaneId, 3);
    ASSERT_TRUE(CreateStation(*game, Richland, 3, true));
    struct Case {
        int Code, Second;
        uint8_t* Kept;
    };
    const Case cases[] = {
        {21, Homeland, &game->CompanyUnits[0].Strength[CombatLegal - 1]},
        {42, Homeland, &game->CompanyUnits[0].Strength[CombatUrban - 1]},
        {54, Richland, &game->CompanyUnits[plane].Strength[CombatAir - 1]},
        {203, Richland, &game->Stations[game->Country(Richland).StationSlot].CurStrength[2]},
    };
    for (const Case& c : cases) {
        // Both countries are the row's second one, so codes 54 and 203 run in Richland.
        GenerateAttack(*game, c.Code, c.Second, c.Second);
        game->Combat.Strength = 1;
        WriteBackTargets(*game);
        EXPECT_EQ(*c.Kept, 1) << c.Code;
    }
    // Police and anti-drug teams leave the character as he was.
    SetCharacterStrength(CombatUrban, 5);
    GenerateAttack(*game, 46, Homeland, Homeland);
    game->Combat.Strength = 1;
    WriteBackTargets(*game);
    EXPECT_EQ(game->CompanyUnits[0].Strength[CombatUrban - 1], 5);
}

// Three units at a two-unit office leave one too many. The secretary listed in JoinedSlots is sold
// first, for 10,000 into the emptied cash, with one message, and the list is cleared afterwards.
TEST_F(SetupTest, AStationSellsWhatItHasNoRoomForStartingWithTheUnitsWonInBattle) {
    ASSERT_TRUE(CreateStation(*game, Farland, 1, true));  // an office keeps two units
    GenerateAttack(*game, 204, Farland, Farland);
    Hire(CommandoId, 5, Farland);
    Hire(CommandoId, 5, Farland);
    const int won = Hire(SecretaryId, 5, Farland);
    battle.JoinedSlots.push_back(won);
    game->Player.Cash = 0;
    PostBattleCapacityCheck(battle);
    EXPECT_EQ(game->CompanyUnits[won].CatalogId, 0);
    EXPECT_EQ(game->Player.Cash, 10000);
    EXPECT_EQ(view.Messages,
              std::vector<std::string>{"No free capacity for:\nJane\nin Farland Office\nUnit "
                                       "sold for " +
                                       FormatMoney(10000)});
    EXPECT_TRUE(battle.JoinedSlots.empty());
    // Without a unit won in battle, the first one kept there goes.
    const int extra = Hire(CommandoId, 5, Farland);
    PostBattleCapacityCheck(battle);
    EXPECT_EQ(game->CompanyUnits[1].CatalogId, 0);
    EXPECT_NE(game->CompanyUnits[extra].CatalogId, 0);
}

// At -150 free cargo, the won secretary and then the commando are sold. Each frees 100, which
// leaves 50, and each sale adds one message. The plane is skipped.
TEST_F(SetupTest, TheConvoySellsRidingUnitsUntilTheCargoFitsButNeverAPlane) {
    GenerateAttack(*game, 46, Homeland, Homeland);
    const int plane = Hire(BigPlaneId, 3);
    const int commando = Hire(CommandoId, 5);
    const int won = Hire(SecretaryId, 5);
    battle.JoinedSlots.push_back(won);
    game->Player.FreeCargo = -150;  // two units of 100 kg too many
    PostBattleCapacityCheck(battle);
    EXPECT_EQ(game->CompanyUnits[won].CatalogId, 0);
    EXPECT_EQ(game->CompanyUnits[commando].CatalogId, 0);
    EXPECT_NE(game->CompanyUnits[plane].CatalogId, 0);
    EXPECT_EQ(game->Player.FreeCargo, 50);
    EXPECT_EQ(view.Messages.size(), 2u);
    // Only planes left: nothing more to sell, however full the cargo.
    game->Player.FreeCargo = -1000;
    PostBattleCapacityCheck(battle);
    EXPECT_NE(game->CompanyUnits[plane].CatalogId, 0);
}

// Result and a spare byte are dirtied first. The byte-wise memcmp against a zeroed record with
// Turn 1 fails if any field, spare bytes included, survives ResetCombatRecord.
TEST_F(SetupTest, TheRecordStartsEveryBattleFromZerosAtTurnOne) {
    game->Combat.Result = 210;
    game->Combat.Spare[5] = 9;
    ResetCombatRecord(*game);
    CombatRecord expected{};
    expected.Turn = 1;
    EXPECT_EQ(std::memcmp(&game->Combat, &expected, sizeof expected), 0);
}

}  // namespace
}  // namespace marrowby::testing
