// The tour's way through its pages: every click leads to a page that exists or ends a stage, the
// screens' pages come once, "Quit Tutorial" is offered only early, and arrows point at their tip.
#include "game/guide/rules/TutorialTour.h"

#include <gtest/gtest.h>

#include <set>

namespace marrowby::testing {
namespace {

// Walks a stage from its first page by clicks until the page window closes.
std::vector<int> PagesOfStage(int first, TourClick& last) {
    std::vector<int> pages{first};
    last = ClickOnPage(first);
    while (last.Kind == TourClickKind::NextPage) {
        pages.push_back(last.NextPage);
        last = ClickOnPage(last.NextPage);
    }
    return pages;
}

struct StageCase {
    int First;
    std::vector<int> Pages;
    int StageAfter;  // 0: the stage stays at its last page
    bool MapTimerOn;
    TourHint Hint;
};

class TourStage : public ::testing::TestWithParam<StageCase> {};

TEST_P(TourStage, ClicksWalkItsPagesAndLeaveTheNextStageAndHint) {
    const StageCase& stage = GetParam();
    TourClick last;
    EXPECT_EQ(PagesOfStage(stage.First, last), stage.Pages);
    ASSERT_EQ(last.Kind, TourClickKind::Close);
    EXPECT_EQ(last.Stage, stage.StageAfter);
    EXPECT_EQ(last.MapTimerOn, stage.MapTimerOn);
    EXPECT_EQ(last.Hint, stage.Hint);
    for (int page : stage.Pages) EXPECT_NE(FindTourPage(page), nullptr) << "page " << page;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, TourStage,
                         ::testing::Values(
                             // The briefing asks to be read, then the map shows page 20.
                             StageCase{5, {5, 10, 11, 12, 13}, 20, false, TourHint::ReadBriefing},
                             StageCase{20, {20, 21}, 0, false, TourHint::ContinentMap},
                             StageCase{25, {25, 26, 27}, 0, false, TourHint::CountryMarket},
                             // After the market the map points at the station.
                             StageCase{30, {30, 31, 32, 33, 34}, 35, true, TourHint::MarketClose},
                             // After the station the map points at the bank.
                             StageCase{40, {40, 41, 42, 43}, 50, true, TourHint::StationClose},
                             StageCase{50, {50, 51, 52, 53}, 0, false, TourHint::None},
                             // After the battle the map shows the closing page.
                             StageCase{55, {55, 56}, 60, true, TourHint::None}));

TEST(TourClicks, TheClosingPageEndsTheTourAndUnknownPagesJustClose) {
    EXPECT_EQ(ClickOnPage(60).Kind, TourClickKind::EndTour);
    EXPECT_EQ(ClickOnPage(99).Kind, TourClickKind::Close);
    EXPECT_EQ(ClickOnPage(99).Stage, 0);
}

TEST(TourClicks, PagesMoveAndTakeTheirSizes) {
    TourClick toCargo = ClickOnPage(31);
    ASSERT_TRUE(toCargo.MoveTo && toCargo.Resize);
    EXPECT_EQ(toCargo.MoveTo->X, 410);
    EXPECT_EQ(toCargo.Resize->Width, 319);
    EXPECT_EQ(toCargo.Resize->Height, 160);
    // Page 41 on the station names the transfer button before page 42 shows.
    EXPECT_EQ(ClickOnPage(41).Hint, TourHint::StationTransfer);
    EXPECT_EQ(ClickOnPage(41).NextPage, 42);
    EXPECT_FALSE(ClickOnPage(20).MoveTo);
}

TEST(TourPages, HeadingsOpenEveryPageButTheScreensFirstOnes) {
    const std::set<int> withoutHeading{5, 20, 35, 40, 50};
    for (const TourPage& page : TourPages()) {
        ASSERT_FALSE(page.Rows.empty()) << page.Number;
        bool heading = page.Rows.front().Style == TourRowStyle::Heading;
        EXPECT_EQ(heading, !withoutHeading.count(page.Number)) << "page " << page.Number;
    }
    EXPECT_EQ(FindTourPage(52)->Picture, "\\HELP\\unitstandard.jpg");
    EXPECT_EQ(FindTourPage(60)->Rows.back().Text, "Good luck. You`ll need it...");
}

TEST(TourPages, EachRangeHasItsGuide) {
    const std::pair<int, int> cases[] = {{1, 456},  {13, 456}, {14, 0},   {20, 457}, {27, 458},
                                         {34, 459}, {43, 460}, {56, 461}, {60, 462}, {70, 0}};
    for (auto [page, person] : cases) EXPECT_EQ(GuidePersonForPage(page), person) << page;
}

TEST(TourStages, QuitIsOfferedFromTheBriefingToTheContinentMap) {
    for (int stage : {9, 10, 29, 30, 55, 60})
        EXPECT_EQ(QuitOfferedAt(stage), stage >= 10 && stage <= 29) << stage;
}

TEST(TourStages, AScreenIsExplainedOnlyUntilTheTourPassedIt) {
    EXPECT_TRUE(ScreenPageDue(27, 30));   // first visit of the market
    EXPECT_FALSE(ScreenPageDue(35, 30));  // back at the market later
    EXPECT_TRUE(ScreenPageDue(50, 50));   // the bank robbery's board
    EXPECT_TRUE(ScreenPageDue(53, 55));   // its deployment finished
    EXPECT_FALSE(ScreenPageDue(60, 55));  // a later battle in the same tour
}

TEST(TourStages, PlacesOfTheFirstPages) {
    EXPECT_EQ(PlacementForStage(5), TourPlacement::Centred);
    EXPECT_EQ(PlacementForStage(60), TourPlacement::Centred);
    EXPECT_EQ(PlacementForStage(55), TourPlacement::RightOfBoard);
    EXPECT_EQ(PlacementForStage(25), TourPlacement::Unchanged);
    EXPECT_TRUE(MapShowsPageAt(20));
    EXPECT_FALSE(MapShowsPageAt(35));
}

TEST(TourArrows, BaseLiesBehindTheTipByTheSize) {
    ArrowShape down = ArrowTriangle({150, 230}, ArrowDirection::Down, 1);
    EXPECT_EQ(down.BaseA.X, 138);
    EXPECT_EQ(down.BaseB.X, 162);
    EXPECT_EQ(down.BaseA.Y, 180);
    ArrowShape right = ArrowTriangle({600, 250}, ArrowDirection::Right, 1);
    EXPECT_EQ(right.BaseA.X, 550);
    EXPECT_EQ(right.BaseB.Y - right.BaseA.Y, 24);
    ArrowShape up = ArrowTriangle({745, 22}, ArrowDirection::Up, 2);
    EXPECT_EQ(up.BaseA.Y, 92);
    EXPECT_EQ(up.BaseB.X - up.BaseA.X, 32);
    ArrowShape left = ArrowTriangle({10, 10}, ArrowDirection::Left, 0);
    EXPECT_EQ(left.BaseA.X, 35);
}

}  // namespace
}  // namespace marrowby::testing
