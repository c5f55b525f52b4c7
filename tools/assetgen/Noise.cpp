// Deterministic chance for generated pictures: a seeded generator and smooth value noise.
#include "tools/assetgen/Noise.h"

#include <cmath>

namespace marrowby::assetgen {

namespace {

// The splitmix64 finishing mix: shifts and multiplies spread every input bit over the whole
// result.
uint64_t Mix64(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// A fixed value in [0, 1) for each integer lattice point and seed. The coordinates are hashed
// before the seed is mixed in, so neighbouring points give unrelated values. The top 53 bits
// divided by 2^53 fill a double's mantissa exactly.
double LatticeValue(int64_t x, int64_t y, uint64_t seed) {
    uint64_t h = Mix64(seed ^ Mix64(static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ULL ^
                                    static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4FULL));
    return (h >> 11) * (1.0 / 9007199254740992.0);
}

// 3t² - 2t³ is 0 at 0 and 1 at 1, with zero slope at both ends, so the noise shows no creases
// along lattice lines.
double SmoothStep(double t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

uint64_t Chance::Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    return Mix64(state_);
}

double Chance::Unit() {
    return (Next() >> 11) * (1.0 / 9007199254740992.0);
}

double Chance::Between(double low, double high) {
    return low + (high - low) * Unit();
}

// A count of zero or less returns 0 without advancing the state.
int Chance::Below(int count) {
    return count <= 0 ? 0 : static_cast<int>(Next() % count);
}

// The salt enters the start value, so one name gives a different seed for each salt. Each byte is
// then xored in and the hash multiplied.
uint64_t SeedOf(std::string_view name, uint64_t salt) {
    uint64_t hash = 1469598103934665603ULL ^ Mix64(salt);
    for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ULL;
    return Mix64(hash);
}

// Bilinear blend of the four surrounding lattice values with smoothed weights. At integer
// coordinates it returns the lattice value itself.
double ValueNoise(double x, double y, uint64_t seed) {
    double fx = std::floor(x), fy = std::floor(y);
    int64_t ix = static_cast<int64_t>(fx), iy = static_cast<int64_t>(fy);
    double tx = SmoothStep(x - fx), ty = SmoothStep(y - fy);
    double a = LatticeValue(ix, iy, seed), b = LatticeValue(ix + 1, iy, seed);
    double c = LatticeValue(ix, iy + 1, seed), d = LatticeValue(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Octave i uses seed + i * 7919 and halves the amplitude while it doubles the frequency. Dividing
// by the amplitude total keeps the result in 0..1; three octaves give a total of 1.75.
double FractalNoise(double x, double y, uint64_t seed, int octaves) {
    double sum = 0, amplitude = 1, total = 0, frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x * frequency, y * frequency, seed + i * 7919) * amplitude;
        total += amplitude;
        amplitude *= 0.5;
        frequency *= 2;
    }
    return sum / total;
}

}  // namespace marrowby::assetgen
