// Finding places on the map: which country a click or the pointer meets, and the region maps'
// navigation arrows.
#pragma once

#include <vector>

namespace marrowby {

struct GameState;

inline constexpr int WorldMapView = 10;  // MapMode of the world map; 1..6 are the regions

// Whether a country is drawn and clickable on a view.
bool IsCountryOnView(const GameState& game, int view, int country);

// The country a click at (x, y) of a view selects, or 0. A click hits within 20 pixels of the
// country's position (in a region also of its second position); of several hits the nearest to
// the country's (first) position wins, the higher number on equal distance.
int CountryAtClick(const GameState& game, int view, int x, int y);

// Whether the pointer at (x, y) is over a country's hot spot: on the world map within 5 pixels
// of a country's position (20 for the few large countries), on a region map within 20 of either
// position.
bool PointerOverCountry(const GameState& game, int view, int x, int y);

// A navigation arrow of a region map: where it sits, its picture (1 left, 2 top, 3 right,
// 4 bottom edge) and the region it leads to.
struct RegionArrow {
    int X = 0;
    int Y = 0;
    int Picture = 0;
    int Target = 0;
};
// The arrows of a region map 1..6; none for the world map.
const std::vector<RegionArrow>& RegionArrows(int view);
// The region an arrow within 15 pixels of (x, y) leads to, or 0.
int ArrowTargetAt(int view, int x, int y);

}  // namespace marrowby
