// The encounter dialog's rules: what each encounter says, what it offers, and what declining
// costs, once.
#include "game/map/rules/EncounterDialog.h"

#include <gtest/gtest.h>

#include "combat/rules/CombatWorld.h"
#include "game/state/Format.h"
#include "game/state/GameCodes.h"
#include "game/state/Stations.h"

namespace marrowby::testing {
namespace {

// Each test builds an encounter with GenerateAttack, then either reads the question the dialog
// asks or settles a decline with SettleDecline, which writes its outcome into the game and into
// the shared state.
class EncounterDialogTest : public CombatWorld {
  protected:
    // Sets up the encounter and declines it once.
    void Decline(int code, int first, int second) {
        GenerateAttack(*game, code, first, second);
        // None of the expected exit codes (0, 100, 101, 200) is 77, so a case that left the code
        // untouched fails instead of passing by chance.
        game->Player.CombatExitCode = 77;  // anything the dialog must overwrite
        SettleDecline(*game, state);
    }
    // Lives across calls to SettleDecline; the tax test relies on this to settle only once, and
    // the other tests reset it with `state = {}` before a new encounter.
    EncounterDialogState state;
};

// The exit code sorts the declines: 0 keeps the company where it is, 101 makes it leave the
// country, 100 turns the flight back or lets a group pass, and 200 is a station that will not
// fight. Every case also records the combat as avoided.
TEST_F(EncounterDialogTest, DecliningSetsTheExitCodeEachCaseCalls) {
    // The station cases 201, 202, 206 and 101 need a station in Richland.
    ASSERT_TRUE(CreateStation(*game, Richland, 1, true));
    game->Country(Richland).Opponent = Poorland;
    struct Case {
        int Code, First, Second;
        bool AggressiveGroup;
        int Exit;
        const char* Why;
    };
    const Case cases[] = {
        {21, Homeland, Homeland, false, 0, "the tax is paid and the company stays"},
        {43, Homeland, Homeland, false, 0, "the criminals are paid"},
        {42, Homeland, Homeland, false, 0, "a robbery called off costs nothing"},
        {31, Homeland, Homeland, false, 101, "running from the army means leaving"},
        {45, Homeland, Homeland, false, 101, "WMD found: leave the country"},
        {46, Homeland, Homeland, false, 101, "running from the police means leaving"},
        {52, Homeland, Richland, false, 100, "the flight turns back from a sanctions zone"},
        {53, Homeland, Richland, false, 100, "and from a war zone"},
        {54, Homeland, Richland, false, 100, "and from an air force"},
        {201, Richland, Richland, false, 200, "a station that will not fight"},
        {202, Richland, Richland, false, 0, "a station that pays"},
        {206, Richland, Richland, false, 0, "a station that pays the criminals"},
        {44, Homeland, 1, true, 101, "running from an aggressive group means leaving"},
        {44, Homeland, 1, false, 0, "a defensive group let go: the company stays"},
        {101, Richland, 1, false, 100, "a station lets a defensive group pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // The group is rebuilt on each pass so that the case's aggressive flag takes effect. Code
        // 101 is a station meeting a group, so that group sits in Richland and every other group
        // sits in Homeland.
        MakeGroup(1, 21, c.Code == 101 ? Richland : Homeland, c.AggressiveGroup, EnemyIdOfKind(43),
                  1);
        // Clears what the previous case's decline left in the state.
        state = {};
        Decline(c.Code, c.First, c.Second);
        EXPECT_EQ(int(game->Player.CombatExitCode), c.Exit);
        EXPECT_EQ(int(game->Combat.Result), int(ResultAvoided));
    }
}

TEST_F(EncounterDialogTest, TheTaxIsPaidOnceHoweverOftenTheDialogSettles) {
    game->Player.Cash = 100000;
    GenerateAttack(*game, Encounter::Customs, Homeland, Homeland);
    // The stake is read before settling so the cash can be checked against exactly one tax. With a
    // stake of 5000, two settles must leave 95000, not 90000.
    const int32_t tax = game->Combat.Stake;
    ASSERT_GT(tax, 0);
    SettleDecline(*game, state);
    SettleDecline(*game, state);
    EXPECT_EQ(game->Player.Cash, 100000 - tax);
    EXPECT_EQ(DeclinedLines(*game)[0], "Tax is paid");
    EXPECT_EQ(DeclinedLines(*game)[1], "Enemy retreated");
}

TEST_F(EncounterDialogTest, PayingMoreThanTheCashLeavesItNegative) {
    game->Player.Cash = 0;
    game->Player.Day = 4;  // nothing to tax: 500$ a day, raised to the smallest stake
    GenerateAttack(*game, Encounter::Customs, Homeland, Homeland);
    SettleDecline(*game, state);
    // With no cash, the balance becomes minus the whole stake; the payment is not capped at what
    // the company holds.
    EXPECT_EQ(game->Player.Cash, -game->Combat.Stake);
    EXPECT_LT(game->Player.Cash, 0);
}

TEST_F(EncounterDialogTest, ADefensiveGroupLetGoLeavesAndAnAggressiveOneMakesTheCompanyLeave) {
    MakeGroup(1, 31, Homeland, false, EnemyIdOfKind(55), 1);
    GenerateAttack(*game, Encounter::GroupInCountry, Homeland, 1);
    // The decline caption follows the group's stance: "Let them go" for a defensive group,
    // "Runaway" for an aggressive one.
    EXPECT_EQ(EncounterQuestionFor(*game).DeclineCaption, "Let them go");
    SettleDecline(*game, state);
    EXPECT_TRUE(state.GroupLeaves);
    EXPECT_EQ(DeclinedLines(*game)[0], "Group has left the country.");

    // Without this reset, the true GroupLeaves left by the defensive decline would make the
    // aggressive check below fail.
    state = {};
    MakeGroup(1, 31, Homeland, true, EnemyIdOfKind(55), 1);
    GenerateAttack(*game, Encounter::GroupInCountry, Homeland, 1);
    EXPECT_EQ(EncounterQuestionFor(*game).DeclineCaption, "Runaway");
    SettleDecline(*game, state);
    EXPECT_FALSE(state.GroupLeaves);
    EXPECT_EQ(DeclinedLines(*game)[0], "You must immediately leave the country.");
}

TEST_F(EncounterDialogTest, EachCaseStatesItselfUnderTheTitles) {
    game->Player.Cash = 100000;
    game->Country(Richland).Opponent = Poorland;
    // A standing of -50 is expected to read "State Enemy" and Richland's 10 to read "Neutral", as
    // the status lines below show.
    game->Country(Homeland).CompanyStatus = -50;
    game->Country(Richland).CompanyStatus = 10;

    GenerateAttack(*game, Encounter::Army, Homeland, Homeland);
    EncounterQuestion army = EncounterQuestionFor(*game);
    EXPECT_EQ(army.Lines[0], "Army Combat");
    EXPECT_EQ(army.Lines[1], "Homeland wants to arrest you.");
    EXPECT_EQ(army.Lines[2], "(Company status in Homeland : State Enemy)");
    EXPECT_EQ(army.Lines[3], "Do you insist to enter this country?");
    // An army encounter is yellow, while the air force one below is not.
    EXPECT_TRUE(army.Yellow);
    EXPECT_EQ(army.FightCaption, "YES");
    EXPECT_EQ(army.DeclineCaption, "Runaway");

    GenerateAttack(*game, Encounter::AirForce, Homeland, Richland);
    EncounterQuestion air = EncounterQuestionFor(*game);
    EXPECT_EQ(air.Lines[1], "At this moment, you are not welcome in Richland");
    EXPECT_EQ(air.Lines[2], "(Company status in Richland : Neutral)");
    EXPECT_FALSE(air.Yellow);

    // Sanctions name who imposes them (the destination's opponent) and the destination.
    GenerateAttack(*game, Encounter::Sanctions, Homeland, Richland);
    EncounterQuestion sanctions = EncounterQuestionFor(*game);
    EXPECT_EQ(sanctions.Lines[0], "Richland is under sanctions");
    EXPECT_EQ(sanctions.Lines[1], "performed by Poorland");

    GenerateAttack(*game, Encounter::Customs, Homeland, Homeland);
    EncounterQuestion customs = EncounterQuestionFor(*game);
    EXPECT_EQ(customs.Lines[2],
              "You must pay customs tax: " + FormatMoney(game->Combat.Stake) + " in cash.");
    EXPECT_EQ(customs.DeclineCaption, "Pay Tax");
    // FightChosenLines gives the text shown once the player chooses to fight, here the defence of
    // 10 turns against customs.
    EXPECT_EQ(FightChosenLines(*game)[1], "You must defend  for 10 turns");
    EXPECT_EQ(FightChosenLines(*game)[3], "(Click to continue)");

    GenerateAttack(*game, Encounter::BankRobbery, Homeland, Homeland);
    EncounterQuestion bank = EncounterQuestionFor(*game);
    EXPECT_EQ(bank.Lines[1], "Are you ready to rob");
    EXPECT_EQ(bank.Lines[3], "(Government of Homeland won`t forget this action!)");
    EXPECT_EQ(FightChosenLines(*game)[1], "You have 10 turns for attack");
}

TEST_F(EncounterDialogTest, StationsHearOfGroupsAndAttacksWithOnlyOkWhenTheyMustFight) {
    ASSERT_TRUE(CreateStation(*game, Richland, 4, true));
    MakeGroup(1, 31, Richland, true, EnemyIdOfKind(55), 1);
    GenerateAttack(*game, Encounter::GroupMeetsStation, Richland, 1);
    EncounterQuestion aggressive = EncounterQuestionFor(*game);
    // When a station must defend itself, the question offers only OK, with no fight-or-decline
    // choice.
    EXPECT_TRUE(aggressive.OkOnly());
    EXPECT_TRUE(aggressive.Yellow);  // an army group
    EXPECT_EQ(aggressive.Lines[0], "Company Complex Richland informs:");
    EXPECT_EQ(aggressive.Lines[1], "Enemy group has arrived in Richland");
    EXPECT_EQ(aggressive.Lines[3], "You must defend your Complex");

    GenerateAttack(*game, Encounter::StationArmy, Richland, Richland);
    EncounterQuestion army = EncounterQuestionFor(*game);
    EXPECT_TRUE(army.OkOnly());
    EXPECT_EQ(army.Lines[2], "Army of Richland want to ");
    EXPECT_EQ(army.Lines[3], "destroy your Company Complex in Richland.");
    EXPECT_EQ(FightChosenLines(*game)[1], "You must defend station for 10 tyrns");
    // The question for having no units must name the threatened complex and its country.
    EXPECT_NE(NoUnitsQuestion(*game).find("Company Complex in Richland"), std::string::npos);
}

TEST_F(EncounterDialogTest, LongLinesAreCutAndBackgroundsFollowTheCombatType) {
    // The long name forces the lines that mention Homeland past the limit, so every line must come
    // back cut to EncounterLineLength.
    game->Country(Homeland).Name = "A Country With A Very Long Name Indeed";
    game->Country(Richland).Opponent = Homeland;
    GenerateAttack(*game, Encounter::WarZone, Homeland, Richland);
    for (const std::string& line : EncounterQuestionFor(*game).Lines)
        EXPECT_LE(line.size(), EncounterLineLength);
    // A war zone met in flight is shown over the sky picture.
    EXPECT_EQ(EncounterBackground(*game), "\\SLI\\SCR\\POR\\porSKY.JPG");
    struct Case {
        int Code;
        const char* Background;
    };
    // Ground encounters use city or land pictures in the same folder: customs and police share
    // porCITY, while robbery and criminals share porCITY2.
    for (const Case& c : {Case{21, "porCITY"}, Case{31, "porLAND"}, Case{42, "porCITY2"},
                          Case{43, "porCITY2"}, Case{46, "porCITY"}}) {
        GenerateAttack(*game, c.Code, Homeland, Homeland);
        EXPECT_EQ(EncounterBackground(*game),
                  std::string("\\SLI\\SCR\\POR\\") + c.Background + ".JPG")
            << c.Code;
    }
}

}  // namespace
}  // namespace marrowby::testing
