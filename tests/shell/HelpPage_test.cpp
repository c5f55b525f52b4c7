// The player's guide: "Help" on the menu and "MORE HELP" on the quick help open it with
// xdg-open; when the desktop cannot, a message names the file so the player can open it.
#include "game/shell/HelpPage.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/guide/U97_Qhelp.h"
#include "game/shell/TheGame.h"
#include "game/shell/U5_meni.h"
#include "platform/Application.h"
#include "platform/CommandRunner.h"
#include "platform/HeadlessApp.h"
#include "platform/PathResolver.h"
#include "state/TestServices.h"

namespace marrowby::testing {
namespace {

// Answers every start with a fixed exit status, as xdg-open would.
class FixedStatusRunner : public CommandRunner {
  public:
    // A status of NotStarted makes Start report that nothing could be started. Any other status
    // counts as started.
    explicit FixedStatusRunner(int status) : status_(status) {}
    bool Start(const std::vector<std::string>& argv) override {
        started.push_back(argv);
        return status_ != NotStarted;
    }
    // Returns the fixed status whatever the second argument is, and records the start like Start
    // does.
    int StartAndWatch(const std::vector<std::string>& argv, int) override {
        started.push_back(argv);
        return status_;
    }
    std::vector<std::vector<std::string>> started;

  private:
    int status_;
};

// Prepares the game on a manual clock with a recording UI, and makes the main menu the form
// reached through F_MENI.
class HelpPage : public ::testing::Test {
  protected:
    void SetUp() override {
        // HelpPagePath then resolves under the working directory.
        SetGameFolder(std::filesystem::current_path());
        PrepareGame(clock, ui);
        menu = std::make_unique<TF_MENI>();
        F_MENI = menu.get();
        menu->Create();
    }
    void TearDown() override {
        // Each test's runner is a local that dies at the end of the test, so it is uninstalled
        // here.
        InstallCommandRunner(nullptr);
        F_MENI = nullptr;
    }
    void Run(Form& form, const std::string& script) {
        // Each script runs in a fresh Application. Forms the script left shown are hidden
        // afterwards.
        Application app(ApplicationOptions{"Test", true, 1000000});
        RunScriptOn(app, form, script, shots.Path());
        HideShownForms(app);
    }
    ManualClock clock;
    RecordingUi ui;
    TemporaryFolder shots;
    std::unique_ptr<TF_MENI> menu;
};

TEST_F(HelpPage, TheMenusHelpOpensTheGuideWithXdgOpen) {
    // Exit status 0 means opened, so no message appears and the menu stays on screen.
    FixedStatusRunner desktop(0);
    InstallCommandRunner(&desktop);
    Run(*menu, "click sbtHelp\nexpect-form TF_MENI\nquit\n");
    ASSERT_EQ(desktop.started.size(), 1u);
    // xdg-open receives the fully resolved path of the guide as its only argument.
    EXPECT_EQ(desktop.started[0],
              (std::vector<std::string>{"xdg-open", ResolveGamePath(HelpPagePath).string()}));
}

TEST_F(HelpPage, ABrowserStillOpenAfterAMomentCountsAsOpened) {
    // A status of StillRunning also counts as opened: the script expects the menu, not a message.
    FixedStatusRunner desktop(CommandRunner::StillRunning);
    InstallCommandRunner(&desktop);
    Run(*menu, "click sbtHelp\nexpect-form TF_MENI\nquit\n");
    EXPECT_EQ(desktop.started.size(), 1u);
}

TEST_F(HelpPage, WhenTheDesktopCannotOpenItTheMessageNamesTheFile) {
    const std::string path = ResolveGamePath(HelpPagePath).string();
    // 3: xdg-open found no program for the page; NotStarted: there is no xdg-open at all.
    for (int status : {3, 4, CommandRunner::NotStarted}) {
        // A fresh runner is made and installed for each status.
        FixedStatusRunner desktop(status);
        InstallCommandRunner(&desktop);
        Run(*menu, "click sbtHelp\nexpect-form MessageBox\nexpect-message " + path +
                       "\nclick btOK\nexpect-form TF_MENI\nquit\n");
    }
    // The message text itself contains the path, not just the box shown in the script.
    EXPECT_NE(HelpPageNotOpenedText().find(path), std::string::npos);
}

TEST_F(HelpPage, QuickHelpsMoreHelpOpensTheSameGuideOrSaysWhereItIs) {
    TF_QHELP quickHelp;
    quickHelp.Create();
    // Status 3 takes the failure branch, so the quick help must also show the message naming
    // help.htm.
    FixedStatusRunner noBrowser(3);
    InstallCommandRunner(&noBrowser);
    Run(quickHelp,
        "click sbtMoreHelp\nexpect-form MessageBox\nexpect-message help.htm\n"
        "click btOK\nexpect-form TF_QHELP\nquit\n");
    ASSERT_EQ(noBrowser.started.size(), 1u);
    // The quick help opens the same file as the menu's Help.
    EXPECT_EQ(noBrowser.started[0].back(), ResolveGamePath(HelpPagePath).string());
}

}  // namespace
}  // namespace marrowby::testing
