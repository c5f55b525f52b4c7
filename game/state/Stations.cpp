// Company stations: building, clearing and pricing them, and the company's profit figure.
#include "game/state/Stations.h"

#include <algorithm>
#include <array>

#include "game/state/Format.h"
#include "game/state/GameState.h"

namespace marrowby {

namespace {

// Thousands of dollars a station of each type is based on, Office to Base.
constexpr std::array<int, StationTypeCount + 1> StationBaseAmount = {0,    500,  1000,
                                                                     1500, 3000, 6000};

// Valid types are 1..StationTypeCount; `StationBaseAmount` has one extra leading entry, so a valid
// type indexes it directly.
bool IsStationType(int type) {
    return type >= 1 && type <= StationTypeCount;
}

// Slots are 1-based up to MaxStations and Type 0 marks a free record; 0 means every record is
// taken.
int FirstFreeStationSlot(const GameState& game) {
    for (int slot = 1; slot <= MaxStations; ++slot)
        if (game.Stations[slot].Type == 0) return slot;
    return 0;
}

// The slot an upgrade of the current country's station reuses, or 0.
int UpgradeSlot(const GameState& game) {
    const int current = game.Player.CurrentCountry;
    if (!IsCountry(current)) return 0;
    const CountryRec& country = game.Country(current);
    // Reuse happens only when the current country already has a station and its stored slot is a
    // valid index; otherwise 0 sends the caller to a free slot.
    return country.StationType != 0 && IsStationSlot(country.StationSlot) ? country.StationSlot : 0;
}

}  // namespace

int32_t StationPrice(const GameState& game, int country, int type, bool profit) {
    if (!IsCountry(country) || !IsStationType(type)) return 0;
    const double level = game.Country(country).Level;
    // Level 1.0 and type 2 (base 1000) give 1.0 × 0.2 × 1000 × 1000 = 200000 dollars.
    const int64_t price = Nearest(level * 0.2 * StationBaseAmount[type] * 1000);
    if (!profit) return static_cast<int32_t>(price);
    // The daily profit rate is 9% plus 1% per type step, so type 2 at 200000 gives 0.11 × 200000 =
    // 22000.
    return static_cast<int32_t>(Nearest((type * 0.01 + 0.09) * price));
}

bool CreateStation(GameState& game, int country, int type, bool newSlot) {
    if (!IsCountry(country) || !IsStationType(type)) return false;
    // Without `newSlot` the current country's existing slot is tried first, falling back to the
    // first free record.
    int slot = newSlot ? 0 : UpgradeSlot(game);
    if (slot == 0) slot = FirstFreeStationSlot(game);
    if (slot == 0) return false;

    // Clearing first wipes a reused record's old strength and slots; it leaves any earlier country
    // link untouched.
    ClearStation(game, slot);
    StationRec& station = game.Stations[slot];
    station.Country = static_cast<uint8_t>(country);
    station.Type = static_cast<uint8_t>(type);
    game.Country(country).StationSlot = static_cast<uint8_t>(slot);
    game.Country(country).StationType = static_cast<uint8_t>(type);
    // A new station starts at the full strength of its type.
    station.MaxStrength = game.StationTypes[type].Strength;
    station.CurStrength = game.StationTypes[type].Strength;
    return true;
}

void ClearStation(GameState& game, int slot) {
    if (!IsStationSlot(slot)) return;
    StationRec& station = game.Stations[slot];
    station.Country = 0;
    station.Type = 0;
    station.MaxStrength = {};
    station.CurStrength = {};
    station.Slots = {};
}

void ClearStationLink(GameState& game, int slot) {
    if (!IsStationSlot(slot)) return;
    // The country is read before `ClearStation` zeroes it, so the link can still be found.
    const int country = game.Stations[slot].Country;
    if (IsCountry(country)) {
        game.Country(country).StationSlot = 0;
        game.Country(country).StationType = 0;
    }
    ClearStation(game, slot);
}

int32_t CompanyProfit(const GameState& game) {
    int64_t total = game.Player.Cash;
    // Cargo lines are 1-based; capping the count at ListSize - 1 keeps the loop inside the list.
    const int lines = std::min(ListCount(game.CargoHold), ListSize - 1);
    for (int line = 1; line <= lines; ++line)
        total += int64_t(game.CargoHold[line].Price) * game.CargoHold[line].Quantity;
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot)
        if (game.CompanyUnits[slot].CatalogId != 0) total += game.CompanyUnits[slot].Value;
    for (int slot = 1; slot <= MaxStations; ++slot) {
        const StationRec& station = game.Stations[slot];
        // Stations count at their purchase price, not their daily profit.
        if (station.Type != 0) total += StationPrice(game, station.Country, station.Type, false);
    }
    total -= game.Player.InitialCapital;
    // The game's sums are 32-bit; keep its wrap-around rather than invent a bigger figure.
    return static_cast<int32_t>(static_cast<uint32_t>(total));
}

std::string StationTypeName(const GameState& game, int type) {
    return type >= 1 && type <= StationTypeCount ? game.StationTypes[type].Name.Str()
                                                 : std::string();
}

}  // namespace marrowby
