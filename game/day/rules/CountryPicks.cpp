// Picking a country of a place that meets a condition, in a bounded number of draws.
#include "game/day/rules/CountryPicks.h"

#include "game/state/GameState.h"
#include "game/state/Places.h"

namespace marrowby {

namespace {

// Draws before the countries are looked through in order.
constexpr int MaxDraws = 200;
// Mixed into each repeated draw's seed so that a clock standing still still gives new countries.
constexpr int RedrawSalt = 131;
constexpr int LastRegionCode = FirstRegionCode + RegionCount - 1;

int FirstNeighbourThat(const GameState& game, int country, const std::function<bool(int)>& fits) {
    for (uint8_t neighbour : game.Country(country).Neighbours) {
        if (neighbour == 0) break;
        if (fits(neighbour)) return neighbour;
    }
    return 0;
}

}  // namespace

bool IsCountryInPlace(const GameState& game, int place, int country) {
    if (!IsCountry(country)) return false;
    if (place == 0 || place == AnywherePlaceCode) return true;
    if (place >= FirstCountryGroupCode && place < FirstRegionCode)
        return CountryInGroup(game, place, country);
    if (place >= FirstRegionCode && place <= LastRegionCode)
        return game.Country(country).Region + 200 == place;
    return place == country;
}

int PickCountryWhere(GameState& game, int place, int salt, const std::function<bool(int)>& fits) {
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const int country =
            PickCountry(game, place, static_cast<uint16_t>(salt + draw * RedrawSalt));
        if (country == 0) break;  // the place holds no country at all
        if (fits(country)) return country;
    }
    if (IsCountry(place)) return FirstNeighbourThat(game, place, fits);
    for (int country = 1; country <= CountryCount; ++country)
        if (IsCountryInPlace(game, place, country) && fits(country)) return country;
    return 0;
}

}  // namespace marrowby
