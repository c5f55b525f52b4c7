// The screen-size switch the first time the menu is shown: a desktop at 800x600 is left alone,
// another size is switched through the launcher script and switched back at Exit, large fonts
// scale the font factor, and a launcher that cannot start ends the game after saying so.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/ProgramFlags.h"
#include "game/shell/TheGame.h"
#include "game/shell/U5_meni.h"
#include "game/shell/U_rezol.h"
#include "platform/CommandRunner.h"
#include "platform/Font.h"
#include "platform/HeadlessApp.h"
#include "platform/PathResolver.h"
#include "state/TestServices.h"

namespace marrowby::testing {
namespace {

// A runner that fails every start and records each attempt. It drives the path where the launcher
// cannot be started.
class RefusingRunner : public CommandRunner {
  public:
    bool Start(const std::vector<std::string>& argv) override {
        attempts.push_back(argv);
        return false;
    }
    std::vector<std::vector<std::string>> attempts;
};

// The last three words of a launch: the mode it asks for.
std::vector<std::string> ModeOf(const std::vector<std::string>& argv) {
    // A launch of fewer than three words is returned whole, so a failed comparison still shows it
    // and nothing is read before begin().
    if (argv.size() < 3) return argv;
    // For example, a launch ending in "/w800", "/h600", "/b24" gives exactly those three words.
    return {argv.end() - 3, argv.end()};
}

class ScreenSizeSwitch : public ::testing::Test {
  protected:
    void SetUp() override {
        SetGameFolder(std::filesystem::current_path());
        PrepareGame(clock, ui);
        // The switch's flags and the font factor are process globals that outlive a test. SetUp
        // and TearDown both reset them, so one test's switch cannot make the next believe the
        // switch was already shown.
        SwitchScreenShown = false;
        ResolutionChanged = false;
        SetFontScaleFactor(1.0);
        menu = std::make_unique<TF_MENI>();
        F_MENI = menu.get();
        menu->Create();
        kara = std::make_unique<TF0_KARA>();
        F0_KARA = kara.get();
        kara->Create();
        // From here on, launches go to the recorder. TearDown uninstalls it first, before the
        // fixture and its recorder are destroyed.
        InstallCommandRunner(&recorder);
    }
    void TearDown() override {
        InstallCommandRunner(nullptr);
        SetFontScaleFactor(1.0);
        SwitchScreenShown = false;
        ResolutionChanged = false;
        F_MENI = nullptr;
        F0_KARA = nullptr;
    }

    void UseDesktop(int width, int height, int bits, int pixelsPerInch = 96) {
        // The desktop query is replaced, so the switch sees the given size, depth and pixels per
        // inch. The lambda captures them by value.
        kara->ScreenDevice = [=] { return ScreenInfo{width, height, bits, pixelsPerInch}; };
    }

    // Shows the menu as the main window, as the program does, and runs the script.
    int Run(const std::string& script) {
        Application app(ApplicationOptions{"Test", true, 1000000});
        RunScriptOn(app, *menu, script, shots.Path());
        HideShownForms(app);
        // The exit code lets a test see how the application ended.
        return app.ExitCode();
    }

