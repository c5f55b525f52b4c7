// Test stand-ins for the clock and the user interface: a clock the test sets by hand and a user
// interface that records what the rules asked it to play or show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/state/GameState.h"

namespace marrowby::testing {

class ManualClock final : public ClockAndChance {
  public:
    uint32_t Tick = 0;
    uint32_t TimeOfDay = 0;
    int NextSystemRandom = 0;  // returned (modulo the range) by SystemRandom

    uint32_t TickCount() override { return Tick; }
    uint32_t TimeOfDayMs() override { return TimeOfDay; }
    int SystemRandom(int range) override { return range <= 0 ? 0 : NextSystemRandom % range; }
};

class RecordingUi final : public GameUi {
  public:
    std::vector<std::string> Sounds;
    std::vector<std::string> Messages;

    void PlaySound(const std::string& path) override { Sounds.push_back(path); }
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
};

// A game state wired to a manual clock and a recording user interface.
struct TestGame {
    ManualClock Clock;
    RecordingUi Ui;
    std::unique_ptr<GameState> Game = std::make_unique<GameState>();

    TestGame() {
        Game->Clock = &Clock;
        Game->Ui = &Ui;
    }
    GameState& operator*() { return *Game; }
    GameState* operator->() { return Game.get(); }
};

// Puts a hand-made entry into the catalog, so a rule can be tried without the built-in data.
inline CatalogRec& DefineEntry(GameState& game, int id, int group, int subtype, int rank = 1) {
    CatalogRec& entry = game.UnitCatalog[id];
    entry = CatalogRec{};
    entry.Id = static_cast<uint16_t>(id);
    entry.Group = static_cast<uint8_t>(group);
    entry.Subtype = static_cast<uint8_t>(subtype);
    entry.Rank = static_cast<uint8_t>(rank);
    if (game.CatalogCount < id) game.CatalogCount = static_cast<uint16_t>(id);
    return entry;
}

inline CatalogRec& DefineCargoPlane(GameState& game, int id, int tonnes, int mph) {
    CatalogRec& plane = DefineEntry(game, id, GroupAirForce, SubtypeCargoPlane);
    plane.CargoCapacity = static_cast<uint16_t>(tonnes);
    plane.SpeedMph = static_cast<uint16_t>(mph);
    plane.Weight = 20000;
    plane.Price = 1000000;
    return plane;
}

}  // namespace marrowby::testing
