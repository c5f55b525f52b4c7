// The company's units: hiring and dismissing them, and the cargo room, capacity and convoy speed
// that follow from them.
#pragma once

#include <cstdint>
#include <string_view>

namespace marrowby {

struct CatalogRec;
struct GameState;

// AddCompanyUnit's marker for the player's own character, which always takes record 0.
inline constexpr int PlayerCharacterMarker = 100;
// Convoy speed when no cargo plane travels with the player.
inline constexpr uint16_t SpeedWithoutCargoPlane = 3000;
// What the callers show when AddCompanyUnit finds every record taken.
inline constexpr std::string_view CompanyFullText = "Your company cannot take on more units";

// A cargo plane (air force, subtype 2).
bool IsCargoPlane(const CatalogRec& entry);
// An aircraft that flies itself and takes no cargo room: the air force but attack helicopters.
bool FliesItself(const CatalogRec& entry);
// Whether the catalog id names a cargo plane.
bool IsCargoPlaneId(const GameState& game, int id);

// Makes a company unit of catalog entry `id` kept at `location` (0 = with the player) and returns
// its record. Marker 100 makes the player's character in record 0. Returns 0 without changing
// anything when the id names no entry, names a person who exists once and already serves the
// company, or all 239 records are taken.
int AddCompanyUnit(GameState& game, int id, int marker, int location);
// Frees a company unit's record; a unique person goes back to the world (or to the enemy).
void RemoveCompanyUnit(GameState& game, int slot);
// The cargo accounting: a cargo plane joining or leaving changes the capacity and the speed; any
// other unit or good takes `sign` x its weight x `count` from the free room, unless it is an
// aircraft flying itself (`riding`).
void UpdateCargoForUnit(GameState& game, int sign, int id, bool riding, bool leaving, int count);
// Whether the company unit in `slot` is kept at `location` (0 = with the player).
bool IsCompanyUnitAt(const GameState& game, int slot, int location);
// How many company units are kept at `location` (0 = with the player).
int CountCompanyUnitsAt(const GameState& game, int location);
// The speed of the slowest cargo plane travelling with the player.
uint16_t ConvoySpeed(const GameState& game);
// Whether the company owns two cargo planes or more, wherever they are.
bool HasSecondCargoPlane(const GameState& game);

}  // namespace marrowby
