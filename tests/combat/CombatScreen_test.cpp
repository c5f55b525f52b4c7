// The combat screen as a player uses it: dragging units from the strip onto the board, the four
// refusals of a wrong drop, rotating units between blue fields, scrolling the strip, and an
// encounter the player declines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "game/combat/U80_combat.h"
#include "game/combat/rules/Battle.h"
#include "game/combat/rules/BattleSetup.h"
#include "game/missions/rules/MissionSetup.h"
#include "game/shell/TheGame.h"
#include "game/shell/U82_porRaz.h"
#include "game/state/CompanyUnits.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "platform/HeadlessApp.h"
#include "shell/ScreenTestSupport.h"
#include "state/TestServices.h"

namespace marrowby::testing {
namespace {

// Screen points: the strip's places and the centres of some fields.
constexpr Point StripPlace[] = {{69, 515}, {173, 515}, {277, 515}, {381, 515}};
constexpr Point PlayerFront1{315, 68};  // the player's column 0, lane 1
constexpr Point PlayerFront2{341, 193};
constexpr Point PlayerRear1{93, 68};  // the player's column 2, lane 1
constexpr Point ComputerFront1{483, 68};
// Pressing every field of the computer's front column: its first units stand there.
constexpr const char* PressComputerFront = "click 483 68\nclick 457 193\nclick 483 318\n";

std::string Drag(Point from, Point to) {
    return "drag " + std::to_string(from.X) + " " + std::to_string(from.Y) + " " +
           std::to_string(to.X) + " " + std::to_string(to.Y) + "\n";
}

class CombatScreenTest : public HeadlessTest {
  protected:
    void SetUp() override {
        PrepareGame(clock, ui);
        ASSERT_TRUE(SetUpMission(Game(), 2));
        MakeScreen(combat, F_COMBAT);
        MakeScreen(dialog, F_PORraz);
    }

    void TearDown() override {
        HideShownForms(app);
        F_COMBAT = nullptr;
        F_PORraz = nullptr;
    }

    // A bank robbery in the company's country, fought by the escort as it is.
    void PrepareRobbery() {
        const int here = Game().Player.CurrentCountry;
        ASSERT_NE(GenerateAttack(Game(), Encounter::BankRobbery, here, here), 0);
        ASSERT_GE(EligibleUnits(Game()).size(), 3u) << "the starting escort can rob a bank";
    }

    // Opens the screen, lets the encounter dialog pass, then runs the script.
    void Run(const std::string& script) { RunScript(*combat, "wait 200\n" + script); }

    const BoardField& FieldAt(int side, int column, int lane) {
        return combat->CurrentBattle()->Board.At(side, column, lane);
    }

