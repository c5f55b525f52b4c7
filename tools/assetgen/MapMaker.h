// Makes one map picture (the world map or a region map) from the country shapes: a label per
// pixel, the border pixels that stop the map screen's flood fill, and the fill seeds.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/MapGeography.h"
#include "tools/assetgen/MapRaster.h"

namespace marrowby {
struct GameState;
}

namespace marrowby::assetgen {

// What the maps need to know of a game country.
struct MapCountry {
    int Number = 0;
    std::string Name;
    int Region = 0;
    int RegionX = 0, RegionY = 0;  // position on its region map
    int WorldX = 0, WorldY = 0;    // position on the world map
};

// The countries 1..117 of the game's country table.
std::vector<MapCountry> MapCountriesFromGame(const GameState& game);

struct MapPixel {
    int X = 0;
    int Y = 0;
};

struct CountrySeeds {
    int Country = 0;
    std::vector<MapPixel> Seeds;  // the country's position first, then one per further piece
};

struct MadeMap {
    int View = 0;
    LabelGrid Labels;                 // the country (or sea, or other land) of every pixel
    Grid<uint8_t> Border;             // 1 where the picture has the border colour
    Grid<MapPoint2> Source;           // where each pixel was taken from in the projected picture
    std::vector<CountrySeeds> Seeds;  // every country of the view, in country order
    bool HasInset = false;            // a country drawn away from its real place, in a frame
    int InsetLeft = 0, InsetTop = 0, InsetRight = 0, InsetBottom = 0;
    std::vector<std::string> Problems;  // empty when every seed is well inside its country
};

// The countries a view shows and fills: all of them on the world map (view 10), the region's
// countries on a region map (views 1..6).
bool CountryInView(const MapCountry& country, int view);
MapPixel PositionInView(const MapCountry& country, int view);

MadeMap MakeMap(const Geography& geography, const std::vector<MapCountry>& countries, int view);

}  // namespace marrowby::assetgen
