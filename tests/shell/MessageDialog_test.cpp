// The general message dialog: each message code shows its lines and buttons, and the answer
// comes back in the tag; the main menu's "About" opens it as the about box.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/market/rules/Market.h"
#include "game/shell/TheGame.h"
#include "game/shell/U5_meni.h"
#include "game/shell/U82_porRaz.h"
#include "game/state/GameState.h"
#include "platform/Application.h"
#include "platform/HeadlessApp.h"
#include "platform/PathResolver.h"
#include "state/TestServices.h"

namespace marrowby::testing {
namespace {

// Country numbers passed as the two parameters of code 120, whose first and fourth lines name
// them.
constexpr int Portugal = 12;
constexpr int Mexico = 30;

// A form whose button asks the dialog a message code and keeps the answer.
class AskingForm : public Form {
  public:
    AskingForm() : Form("AskingForm") {
        SetClientSize(800, 600);
        btAsk.SetBounds(10, 10, 80, 24);
        // The click stores ShowMessageDialog's result, so a test reads the answer from Answer once
        // the script has closed the dialog and control is back on this form.
        btAsk.OnClick = [this] { Answer = ShowMessageDialog(Code, First, Second); };
    }
    Button btAsk{*this, "btAsk"};
    int Code = 0;
    int32_t First = 0, Second = 0;
    // Starts at -1 and is reset to -1 before each ask, so a click that never returned is told
    // apart from every real answer.
    int Answer = -1;
};

class MessageDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        SetGameFolder(std::filesystem::current_path());
        PrepareGame(clock, ui);
        dialog = std::make_unique<TF_PORraz>();
        F_PORraz = dialog.get();
        // F_PORraz points at this dialog before Create, so ShowMessageDialog and the menu's About
        // both use this instance, and the tests can inspect its buttons and labels after it
        // closes.
        dialog->Create();
    }
    void TearDown() override {
        F_PORraz = nullptr;
        // F_MENI is cleared as well because the About test points it at a menu that is destroyed
        // when that test ends.
        F_MENI = nullptr;
    }

    void Run(Form& main, const std::string& script) {
        Application app(ApplicationOptions{"Test", true, 1000000});
        RunScriptOn(app, main, script, shots.Path());
        HideShownForms(app);
    }

    // Asks `code` and clicks `button` on the dialog; returns the answer the asking form got.
    int Ask(int code, int32_t first, int32_t second, const std::string& checks,
            const std::string& button) {
        asker.Code = code;
        asker.First = first;
        asker.Second = second;
        asker.Answer = -1;
        // The script clicks the asking button, checks that the dialog came up, runs the caller's
        // checks, presses `button` and checks that control returned to the asking form. Each check
        // line in `checks` must end with a newline, and an empty string adds no checks.
        Run(asker, "click btAsk\nexpect-form TF_PORraz\n" + checks + "click " + button +
                       "\nexpect-form AskingForm\n");
        // The answer the asking form received from ShowMessageDialog, or -1 if the click never
        // completed.
        return asker.Answer;
    }

    // The catalog id of the unit called `name`.
    int CatalogIdOf(const std::string& name) const {
        // Ids run from 1 to CatalogCount inclusive. A name that is not found fails the test but
        // returns 0, so the caller can go on and report more failures.
        for (int id = 1; id <= Game().CatalogCount; ++id)
            if (Game().Entry(id).Name.Str() == name) return id;
        ADD_FAILURE() << name << " is not in the catalog";
        return 0;
    }

    ManualClock clock;
    RecordingUi ui;
    TemporaryFolder shots;
    std::unique_ptr<TF_PORraz> dialog;
    AskingForm asker;
};

