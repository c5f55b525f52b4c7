// A screen's global makes its screen on first use, once, and runs its FormCreate then.
#include "game/shell/ScreenPointer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Form.h"

namespace marrowby::testing {
namespace {

class CountedScreen;
ScreenPointer<CountedScreen> F_COUNTED;
int screensMade = 0;
std::unique_ptr<CountedScreen> madeScreen;

class CountedScreen : public Form {
  public:
    CountedScreen() : Form("TF_COUNTED") { ++screensMade; }
    // A screen's FormCreate may reach other screens, and itself, through their globals.
    void FormCreate() override { reachedItself = F_COUNTED.get() == this; }
    bool reachedItself = false;
};

CountedScreen* MakeCountedScreen() {
    madeScreen = std::make_unique<CountedScreen>();
    return madeScreen.get();
}

class ScreenPointerTest : public ::testing::Test {
  protected:
    void SetUp() override { screensMade = 0; }
    void TearDown() override {
        F_COUNTED.MakeWith(nullptr);
        F_COUNTED = nullptr;
        madeScreen.reset();
    }
};

TEST_F(ScreenPointerTest, TheScreenIsMadeOnFirstUseOnceAndCreatedThen) {
    F_COUNTED.MakeWith(&MakeCountedScreen);
    EXPECT_EQ(F_COUNTED.IfMade(), nullptr);
    EXPECT_EQ(screensMade, 0);
    CountedScreen* first = F_COUNTED;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->reachedItself);
    EXPECT_EQ(F_COUNTED.operator->(), first);
    EXPECT_EQ(F_COUNTED.IfMade(), first);
    EXPECT_EQ(screensMade, 1);
}

// Tests point the global at a screen of their own; with no way to make one, it stays null.
TEST_F(ScreenPointerTest, AScreenGivenIsUsedAndNoneIsMadeWithoutAMaker) {
    EXPECT_FALSE(F_COUNTED);
    CountedScreen own;
    F_COUNTED.MakeWith(&MakeCountedScreen);
    F_COUNTED = &own;
    EXPECT_EQ(F_COUNTED.get(), &own);
    EXPECT_EQ(screensMade, 1);
}

}  // namespace
}  // namespace marrowby::testing
