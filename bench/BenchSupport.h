// What the benchmarks share: a fixed clock and chance for the game, a user interface that
// shows nothing, and the ratio of a measured time against a floor measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include "game/state/GameState.h"

namespace marrowby::bench {

// A clock that moves on a millisecond at every look and a seeded system random function: the
// world spreads as in a game, the same in every run.
class SteadyChance final : public ClockAndChance {
  public:
    uint32_t TickCount() override { return tick_++; }
    uint32_t TimeOfDayMs() override { return 12 * 3600 * 1000; }
    int SystemRandom(int range) override {
        return range <= 0 ? 0 : static_cast<int>(random_() % uint32_t(range));
    }

  private:
    uint32_t tick_ = 1000;
    std::minstd_rand random_{7};
};

class SilentUi final : public GameUi {
  public:
    void PlaySound(const std::string&) override {}
    void ShowMessage(const std::string&) override {}
};

// Times the loop body by the wall clock and reports seconds per iteration to `Finish`.
class LoopTimer {
  public:
    LoopTimer() : start_(std::chrono::steady_clock::now()) {}
    double SecondsPerIteration(const benchmark::State& state) const {
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
        return state.iterations() ? spent.count() / double(state.iterations()) : 0.0;
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace marrowby::bench
