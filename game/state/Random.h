// The game's own random generator: a multiply-with-carry generator over five 32-bit words.
#pragma once

#include <cstdint>

namespace marrowby {

struct GameState;

// The generator's state: x0..x3 and the carry. Reseeded before almost every draw.
struct RandomState {
    static constexpr uint64_t Multiplier3 = 2111111111;
    static constexpr uint64_t Multiplier2 = 1492;
    static constexpr uint64_t Multiplier1 = 1776;
    static constexpr uint64_t Multiplier0 = 5115;

    uint32_t X0 = 0;
    uint32_t X1 = 0;
    uint32_t X2 = 0;
    uint32_t X3 = 0;
    uint32_t Carry = 0;
};

// Reseeds the generator; a seed of 0 acts like -1.
void Randomize(RandomState& state, int32_t seed);
// The next value in [0, 1).
double Random(RandomState& state);
// lo + trunc(Random() * (hi - lo)): lo..hi-1 when hi > lo, lo when hi = lo.
int32_t RandomRange(RandomState& state, int32_t lo, int32_t hi);

// The same, on the game's shared generator.
void Randomize(GameState& game, int32_t seed);
double Random(GameState& game);
int32_t RandomRange(GameState& game, int32_t lo, int32_t hi);

// A seed made of the tick count plus a caller's mix, wrapping like the game's 32-bit sums.
int32_t TickSeed(GameState& game, int64_t mix);

}  // namespace marrowby
