// The game state's lifecycle: the built-in services, the player-record reset, the station types,
// the enemy-group reset and the clearing of the tables for a new game.
#include "game/state/GameState.h"

#include "game/state/Stations.h"

namespace marrowby {

namespace {

// Its tick count and time of day stay at 0, so TickSeed returns only the caller's mix.
class FixedClockAndChance final : public ClockAndChance {
  public:
    uint32_t TickCount() override { return 0; }
    uint32_t TimeOfDayMs() override { return 0; }
    int SystemRandom(int range) override {
        if (range <= 0) return 0;
        // A 32-bit linear congruential step that wraps modulo 2^32; the low 8 bits are dropped
        // before the modulo. From state 1 with range 10: 1103527590 >> 8 = 4310654, which gives 4.
        // A range of 0 or less returns 0 without advancing the state.
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(range));
    }

  private:
    uint32_t state_ = 1;
};

class SilentGameUi final : public GameUi {
  public:
    void PlaySound(const std::string&) override {}
    void ShowMessage(const std::string&) override {}
};

struct StationTypeSource {
    const char* Name;
    uint8_t Capacity;
    Strengths Strength;
};

// Office .. Base: capacity in units and defence per combat type (women, legal, army, urban, air).
constexpr std::array<StationTypeSource, StationTypeCount> StationTypeSources = {{
    {"Office", 2, {0, 2, 2, 2, 2}},
    {"Building", 4, {0, 3, 3, 3, 3}},
    {"Depot", 6, {0, 4, 4, 4, 4}},
    {"Complex", 8, {0, 4, 5, 5, 5}},
    {"Base", 10, {0, 4, 6, 5, 6}},
}};

}  // namespace

ClockAndChance& FixedClock() {
    // Function-local statics: one clock and one interface, built on first call, are shared by
    // every GameState made with the default constructor, so the SystemRandom sequence carries on
    // from one game to the next.
    static FixedClockAndChance clock;
    return clock;
}

GameUi& SilentUi() {
    static SilentGameUi ui;
    return ui;
}

GameState::GameState() : Clock(&FixedClock()), Ui(&SilentUi()) {}

bool IsDefinedEntry(const GameState& game, int id) {
    // Within range, an Id of 0 marks a catalog slot that holds no entry.
    return IsCatalogId(id) && game.UnitCatalog[id].Id != 0;
}

void ResetPlayerPrefix(GameState& game) {
    // Value-initialised, so every field not set below, including names, cash and the mission
    // fields, starts at zero.
    PlayerState fresh{};
    fresh.Day = 1;
    fresh.MapViewMode = 1;
    fresh.WelcomeFlag = 1;
    fresh.Speed = 1;
    fresh.Hour = 0;
    fresh.Minute = 0;
    game.Player = fresh;
    game.Combat = CombatRecord{};
}

void BuildStationTypes(GameState& game) {
    game.StationTypes[0] = StationTypeRec{};
    for (int type = 1; type <= StationTypeCount; ++type) {
        const StationTypeSource& source = StationTypeSources[type - 1];
        StationTypeRec& record = game.StationTypes[type];
        // Each record is blanked before it is filled, so Spare is zero and a name from an earlier
        // build cannot remain.
        record = StationTypeRec{};
        record.Name = source.Name;
        record.Capacity = source.Capacity;
        record.Strength = source.Strength;
    }
}

void ResetEnemyGroups(GameState& game) {
    for (int index = 1; index <= MaxEnemyGroups; ++index) {
        EnemyGroupRec& group = game.EnemyGroups[index];
        group.Kind = 0;
        group.LeaderId = 0;
        group.Country = 0;
        group.ForceCountry = 0;
        group.Flags = 0;
        group.Members = {};
        // Only the listed fields are reset, and Active is set to 1 even in an empty record;
        // HomePlace keeps whatever it held before.
        group.Active = 1;
    }
}

void ClearGameTables(GameState& game) {
    // Filling with empty records also zeroes each header line, so ListCount gives 0 for every list
    // afterwards.
    game.CargoHold.fill(CatalogRec{});
    for (int slot = 1; slot <= MaxStations; ++slot) ClearStation(game, slot);
    game.MarketOffer.fill(CatalogRec{});
    game.MarketView.fill(CatalogRec{});
    game.CompanyUnits.fill(CompanyUnitRec{});
    game.EventLog.fill(EventLogEntry{});
}

}  // namespace marrowby
