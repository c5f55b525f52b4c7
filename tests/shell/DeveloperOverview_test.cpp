// The developer's catalog overview: the map's "SVI" button is hidden in play and shown with the
// developer switch; it opens the overview, whose buttons list one catalog selection each.
#include <gtest/gtest.h>

#include <memory>

#include "game/shell/ProgramFlags.h"
#include "game/shell/u99_svi.h"
#include "map/MapScreenFixture.h"

namespace marrowby::testing {
namespace {

class DeveloperOverview : public MapScreenTest {
  protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        F_ALL = overview.get();
        overview->Create();
    }
    void TearDown() override {
        DeveloperSwitch = true;
        F_ALL = nullptr;
        MapScreenTest::TearDown();
    }
    std::unique_ptr<TF_ALL> overview = std::make_unique<TF_ALL>();
};

TEST_F(DeveloperOverview, InPlayTheMapHidesTheButton) {
    Run("expect-form Tf_mapa\n");
    EXPECT_FALSE(map->sbtSVI.Visible);
}

TEST_F(DeveloperOverview, TheDeveloperSwitchShowsTheButtonAndItOpensTheOverview) {
    DeveloperSwitch = false;
    Run("click sbtSVI\n"
        "expect-form TF_ALL\n"
        "click btLaw\n"
        "expect-message Abner Ackerly\n"
        "click btClose\n"
        "expect-form Tf_mapa\n");
}

TEST_F(DeveloperOverview, EachSelectionHoldsOnlyItsGroupAndSubtype) {
    for (CatalogSelection selection : {CatalogSelection{4, 1}, CatalogSelection{2, 0}}) {
        std::vector<int> ids = CatalogEntriesOf(selection);
        ASSERT_FALSE(ids.empty());
        for (int id : ids) {
            EXPECT_EQ(Game().Entry(id).Group, selection.Group) << id;
            if (selection.Subtype != 0) {
                EXPECT_EQ(Game().Entry(id).Subtype, selection.Subtype);
            }
        }
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    }
}

}  // namespace
}  // namespace marrowby::testing
