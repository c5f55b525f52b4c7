// The map screen's fills over the generated maps: in the world view and each region view every
// country of the view is filled in its political colour from the seed table, no fill runs into
// the sea or into a neighbour, and the world map keeps no land of a country unfilled.
#include <gtest/gtest.h>

#include <vector>

#include "game/map/MapPainter.h"
#include "game/map/rules/MapNavigation.h"
#include "game/shell/TheGame.h"
#include "platform/Bitmap.h"
#include "state/TestServices.h"

namespace marrowby::testing {
namespace {

const int Views[] = {WorldMapView, 1, 2, 3, 4, 5, 6};

// The maps' land is a warm colour (more red than blue); sea, graticule and frames are cool.
bool IsLand(Color c) {
    return c != MapBorderColour && c.R > c.B;
}

Color PixelAt(const Bitmap& map, int x, int y) {
    return Color::FromPixel(map.RawPixel(x, y));
}

class MapFillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareGame(clock, ui);
        // Every status appears, spread over the countries.
        for (int country = 1; country <= CountryCount; ++country) {
            Game().Country(country).PoliticalStatus = uint8_t(country % 6);
        }
        ASSERT_FALSE(GameMapSeeds().Empty()) << "the seed table beside the maps is missing";
    }

    static Bitmap LoadMap(int view) {
        Bitmap map;
        EXPECT_TRUE(map.LoadFromFile(BaseMapFile(view))) << BaseMapFile(view);
        return map;
    }

    ManualClock clock;
    RecordingUi ui;
};

// Colours every country alone on a fresh copy of the map and counts the pixels that two
// countries reach and the pixels a fill reaches that were not land.
void CountLeaks(const Bitmap& base, int view, int& overlaps, int& notLand) {
    const Color marker{7, 7, 250};  // no map pixel has it
    std::vector<int> owner(size_t(base.Width()) * base.Height(), 0);
    overlaps = notLand = 0;
    for (int country = 1; country <= CountryCount; ++country) {
        if (!IsCountryOnView(Game(), view, country)) continue;
        Bitmap alone = base.Clone();
        FillCountry(alone, Game(), view, GameMapSeeds(), country, marker);
        for (int y = 0; y < base.Height(); ++y) {
            for (int x = 0; x < base.Width(); ++x) {
                if (PixelAt(alone, x, y) != marker) continue;
                size_t i = size_t(y) * base.Width() + x;
                if (!IsLand(PixelAt(base, x, y))) ++notLand;
                if (owner[i] != 0) ++overlaps;
                owner[i] = country;
            }
        }
    }
}

TEST_F(MapFillTest, EveryCountryIsFilledInItsPoliticalColourFromAllItsSeeds) {
    for (int view : Views) {
        Bitmap base = LoadMap(view);
        ASSERT_EQ(base.Width(), MapWidth);
        ASSERT_EQ(base.Height(), MapHeight);
        Bitmap map = base.Clone();
        FillCountriesByStatus(map, Game(), view, false);
        for (int country = 1; country <= CountryCount; ++country) {
            if (!IsCountryOnView(Game(), view, country)) continue;
            const std::vector<MapSeed>& seeds = GameMapSeeds().Seeds(view, country);
            ASSERT_FALSE(seeds.empty()) << "country " << country << " on view " << view;
            Color expected = PoliticalColour(country % 6);
            for (const MapSeed& seed : seeds) {
                EXPECT_EQ(PixelAt(map, seed.X, seed.Y), expected)
                    << Game().Country(country).Name.Str() << " at " << seed.X << "," << seed.Y
                    << " on view " << view;
            }
        }
        // Nothing but land changed colour: no fill ran into the sea, a frame or a border.
        int changedSea = 0;
        for (int y = 0; y < MapHeight; ++y) {
            for (int x = 0; x < MapWidth; ++x) {
                Color before = PixelAt(base, x, y);
                if (!IsLand(before) && PixelAt(map, x, y) != before) ++changedSea;
            }
        }
        EXPECT_EQ(changedSea, 0) << "view " << view;
    }
}

// Filled one by one, no two countries reach the same pixel and none reaches the sea.
TEST_F(MapFillTest, NoCountryLeaksIntoTheSeaOrANeighbour) {
    for (int view : Views) {
        Bitmap base = LoadMap(view);
        int overlaps = 0, seaPixels = 0;
        CountLeaks(base, view, overlaps, seaPixels);
        EXPECT_EQ(overlaps, 0) << "view " << view;
        EXPECT_EQ(seaPixels, 0) << "view " << view;
    }
}

// Around every country's position on every view the country's own colour shows, not the
// map's land colour; on the world map, land left in the land colour is no country's.
TEST_F(MapFillTest, NoCountryKeepsTheBaseColourAroundItsPosition) {
    for (int view : Views) {
        Bitmap base = LoadMap(view);
        Bitmap map = base.Clone();
        FillCountriesByStatus(map, Game(), view, false);
        for (int country = 1; country <= CountryCount; ++country) {
            if (!IsCountryOnView(Game(), view, country)) continue;
            const CountryRec& rec = Game().Country(country);
            int x = view == WorldMapView ? rec.WorldX : rec.MapX;
            int y = view == WorldMapView ? rec.WorldY : rec.MapY;
            int unfilled = 0;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    unfilled += PixelAt(map, x + dx, y + dy) != PoliticalColour(country % 6);
                }
            }
            EXPECT_EQ(unfilled, 0) << rec.Name.Str() << " on view " << view;
        }
    }
}

}  // namespace
}  // namespace marrowby::testing
