// The mission catalog: the 820-byte mission record, the catalog of the 31 missions built from the
// mission data, and the unit-request rule that turns the data's unit wishes into catalog units.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/state/GameState.h"

namespace marrowby {

inline constexpr int MissionCount = 31;
inline constexpr int MissionStartingUnits = 15;
inline constexpr int MissionStartingStations = 15;
inline constexpr int MissionStatusPresets = 10;

// Packed to two bytes: the enemy groups inside keep the two-byte alignment of their own record,
// and the asserts below pin every offset of the 820 bytes.
#pragma pack(push, 2)
// A unit the company starts with: Location 0 travels with the player, n stands in the n-th
// starting station.
struct StartingUnitRec {
    int16_t CatalogId;
    uint8_t Location;
    uint8_t Spare;
};

// A station the company starts with; Type 0 = none. Place is a country, country group or region.
struct StartingStationRec {
    uint8_t Type;
    uint8_t Spare;
    uint16_t Place;
};

// A company status the mission gives every country of a place; Place 0 = none.
struct StatusPresetRec {
    uint8_t Place;
    uint8_t Spare[3];
    int32_t Value;
};

// One mission, numbered from 1; Number 0 = empty slot.
struct MissionRec {
    int16_t Number;
    uint8_t Spare2;
    ShortString<30> Name;
    uint8_t NumberPlus100;
    uint8_t Type;    // MissionTypeCode
    int16_t Target;  // Find and Destroy: the catalog id of the person to eliminate
    uint16_t Goal;   // Quick Profit: thousands of dollars; Find and Destroy: the target's group
    int16_t Days;    // 0 = as soon as possible
    uint16_t Cash;   // thousands of dollars
    uint8_t StartPlace;
    uint8_t Pad45;
    StartingUnitRec FirstUnitSlot;  // never used
    std::array<StartingUnitRec, MissionStartingUnits> Units;
    std::array<StartingStationRec, MissionStartingStations> Stations;
    uint8_t Pad170[2];
    std::array<StatusPresetRec, MissionStatusPresets> Presets;
    int16_t WorldSituation;
    int8_t StatusBias;
    uint8_t Pad255;
    std::array<EnemyGroupRec, MaxEnemyGroups> Groups;  // copied as they are into EnemyGroups
    uint8_t BriefingVariant;                           // 0..2
    uint8_t Spare817[3];
};
#pragma pack(pop)

static_assert(sizeof(StartingUnitRec) == 4);
static_assert(sizeof(StartingStationRec) == 4);
static_assert(sizeof(StatusPresetRec) == 8);
static_assert(sizeof(MissionRec) == 820);
static_assert(offsetof(MissionRec, Spare2) == 2);
static_assert(offsetof(MissionRec, Name) == 3);
static_assert(offsetof(MissionRec, NumberPlus100) == 34);
static_assert(offsetof(MissionRec, Type) == 35);
static_assert(offsetof(MissionRec, Target) == 36);
static_assert(offsetof(MissionRec, Goal) == 38);
static_assert(offsetof(MissionRec, Days) == 40);
static_assert(offsetof(MissionRec, Cash) == 42);
static_assert(offsetof(MissionRec, StartPlace) == 44);
static_assert(offsetof(MissionRec, FirstUnitSlot) == 46);
static_assert(offsetof(MissionRec, Units) == 50);
static_assert(offsetof(MissionRec, Stations) == 110);
static_assert(offsetof(MissionRec, Presets) == 172);
static_assert(offsetof(MissionRec, WorldSituation) == 252);
static_assert(offsetof(MissionRec, StatusBias) == 254);
static_assert(offsetof(MissionRec, Groups) == 256);
static_assert(offsetof(MissionRec, BriefingVariant) == 816);

// The catalog: missions 1..Count at their own number; record 0 is unused.
struct MissionCatalog {
    uint8_t Count = 0;
    std::array<MissionRec, MissionCount + 1> Missions{};
};

// A unit the mission data asks for: by name, or when the name is empty or unknown, by kind.
// Cargo planes are asked for by their payload in tonnes instead of their rank.
struct UnitRequest {
    std::string_view Name;
    uint8_t Group = 0;
    uint8_t Subtype = 0;
    uint8_t Origin = 0;  // 29, 26 or 0
    uint8_t LowestRank = 0;
    uint8_t HighestRank = 3;
    uint8_t LowestCapacity = 0;
    uint8_t HighestCapacity = 0;
};

// Mission data: one starting unit, and the starting station (1-based) it stands in, 0 = with the
// player.
struct StartingUnitSource {
    UnitRequest Request;
    uint8_t Station = 0;
};

struct StartingStationSource {
    uint8_t Type;
    uint8_t Place;
};

struct StatusPresetSource {
    uint8_t Place;
    int8_t Value;
};

// One force of an enemy group: how many units of which kind.
struct GroupMemberSource {
    uint8_t Count;
    uint8_t Group;
    uint8_t Subtype;
};

// One enemy group of a mission, in group slot `Slot` (1..20).
struct EnemyGroupSource {
    uint8_t Slot;
    std::string_view Leader;  // a catalog name
    uint8_t Kind;             // 11, 21, 31 or 41
    bool Aggressive;
    uint8_t ForceCountry;  // whose forces the members are: 26, 29, 9 or 5
    uint8_t Place;         // where it starts: a region or country group code
    uint8_t HomePlace;     // non-zero keeps it near; missions 29 and 30 take it from the clock
    std::array<GroupMemberSource, EnemyGroupMembers> Members;
};

// One mission of the mission data.
struct MissionSource {
    uint8_t Number;
    std::string_view Name;    // empty: named after its target
    uint8_t Type;             // MissionTypeCode
    uint8_t BriefingVariant;  // 0..2
    std::string_view Target;  // Find and Destroy: the person's catalog name
    uint16_t Goal;
    int16_t Days;
    uint16_t Cash;  // thousands of dollars
    uint8_t Start;
    int16_t WorldSituation;
    int8_t StatusBias;
    std::vector<StartingUnitSource> Units;
    std::vector<StartingStationSource> Stations;
    std::vector<StatusPresetSource> Presets;
    std::vector<EnemyGroupSource> Groups;
};

// The mission data, missions 1..31 in order.
const std::vector<MissionSource>& MissionSources();

// Fills the catalog from the mission data (after the unit catalog is built and placed), stores it
// in the game and returns the mission count.
int BuildMissionCatalog(GameState& game);
// The built catalog; an empty one before BuildMissionCatalog.
const MissionCatalog& Missions(const GameState& game);
// Mission 1..Count of the built catalog; an empty record for any other number.
const MissionRec& Mission(const GameState& game, int number);

// The catalog unit for a request: the first entry of that name, else a random one of the first
// 15 entries of its kind that pass the kind's test, the rank range widened to 0..3 when none
// does. 0 when the catalog holds nothing of the kind at all.
int PickUnitForRequest(GameState& game, const UnitRequest& request);

// The home regions of the groups of missions 29 and 30 by the clock's second.
std::array<uint8_t, 3> SpyCellHomeRegions(int second);
uint8_t ArmyFugitivesHomeRegion(int second);

}  // namespace marrowby
