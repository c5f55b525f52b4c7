// The script driver works the controls through injected input, as a person would.
#include "platform/ScriptDriver.h"

#include <gtest/gtest.h>

#include <tuple>

#include "HeadlessApp.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Grid.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"

namespace marrowby {
namespace {

// A maximised, borderless form holding one control of each kind the script verbs reach. The
// counters and lists record the callbacks, so the test can tell each verb really fired them.
class ControlsForm : public Form {
  public:
    ControlsForm() : Form("TF_TEST") {
        State = WindowState::Maximized;
        Border = BorderStyle::None;
        edName.SetBounds(10, 10, 120, 21);
        // With room for 8 characters, "Marrowby Ltd" is cut to "Marrowby".
        edName.MaxLength = 8;
        cbKind.SetBounds(10, 40, 120, 21);
        cbKind.Items = {"Alpha", "Beta", "Gamma", "Delta"};
        // Each selection that reaches the combo box counts once. The two select lines in the test
        // give 2.
        cbKind.OnChange = [this] { ++kindChanges; };
        lbItems.SetBounds(150, 10, 120, 100);
        // 30 items in a list 100 pixels high put item 25 below the visible rows, so selecting it
        // makes the driver bring it into view first.
        for (int i = 0; i < 30; ++i) lbItems.Items.push_back("Item " + std::to_string(i));
        lbItems.OnClick = [this] { listClicks.push_back(lbItems.ItemIndex); };
        dgRows.SetBounds(300, 10, 300, 150);
        // Row 0 is the header. Data rows 1 to 20 carry "Row 0" to "Row 19" in column 1, so the
        // text "Row 17" sits on grid row 18.
        dgRows.SetColCount(3);
        dgRows.SetRowCount(21);
        dgRows.RowSelect = true;
        for (int row = 1; row < 21; ++row) dgRows.SetCell(1, row, "Row " + std::to_string(row - 1));
        panel.SetBounds(10, 300, 300, 60);
        // The button belongs to panel, not to the form, so the driver must find it inside a nested
        // control by its caption "Finish Deploy".
        sbtDeploy.SetBounds(10, 10, 120, 30);
        sbtDeploy.Caption = "Finish Deploy";
        sbtDeploy.OnClick = [this] { ++deploys; };
        chkSound.SetBounds(10, 200, 100, 17);
        chkSound.Caption = "Sound";
    }
    // Every character delivered to the form as a key press is appended here; Escape arrives as
    // 0x1b.
    void FormKeyPress(char& key) override { keys += key; }

