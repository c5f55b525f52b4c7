// A 64-bit linear congruential generator; the high bits are the random ones.
#include "platform/SystemRandom.h"

namespace marrowby {

namespace {
uint64_t state = 0x2545F4914F6CDD1Dull;
}

void SeedSystemRandom(uint64_t seed) {
    state = seed;
}

int SystemRandom(int range) {
    if (range <= 0) return 0;
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>(((state >> 32) * static_cast<uint64_t>(range)) >> 32);
}

}  // namespace marrowby
