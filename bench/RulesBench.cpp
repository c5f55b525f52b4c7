// The game's rules without screens: a whole end of the day, a battle's turns with a silent view,
// and saving and loading a game, in memory and through a file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "game/combat/rules/Battle.h"
#include "game/combat/rules/BattleSetup.h"
#include "game/combat/rules/CombatRecord.h"
#include "game/combat/rules/ComputerForces.h"
#include "game/combat/rules/Turns.h"
#include "game/day/rules/EndOfDay.h"
#include "game/missions/rules/MissionSetup.h"
#include "game/state/GameCodes.h"
#include "game/state/SaveFile.h"
#include "game/state/Stations.h"
#include "game/state/World.h"

namespace marrowby::bench {
namespace {

constexpr double EndOfDayTarget = 20000;  // sequences a second

// The end of the day with nobody watching: the report is not shown and a prepared battle is
// called off, as if the player declined it.
class NoScreens final : public EndOfDayScreens {
  public:
    void ShowDailyReport(GameState&, int) override {}
    void FightPreparedBattle(GameState& game) override { ResetCombatRecord(game); }
    void CompanyMustLeave(GameState&) override {}
};

// "Hard Money" started, with stations in a few countries so that the day rolls attacks on them.
struct StartedGame {
    SteadyChance Chance;
    SilentUi Ui;
    std::unique_ptr<GameState> Game = std::make_unique<GameState>();

    StartedGame() {
        Game->Clock = &Chance;
        Game->Ui = &Ui;
        PrepareWorld(*Game);
        SetUpMission(*Game, 2);
        Game->Player.WelcomeFlag = 1;
        for (int country : {5, 12, 26, 40, 63}) CreateStation(*Game, country, 1, true);
    }
};

void EndOfDaySequence(benchmark::State& state) {
    StartedGame started;
    auto game = std::make_unique<GameState>(*started.Game);
    NoScreens screens;
    LoopTimer timer;
    for (auto _ : state) {
        game->Player.DaysElapsed = 1;
        EndTheDay(*game, screens);
        // A decided mission would stop the sequence early: play on from the start.
        if (game->Player.MissionResult != MissionResults::Running) {
            state.PauseTiming();
            *game = *started.Game;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    // Paused stretches count too: the figure is never better than the sequence alone.
    const double seconds = timer.SecondsPerIteration(state);
    state.counters["x_target"] = seconds > 0 ? 1.0 / seconds / EndOfDayTarget : 0.0;
}
BENCHMARK(EndOfDaySequence);

// A bank robbery in the starting country with the company's escort on the front column.
void BattleTurns(benchmark::State& state) {
    StartedGame started;
    GameState& start = *started.Game;
    const int here = start.Player.CurrentCountry;
    auto game = std::make_unique<GameState>(start);
    SilentCombatView view;
    int64_t turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        *game = start;
        GenerateAttack(*game, Encounter::BankRobbery, here, here);
        Battle battle(*game, view);
        battle.Board.Reset();
        PlaceComputerUnits(battle);
        int lane = 1;
        for (int slot : EligibleUnits(*game)) {
            if (lane > BoardLanes) break;
            PlacePlayerUnit(battle, slot, FieldPosition{SidePlayer, 0, lane++});
        }
        state.ResumeTiming();
        for (int turn = 0; turn < 20; ++turn) {
            ++turns;
            if (PlayTurn(battle) == TurnEnd::BattleOver) break;
        }
    }
    state.counters["turns"] = benchmark::Counter(double(turns), benchmark::Counter::kIsRate);
}
BENCHMARK(BattleTurns);

void SaveInMemory(benchmark::State& state) {
    StartedGame started;
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> file = EncodeSaveFile(*started.Game);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(int64_t(bytes) * state.iterations());
}
BENCHMARK(SaveInMemory);

void LoadFromMemory(benchmark::State& state) {
    StartedGame started;
    const std::vector<uint8_t> file = EncodeSaveFile(*started.Game);
    auto game = std::make_unique<GameState>(*started.Game);
    for (auto _ : state) {
        FileResult result = DecodeSaveFile(*game, file);
        if (!result.Ok()) state.SkipWithError(result.Error.c_str());
    }
    state.SetBytesProcessed(int64_t(file.size()) * state.iterations());
}
BENCHMARK(LoadFromMemory);

std::filesystem::path BenchFile(const char* name) {
    return std::filesystem::temp_directory_path() / name;
}

// The floor of a save: the same number of bytes written to a file and read back.
void FileWriteAndReadFloor(benchmark::State& state) {
    StartedGame started;
    const std::vector<uint8_t> bytes = EncodeSaveFile(*started.Game);
    const std::filesystem::path path = BenchFile("marrowby-bench-floor.bin");
    for (auto _ : state) {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        std::ifstream in(path, std::ios::binary);
        std::vector<char> back(bytes.size());
        in.read(back.data(), std::streamsize(back.size()));
        benchmark::DoNotOptimize(back.data());
    }
    std::filesystem::remove(path);
}
BENCHMARK(FileWriteAndReadFloor);

void SaveAndLoadFile(benchmark::State& state) {
    StartedGame started;
    auto game = std::make_unique<GameState>(*started.Game);
    const std::string path = BenchFile("marrowby-bench.sav").string();
    for (auto _ : state) {
        FileResult saved = SaveGame(*started.Game, path);
        FileResult loaded = LoadGame(*game, path);
        if (!saved.Ok() || !loaded.Ok()) state.SkipWithError("save or load failed");
    }
    std::filesystem::remove(path);
}
BENCHMARK(SaveAndLoadFile);

}  // namespace
}  // namespace marrowby::bench

BENCHMARK_MAIN();
