// The playing bot: plays whole missions with random legal actions through the functions the
// game's screens call, and checks the game's invariants after every action.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include "bot/Invariants.h"
#include "game/state/GameState.h"

namespace marrowby::bot {

struct BotOptions {
    uint64_t FirstSeed = 1;
    int Missions = 1;
    int ActionsPerMission = 300;  // a mission still running after this many actions is stopped
    std::string SaveFolder;       // where the mid-game saves go; empty = a temporary folder
    bool StopOnFailure = true;
    std::ostream* Log = nullptr;  // one line per action when set
};

struct BotCounts {
    uint64_t Missions = 0;
    uint64_t Actions = 0;
    uint64_t Checks = 0;
    uint64_t Failures = 0;
    uint64_t Battles = 0;
    uint64_t SavesLoaded = 0;
    uint64_t MissionsDecided = 0;         // missions the bot saw won or lost
    uint64_t MissionsEndedByEndPath = 0;  // missions that went through the one end path
    uint64_t MissionsWon = 0;
    uint64_t MissionsStopped = 0;  // still running when the action budget ran out
    int LongestEventLog = 0;       // the most entries a mission's event log reached
    int MostCargoLots = 0;
    std::map<std::string, uint64_t> CashChanges;  // how often each reason changed the cash
    std::vector<uint64_t> FailedSeeds;

    BotCounts& operator+=(const BotCounts& other);
};

// The clock and the system random function of a bot's game: virtual time that moves on by a
// drawn amount with every action, and a seeded random sequence.
class BotClock final : public ClockAndChance {
  public:
    explicit BotClock(uint64_t seed) : random_(seed), tick_(uint32_t(seed * 7919u % 86400000u)) {}
    uint32_t TickCount() override { return tick_; }
    uint32_t TimeOfDayMs() override { return tick_ % 86400000u; }
    int SystemRandom(int range) override {
        if (range <= 0) return 0;
        return int(random_() % uint64_t(range));
    }
    void Pass(uint32_t ms) { tick_ += ms; }

  private:
    std::mt19937_64 random_;
    uint32_t tick_;
};

// A user interface that plays nothing and counts what it was asked to show.
class BotUi final : public GameUi {
  public:
    void PlaySound(const std::string&) override {}
    void ShowMessage(const std::string&) override { ++Messages; }
    uint64_t Messages = 0;
};

// One mission played from one seed: the same seed plays the same mission the same way.
class MissionPlayer {
  public:
    MissionPlayer(uint64_t seed, const BotOptions& options, BotCounts& counts);
    ~MissionPlayer();
    void Play();

  private:
    friend class BotActions;
    int Draw(int lo, int hi);  // lo..hi inclusive
    bool Chance(int percent);
    void Act(const std::string& name, const std::function<void()>& action);
    void Fail(const std::string& check, const std::string& message);
    // Counts a check and fails it when it says what is wrong.
    void Check(const char* check, const std::string& message);
    bool Decided() const;
    // A second world, left for the menu, that saves are loaded into to see what they hold.
    GameState& Scratch();
    void EndMission();
    void LeaveGame(GameState& game);

    uint64_t seed_;
    const BotOptions& options_;
    BotCounts& counts_;
    std::mt19937_64 choices_;
    BotClock clock_;
    BotUi ui_;
    std::unique_ptr<GameState> game_;
    std::unique_ptr<GameState> scratch_;
    int32_t cashBefore_ = 0;
    bool planeLost_ = false;  // a cargo plane was lost and its goods may overload the rest
    int boldness_ = 50;       // percent of the encounters this mission's player fights
    int action_ = 0;
    std::string actionName_;
    bool ended_ = false;
    bool failed_ = false;
};

// Plays options.Missions missions, seeds FirstSeed, FirstSeed + 1, ...
BotCounts PlayMissions(const BotOptions& options);

}  // namespace marrowby::bot