    ManualClock clock;
    RecordingUi ui;
    TemporaryFolder shots;
    std::vector<std::vector<std::string>> launches;
    std::vector<std::string> textsAtLaunch;  // what the switch screen shows as it launches
    // Each launch is recorded together with the texts the switch screen showed at that moment.
    // This lets a test check that the message was on screen before the launcher ran.
    RecordingRunner recorder{[this](const std::vector<std::string>& argv) {
        launches.push_back(argv);
        if (kara) textsAtLaunch = kara->ShownTexts();
    }};
    std::unique_ptr<TF_MENI> menu;
    std::unique_ptr<TF0_KARA> kara;
};

TEST(FontFactor, OnlyLargeFontsUpTo120PixelsPerInchScaleDown) {
    struct Case {
        int pixelsPerInch;
        double factor;
    };
    // Only 120 pixels per inch gives 0.8. Both 72 and 144 keep 1.0, as the usual 96 does.
    for (Case c : {Case{96, 1.0}, Case{72, 1.0}, Case{120, 0.8}, Case{144, 1.0}}) {
        EXPECT_DOUBLE_EQ(FontFactorForPixelsPerInch(c.pixelsPerInch), c.factor)
            << c.pixelsPerInch << " pixels per inch";
    }
}

TEST_F(ScreenSizeSwitch, ADesktopAt800x600InAnyDepthIsLeftAloneAndNotRestoredAtExit) {
    for (int bits : {8, 16, 32}) {
        // Reset each round so that every depth is met as a first showing.
        SwitchScreenShown = false;
        UseDesktop(800, 600, bits);
        Run("expect-form TF_MENI\nclick sbtEXIT\n");
        EXPECT_TRUE(SwitchScreenShown);
        EXPECT_FALSE(ResolutionChanged) << bits << " bits";
        // No launch at all: 800x600 needs no switch in any depth, so Exit has nothing to restore.
        EXPECT_TRUE(launches.empty()) << bits << " bits";
    }
}

TEST_F(ScreenSizeSwitch, AnotherSizeIsSwitchedTo800x600AndBackAtExit) {
    UseDesktop(1024, 768, 24);
    Run("expect-form TF_MENI\n");
    EXPECT_NE(std::find(textsAtLaunch.begin(), textsAtLaunch.end(),
                        "CHANGING SCREEN RESOLUTION TO 800x600...."),
              textsAtLaunch.end());
    ASSERT_EQ(launches.size(), 1u);
    // The launcher script is the fourth word from the end, just before the three mode words.
    EXPECT_NE(launches[0][launches[0].size() - 4].find("marrowby.bat"), std::string::npos);
    EXPECT_EQ(ModeOf(launches[0]), (std::vector<std::string>{"/w800", "/h600", "/b24"}));
    EXPECT_TRUE(ResolutionChanged);
    // The old depth is kept as a colour count: 24 bits give 1 << 24 colours.
    EXPECT_EQ(SavedDesktop.Colours, 1u << 24);

    // This second Run on the same fixture exits, and the exit launch asks for the saved 1024x768
    // in 24 bits.
    Run("click sbtEXIT\n");
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(ModeOf(launches[1]), (std::vector<std::string>{"/w1024", "/h768", "/b24"}));
}

TEST_F(ScreenSizeSwitch, IsShownOncePerRunHoweverOftenTheMenuComesBack) {
    UseDesktop(1280, 1024, 32);
    Run("expect-form TF_MENI\n");
    // The menu is shown again and kept up for 6000 ms of waiting, and there must still be only the
    // first launch.
    Run("expect-form TF_MENI\nwait 6000\nexpect-form TF_MENI\n");
    EXPECT_EQ(launches.size(), 1u);
}

TEST_F(ScreenSizeSwitch, LargeFontsScaleEveryFontAfterTheSwitch) {
    // An 800x600 desktop needs no switch, yet the font factor is still set from its 120 pixels per
    // inch.
    UseDesktop(800, 600, 32, 120);
    Run("expect-form TF_MENI\n");
    EXPECT_DOUBLE_EQ(FontScaleFactor(), 0.8);
}

TEST_F(ScreenSizeSwitch, ALauncherThatCannotStartSaysSoTwiceAndEndsTheGame) {
    RefusingRunner refusing;
    InstallCommandRunner(&refusing);
    // 640x480 in 8 bits must be switched, so the refusing runner is asked exactly once.
    UseDesktop(640, 480, 8);
    // The first wait lets the switch attempt the launch. Both message boxes must be clicked away
    // before the game ends in the final wait.
    Run("wait 1100\n"
        "expect-form MessageBox\nexpect-message Couldnt execute the application\nclick btOK\n"
        "expect-form MessageBox\nexpect-message AUTOMATIC CHANGE FAILED!\n"
        "expect-message 800x600 WITH 256 COLORS\nclick btOK\n"
        "wait 100\n");
    EXPECT_EQ(refusing.attempts.size(), 1u);
    EXPECT_FALSE(ResolutionChanged);
    // The switch screen ends hidden, and the resolution is marked unchanged because the launch
    // never started.
    EXPECT_FALSE(kara->Visible());
}

}  // namespace
}  // namespace marrowby::testing
