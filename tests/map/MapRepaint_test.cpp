// The map keeps what it composed while nothing it shows changes: through a walk of views,
// colour modes and changes of a country, each paint of the one map screen equals, pixel for
// pixel, the paint of a map screen shown afresh in the same state.
#include <algorithm>
#include <functional>
#include <vector>

#include "game/map/MapPainter.h"
#include "game/map/rules/MapNavigation.h"
#include "game/state/Country.h"
#include "map/MapScreenFixture.h"

namespace marrowby::testing {
namespace {

constexpr int Europe = 1;
constexpr int Africa = 6;
constexpr int Portugal = 12;
constexpr int Spain = 13;

struct RepaintStep {
    const char* What;
    int View;
    int Mode;  // 1 standard, 2 detail, +100 the company's colours
    std::function<void(GameState&)> Change;
};

// The map area as the form's canvas holds it after a whole paint.
std::vector<uint32_t> PaintedMap(Tf_mapa& form) {
    form.Invalidate();
    form.PaintNow();
    const Bitmap& pixels = form.GetCanvas().Target();
    std::vector<uint32_t> map;
    for (int y = 0; y < std::min(MapHeight, pixels.Height()); ++y) {
        const uint32_t* row = pixels.Row(y);
        map.insert(map.end(), row, row + MapWidth);
    }
    return map;
}

int DifferingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size()) return int(std::max(a.size(), b.size()));
    int differing = 0;
    for (size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
    return differing;
}

class MapRepaintTest : public MapScreenTest {
  protected:
    std::vector<uint32_t> FreshPaint(int view, int mode) {
        Tf_mapa fresh;
        fresh.Create();
        fresh.Show();
        fresh.ShowView(view);
        Game().Player.MapViewMode = uint8_t(mode);
        std::vector<uint32_t> painted = PaintedMap(fresh);
        fresh.Hide();
        return painted;
    }
};

TEST_F(MapRepaintTest, AKeptMapPaintsAsAFreshOneThroughChangesOfViewModeAndCountry) {
    ASSERT_TRUE(IsCountryOnView(Game(), Europe, Portugal));
    ASSERT_TRUE(IsCountryOnView(Game(), Europe, Spain));
    // Each change of a country comes in the view and mode of the step before, so that only
    // the change itself can make the kept map stale.
    const std::vector<RepaintStep> steps = {
        {"the world in political colours", WorldMapView, 1, nullptr},
        {"the world in the company's colours", WorldMapView, 101, nullptr},
        {"a region with flags and levels", Europe, 1, nullptr},
        {"a country shows another flag", Europe, 1,
         [](GameState& game) { game.Country(Portugal).FlagIndex = 7; }},
        {"the region in detail", Europe, 2, nullptr},
        {"the country goes to war", Europe, 2,
         [](GameState& game) {
             game.Country(Portugal).PoliticalStatus = StatusWar;
             game.Country(Portugal).Opponent = Spain;
         }},
        {"the company's standing there falls", Europe, 2,
         [](GameState& game) { game.Country(Portugal).CompanyStatus = -80; }},
        {"its level rises", Europe, 2, [](GameState& game) { game.Country(Portugal).Level = 5; }},
        {"a station is established there", Europe, 2,
         [](GameState& game) { game.Country(Portugal).StationType = 3; }},
        {"the company flies there", Europe, 2,
         [](GameState& game) { game.Player.CurrentCountry = Portugal; }},
        {"detail in the company's colours", Europe, 102, nullptr},
        {"the war ends", Europe, 102,
         [](GameState& game) { game.Country(Portugal).PoliticalStatus = StatusNormal; }},
        {"another region", Africa, 1, nullptr},
        {"the world with the new station", WorldMapView, 1, nullptr},
        {"the station is sold", WorldMapView, 1,
         [](GameState& game) { game.Country(Portugal).StationType = 0; }},
    };
    map->Show();
    int shownView = WorldMapView;
    for (const RepaintStep& step : steps) {
        if (step.Change) step.Change(Game());
        if (step.View != shownView) map->ShowView(step.View);
        shownView = step.View;
        Game().Player.MapViewMode = uint8_t(step.Mode);
        std::vector<uint32_t> kept = PaintedMap(*map);
        std::vector<uint32_t> fresh = FreshPaint(step.View, step.Mode);
        EXPECT_EQ(DifferingPixels(kept, fresh), 0) << step.What;
        Game().Player.MapMode = uint8_t(shownView);  // the fresh screen showed its own view
    }
    map->Hide();
}

}  // namespace
}  // namespace marrowby::testing
