// The computer's side of a battle: how many units of which kinds, where they stand, how seasoned
// they are, and when country forces attack a company station.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/combat/rules/EncounterTable.h"

namespace marrowby {

struct Battle;
struct GameState;

inline constexpr int ForceSlots = 6;
inline constexpr int MaxComputerUnits = 9;

// One composition: a class, a number of units and a count per slot of the class's kind list.
struct CompositionRow {
    uint8_t Row;
    uint8_t Class;
    uint8_t Units;
    std::array<uint8_t, ForceSlots> Counts;
};

// One formation: a lane mask per computer column 0..2 (hundreds = lane 1, tens = lane 2, units =
// lane 3); a variant is used only when its column-0 mask is not 0.
struct Formation {
    std::array<uint16_t, 3> ColumnMasks;
};
inline constexpr int FormationVariants = 3;

// A unit of the computer's expanded list.
struct ComputerUnit {
    uint16_t UnitId;
    uint8_t Experience;
};

// The 105 compositions in table order (row k at [k - 1]).
std::span<const CompositionRow> CompositionTable();
// The formation variants for 1..9 units; empty variants have a column-0 mask of 0.
const std::array<Formation, FormationVariants>& FormationsFor(int units);
// The unit kinds (group x 10 + subtype) of a class, in slot order; 0 past the last.
const std::array<uint8_t, ForceSlots>& ClassKinds(int forceClass);
// The class an encounter code draws its units from.
int ForceClassFor(int code);
// The compositions of a class for a number of units; when there is none, those of the nearest
// number of units that has some (the smaller one on a tie); empty for a class without rows.
std::vector<CompositionRow> CompositionsFor(int forceClass, int units);

// Fills the computer force list of the combat record for the battle being set up.
void ComputerForces(GameState& game, int code);
// How many units the computer fields for an encounter code, 1..9.
int ComputerUnitCount(GameState& game, int code);
// A catalog unit of a group and subtype the battle country can field; 0 when the catalog has none.
int PickCountryUnit(GameState& game, int group, int subtype, int country);
// The experience of one computer unit, 1..121 (0 stays 0).
int ComputerUnitExperience(GameState& game, int unit, int country, int salt);
// The force list expanded unit by unit with their experience, at most 9.
std::vector<ComputerUnit> ExpandComputerForce(GameState& game);
// Expands the force list and stands the units on the computer's half.
void PlaceComputerUnits(Battle& battle);

// The encounter a station in `country` meets on a roll of 1..100 (0 = none).
int StationAttackCode(const GameState& game, int country, int roll);
// Rolls whether country forces attack the company station in `country`; on an attack the battle
// is set up at once and its encounter code returned, else 0.
int RollStationAttack(GameState& game, int country);

}  // namespace marrowby
