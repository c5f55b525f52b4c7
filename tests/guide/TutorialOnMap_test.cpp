// The tour on the world map: the map's timer shows the pages of its stage and leaves the hint
// that says where to click; the continent label opens the next stage only from the world view;
// "Quit Tutorial" is offered only up to the continent map; without the tour the timer stops.
#include <gtest/gtest.h>

#include <memory>

#include "game/guide/U01_tut.h"
#include "game/shell/ProgramFlags.h"
#include "map/MapScreenFixture.h"
#include "platform/Timer.h"

namespace marrowby::testing {
namespace {

class TourOnMap : public MapScreenTest {
  protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        F_tut = tour.get();
        tour->Create();
        TutorialFlag = true;
    }
    void TearDown() override {
        TutorialFlag = false;
        F_tut = nullptr;
        MapScreenTest::TearDown();
    }
    std::unique_ptr<TF_tut> tour = std::make_unique<TF_tut>();
};

TEST_F(TourOnMap, TheMapShowsItsPagesThenPointsAtTheContinentMap) {
    tour->Tag = 20;
    Run("wait 1100\n"
        "expect-form TF_tut\n"
        "expect-message This is a main World Map Screen\n"
        "click-form\n"
        "expect-message YOUR CURRENT SITUATION\n"
        "click-form\n"
        "expect-form Tf_mapa\n"
        "expect-message click for continent map\n"
        // The timer keeps running but shows no page at this stage.
        "wait 2100\n"
        "expect-form Tf_mapa\n"
        "click lbAME\n"
        "expect-form TF_tut\n"
        "expect-message CONTINENT MAP SCREEN\n"
        "click-form\nclick-form\nclick-form\n"
        "expect-form Tf_mapa\n"
        "expect-message click for Country Market\n");
    EXPECT_EQ(TutorialStage(), 27);
    EXPECT_TRUE(map->Timer1.Enabled());
}

TEST_F(TourOnMap, TheContinentLabelOpensNoPageOutsideTheWorldView) {
    tour->Tag = 21;
    // Once the map is up: over to the Americas, then the (hidden) label is clicked anyway.
    Timer later("later", 100);
    later.OnTimer = [&] {
        later.SetEnabled(false);
        map->ShowView(2);
        map->lbAME.OnClick();
    };
    Run("wait 300\n"
        "expect-form Tf_mapa\n");
    EXPECT_EQ(TutorialStage(), 21);
}

TEST_F(TourOnMap, QuitIsOfferedOnTheMapButNotOnceTheMarketIsExplained) {
    tour->Tag = 20;
    Run("wait 1100\n"
        "expect-form TF_tut\n");
    EXPECT_TRUE(tour->sbtClose.Visible);
    tour->Close();
    tour->Tag = 60;
    tour->Show();
    EXPECT_FALSE(tour->sbtClose.Visible);
    tour->Hide();
}

TEST_F(TourOnMap, WithoutTheTourTheMapTimerSwitchesItselfOff) {
    TutorialFlag = false;
    map->Timer1.SetEnabled(true);
    Run("wait 1100\n"
        "expect-form Tf_mapa\n");
    EXPECT_FALSE(map->Timer1.Enabled());
}

}  // namespace
}  // namespace marrowby::testing