    ManualClock clock;
    RecordingUi ui;
    std::unique_ptr<TF_COMBAT> combat;
    std::unique_ptr<TF_PORraz> dialog;
};

TEST_F(CombatScreenTest, ADropPlacesTheUnitWithItsStrengthForTheBattle) {
    PrepareRobbery();
    const int slot = EligibleUnits(Game())[0];
    Run(Drag(StripPlace[0], PlayerFront1) + "expect-form TF_COMBAT\n");
    const BoardField& field = FieldAt(SidePlayer, 0, 1);
    const CompanyUnitRec& unit = Game().CompanyUnits[slot];
    EXPECT_EQ(field.UnitId, unit.CatalogId);
    EXPECT_EQ(field.Slot, slot);
    EXPECT_EQ(field.Owner, SidePlayer);
    EXPECT_EQ(field.Strength, unit.Strength[CombatUrban - 1]) << "a bank robbery is urban";
    EXPECT_EQ(field.Experience, 0);
    EXPECT_EQ(combat->Strip().Entries()[0].Slot, 0) << "the strip's place is empty now";
    EXPECT_TRUE(ui.Messages.empty());
}

TEST_F(CombatScreenTest, ASecretaryFightsWithHerWomenStrength) {
    PrepareRobbery();
    const auto units = EligibleUnits(Game());
    const auto secretary = std::find_if(units.begin(), units.end(), [](int slot) {
        return FightsAsWoman(Game(), Game().CompanyUnits[slot].CatalogId);
    });
    ASSERT_NE(secretary, units.end()) << "the starting escort has a secretary";
    const int place = int(secretary - units.begin());
    ASSERT_LT(place, 4);
    CompanyUnitRec& unit = Game().CompanyUnits[*secretary];
    unit.Strength[CombatWomen - 1] = 9;
    unit.Strength[CombatUrban - 1] = 2;
    Run(Drag(StripPlace[place], PlayerFront2));
    EXPECT_EQ(FieldAt(SidePlayer, 0, 2).Strength, 9);
}

// Each wrong drop is answered with its message and changes nothing: the units stay where they
// were, on the board and in the strip.
struct RefusalCase {
    const char* What;
    std::string Script;
    const char* Message;
    int PlayerUnits;  // on the board afterwards: the strip's first unit, on the front of lane 1
};

class RefusalTest : public CombatScreenTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, AWrongDropIsRefusedWithItsMessage) {
    PrepareRobbery();
    const int firstSlot = EligibleUnits(Game())[0];
    Run(GetParam().Script);
    EXPECT_EQ(ui.Messages, std::vector<std::string>{GetParam().Message});
    const CombatBoard& board = combat->CurrentBattle()->Board;
    EXPECT_EQ(board.CountUnits(SidePlayer), GetParam().PlayerUnits);
    if (GetParam().PlayerUnits == 1) {
        EXPECT_EQ(FieldAt(SidePlayer, 0, 1).Slot, firstSlot);
    }
    const auto& entries = combat->Strip().Entries();
    const auto waiting = std::count_if(entries.begin(), entries.end(),
                                       [](const StripEntry& e) { return e.Slot != 0; });
    EXPECT_EQ(int(waiting), int(entries.size()) - GetParam().PlayerUnits);
}

INSTANTIATE_TEST_SUITE_P(
    CombatScreen, RefusalTest,
    ::testing::Values(
        RefusalCase{"DeployOnRed", Drag(StripPlace[0], ComputerFront1),
                    DropRefusals::OnlyBlueOnLeft, 0},
        RefusalCase{"DeployOnOccupied",
                    Drag(StripPlace[0], PlayerFront1) + Drag(StripPlace[1], PlayerFront1),
                    DropRefusals::AlreadyDeployed, 1},
        // The computer always stands units in its front column; empty red fields say nothing.
        RefusalCase{"PickUpEnemy", std::string("click Finish Deploy\n") + PressComputerFront,
                    DropRefusals::EnemyUnit, 0},
        RefusalCase{"MoveOntoRed",
                    Drag(StripPlace[0], PlayerFront1) + "click Finish Deploy\n" +
                        Drag(PlayerFront1, ComputerFront1),
                    DropRefusals::OnlyBlueFields, 1}),
    [](const auto& info) { return std::string(info.param.What); });

TEST_F(CombatScreenTest, BeforeATurnTwoBlueUnitsSwapAndAUnitMovesToAnyEmptyBlueField) {
    PrepareRobbery();
    const auto units = EligibleUnits(Game());
    Run(Drag(StripPlace[0], PlayerFront1) + Drag(StripPlace[1], PlayerFront2) +
        "click Finish Deploy\n" + Drag(PlayerFront1, PlayerFront2) +
        Drag(PlayerFront2, PlayerRear1));
    EXPECT_EQ(FieldAt(SidePlayer, 0, 1).Slot, units[1]) << "swapped";
    EXPECT_EQ(FieldAt(SidePlayer, 0, 2).UnitId, 0) << "moved away to the rear";
    EXPECT_EQ(FieldAt(SidePlayer, 2, 1).Slot, units[0]);
    EXPECT_EQ(FieldAt(SidePlayer, 2, 1).Colour, ColourBlue);
    EXPECT_TRUE(ui.Messages.empty());
}

// Six units: four places show at a time, so ">>" moves twice and "<<" back to the first.
TEST_F(CombatScreenTest, TheStripScrollsOnePlaceAtATimeWithinItsEnds) {
    PrepareRobbery();
    while (EligibleUnits(Game()).size() < 6) {
        const int copy = EligibleUnits(Game())[0];
        ASSERT_GT(AddCompanyUnit(Game(), Game().CompanyUnits[copy].CatalogId, 0, 0), 0);
    }
    Game().Combat.EligibleCount = uint16_t(EligibleUnits(Game()).size());
    const uint64_t before = app.GetClock().TickCount();
    // 0, stays 0, 1, 2, stays 2, back to 1.
    Run("click <<\nclick >>\nclick >>\nclick >>\nclick <<\n");
    EXPECT_EQ(combat->Strip().Offset(), 1);
    // Three slides each pausing half-way; presses at an end do not move.
    EXPECT_EQ(app.GetClock().TickCount() - before, 200u + 3u * StripSlideDelayMs);
}

TEST_F(CombatScreenTest, AllUnitsVisibleMeansNoScrolling) {
    PrepareRobbery();
    ASSERT_LE(EligibleUnits(Game()).size(), 4u);
    Run("click >>\n");
    EXPECT_EQ(combat->Strip().Offset(), 0);
}

TEST_F(CombatScreenTest, ADeclinedEncounterClosesTheScreenWithoutABattle) {
    PrepareRobbery();
    const int32_t cash = Game().Player.Cash;
    combat->AskEncounter = [] { return EncounterAnswer{true, false}; };
    Run("wait 100\n");
    EXPECT_FALSE(combat->Visible());
    EXPECT_EQ(combat->CurrentBattle(), nullptr);
    EXPECT_EQ(Game().Combat.EncounterCode, 0) << "the combat record is clear";
    EXPECT_EQ(Game().Player.CombatPhase, 0);
    EXPECT_EQ(Game().Player.Cash, cash);
}

TEST_F(CombatScreenTest, WithoutUnitsTheBattleCanBeFoughtAtOnce) {
    PrepareRobbery();
    combat->AskEncounter = [] { return EncounterAnswer{false, true}; };
    Run("expect-form TF_COMBAT\nclick FIGHT\n");
    EXPECT_FALSE(combat->sbtKrajDeploy.Visible);
    EXPECT_EQ(Game().Combat.Turn, 2) << "one turn was played";
}

}  // namespace
}  // namespace marrowby::testing
