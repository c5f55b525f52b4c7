// The combat record: the one 136-byte record that describes the battle being prepared or fought.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/state/ShortString.h"

namespace marrowby {

struct GameState;

inline constexpr int CombatRecordSize = 136;
inline constexpr int ComputerForceEntries = 3;

// Result codes of a battle (CombatRecord::Result); 200 and above end it.
inline constexpr uint8_t ResultRunning = 0;
inline constexpr uint8_t ResultAvoided = 20;  // the player paid, ran away or let the enemy go
inline constexpr uint8_t ResultPlayerTargetLost = 200;
inline constexpr uint8_t ResultComputerTargetLost = 210;
inline constexpr uint8_t ResultBrokeThrough = 220;  // the defending player reached the attacker
inline constexpr uint8_t ResultsThatEndTheBattle = 200;

// Target kinds.
inline constexpr uint8_t TargetUnit = 1;
inline constexpr uint8_t TargetStation = 2;  // the player's side
inline constexpr uint8_t TargetBank = 2;     // the computer's side

#pragma pack(push, 1)
// One kind of unit on the computer's side: how many of which catalog entry.
struct ComputerForceEntry {
    uint8_t Group;
    uint8_t Count;
    uint16_t UnitId;
};

struct CombatRecord {
    uint16_t EncounterCode;
    uint8_t CombatType;  // 1..5, 0 for an unknown code
    uint8_t SubCode;     // 11, 21, 31, 41..46, 51..54
    uint8_t Country;     // the battle country
    uint8_t SecondCountry;
    uint8_t Result;
    uint16_t EligibleCount;
    uint8_t ComputerAttacks;  // 1 = the computer attacks and moves first
    uint8_t StationBattle;
    uint8_t GroupIndex;
    // The player's target (side 1).
    ShortString<20> Name;
    uint8_t Kind;
    uint16_t UnitId;  // a catalog id, or the station type for a station
    uint8_t Strength;
    uint8_t PlaneSlot;  // air battles: the company unit that is the target
    // The computer's target (side 2).
    ShortString<20> Name1;
    ShortString<20> Name2;
    uint8_t ComputerKind;
    uint16_t ComputerUnitId;
    uint8_t ComputerStrength;
    int32_t Stake;  // dollars
    uint8_t StationIndex;
    uint8_t Turn;
    std::array<ComputerForceEntry, ComputerForceEntries> Forces;
    std::array<uint8_t, 34> Spare;
};
#pragma pack(pop)

static_assert(sizeof(ComputerForceEntry) == 4);
static_assert(sizeof(CombatRecord) == CombatRecordSize);
static_assert(offsetof(CombatRecord, CombatType) == 2);
static_assert(offsetof(CombatRecord, SubCode) == 3);
static_assert(offsetof(CombatRecord, Country) == 4);
static_assert(offsetof(CombatRecord, SecondCountry) == 5);
static_assert(offsetof(CombatRecord, Result) == 6);
static_assert(offsetof(CombatRecord, EligibleCount) == 7);
static_assert(offsetof(CombatRecord, ComputerAttacks) == 9);
static_assert(offsetof(CombatRecord, StationBattle) == 10);
static_assert(offsetof(CombatRecord, GroupIndex) == 11);
static_assert(offsetof(CombatRecord, Name) == 12);
static_assert(offsetof(CombatRecord, Kind) == 33);
static_assert(offsetof(CombatRecord, UnitId) == 34);
static_assert(offsetof(CombatRecord, Strength) == 36);
static_assert(offsetof(CombatRecord, PlaneSlot) == 37);
static_assert(offsetof(CombatRecord, Name1) == 38);
static_assert(offsetof(CombatRecord, Name2) == 59);
static_assert(offsetof(CombatRecord, ComputerKind) == 80);
static_assert(offsetof(CombatRecord, ComputerUnitId) == 81);
static_assert(offsetof(CombatRecord, ComputerStrength) == 83);
static_assert(offsetof(CombatRecord, Stake) == 84);
static_assert(offsetof(CombatRecord, StationIndex) == 88);
static_assert(offsetof(CombatRecord, Turn) == 89);
static_assert(offsetof(CombatRecord, Forces) == 90);

// Clears the record for a new battle (and when the combat screen closes): all zeros, turn 1.
void ResetCombatRecord(GameState& game);

}  // namespace marrowby
