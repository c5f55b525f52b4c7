// The intro from the menu: the first showing of the menu opens it on page 1 and it does not come
// back by itself; the font follows the screen's pixels per inch; a page that is uncovered plays
// again; the page-10 button closes it.
#include <gtest/gtest.h>

#include <memory>

#include "game/guide/U10_UVOD.h"
#include "game/shell/ProgramFlags.h"
#include "game/shell/TheGame.h"
#include "game/shell/U5_meni.h"
#include "platform/Font.h"
#include "platform/HeadlessApp.h"
#include "platform/Timer.h"
#include "state/TestServices.h"

namespace marrowby::testing {
namespace {

class IntroFromMenu : public HeadlessTest {
  protected:
    void SetUp() override {
        PrepareGame(clock, ui);
        IntroFlag = true;
        SwitchScreenShown = true;  // the screen-size switch is another screen's business
        F_MENI = menu.get();
        F_UVOD = intro.get();
        menu->Create();
        intro->Create();
    }
    void TearDown() override {
        IntroFlag = true;
        SwitchScreenShown = false;
        SetFontScaleFactor(1.0);
        F_MENI = nullptr;
        F_UVOD = nullptr;
    }

    ManualClock clock;
    RecordingUi ui;
    std::unique_ptr<TF_MENI> menu = std::make_unique<TF_MENI>();
    std::unique_ptr<TF_UVOD> intro = std::make_unique<TF_UVOD>();
};

TEST_F(IntroFromMenu, TheFirstMenuShowsTheIntroOnceAndTheLastButtonClosesIt) {
    RunScript(*menu,
              "expect-form TF_UVOD\n"
              "key Escape\n"
              "expect-form TF_MENI\n"
              "click sbtIntro\n"
              "expect-form TF_UVOD\n"
              "click BitBt\nclick BitBt\nclick BitBt\nclick BitBt\nclick BitBt\n"
              "click BitBt\nclick BitBt\nclick BitBt\nclick BitBt\n"
              "expect-message Where do I have to sign?\n"
              "click BitBt\n"
              "expect-form TF_MENI\n");
    EXPECT_FALSE(IntroFlag);
    EXPECT_FALSE(intro->Visible());
}

TEST_F(IntroFromMenu, AtOneHundredTwentyPixelsPerInchTheFontsShrink) {
    intro->ScreenDevice = [] { return ScreenInfo{800, 600, 32, 120}; };
    RunScript(*menu, "expect-form TF_UVOD\n");
    EXPECT_DOUBLE_EQ(FontScaleFactor(), 0.8);
    Font question;
    question.SetSize(16);
    Font skip;
    skip.SetSize(8);
    EXPECT_EQ(question.Size(), 13);
    EXPECT_EQ(skip.Size(), 6);
    intro->Hide();
}

TEST_F(IntroFromMenu, AnUncoveredPagePlaysAgain) {
    uint64_t replay = 0;
    Timer uncover("uncover", 5000);  // long after page 2 has played
    uncover.OnTimer = [&] {
        uncover.SetEnabled(false);
        const uint64_t before = app.GetClock().TickCount();
        intro->Repaint();
        replay = app.GetClock().TickCount() - before;
    };
    RunScript(*menu,
              "expect-form TF_UVOD\nclick BitBt\nexpect-message You want a lot of money?\n"
              "wait 8000\nexpect-message You want a lot of money?\n");
    // The fade and the banknote rows wait again: 9 ms, then 59 times 35 ms.
    EXPECT_EQ(replay, 9u + 59u * 35u);
    intro->Hide();
}

}  // namespace
}  // namespace marrowby::testing
