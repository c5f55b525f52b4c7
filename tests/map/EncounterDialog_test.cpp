// The encounter dialog on screen: paying is charged once whatever is drawn again, the no-units
// question is asked once, and a group let go leaves the country.
#include <gtest/gtest.h>

#include <memory>

#include "game/combat/rules/BattleSetup.h"
#include "game/map/U88_poruka.h"
#include "game/shell/U82_porRaz.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "game/state/Stations.h"
#include "map/MapScreenFixture.h"
#include "platform/Button.h"

namespace marrowby::testing {
namespace {

// A form whose button opens the encounter dialog and keeps the answer.
class AskingForm : public Form {
  public:
    AskingForm() : Form("AskingForm") {
        SetClientSize(800, 600);
        btAsk.SetBounds(10, 10, 80, 24);
        btAsk.OnClick = [this] { Answer = ShowEncounterDialog(); };
    }
    Button btAsk{*this, "btAsk"};
    EncounterAnswer Answer;
};

class EncounterDialogScreen : public MapScreenTest {
  protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        F_poruka = dialog.get();
        F_PORraz = messages.get();
        dialog->Create();
        messages->Create();
    }
    void TearDown() override {
        F_poruka = nullptr;
        F_PORraz = nullptr;
        MapScreenTest::TearDown();
    }

    int Here() const { return Game().Player.CurrentCountry; }

    // Opens the dialog for the prepared battle without a modal loop; the activation a shown form
    // gets from the next turn of the loop comes at once.
    void Open() {
        dialog->Tag = 1;
        dialog->Show();
        dialog->FormActivate();
    }

    std::unique_ptr<TF_poruka> dialog = std::make_unique<TF_poruka>();
    std::unique_ptr<TF_PORraz> messages = std::make_unique<TF_PORraz>();
    AskingForm asker;
};

TEST_F(EncounterDialogScreen, CustomsTaxIsChargedOnceAfterARepaint) {
    GameState& game = Game();
    game.Player.Cash = 50000;
    GenerateAttack(game, Encounter::Customs, Here(), Here());
    const int32_t tax = game.Combat.Stake;
    Open();
    EXPECT_EQ(dialog->bt2.Caption, "Pay Tax");
    dialog->bt2Click();
    dialog->Repaint();
    dialog->Repaint();
    EXPECT_EQ(game.Player.Cash, 50000 - tax);
    EXPECT_EQ(dialog->LB1.Caption, "Tax is paid");
    EXPECT_FALSE(dialog->bt1.Visible || dialog->bt2.Visible);
    dialog->Close();
    EXPECT_EQ(dialog->Tag, EncounterDeclined);
    EXPECT_EQ(game.Player.Cash, 50000 - tax);
}

TEST_F(EncounterDialogScreen, TheNoUnitsQuestionIsAskedOnlyOnce) {
    GameState& game = Game();
    GenerateAttack(game, Encounter::Army, Here(), Here());
    game.Combat.EligibleCount = 0;
    RunScript(asker,
              "click btAsk\nexpect-form TF_poruka\nclick bt1\nexpect-form MessageBox\n"
              "expect-message You don`t have any units to deploy for this type of combat.\n"
              "click btNo\nexpect-form TF_poruka\n"
              // The second press fights without asking again.
              "click bt1\nexpect-form TF_poruka\nexpect-message (Click to continue)\n"
              "click LB2\nexpect-form AskingForm\n");
    EXPECT_FALSE(asker.Answer.Declined);
    EXPECT_TRUE(asker.Answer.WithoutUnits);
    EXPECT_EQ(dialog->Tag, EncounterFought);
}

TEST_F(EncounterDialogScreen, AGroupLetGoMovesToAnotherCountryOnce) {
    GameState& game = Game();
    EnemyGroupRec& group = game.EnemyGroups[1];
    group = EnemyGroupRec{};
    group.Kind = 21;
    group.LeaderId = 25;
    group.Active = 1;
    group.Flags = 0;  // it does not seek the fight
    group.Country = uint8_t(Here());
    ASSERT_NE(GenerateAttack(game, Encounter::GroupInCountry, Here(), 1), 0);
    Open();
    EXPECT_EQ(dialog->bt2.Caption, "Let them go");
    dialog->bt2Click();
    dialog->Close();
    const int moved = group.Country;
    EXPECT_NE(moved, Here());
    EXPECT_EQ(game.Player.CombatExitCode, CombatExit::Stay);
    dialog->Close();
    EXPECT_EQ(group.Country, moved);
}

TEST_F(EncounterDialogScreen, AFightThatCannotBeRefusedOffersOnlyOk) {
    GameState& game = Game();
    ASSERT_TRUE(CreateStation(game, Here(), 4, true));
    GenerateAttack(game, Encounter::StationArmy, Here(), Here());
    Open();
    EXPECT_TRUE(dialog->BT3.Visible);
    EXPECT_FALSE(dialog->bt1.Visible || dialog->bt2.Visible);
    EXPECT_EQ(dialog->LB1.Font.Color, Colors::Yellow);
    dialog->Close();
}

}  // namespace
}  // namespace marrowby::testing