    Edit edName{*this, "edName"};
    ComboBox cbKind{*this, "cbKind"};
    ListBox lbItems{*this, "lbItems"};
    Grid dgRows{*this, "dgRows"};
    Panel panel{*this, "panel"};
    SpeedButton sbtDeploy{panel, "sbtDeploy"};
    CheckBox chkSound{*this, "chkSound"};
    int kindChanges = 0, deploys = 0;
    std::vector<int> listClicks;
    std::string keys;
};

TEST_F(HeadlessTest, TheScriptTypesSelectsAndClicksThroughTheControls) {
    ControlsForm form;
    form.edName.SetText("old");
    // The controls end at x 600 and y 360, so "click 700 500" falls on the bare form. The edit
    // keeps its text.
    RunScript(form,
              "expect-form TF_TEST\n"
              "set edName Marrowby Ltd\n"  // longer than the edit takes
              "select cbKind Gamma\n"
              "select cbKind 1\n"
              "select lbItems 25\n"  // scrolled out of view at first
              "select lbItems Item 3\n"
              "select dgRows Row 17\n"
              "click Finish Deploy\n"
              "click chkSound\n"
              "click 700 500\n"  // the form itself: the edit loses nothing
              "key Escape\n"
              "key q\n"
              "type A#b\n"
              "shot controls.png\n");
    EXPECT_EQ(form.edName.Text(), "Marrowby");
    // "select cbKind 1" selects by index. Items[1] is Beta, so it replaces Gamma, and each select
    // raises one change, giving 2.
    EXPECT_EQ(form.cbKind.Text(), "Beta");
    EXPECT_EQ(form.kindChanges, 2);
    // "select lbItems 25" chose by index and "Item 3" by text. Both raise OnClick, so the clicks
    // hold 25 and end with 3.
    EXPECT_EQ(form.lbItems.ItemIndex, 3);
    EXPECT_EQ(form.listClicks.back(), 3);
    EXPECT_NE(std::find(form.listClicks.begin(), form.listClicks.end(), 25), form.listClicks.end());
    // "Row 17" is on grid row 18, one below its number because of the header row.
    EXPECT_EQ(form.dgRows.Row(), 18);
    EXPECT_EQ(form.deploys, 1);
    EXPECT_TRUE(form.chkSound.Checked);
    // Escape gives 0x1b, q follows, and "type A#b" delivers each character. The # inside the word
    // is typed, not taken as a comment.
    EXPECT_EQ(form.keys, std::string("\x1b") + "qA#b");
    EXPECT_TRUE(std::filesystem::exists(shots.Path() / "controls.png"));
}

TEST_F(HeadlessTest, TheScriptReadsTheTopmostFormsTexts) {
    ControlsForm form;
    // if-form runs its command only when the topmost form has that name. The TF_OTHER line is
    // skipped, so its unknown control fails nothing. The TF_TEST line clicks sbtDeploy by its
    // name.
    RunScript(form,
              "if-form TF_OTHER click nothing-here\n"
              "if-form TF_TEST click sbtDeploy\n"
              "expect-message Sound\n");
    // One deploy shows that only the matching if-form line ran.
    EXPECT_EQ(form.deploys, 1);
}

// A small window away from the screen's middle, counting the clicks on it.
class CornerForm : public Form {
  public:
    CornerForm() : Form("TF_CORNER") {
        Border = BorderStyle::None;
        // A 100 x 50 client at 650, 500 spans x 650 to 750 and y 500 to 550, so "click 400 300"
        // misses it.
        SetClientSize(100, 50);
        Left = 650;
        Top = 500;
    }
    void FormClick() override { ++clicks; }
    int clicks = 0;
};

TEST_F(HeadlessTest, ClickFormHitsTheTopmostFormWhereverItStands) {
    CornerForm form;
    // click-form aims at the form wherever it stands and counts once. The coordinate click lands
    // off the form and adds nothing.
    RunScript(form, "click-form\nclick 400 300\n");
    EXPECT_EQ(form.clicks, 1);
}

TEST(ScriptParsing, RejectsBadLinesBeforeAnythingRuns) {
    const std::pair<const char*, const char*> cases[] = {
        {"click\n", "line 1: click needs an argument"},
        {"# a comment\n\nwait soon\n", "line 3: wait needs a number of milliseconds"},
        {"key F13\n", "line 1: unknown key \"F13\""},
        {"move 1\n", "line 1: move needs X Y"},
        {"if-form TF_MENI jump 3\n", "line 1: unknown command \"jump\""},
        {"dance\n", "line 1: unknown command \"dance\""},
        {"click-form here\n", "line 1: click-form takes no argument"},
        {"press 1\n", "line 1: press needs X Y [left|right|middle] [CLICKS]"},
        {"press 1 2 left right\n", "line 1: press needs X Y [left|right|middle] [CLICKS]"},
        {"press 1 2 0\n", "line 1: press needs X Y [left|right|middle] [CLICKS]"},
        {"press 1 2 2 left\n", "line 1: press needs X Y [left|right|middle] [CLICKS]"},
        {"release 1 2 left 2\n", "line 1: release needs X Y [left|right|middle]"},
        {"move 1 2 up\n", "line 1: move holds left, right or middle, not up"},
        {"scroll\n", "line 1: scroll needs STEPS"},
        {"keydown Ctrl+\n", "line 1: unknown key \"Ctrl+\""},
        {"keydown Nokey\n", "line 1: unknown key \"Nokey\""},
        {"keydown code:x\n", "line 1: unknown key \"code:x\""},
        {"text a\\q\n", "line 1: text has a broken \\ escape"},
        {"text a\\x4\n", "line 1: text has a broken \\ escape"},
    };
    // Each case must fail with exactly its message, checked before any command would run.
    for (auto [text, error] : cases) EXPECT_EQ(ParseScript(text).Error, error) << text;
    // The comment after the two spaces is dropped from Rest, so the argument is only "Finish
    // Deploy".
    ParsedScript good = ParseScript("click Finish Deploy  # the button\nkey Return\nquit\n");
    ASSERT_EQ(good.Error, "");
    ASSERT_EQ(good.Commands.size(), 3u);
    EXPECT_EQ(good.Commands[0].Rest, "Finish Deploy");
    // Line keeps the script's own numbering, so quit on the third line reports 3.
    EXPECT_EQ(good.Commands[2].Line, 3);
}

TEST(ScriptParsing, TheLowLevelVerbsOfARecordingAreAccepted) {
    ParsedScript good = ParseScript(
        "move 10 -3\nmove 1 2 left right\npress 1 2\npress 1 2 right 2\npress 1 2 3\n"
        "release 1 2 middle\nscroll -4\nkeydown Ctrl+Alt+Shift+Keypad Enter\nkeydown code:7\n"
        "text a\\x20b\\\\\n");
    ASSERT_EQ(good.Error, "");
    EXPECT_EQ(good.Commands.size(), 10u);
}

TEST(ScriptParsing, KeysAndTextsReadBackAsWritten) {
    // Fields follow Key, Ctrl, Alt, Shift. The hash key stands alone because its character would
    // start a comment if written bare.
    const KeyChord chords[] = {
        {SDLK_a, true, false, false},
        {SDLK_RETURN, false, true, false},
        {SDLK_KP_ENTER, false, false, true},
        {SDLK_HASH},  // "#" would start a comment
        {SDLK_LSHIFT, false, false, true},
        {SDLK_PLUS, true, false, false},
        {SDLK_F12},
        {0x40000FFF},  // no name: written as its code
    };
    for (const KeyChord& chord : chords) {
        // Each chord goes through the whole parser, not just ParseKeyChord, so the written form
        // must survive comment stripping and argument splitting.
        std::string line = "keydown " + FormatKeyChord(chord) + "\n";
        ParsedScript parsed = ParseScript(line);
        ASSERT_EQ(parsed.Error, "") << line;
        std::optional<KeyChord> back = ParseKeyChord(parsed.Commands.at(0).Rest);
        ASSERT_TRUE(back) << line;
        EXPECT_EQ(back->Key, chord.Key) << line;
        EXPECT_EQ(std::tuple(back->Ctrl, back->Alt, back->Shift),
                  std::tuple(chord.Ctrl, chord.Alt, chord.Shift))
            << line;
    }
    // The texts hold a space, a # that would start a comment, a literal backslash-x sequence that
    // must itself be escaped, a tab and UTF-8 bytes. Each must come back byte for byte.
    for (std::string text : {" ", "a b", "#1", "\\x41", "tab\there", "\xC3\xA9t\xC3\xA9"}) {
        ParsedScript parsed = ParseScript("text " + EscapeScriptText(text) + "\n");
        ASSERT_EQ(parsed.Error, "") << text;
        EXPECT_EQ(UnescapeScriptText(parsed.Commands.at(0).Rest), text);
    }
}

TEST(ScriptParsing, HeaderLinesSetUpTheRun) {
    // A script without header lines leaves the clock start and intro unset and developer off.
    ParsedScript plain = ParseScript("quit\n");
    EXPECT_FALSE(plain.Settings.ClockStart || plain.Settings.IntroShown ||
                 plain.Settings.Developer);
    ParsedScript set = ParseScript(
        "# A recorded game\n# clock: 987654321\n# intro: skipped\n# developer: on\nquit\n");
    EXPECT_EQ(set.Settings.ClockStart, 987654321u);
    EXPECT_EQ(set.Settings.IntroShown, false);
    EXPECT_TRUE(set.Settings.Developer);
    // A clock value that is not a number leaves the start unset rather than failing the parse.
    EXPECT_FALSE(ParseScript("# clock: soon\n").Settings.ClockStart);
    EXPECT_EQ(ParseScript("# intro: shown\n").Settings.IntroShown, true);
}

// The verbs of a recording reach the forms as the recorded input did: the buttons, the
// second press of a double click, keys without their text.
class ButtonsForm : public Form {
  public:
    // Each event the form receives appends one token to seen, so the test can count exactly what
    // arrived and in what order.
    ButtonsForm() : Form("TF_BUTTONS") {
        State = WindowState::Maximized;
        Border = BorderStyle::None;
    }
    void FormMouseDown(MouseButton button, ShiftState, int x, int y) override {
        seen += "down" + std::to_string(int(button)) + "@" + std::to_string(x) + "," +
                std::to_string(y) + " ";
    }
    void FormMouseUp(MouseButton button, ShiftState, int, int) override {
        seen += "up" + std::to_string(int(button)) + " ";
    }
    void FormDblClick() override { seen += "double "; }
    void FormMouseMove(ShiftState held, int, int) override {
        seen += std::string("move") + (held.Left ? "L" : "") + (held.Right ? "R" : "") + " ";
    }
    void FormKeyDown(KeyCode& key, ShiftState shift) override {
        seen += "key" + std::to_string(key) + (shift.Shift ? "S" : "") + " ";
    }
    void FormKeyPress(char& key) override { seen += std::string("char") + key + " "; }
    void FormMouseWheel(int steps) override { seen += "wheel" + std::to_string(steps) + " "; }
    std::string seen;
};

TEST_F(HeadlessTest, TheLowLevelVerbsDeliverExactlyOneEventEach) {
    ButtonsForm form;
    // A right press gives down1 and a left press down0. "press 7 8 2" is the second press of a
    // double click and yields both a down and a double. "keydown Shift+A" gives key 97 with Shift
    // and no character. "text \x20" gives one space character.
    RunScript(form,
              "press 5 6 right\nrelease 5 6 right\npress 7 8\nrelease 7 8\npress 7 8 2\n"
              "move 9 9 left right\nrelease 7 8\nkeydown Shift+A\nscroll 3\ntext \\x20\n");
    EXPECT_EQ(form.seen,
              "down1@5,6 up1 down0@7,8 up0 down0@7,8 double moveLR up0 key97S wheel3 char  ");
}

using ScriptDeathTest = HeadlessTest;

TEST_F(ScriptDeathTest, AFailingCommandNamesItsLineAndExitsWithThree) {
    // The threadsafe style re-runs the test binary for the child rather than forking the current
    // process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ControlsForm form;
    EXPECT_EXIT(RunScript(form, "expect-form TF_TEST\n\nclick sbtNowhere\n"),
                ::testing::ExitedWithCode(3),
                "script: line 3: no control called or captioned \"sbtNowhere\" on TF_TEST");
}

}  // namespace
}  // namespace marrowby
