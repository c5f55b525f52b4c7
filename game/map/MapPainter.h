// Drawing the world and region maps: the countries filled in their colours from the map's seed
// table, the legend, the navigation arrows, the region maps' country labels, the company's
// position mark and its station icons.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/map/rules/MapSeeds.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Color.h"

namespace marrowby {

struct GameState;

inline constexpr int MapWidth = 600;
inline constexpr int MapHeight = 552;
// The colour of the map pictures' borders: a country's fill stops there.
inline constexpr Color MapBorderColour{1, 0, 0};

// "\SLI\SCR\K10.BMP" for the world map, "\SLI\SCR\K1.BMP" .. "K6.BMP" for the regions.
std::string BaseMapFile(int view);

// Colours of the political statuses 0..5 and of the company's standing (dark for a state
// enemy, middle for neutral, light for an ally) with its word colours.
Color PoliticalColour(int status);
Color CompanyFillColour(int companyStatus);
Color CompanyTextColour(int companyStatus);
// The colour a country is filled with: by the company's standing or by its political status.
Color CountryColour(const GameState& game, int country, bool companyColours);

// The seed table that came with the map pictures, read once; empty when it is missing or bad.
const MapSeedTable& GameMapSeeds();

// Fills one country of a view from all of its seeds (its own position when the table has none).
void FillCountry(Bitmap& map, const GameState& game, int view, const MapSeedTable& seeds,
                 int country, Color colour);
// Fills every country of the view on a base map from all of its seeds (its own position when
// the table has none), each in the colour `colourOf` gives.
void FillCountries(Bitmap& map, const GameState& game, int view, const MapSeedTable& seeds,
                   const std::function<Color(int country)>& colourOf);

// Fills the view's countries in their political or company colours.
void FillCountriesByStatus(Bitmap& map, const GameState& game, int view, bool companyColours);

// The legend of the colours in the view's corner.
void DrawMapLegend(Canvas& canvas, int view, bool companyColours);
// The region map's arrows, each with the name of the region it leads to.
void DrawRegionArrows(Canvas& canvas, int view);
// A country's label on a region map in label mode 1 (flag and level) or 2 (level, political
// and company status words); gives the country a flag when it has none yet.
void DrawCountryLabel(Canvas& canvas, GameState& game, int country, int labelMode);
// Appends everything a country's label in `labelMode` shows (its place, name, flag, level,
// political and company status, the partner of its conflict): two labels with equal states
// are drawn alike, so a composed map can be kept while its labels' states stay the same.
void AppendCountryLabelState(std::vector<uint32_t>& state, const GameState& game, int country,
                             int labelMode);
// The yellow mark of the company's position: four ticks from `inner` to `outer` pixels away
// from (x, y) and a circle of radius `outer`.
void DrawPositionMark(Canvas& canvas, int x, int y, int inner, int outer);
// The icon of a station type 1..5 with its top-left corner at (x, y).
void DrawStationIcon(Canvas& canvas, int x, int y, int stationType);

// The label position of a country on its region map: the second position when it has one.
struct LabelPoint {
    int X = 0;
    int Y = 0;
};
LabelPoint RegionLabelPoint(const GameState& game, int country);

}  // namespace marrowby
