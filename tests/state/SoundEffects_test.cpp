// Which sound a unit makes, and that it is handed to the user interface.
#include "game/state/SoundEffects.h"

#include <gtest/gtest.h>

#include "state/TestServices.h"

namespace marrowby {
namespace {

// The same catalog id 300 is redefined for each case, so every lookup sees only that case's group
// and subtype. The cases with an empty path are combinations that the lookup maps to no file. The
// click sound is looked up with no catalog entry defined for it.
TEST(SoundEffectsTest, TheFileFollowsTheEntrysGroupAndSubtype) {
    testing::TestGame game;
    struct Case {
        int Group, Subtype;
        const char* Path;
    };
    const Case cases[] = {
        {2, 1, "\\EFF\\1_rafal.WAV"},
        {2, 4, "\\EFF\\1_art26.WAV"},
        {3, 2, "\\EFF\\1_jet.WAV"},
        {3, 4, "\\EFF\\1_MGun4.WAV"},
        {3, 7, "\\EFF\\1_jetB.WAV"},
        {4, 2, "\\EFF\\1_kiss.WAV"},
        {4, 3, "\\EFF\\1_LAW.WAV"},
        {5, 7, "\\EFF\\1_agent.WAV"},
        {5, 9, "\\EFF\\1_art05.WAV"},
        {1, 1, ""},
        {6, 1, ""},
        {2, 7, ""},
    };
    for (const Case& c : cases) {
        // DefineEntry first resets the entry to a default record, so no field from the previous
        // case carries over.
        testing::DefineEntry(*game, 300, c.Group, c.Subtype);
        EXPECT_EQ(SoundEffectPath(*game, 300), c.Path) << c.Group << "/" << c.Subtype;
    }
    EXPECT_EQ(SoundEffectPath(*game, ClickSoundId), "\\EFF\\1CLICK.wav");
}

// Entry 301 maps to an empty path, and the expected list holds only two files. So an empty path
// makes no call on the interface, and the recorded order follows the order of the plays.
TEST(SoundEffectsTest, PlayingHandsTheFileToTheUserInterfaceAndSilenceStaysSilent) {
    testing::TestGame game;
    testing::DefineEntry(*game, 300, 3, 5);
    testing::DefineEntry(*game, 301, 1, 1);
    PlaySoundEffect(*game, 300);
    PlaySoundEffect(*game, 301);
    PlaySoundEffect(*game, ClickSoundId);
    EXPECT_EQ(game.Ui.Sounds, (std::vector<std::string>{"\\EFF\\1_jetF.WAV", "\\EFF\\1CLICK.wav"}));
}

}  // namespace
}  // namespace marrowby