TEST_F(MessageDialog, EachCodeShowsItsLines) {
    const GameState& game = Game();
    const int hummer = CatalogIdOf("Hummer");
    const int plane = CatalogIdOf("AS400");
    const CatalogRec& hummerEntry = game.Entry(hummer);
    const std::string hummerKind = SubtypeName(game, hummerEntry.Group, hummerEntry.Subtype);
    struct Case {
        int Code;
        int32_t First, Second;
        DialogLines Lines;
    };
    // Each case lists the expected lines. Code 10 formats the price with thousands separators
    // after "for" and two spaces. Code 20 puts the unit's subtype name before its name. Code 7 is
    // expected to give an empty list.
    const Case cases[] = {
        {10, hummer, 1234567, {"", "Do you want to sell", "Hummer", "for  1,234,567$", ""}},
        {15,
         plane,
         0,
         {"At this moment you can not sell", "AS400 because", "there isn`t enough free cargo space",
          "in other planes.", "Try to increase free cargo space."}},
        {16,
         plane,
         0,
         {"At this moment you CAN`T sell", "AS400 because", "this is your ONLY cargo aircraft.",
          "Try to buy additional plane", "and then sell this one."}},
        {20, hummer, 950, {"Do you want to repair", hummerKind + " Hummer", "", "for 950$", ""}},
        {105, 0, 0, {"", "", "Enemy retreated.", "", ""}},
        {110, 0, 0, {"", "", "Enemy has left the country.", "", ""}},
        {115, 0, 0, {"", "End of last turn.", "Fight has finished.", "", ""}},
        {120,
         Portugal,
         Mexico,
         {"From Portugal station;", "U R G E N T", "enemy group expected to land in", "Mexico",
          ""}},
        {7, 1, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        // SCOPED_TRACE above puts the code into every failure from this comparison.
        EXPECT_EQ(MessageDialogLines(game, c.Code, c.First, c.Second), c.Lines);
    }
    // Code 100 is the about box. Only its first three lines are fixed, and the fourth must only be
    // non-empty.
    const DialogLines about = MessageDialogLines(game, 100, 0, 0);
    EXPECT_EQ(about[0], "Marrowby");
    EXPECT_EQ(about[1], "Quillane Edition");
    EXPECT_EQ(about[2], "Version: 1.70.0.5");
    EXPECT_FALSE(about[3].empty());
}

// A parameter that names no unit or country shows nothing for it rather than reading past the
// tables.
TEST_F(MessageDialog, ParametersOutsideTheTablesNameNothing) {
    // 60000 and -3 are expected to name no unit, and 500 to name no country. Each one leaves its
    // name empty while the rest of the line stays, as the doubled space in "From  station;" shows.
    EXPECT_EQ(MessageDialogLines(Game(), 10, 60000, 5)[2], "");
    EXPECT_EQ(MessageDialogLines(Game(), 20, -3, 5)[1], "");
    EXPECT_EQ(MessageDialogLines(Game(), 120, 0, 500)[0], "From  station;");
    EXPECT_EQ(MessageDialogLines(Game(), 120, 0, 500)[3], "");
}

TEST_F(MessageDialog, QuestionsAnswerYesOrNoInTheTag) {
    const int hummer = CatalogIdOf("Hummer");
    // BT1 is the YES button of a question. A price of 7000 shows as "7,000" after the two spaces.
    EXPECT_EQ(Ask(10, hummer, 7000,
                  "expect-message Do you want to sell\nexpect-message Hummer\n"
                  "expect-message for  7,000$\n",
                  "BT1"),
              DialogAnswers::Yes);
    // These are read after the dialog has closed: a question shows BT1 and BT2 and hides bt3.
    EXPECT_TRUE(dialog->BT1.Visible && dialog->BT2.Visible);
    EXPECT_FALSE(dialog->bt3.Visible);
    // BT2 answers No for the repair question too.
    EXPECT_EQ(Ask(20, hummer, 950, "expect-message Do you want to repair\n", "BT2"),
              DialogAnswers::No);
    // The dialog keeps its request in Player.DialogParams: index 0 holds the code, and index 2
    // holds the second parameter, 950.
    EXPECT_EQ(Game().Player.DialogParams[0], 20);
    EXPECT_EQ(Game().Player.DialogParams[2], 950);
}

// Enter answers YES and Esc NO, as in every message box; a notice closes with either.
TEST_F(MessageDialog, EnterConfirmsAndEscCancels) {
    struct Case {
        int code;
        const char* key;
        int answer;
    };
    // A question tells Return from Escape, while notice code 15 answers Ok whichever key closes
    // it.
    const Case cases[] = {{10, "Return", DialogAnswers::Yes},
                          {10, "Escape", DialogAnswers::No},
                          {15, "Return", DialogAnswers::Ok},
                          {15, "Escape", DialogAnswers::Ok}};
    for (const Case& c : cases) {
        asker.Code = c.code;
        asker.First = CatalogIdOf("Hummer");
        asker.Second = 1;
        asker.Answer = -1;
        Run(asker, std::string("click btAsk\nexpect-form TF_PORraz\nkey ") + c.key +
                       "\nexpect-form AskingForm\n");
        // The message names the code and the key, because all four cases share one loop.
        EXPECT_EQ(asker.Answer, c.answer) << c.code << " " << c.key;
    }
}

// After a YES the next notice still answers 0: the tag is cleared when the dialog opens.
TEST_F(MessageDialog, NoticesHaveOnlyOkAndAnswerZero) {
    EXPECT_EQ(Ask(10, CatalogIdOf("Hummer"), 1, "", "BT1"), DialogAnswers::Yes);
    // Every notice gets the same two parameters. Only the button answer and which controls are
    // visible are checked here, not the lines.
    for (int code : {15, 16, 105, 110, 115, 120}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Ask(code, Portugal, Mexico, "", "bt3"), DialogAnswers::Ok);
        EXPECT_TRUE(dialog->bt3.Visible);
        EXPECT_FALSE(dialog->BT1.Visible || dialog->BT2.Visible);
        // Memo1 stays hidden for every notice. The About test expects it shown.
        EXPECT_FALSE(dialog->Memo1.Visible);
    }
}

