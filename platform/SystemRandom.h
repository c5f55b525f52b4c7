// The system's plain random function (separate from the game's own generator): seeded from
// the clock at start, so a headless run on a virtual clock draws the same numbers every time.
#pragma once

#include <cstdint>

namespace marrowby {

void SeedSystemRandom(uint64_t seed);
// A whole number in 0..range-1; 0 when range <= 0.
int SystemRandom(int range);

}  // namespace marrowby
