// Hot spots of countries and arrows on the world and region maps.
#include "game/map/rules/MapNavigation.h"

#include <array>
#include <cstdlib>

#include "game/state/GameState.h"

namespace marrowby {

namespace {

constexpr int ClickReach = 20;
constexpr int ArrowReach = 15;
// Larger than any squared distance a hit can have, so a country whose first position lies far
// from a click on its second position is not taken.
constexpr int FarthestCandidate = 60000;
constexpr int SmallHotSpot = 5;
constexpr int LargeHotSpot = 20;
constexpr std::array<int, 6> LargeCountries = {26, 29, 39, 51, 83, 91};

bool Within(int x, int y, int px, int py, int reach) {
    // The hit area is a square of side 2*reach+1 around the point, edges included.
    return std::abs(x - px) <= reach && std::abs(y - py) <= reach;
}

bool HasSecondPosition(const CountryRec& country) {
    // A MapX2 of 0 or below means the country has no second region position.
    return country.MapX2 >= 1;
}

// On the world map, only the six listed countries get the 20-pixel hot spot; all others get 5.
int PointerReach(int country) {
    for (int large : LargeCountries) {
        if (large == country) return LargeHotSpot;
    }
    return SmallHotSpot;
}

}  // namespace

bool IsCountryOnView(const GameState& game, int view, int country) {
    if (!IsCountry(country)) return false;
    return view == WorldMapView || game.Country(country).Region == view;
}

int CountryAtClick(const GameState& game, int view, int x, int y) {
    int best = FarthestCandidate;
    int found = 0;
    for (int country = 1; country <= CountryCount; ++country) {
        if (!IsCountryOnView(game, view, country)) continue;
        const CountryRec& rec = game.Country(country);
        bool world = view == WorldMapView;
        int px = world ? rec.WorldX : rec.MapX;
        int py = world ? rec.WorldY : rec.MapY;
        bool hit =
            Within(x, y, px, py, ClickReach) ||
            (!world && HasSecondPosition(rec) && Within(x, y, rec.MapX2, rec.MapY2, ClickReach));
        if (!hit) continue;
        int dx = x - px, dy = y - py;
        // Distance is always measured to the first position, even for a hit on the second. A click
        // at (100, 100) on a country at (110, 105) scores 100 + 25 = 125. With <=, the later,
        // higher-numbered country wins a tie.
        int distance = dx * dx + dy * dy;
        if (distance <= best) {
            best = distance;
            found = country;
        }
    }
    return found;
}

bool PointerOverCountry(const GameState& game, int view, int x, int y) {
    for (int country = 1; country <= CountryCount; ++country) {
        if (!IsCountryOnView(game, view, country)) continue;
        const CountryRec& rec = game.Country(country);
        // The world map uses the per-country reach, while region maps use the 20-pixel click reach
        // around both positions.
        if (view == WorldMapView) {
            if (Within(x, y, rec.WorldX, rec.WorldY, PointerReach(country))) return true;
        } else if (Within(x, y, rec.MapX, rec.MapY, ClickReach) ||
                   (HasSecondPosition(rec) && Within(x, y, rec.MapX2, rec.MapY2, ClickReach))) {
            return true;
        }
    }
    return false;
}

const std::vector<RegionArrow>& RegionArrows(int view) {
    // Each entry is X, Y, picture and target region. Index 0 is empty and serves the world map and
    // any view outside 1..6.
    static const std::array<std::vector<RegionArrow>, 7> arrows = {{
        {},
        {{12, 353, 1, 2}, {586, 419, 3, 4}, {229, 527, 4, 6}, {586, 33, 3, 5}},
        {{586, 200, 3, 1}, {183, 529, 4, 3}, {12, 372, 1, 5}, {586, 500, 3, 6}},
        {{12, 273, 1, 5}, {427, 12, 2, 2}, {586, 88, 3, 1}, {586, 392, 3, 6}},
        {{12, 45, 1, 1}, {586, 511, 3, 5}, {12, 517, 1, 6}},
        {{12, 407, 1, 6}, {12, 52, 1, 4}, {586, 385, 3, 3}, {586, 220, 3, 2}},
        {{586, 20, 3, 4}, {326, 12, 2, 1}, {12, 350, 1, 3}, {12, 64, 1, 2}, {586, 515, 3, 5}},
    }};
    if (view < 1 || view > 6) return arrows[0];
    return arrows[size_t(view)];
}

int ArrowTargetAt(int view, int x, int y) {
    for (const RegionArrow& arrow : RegionArrows(view)) {
        // The first arrow in list order within 15 pixels wins.
        if (Within(x, y, arrow.X, arrow.Y, ArrowReach)) return arrow.Target;
    }
    return 0;
}

}  // namespace marrowby
