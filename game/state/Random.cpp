// The game's own random generator: multiply-with-carry over four words and a carry.
#include "game/state/Random.h"

#include <cmath>

#include "game/state/GameState.h"

namespace marrowby {

namespace {

// Values drawn and thrown away after each reseed, so that near seeds give unlike sequences.
constexpr int WarmUpDraws = 19;
constexpr double Scale = 1.0 / 4294967296.0;  // 2^-32

uint32_t XorShift(uint32_t s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

}  // namespace

void Randomize(RandomState& state, int32_t seed) {
    uint32_t s = seed == 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(seed);
    s = XorShift(s);
    state.X0 = s;
    s = XorShift(s);
    state.X1 = s;
    s = XorShift(s);
    state.X2 = s;
    s = XorShift(s);
    state.X3 = s;
    s = XorShift(s);
    state.Carry = s;
    for (int i = 0; i < WarmUpDraws; ++i) Random(state);
}

double Random(RandomState& state) {
    const uint64_t sum = RandomState::Multiplier3 * state.X3 + RandomState::Multiplier2 * state.X2 +
                         RandomState::Multiplier1 * state.X1 + RandomState::Multiplier0 * state.X0 +
                         state.Carry;
    state.X3 = state.X2;
    state.X2 = state.X1;
    state.X1 = state.X0;
    state.X0 = static_cast<uint32_t>(sum);
    state.Carry = static_cast<uint32_t>(sum >> 32);
    return state.X0 * Scale;
}

int32_t RandomRange(RandomState& state, int32_t lo, int32_t hi) {
    const int64_t span = int64_t(hi) - lo;
    int64_t step = static_cast<int64_t>(std::trunc(Random(state) * double(span)));
    // A draw just below 1 times a huge span may round up to the span itself.
    if (span > 0 && step >= span) step = span - 1;
    if (span < 0 && step <= span) step = span + 1;
    return static_cast<int32_t>(lo + step);
}

void Randomize(GameState& game, int32_t seed) {
    Randomize(game.Random, seed);
}
double Random(GameState& game) {
    return Random(game.Random);
}
int32_t RandomRange(GameState& game, int32_t lo, int32_t hi) {
    return RandomRange(game.Random, lo, hi);
}

int32_t TickSeed(GameState& game, int64_t mix) {
    return static_cast<int32_t>(static_cast<uint32_t>(game.Clock->TickCount() + mix));
}

}  // namespace marrowby
