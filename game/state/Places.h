// Places: resolving a place code to one country, what a country trades, and what fits the cargo.
#pragma once

#include <cstdint>

namespace marrowby {

struct GameState;

// One country for a place code: a random neighbour of a country 1..117, a random member of a
// country group 151..200 or of a region 201..206, any country for 0 or 250; 0 for anything else or
// when the place has no candidate.
int PickCountry(GameState& game, int place, uint16_t seed);
// Whether a country's market may offer a catalog entry (people always; others by rank and level).
bool ItemAvailableInCountry(const GameState& game, int id, int country);
// Whether a catalog entry of `kg` kilograms may be taken on: aircraft fly themselves, except
// attack helicopters, which ride in the cargo like everything else.
bool CanLoad(const GameState& game, int id, int32_t kg);

}  // namespace marrowby
