// Deterministic chance for generated pictures: a seeded generator and smooth value noise.
#pragma once

#include <cstdint>
#include <string_view>

namespace marrowby::assetgen {

// splitmix64: the same numbers on every machine and every run.
class Chance {
  public:
    explicit Chance(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    double Unit();  // 0 <= value < 1
    double Between(double low, double high);
    int Below(int count);  // 0..count-1
    bool OneIn(int count) { return Below(count) == 0; }

  private:
    uint64_t state_;
};

// A stable seed from a name, so each picture's look depends only on what it shows.
uint64_t SeedOf(std::string_view name, uint64_t salt = 0);

// Smooth value noise in 0..1 on a unit grid; `seed` picks the pattern.
double ValueNoise(double x, double y, uint64_t seed);
// Fractal sum of `octaves` noise layers, 0..1.
double FractalNoise(double x, double y, uint64_t seed, int octaves);

}  // namespace marrowby::assetgen
