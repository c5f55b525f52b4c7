// Picking a country of a place that meets a condition, in a bounded number of draws: the world's
// "draw again until it fits" searches (stations, groups) end even when nothing fits.
#pragma once

#include <functional>

namespace marrowby {

struct GameState;

// Whether a country belongs to a place code: the country itself (1..117), a member of a country
// group (151..200), a country of a region (201..206), or any country (0, 250).
bool IsCountryInPlace(const GameState& game, int place, int country);

// A random country of `place` (as PickCountry reads it: a country code gives one of its
// neighbours) for which `fits` holds. Draws a limited number of times, each with a new seed made
// from `salt`, then looks through the place's countries in order; 0 when none fits.
int PickCountryWhere(GameState& game, int place, int salt, const std::function<bool(int)>& fits);

}  // namespace marrowby
