// Whole battles played to their end on a fixed clock, with a view that records what they showed.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/rules/CombatWorld.h"
#include "game/combat/rules/BattleEnd.h"
#include "game/state/Calendar.h"
#include "game/state/Format.h"
#include "game/state/Stations.h"

namespace marrowby::testing {
namespace {

// Linear search for an exact match of the whole string, so a message that only contains the text
// as part of it does not count.
bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// EventLog[0].Value holds the number of entries, which are stored from index 1 up to that count.
// The function returns true at the first entry whose kind and value both match, and false when the
// count is 0.
bool Logged(const GameState& game, int kind, int value) {
    for (int entry = 1; entry <= game.EventLog[0].Value; ++entry)
        if (game.EventLog[entry].Kind == kind && game.EventLog[entry].Value == value) return true;
    return false;
}

int ComputerUnitsOnBoard(const Battle& battle) {
    return battle.Board.CountUnits(SideComputer);
}

using BattleTest = CombatWorld;

// Enemies of strength 1 against three commandos of strength 40 make the computer's target fall.
// The test then checks that the win pays out the stake and that the country's status goes from 20
// to -50.
TEST_F(BattleTest, ABankRobberyWonPaysTheStakeAndTurnsTheCountryAgainstTheCompany) {
    SetEnemyStrength(1);
    game->Player.Cash = 1000;
    game->Country(Homeland).CompanyStatus = 20;
    // The call returns the code it was given. ComputerAttacks being 0 means the computer side only
    // defends in this battle.
    ASSERT_EQ(GenerateAttack(*game, 42, Homeland, Homeland), 42);
    ASSERT_EQ(game->Combat.ComputerAttacks, 0);
    PlaceComputerUnits(battle);
    ASSERT_GT(ComputerUnitsOnBoard(battle), 0);
    // Puts a commando in every lane of the player's column 0, so no lane is left open to the
    // defenders.
    for (int lane = 1; lane <= 3; ++lane)
        ASSERT_TRUE(PlacePlayerUnit(battle, Hire(CommandoId, 40), {SidePlayer, 0, lane}));
    // The stake is read before the battle because the cash is checked afterwards as the starting
    // 1000 plus this amount.
    const int32_t stake = game->Combat.Stake;
    ASSERT_GT(stake, 0);

    RunBattle();

    EXPECT_EQ(game->Combat.Result, ResultComputerTargetLost);
    EXPECT_EQ(game->Player.Cash, 1000 + stake);
    EXPECT_EQ(game->Country(Homeland).CompanyStatus, -50);
    EXPECT_EQ(game->Player.CombatExitCode, 101);
    EXPECT_TRUE(Logged(*game, EventBankRobbed, Homeland));
    EXPECT_TRUE(Contains(view.Messages, "You`ve robbed the bank for " + FormatMoney(stake)));
    // The running rob-bank mission from SetUp targets Farland, so robbing Homeland leaves it
    // undecided.
    EXPECT_EQ(game->Player.MissionResult, 0);
}

// The mission type is already MissionRobBank from SetUp, so pointing its target at Homeland lets
// this win decide it. No computer units are placed, so the single commando meets nobody.
TEST_F(BattleTest, RobbingTheBankOfARobbingTargetWinsARobBankMission) {
    game->Player.MissionTarget = Homeland;
    game->Country(Homeland).CompanyStatus = -40;  // already an enemy: falls to the bottom
    ASSERT_EQ(GenerateAttack(*game, 42, Homeland, Homeland), 42);
    ASSERT_TRUE(PlacePlayerUnit(battle, Hire(CommandoId, 40), {SidePlayer, 0, 2}));
    RunBattle();
    EXPECT_EQ(game->Combat.Result, ResultComputerTargetLost);
    EXPECT_EQ(game->Country(Homeland).CompanyStatus, -100);
    EXPECT_EQ(game->Player.MissionResult, 1);
}

// The bool parameter becomes the battle's tutorial flag.
class TargetLostTest : public CombatWorld, public ::testing::WithParamInterface<bool> {};

// With no player units on the board, the computer's strength-30 units march on a target whose army
// strength is only 1.
TEST_P(TargetLostTest, ThePlayerDiesWhenTheArmyReachesHimExceptInTheTutorial) {
    battle.Tutorial = GetParam();
    SetEnemyStrength(30);
    SetCharacterStrength(CombatArmy, 1);
    ASSERT_EQ(GenerateAttack(*game, 31, Homeland, Homeland), 31);
    ASSERT_EQ(game->Combat.ComputerAttacks, 1);
    PlaceComputerUnits(battle);

    RunBattle();

    EXPECT_EQ(game->Combat.Result, ResultPlayerTargetLost);
    // The target's strength is expected to have run down to 0.
    EXPECT_EQ(game->Combat.Strength, 0);
    EXPECT_TRUE(Contains(view.Messages, "You are dead."));
    // The outcome is the same in both runs; only outside the tutorial does it fail the mission
    // (-1).
    EXPECT_EQ(game->Player.MissionResult, GetParam() ? 0 : -1);
    EXPECT_GT(view.Strikes, 0);
}

INSTANTIATE_TEST_SUITE_P(TutorialOrNot, TargetLostTest, ::testing::Bool());

// The character holds with army strength 50 and the computer attacks with a single strength-1
// unit. The commando in lane 1 has a free path to the computer's side.
TEST_F(BattleTest, ADefenderReachingTheAttackersTargetMakesTheEnemyRetreat) {
    SetCharacterStrength(CombatArmy, 50);
    ASSERT_EQ(GenerateAttack(*game, 31, Homeland, Homeland), 31);
    // One soldier far back in lane 3 marches on; the player's commando takes lane 1 unopposed.
    PutComputerUnit(2, 3, EnemyIdOfKind(55), 1);
    ASSERT_TRUE(PlacePlayerUnit(battle, Hire(CommandoId, 5), {SidePlayer, 0, 1}));

    const int turns = RunBattle();

    EXPECT_EQ(turns, 4);  // three moves to the computer's outer column, then the strike
    EXPECT_EQ(game->Combat.Result, ResultBrokeThrough);
    // Exactly one dialog is expected, carrying code 105.
    EXPECT_EQ(view.Dialogs, std::vector<int>{105});
    // RecordingView counts a slide as off screen when its x is 800; this battle must produce
    // exactly one.
    EXPECT_EQ(view.SlidesOffScreen, 1);
    EXPECT_EQ(ComputerUnitsOnBoard(battle), 0);
    EXPECT_FALSE(Contains(view.Messages, "You are dead."));
}

// The group's leader is LeaderId (set by MakeGroup), which is also the find-and-destroy target.
// Breaking through should therefore deactivate group 3 and mark the mission as won.
TEST_F(BattleTest, BreakingThroughAnAggressiveGroupEliminatesItAndWinsTheHunt) {
    MakeGroup(3, 31, Homeland, true, EnemyIdOfKind(55), 1);
    game->Player.MissionType = MissionFindAndDestroy;
    game->Player.MissionTarget = LeaderId;
    // For code 44 the last argument is the index of the enemy group being met (3 here), not a
    // country.
    ASSERT_EQ(GenerateAttack(*game, 44, Homeland, 3), 44);
    ASSERT_EQ(game->Combat.EncounterCode, 303);
    // The group was made aggressive, and this goes with the computer attacking.
    ASSERT_EQ(game->Combat.ComputerAttacks, 1);
    ASSERT_TRUE(PlacePlayerUnit(battle, Hire(CommandoId, 5), {SidePlayer, 0, 2}));

    RunBattle();

    EXPECT_EQ(game->Combat.Result, ResultBrokeThrough);
    EXPECT_EQ(game->EnemyGroups[3].Active, 0);
    EXPECT_EQ(game->Player.MissionResult, 1);
}

// The int parameter is the character's army strength; the runs use 5 and 0.
class TenTurnsTest : public CombatWorld, public ::testing::WithParamInterface<int> {};

TEST_P(TenTurnsTest, AfterTenTurnsTheBattleEndsAndADefensiveGroupLeaves) {
    const int characterStrength = GetParam();
    SetCharacterStrength(CombatArmy, characterStrength);
    MakeGroup(2, 31, Homeland, false, EnemyIdOfKind(55), 1);
    ASSERT_EQ(GenerateAttack(*game, 44, Homeland, 2), 44);
    // Nobody on the board: nothing happens but the clock.

    const int turns = RunBattle();

    // Ten turns is below RunBattle's cap of 20, so the battle ended by itself.
    EXPECT_EQ(turns, 10);
    // The turn counter starts at 1 and reaches 11; each new turn was shown, from "Turn 2" to "Turn
    // 11".
    EXPECT_EQ(game->Combat.Turn, 11);
    EXPECT_EQ(view.Turns.front(), "Turn 2");
    EXPECT_EQ(view.Turns.back(), "Turn 11");
    EXPECT_EQ(FormatClock(*game), "01:40");  // 20 half-turns of 5 minutes
    ASSERT_GE(view.Dialogs.size(), 2u);
    EXPECT_EQ(view.Dialogs[0], 115);
    EXPECT_EQ(view.Dialogs[1], 110);
    // The defensive group leaves: it is still active but no longer in Homeland.
    EXPECT_NE(game->EnemyGroups[2].Country, Homeland);
    EXPECT_EQ(game->EnemyGroups[2].Active, 1);
    // The character keeps the strength the target ended with.
    EXPECT_EQ(game->CompanyUnits[PlayerCharacterSlot].Strength[CombatArmy - 1], characterStrength);
    // With strength 5 the clock only ends the battle. With strength 0 the same ending counts as
    // the target lost and the player's death.
    if (characterStrength > 0) {
        EXPECT_EQ(game->Combat.Result, ResultRunning);
        EXPECT_TRUE(view.Messages.empty());
        EXPECT_EQ(game->Player.MissionResult, 0);
    } else {
        EXPECT_EQ(game->Combat.Result, ResultPlayerTargetLost);
        EXPECT_TRUE(Contains(view.Messages, "You are dead."));
        EXPECT_EQ(game->Player.MissionResult, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(CharacterStrength, TenTurnsTest, ::testing::Values(5, 0));

TEST_F(BattleTest, AnArmyThatReachesAStationDestroysItWithTheUnitsItKept) {
    // Creates a station of type 3 in Homeland; the call must report success.
    ASSERT_TRUE(CreateStation(*game, Homeland, 3, true));
    const int station = game->Country(Homeland).StationSlot;
    const int kept = Hire(CommandoId, 5, Homeland);  // kept at the station, left undeployed
    const int escort = Hire(CommandoId, 5, 0);  // travelling with the player: not in this fight
    SetEnemyStrength(30);
    // 203 fits in one byte, so 203 & 0xFF is 203 and the attack code comes back unchanged.
    ASSERT_EQ(GenerateAttack(*game, 203, Homeland, Homeland), 203 & 0xFF);
    EXPECT_EQ(game->Combat.StationBattle, 1);
    EXPECT_EQ(game->Combat.StationIndex, station);
    // Only the unit kept at Homeland counts as eligible. The escort at location 0 is not counted.
    EXPECT_EQ(int(game->Combat.EligibleCount), 1);
    EXPECT_EQ(game->Combat.Name, "Depot");
    EXPECT_EQ(game->Combat.Strength, 4);  // a depot's army defence
    PlaceComputerUnits(battle);

    RunBattle();

    EXPECT_EQ(game->Combat.Result, ResultPlayerTargetLost);
    EXPECT_TRUE(Contains(view.Messages, "Your Homeland Depot\n is destroyed"));
    // A destroyed station is cleared from both the country (slot 0) and the station table (type
    // 0).
    EXPECT_EQ(game->Country(Homeland).StationSlot, 0);
    EXPECT_EQ(game->Stations[station].Type, 0);
    EXPECT_EQ(game->CompanyUnits[kept].CatalogId, 0)
        << "a unit kept by a destroyed station is lost";
    EXPECT_EQ(game->CompanyUnits[escort].CatalogId, CommandoId);
    EXPECT_FALSE(Contains(view.Messages, "You are dead."));
    EXPECT_EQ(game->Player.MissionResult, 0);
}

// The bodyguard gets strength 5 and experience 30, which gives rank 30 / 20 = 1.
TEST_F(BattleTest, ASecretaryWinsAnEnemyOverWhoStaysInTheCompany) {
    ASSERT_EQ(GenerateAttack(*game, 42, Poorland, Poorland), 42);
    const int bodyguard = EnemyIdOfKind(51);
    PutComputerUnit(0, 1, bodyguard, 5, 30);
    const int secretary = Hire(SecretaryId, 20);
    ASSERT_TRUE(PlacePlayerUnit(battle, secretary, {SidePlayer, 0, 1}));
    EXPECT_EQ(battle.Board.At(SidePlayer, 0, 1).Strength, 20);  // she fights as a woman

    // A moment of the clock at which her charm works at the first try.
    const BoardField& her = battle.Board.At(SidePlayer, 0, 1);
    const BoardField& him = battle.Board.At(SideComputer, 0, 1);
    bool found = false;
    // Tries clock ticks 0 to 999 and stops at the first one where the charm succeeds. Clock.Tick
    // is left at that value for the turn played next.
    for (uint32_t tick = 0; tick < 1000 && !found; ++tick) {
        game.Clock.Tick = tick;
        found = ConversionSucceeds(battle, her, him);
    }
    ASSERT_TRUE(found);

    // A conversion does not end the battle.
    ASSERT_EQ(PlayTurn(battle), TurnEnd::NextTurn);
    const BoardField& converted = battle.Board.At(SideComputer, 0, 1);
    EXPECT_EQ(view.Conversions, 1);
    // The converted unit stays in the computer's field but is now owned by the player and framed
    // blue.
    EXPECT_EQ(converted.UnitId, bodyguard);
    EXPECT_EQ(converted.Owner, SidePlayer);
    EXPECT_EQ(converted.Colour, ColourBlue);
    // The field's Slot points to the new company unit. That unit keeps the bodyguard's experience
    // and its urban strength.
    const int slot = converted.Slot;
    ASSERT_GE(slot, 1);
    EXPECT_EQ(game->CompanyUnits[slot].CatalogId, bodyguard);
    EXPECT_EQ(game->CompanyUnits[slot].Experience, 30);
    EXPECT_EQ(game->CompanyUnits[slot].Strength[CombatUrban - 1], 5);

    RunBattle();

    EXPECT_EQ(game->Combat.Result, ResultComputerTargetLost);
    EXPECT_EQ(game->CompanyUnits[slot].CatalogId, bodyguard);
    // After the win the converted unit is kept by the company at location 0, and the battle's list
    // of joined slots is emptied.
    EXPECT_EQ(game->CompanyUnits[slot].Location, 0);
    EXPECT_TRUE(battle.JoinedSlots.empty());
}

// The bool parameter says whether a second computer unit stands in column 1 behind the front one.
class KnockBackTest : public CombatWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(KnockBackTest, ABeatenFrontUnitFallsBackOrIsDestroyedWhenNothingIsBehindIt) {
    const bool blocked = GetParam();
    ASSERT_EQ(GenerateAttack(*game, 42, Homeland, Homeland), 42);
    const int front = EnemyIdOfKind(53);
    const int behind = EnemyIdOfKind(54);
    PutComputerUnit(0, 1, front, 1);
    if (blocked) PutComputerUnit(1, 1, behind, 1);
    ASSERT_TRUE(PlacePlayerUnit(battle, Hire(CommandoId, 40), {SidePlayer, 0, 1}));

    // Plays only the player's half of one turn, so the computer never gets to act before the
    // checks.
    HalfTurn(battle, SidePlayer);

    const BoardField& entered = battle.Board.At(SideComputer, 0, 1);
    const BoardField& back = battle.Board.At(SideComputer, 1, 1);
    // The commando has moved into the beaten unit's field, which turns blue. The field it left is
    // empty and keeps its blue frame.
    EXPECT_EQ(entered.UnitId, CommandoId);
    EXPECT_EQ(entered.Colour, ColourBlue);
    EXPECT_TRUE(battle.Board.At(SidePlayer, 0, 1).Empty());
    EXPECT_EQ(battle.Board.At(SidePlayer, 0, 1).Colour, ColourBlue);
    // Blocked: the front unit is destroyed and logged, and the unit behind stays where it was.
    // Free: the front unit falls back into column 1 and no destruction is logged.
    EXPECT_EQ(back.UnitId, blocked ? behind : front);
    EXPECT_EQ(back.Strength, 1);
    EXPECT_EQ(Logged(*game, EventUnitDestroyed, front), blocked);

    RunBattle();
    EXPECT_EQ(game->Combat.Result, ResultComputerTargetLost);
}

INSTANTIATE_TEST_SUITE_P(FieldBehind, KnockBackTest, ::testing::Bool());

}  // namespace
}  // namespace marrowby::testing
