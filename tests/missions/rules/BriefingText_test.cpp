// Tests of the briefing lines for each kind of mission, on the missions of the catalog.
#include "game/missions/rules/BriefingText.h"

#include <gtest/gtest.h>

#include "game/missions/rules/MissionCatalog.h"
#include "game/missions/rules/MissionSetup.h"
#include "game/state/World.h"
#include "state/TestServices.h"

namespace marrowby {
namespace {

// Each test builds its own world, catalog and mission through For, so no state passes from one
// mission's lines to another's.
class BriefingTextTest : public ::testing::Test {
  protected:
    // The order matters: the catalog is built on the prepared world, and the mission is set up
    // from that catalog. EXPECT is used because an ASSERT cannot stop a function that returns a
    // value.
    BriefingLines For(int mission) {
        PrepareWorld(*game);
        BuildMissionCatalog(*game);
        EXPECT_TRUE(SetUpMission(*game, mission));
        return BriefingText(*game);
    }
    // The numbers of the lines that hold text.
    static std::vector<int> Filled(const BriefingLines& lines) {
        std::vector<int> filled;
        // Lines are numbered from 1 to BriefingLineCount; index 0 is never checked.
        for (int n = 1; n <= BriefingLineCount; ++n)
            if (!lines[n].empty()) filled.push_back(n);
        return filled;
    }
    testing::TestGame game;
};

TEST_F(BriefingTextTest, QuickProfitAsSoonAsPossibleWithTheCompanyFootnote) {
    const BriefingLines lines = For(2);  // "Hard Money": key 100
    EXPECT_EQ(lines[1], "Your mission is to make profit* of 2,000,000$");
    EXPECT_EQ(lines[2], "Mission time: as soon as possible.");
    EXPECT_EQ(lines[9], "(*) Profit shows how much money you`ve actually made during the mission.");
    EXPECT_EQ(lines[12],
              "    Initial Company Capital (cash, stations, units on the mission start)");
    EXPECT_EQ(Filled(lines), (std::vector<int>{1, 2, 9, 10, 11, 12}));
}

TEST_F(BriefingTextTest, TargetAnywhereInTheWorldFillsItsOwnLinesOnly) {
    const BriefingLines lines = For(22);  // key 202
    const std::string name = game->Entry(game->Player.MissionTarget).Name.Str();
    EXPECT_EQ(lines[1], "Your mission is to find and eliminate " + name + ".");
    EXPECT_EQ(lines[3], name + " can be in every country in the world;");
    EXPECT_EQ(lines[11], "(*) Company Base can track enemy movement in all neighbor countries.");
    EXPECT_EQ(Filled(lines), (std::vector<int>{1, 3, 4, 6, 7, 11, 12}));
}

TEST_F(BriefingTextTest, BankRobbersAreToldToRobBanks) {
    const BriefingLines lines = For(4);  // key 602
    EXPECT_EQ(lines[4], "Mission time: 15 days.");
    EXPECT_EQ(lines[6], "Try to increase small initial capital by bank attacks.");
}

TEST_F(BriefingTextTest, TheFugitiveHidesInHisGroupsHomeRegion) {
    const BriefingLines lines = For(3);  // key 201, the target's group keeps to Europe
    const std::string name = game->Entry(game->Player.MissionTarget).Name.Str();
    EXPECT_EQ(lines[2], name + " is hiding somewhere in the Europe.");
    EXPECT_EQ(lines[6], "Mission time is very short: 7 days;");
}

TEST_F(BriefingTextTest, DeathMatchCountsTheDaysAndHasNoProfitFootnote) {
    const BriefingLines lines = For(29);  // key 800
    EXPECT_EQ(lines[2], "enemy groups in 15 days (as soon as better)");
    EXPECT_EQ(lines[11], "(In Death-Match mission type you have enough money to");
    // The profit footnote line stays empty for this mission type.
    EXPECT_TRUE(lines[9].empty());
}

TEST_F(BriefingTextTest, AnUnknownVariantLeavesEveryLineEmpty) {
    For(2);
    // The mission is set up first so that every other field holds real values; only variant 3
    // decides the empty result.
    game->Player.BriefingVariant = 3;
    EXPECT_TRUE(Filled(BriefingText(*game)).empty());
}

}  // namespace
}  // namespace marrowby
