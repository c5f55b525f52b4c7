// The message box and the file dialogs, answered through the script driver.
#include <gtest/gtest.h>

#include "HeadlessApp.h"
#include "platform/Button.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/PathResolver.h"

namespace marrowby {
namespace {

// A maximized form whose button btAsk runs whatever action a test sets, so each click opens one
// dialog from inside the running application.
class AskingForm : public Form {
  public:
    AskingForm() : Form("TF_ASK") {
        State = WindowState::Maximized;
        btAsk.OnClick = [this] { action(); };
    }
    Button btAsk{*this, "btAsk"};
    std::function<void()> action;
};

TEST_F(HeadlessTest, AMessageBoxAnswersWithTheButtonPressed) {
    AskingForm form;
    std::vector<int> answers;
    form.action = [&] {
        answers.push_back(ShowMessageBox("Are you sure you want to quit the game?\rReally", "Exit",
                                         MessageButtons::YesNo, MessageIcon::Question));
    };
    // The script driver prints "form:" and "message:" lines to standard output; capturing them
    // shows the "\r" in the text printed as " / ".
    testing::internal::CaptureStdout();
    RunScript(form,
              "click btAsk\n"
              "expect-form MessageBox\n"
              "expect-message Really\n"
              "click btNo\n"
              "click btAsk\n"
              "key Return\n"  // the first button is the default
              "click btAsk\n"
              "key Escape\n");
    std::string output = testing::internal::GetCapturedStdout();
    // One answer per click: No from btNo, Yes from Return on the first (default) button, No from
    // Escape.
    EXPECT_EQ(answers, (std::vector<int>{ModalResults::No, ModalResults::Yes, ModalResults::No}));
    EXPECT_NE(output.find("message: Are you sure you want to quit the game? / Really\n"),
              std::string::npos);
    EXPECT_NE(output.find("form: MessageBox\n"), std::string::npos);
}

// Points the game folder at a temporary folder holding two saves whose extensions differ in case,
// plus one other file; TearDown points it back at the current folder before the temporary one is
// deleted.
class FileDialogTest : public HeadlessTest {
  protected:
    void SetUp() override {
        SetGameFolder(game.Path());
        game.Write("SAVE/first.sav", "1");
        game.Write("SAVE/second.SAV", "2");
        game.Write("SAVE/notes.txt", "n");
    }
    void TearDown() override { SetGameFolder(std::filesystem::current_path()); }
    // Runs the script over a form whose button btAsk opens the dialog; every answer in order.
    std::vector<std::optional<std::filesystem::path>> Answers(bool saving,
                                                              const std::string& script) {
        AskingForm form;
        std::vector<std::optional<std::filesystem::path>> answers;
        form.action = [&] {
            // Save asks for "\\SAVE" and open for "\\save", so both rely on folder names being
            // resolved ignoring case.
            answers.push_back(saving ? ShowSaveDialog({"\\SAVE", ".sav", "Save Game", ""})
                                     : ShowOpenDialog({"\\save", ".sav", "Load Game", ""}));
        };
        RunScript(form, script);
        return answers;
    }
    TemporaryFolder game;
};

// The refused name only shows a message and leaves the dialog open, so the whole script yields a
// single answer: "game3" with ".sav" added, under SAVE.
TEST_F(FileDialogTest, SaveAddsTheExtensionAndRefusesNamesLeavingTheFolder) {
    auto answers = Answers(true,
                           "click btAsk\n"
                           "expect-form SaveDialog\n"
                           "set edFileName ../../escape\n"
                           "click btOK\n"
                           "expect-message may not name a folder\n"
                           "click btOK\n"
                           "expect-form SaveDialog\n"
                           "set edFileName game3\n"
                           "click btOK\n"
                           "expect-form TF_ASK\n");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], game.Path() / "SAVE" / "game3.sav");
}

// A missing name shows "File not found." and keeps the dialog open; the chosen file comes back
// with its exact spelling, and the second click ends in Cancel, an empty answer.
TEST_F(FileDialogTest, OpenListsTheFolderAndInsistsOnAnExistingFile) {
    auto answers = Answers(false,
                           "click btAsk\n"
                           "expect-form OpenDialog\n"
                           "expect-message second.SAV\n"
                           "set edFileName missing.sav\n"
                           "key Return\n"
                           "expect-message File not found.\n"
                           "key Return\n"
                           "select lbFiles second.SAV\n"
                           "click btOK\n"
                           "click btAsk\n"
                           "select lbFiles 0\n"
                           "click btCancel\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], game.Path() / "SAVE" / "second.SAV");
    EXPECT_FALSE(answers[1]);  // cancelled
}

// Escape closes the dialog with no answer even while the name field has focus, and no file is
// written.
TEST_F(FileDialogTest, EscCancelsEvenWhileANameIsBeingTyped) {
    auto answers = Answers(true,
                           "click btAsk\n"
                           "expect-form SaveDialog\n"
                           "click edFileName\n"
                           "type half a na\n"
                           "key Escape\n"
                           "expect-form TF_ASK\n");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]);
    EXPECT_FALSE(std::filesystem::exists(game.Path() / "SAVE" / "half a na.sav"));
}

}  // namespace
}  // namespace marrowby