TEST_F(MessageDialog, AnUnknownCodeShowsNoLinesWithYesAndNo) {
    // Text set before the dialog opens proves that an unknown code clears all six labels instead
    // of leaving old captions.
    dialog->LB3.SetCaption("left over");
    // Code 42 has no lines, yet it is answered like a question, and BT2 gives No.
    EXPECT_EQ(Ask(42, 1, 1, "", "BT2"), DialogAnswers::No);
    for (const Label* line :
         {&dialog->LB1, &dialog->LB2, &dialog->LB3, &dialog->LB4, &dialog->LB5, &dialog->LB6})
        EXPECT_EQ(line->Caption, "");
    EXPECT_TRUE(dialog->BT1.Visible && dialog->BT2.Visible);
    EXPECT_FALSE(dialog->bt3.Visible);
}

TEST_F(MessageDialog, TheMenusAboutShowsTheVersionAndTheCreditsWithOk) {
    // Only this test needs a menu, so it is made here. TearDown still clears F_MENI after the menu
    // is destroyed.
    auto menu = std::make_unique<TF_MENI>();
    F_MENI = menu.get();
    menu->Create();
    // The script also saves a screenshot, and its file is checked below in the shots folder.
    Run(*menu,
        "click sbtABOUT\nexpect-form TF_PORraz\nexpect-message Marrowby\n"
        "expect-message Quillane Edition\nexpect-message Version: 1.70.0.5\nshot about.png\n"
        "click bt3\nexpect-form TF_MENI\n");
    EXPECT_TRUE(dialog->Memo1.Visible);
    EXPECT_TRUE(dialog->bt3.Visible);
    EXPECT_FALSE(dialog->BT1.Visible);
    // After closing, Tag holds Ok for the about box, and DialogParams[0] holds the code 100 that
    // the menu asked.
    EXPECT_EQ(dialog->Tag, DialogAnswers::Ok);
    EXPECT_EQ(Game().Player.DialogParams[0], 100);
    EXPECT_TRUE(std::filesystem::exists(shots.Path() / "about.png"));
}

}  // namespace
}  // namespace marrowby::testing
