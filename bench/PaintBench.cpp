// Painting the busiest screens headless: the world map in every view and colour mode and the
// market, each as a ratio to one 800x600 frame copy measured in the same run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "game/map/U50_MAP.h"
#include "game/market/U70_BUY.h"
#include "game/market/rules/Market.h"
#include "game/missions/rules/MissionSetup.h"
#include "game/shell/TheGame.h"
#include "platform/Application.h"
#include "platform/PathResolver.h"
#include "platform/Sound.h"

#ifndef MARROWBY_GAME_DIR
#define MARROWBY_GAME_DIR "game"
#endif

namespace marrowby::bench {
namespace {

double frameCopySeconds = 0;

// One 800x600 frame copied from one ARGB surface to another: the least a paint can cost.
double FrameCopyOnce(SDL_Surface* from, SDL_Surface* to) {
    auto start = std::chrono::steady_clock::now();
    SDL_BlitSurface(from, nullptr, to, nullptr);
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

struct FramePair {
    SDL_Surface* From = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* To = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    FramePair() {
        SDL_SetSurfaceBlendMode(From, SDL_BLENDMODE_NONE);
        SDL_FillRect(From, nullptr, 0xFF336699u);
        SDL_FillRect(To, nullptr, 0);
    }
    ~FramePair() {
        SDL_FreeSurface(From);
        SDL_FreeSurface(To);
    }
};

// The median of many copies, so that one slow copy does not move the floor.
double MeasureFrameCopy() {
    FramePair frames;
    std::vector<double> times;
    for (int i = 0; i < 301; ++i) times.push_back(FrameCopyOnce(frames.From, frames.To));
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

void ReportRatio(benchmark::State& state, const LoopTimer& timer) {
    state.counters["x_frame_copy"] = timer.SecondsPerIteration(state) / frameCopySeconds;
}

void FrameCopy(benchmark::State& state) {
    FramePair frames;
    LoopTimer timer;
    for (auto _ : state) SDL_BlitSurface(frames.From, nullptr, frames.To, nullptr);
    ReportRatio(state, timer);
}
BENCHMARK(FrameCopy);

// The headless program with "Hard Money" started in its first country.
struct PaintWorld {
    SteadyChance Chance;
    SilentUi Ui;
    Application App{ApplicationOptions{"Bench", true, 1000000}};

    PaintWorld() {
        PrepareGame(Chance, Ui);
        SetUpMission(Game(), 2);
        Game().Player.WelcomeFlag = 1;
    }
    ~PaintWorld() {
        for (Form* form : std::vector<Form*>(App.ShownForms())) form->Hide();
    }
};

PaintWorld& World() {
    static PaintWorld world;
    return world;
}

// Views: 10 the world, 1..6 the regions; modes: 1 standard, 2 detail, +100 the company's colours.
void WorldMapPaint(benchmark::State& state) {
    World();
    Tf_mapa map;
    f_mapa = &map;
    map.Create();
    map.Show();
    World().App.ActivateTopForm();
    map.ShowView(int(state.range(0)));
    Game().Player.MapViewMode = uint8_t(state.range(1));
    map.PaintNow();
    LoopTimer timer;
    for (auto _ : state) {
        map.Invalidate();
        map.PaintNow();
    }
    ReportRatio(state, timer);
    map.Hide();
    f_mapa = nullptr;
}
BENCHMARK(WorldMapPaint)
    ->ArgNames({"view", "mode"})
    ->ArgsProduct({{10, 1, 2, 3, 4, 5, 6}, {1, 2, 101, 102}});

void MarketPaint(benchmark::State& state) {
    World();
    Game().Player.CurrentCountry = 12;  // Portugal: a level-3 country at peace
    Game().Country(12).PoliticalStatus = 0;
    BuildMarket(Game());
    TF_BUY market;
    F_BUY = &market;
    market.Create();
    market.Show();
    World().App.ActivateTopForm();
    market.PaintNow();
    LoopTimer timer;
    for (auto _ : state) {
        market.Invalidate();
        market.PaintNow();
    }
    ReportRatio(state, timer);
    market.Hide();
    F_BUY = nullptr;
}
BENCHMARK(MarketPaint);

// The whole screen put together from the shown forms, as each present does.
void ComposeMapScreen(benchmark::State& state) {
    World();
    Tf_mapa map;
    f_mapa = &map;
    map.Create();
    map.Show();
    World().App.ActivateTopForm();
    map.PaintNow();
    LoopTimer timer;
    for (auto _ : state) World().App.Compose();
    ReportRatio(state, timer);
    map.Hide();
    f_mapa = nullptr;
}
BENCHMARK(ComposeMapScreen);

}  // namespace
}  // namespace marrowby::bench

int main(int argc, char** argv) {
    using namespace marrowby;
    SetGameFolder(MARROWBY_GAME_DIR);
    SetSoundMuted(true);
    SDL_Init(SDL_INIT_VIDEO);
    bench::frameCopySeconds = bench::MeasureFrameCopy();
    std::printf("floor: one 800x600 frame copy takes %.1f us\n", bench::frameCopySeconds * 1e6);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
