// The game state: every table of the game world as one aggregate, with the fixed byte layouts the
// save file and the list copies rely on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/combat/rules/CombatRecord.h"
#include "game/missions/rules/ScenarioState.h"
#include "game/state/Capacities.h"
#include "game/state/CashLedger.h"
#include "game/state/Catalog.h"
#include "game/state/Country.h"
#include "game/state/Random.h"
#include "game/state/Services.h"
#include "game/state/ShortString.h"

namespace marrowby {

inline constexpr int StationTypeCount = 5;  // 1 Office .. 5 Base
inline constexpr int EnemyGroupMembers = 3;
inline constexpr int PlayerCharacterSlot = 0;  // company unit 0 is the player's own character

// Mission types (PlayerState::MissionType).
enum MissionTypeCode : uint8_t {
    MissionQuickProfit = 1,
    MissionFindAndDestroy = 2,
    MissionEstablishBase = 3,
    MissionRobBank = 4,
    MissionFindAndRescue = 5,
    MissionMakeProfit = 6,
    MissionUnnamed = 7,
    MissionDeathMatch = 8,
};

// The one record of the company, the player, the convoy, the calendar and the running mission.
// Its whole 152 bytes are reset from a template for every new game.
struct PlayerState {
    uint16_t CombatPhase;  // 1000, 1010, 1020 during combat; 0 outside
    uint8_t CurrentCountry;
    uint8_t MapMode;  // 10 = world map, 1..6 = a region map
    int32_t Cash;
    int32_t MaxCargo;   // kg
    int32_t FreeCargo;  // kg
    uint16_t Speed;     // mph of the slowest cargo plane with the player
    std::array<uint16_t, 3> Reserved1;
    ShortString<18> PlayerName;
    ShortString<18> CompanyName;
    uint8_t CountryCountField;  // always 117
    uint8_t Pad63;
    uint16_t Day;  // from 1
    uint8_t Hour;
    uint8_t Minute;
    uint8_t DaysElapsed;  // day boundaries crossed by the last clock advance
    uint8_t MapViewMode;  // 1 Standard, 2 Detail, 101/102 My Status
    uint8_t FlightDays;
    uint8_t FlightHours;
    uint8_t FlightMinutes;
    uint8_t CombatFlag;
    uint8_t Pad74[2];
    std::array<int32_t, 4> DialogParams;  // [0] dialog code, [1], [2] amounts
    uint8_t Reserved2;
    int8_t StatusBias;  // -100..100
    uint8_t DangerLevel;
    uint8_t MissionType;   // MissionTypeCode
    int8_t MissionResult;  // 0 running, 1 accomplished, -1 failed
    uint8_t Pad97;
    uint16_t MissionTarget;    // country, catalog id or station type, by mission type
    uint16_t MissionAmount;    // thousands of dollars, or a count
    uint16_t MissionDeadline;  // last day
    int32_t InitialCapital;
    uint8_t DiagnosticsFlag;
    uint8_t CombatExitCode;  // 100 the flight turns back, 101 leave the country
    ShortString<30> MissionName;
    uint8_t MissionIndex;
    uint8_t LoadedFlag;
    uint8_t WelcomeFlag;      // 0 = the player must leave the current country at once
    int32_t Score;            // last score of the mission result screen (not saved)
    uint8_t BriefingVariant;  // 0..2 (not saved)
    uint8_t Pad149[3];
};
static_assert(sizeof(PlayerState) == 152);
static_assert(offsetof(PlayerState, CombatPhase) == 0);
static_assert(offsetof(PlayerState, CurrentCountry) == 2);
static_assert(offsetof(PlayerState, MapMode) == 3);
static_assert(offsetof(PlayerState, Cash) == 4);
static_assert(offsetof(PlayerState, MaxCargo) == 8);
static_assert(offsetof(PlayerState, FreeCargo) == 12);
static_assert(offsetof(PlayerState, Speed) == 16);
static_assert(offsetof(PlayerState, Reserved1) == 18);
static_assert(offsetof(PlayerState, PlayerName) == 24);
static_assert(offsetof(PlayerState, CompanyName) == 43);
static_assert(offsetof(PlayerState, CountryCountField) == 62);
static_assert(offsetof(PlayerState, Day) == 64);
static_assert(offsetof(PlayerState, Hour) == 66);
static_assert(offsetof(PlayerState, Minute) == 67);
static_assert(offsetof(PlayerState, DaysElapsed) == 68);
static_assert(offsetof(PlayerState, MapViewMode) == 69);
static_assert(offsetof(PlayerState, FlightDays) == 70);
static_assert(offsetof(PlayerState, FlightHours) == 71);
static_assert(offsetof(PlayerState, FlightMinutes) == 72);
static_assert(offsetof(PlayerState, CombatFlag) == 73);
static_assert(offsetof(PlayerState, DialogParams) == 76);
static_assert(offsetof(PlayerState, Reserved2) == 92);
static_assert(offsetof(PlayerState, StatusBias) == 93);
static_assert(offsetof(PlayerState, DangerLevel) == 94);
static_assert(offsetof(PlayerState, MissionType) == 95);
static_assert(offsetof(PlayerState, MissionResult) == 96);
static_assert(offsetof(PlayerState, MissionTarget) == 98);
static_assert(offsetof(PlayerState, MissionAmount) == 100);
static_assert(offsetof(PlayerState, MissionDeadline) == 102);
static_assert(offsetof(PlayerState, InitialCapital) == 104);
static_assert(offsetof(PlayerState, DiagnosticsFlag) == 108);
static_assert(offsetof(PlayerState, CombatExitCode) == 109);
static_assert(offsetof(PlayerState, MissionName) == 110);
static_assert(offsetof(PlayerState, MissionIndex) == 141);
static_assert(offsetof(PlayerState, LoadedFlag) == 142);
static_assert(offsetof(PlayerState, WelcomeFlag) == 143);
static_assert(offsetof(PlayerState, Score) == 144);
static_assert(offsetof(PlayerState, BriefingVariant) == 148);

// A strength per combat type, index 0..4 for combat types 1..5.
using Strengths = std::array<uint8_t, StrengthFieldCount>;

// One station type, index 1..5 of StationTypes. Price and profit follow from StationPrice.
struct StationTypeRec {
    ShortString<11> Name;
    uint8_t Capacity;    // units the station keeps
    Strengths Strength;  // defence per combat type
    uint8_t Spare[10];
};
static_assert(sizeof(StationTypeRec) == 28);
static_assert(offsetof(StationTypeRec, Capacity) == 12);
static_assert(offsetof(StationTypeRec, Strength) == 13);

// A reserved 8-byte slot of a station; cleared with the station, never read.
struct StationSlotRec {
    uint16_t Word;
    uint8_t Byte;
    uint8_t Pad;
    int32_t Value;
};
static_assert(sizeof(StationSlotRec) == 8);

// A company station, slots 1..30 of Stations; Type 0 = free slot.
struct StationRec {
    uint8_t Country;
    uint8_t Type;
    uint8_t Spare;
    Strengths MaxStrength;
    Strengths CurStrength;
    uint8_t Pad13[3];
    std::array<StationSlotRec, StationSlots> Slots;
};
static_assert(sizeof(StationRec) == 256);
static_assert(offsetof(StationRec, Type) == 1);
static_assert(offsetof(StationRec, Spare) == 2);
static_assert(offsetof(StationRec, MaxStrength) == 3);
static_assert(offsetof(StationRec, CurStrength) == 8);
static_assert(offsetof(StationRec, Slots) == 16);

// A unit of the company (record 0: the player's character); CatalogId 0 = free record.
struct CompanyUnitRec {
    uint16_t Tag;
    uint16_t CatalogId;
    Strengths Strength;
    uint8_t Extra;
    uint8_t Group;
    uint8_t Subtype;
    uint8_t Location;  // 0 = travelling with the player, else the country of its station
    uint8_t Pad13;
    uint16_t Experience;
    uint8_t Damage;
    uint8_t Capacity;  // tonnes of a cargo plane
    uint8_t Pad18[2];
    int32_t Value;  // purchase value
};
static_assert(sizeof(CompanyUnitRec) == 24);
static_assert(offsetof(CompanyUnitRec, CatalogId) == 2);
static_assert(offsetof(CompanyUnitRec, Strength) == 4);
static_assert(offsetof(CompanyUnitRec, Extra) == 9);
static_assert(offsetof(CompanyUnitRec, Group) == 10);
static_assert(offsetof(CompanyUnitRec, Subtype) == 11);
static_assert(offsetof(CompanyUnitRec, Location) == 12);
static_assert(offsetof(CompanyUnitRec, Experience) == 14);
static_assert(offsetof(CompanyUnitRec, Damage) == 16);
static_assert(offsetof(CompanyUnitRec, Capacity) == 17);
static_assert(offsetof(CompanyUnitRec, Value) == 20);

// One kind of battle force of an enemy group.
struct EnemyMemberRec {
    uint8_t Count;
    uint8_t Group;
    uint8_t Subtype;
    uint8_t Spare;
    uint16_t CatalogId;
};
static_assert(sizeof(EnemyMemberRec) == 6);
static_assert(offsetof(EnemyMemberRec, CatalogId) == 4);

// An enemy group of the mission, records 1..20 of EnemyGroups; LeaderId 0 = no group.
struct EnemyGroupRec {
    uint8_t Kind;  // 11, 21, 31 or 41: the combat kind it fights with
    uint8_t Pad1;
    uint16_t LeaderId;
    uint8_t Country;
    uint8_t Flags;  // non-zero = aggressive
    std::array<EnemyMemberRec, EnemyGroupMembers> Members;
    uint8_t HomePlace;     // place code of its home region
    uint8_t ForceCountry;  // whose forces the members were picked from (not saved)
    uint8_t Active;
    uint8_t Pad27;
};
static_assert(sizeof(EnemyGroupRec) == 28);
static_assert(offsetof(EnemyGroupRec, LeaderId) == 2);
static_assert(offsetof(EnemyGroupRec, Country) == 4);
static_assert(offsetof(EnemyGroupRec, Flags) == 5);
static_assert(offsetof(EnemyGroupRec, Members) == 6);
static_assert(offsetof(EnemyGroupRec, HomePlace) == 24);
static_assert(offsetof(EnemyGroupRec, ForceCountry) == 25);
static_assert(offsetof(EnemyGroupRec, Active) == 26);

// One outcome of a combat or encounter; entry 0's value is the number of entries used.
struct EventLogEntry {
    uint8_t Kind;
    uint8_t Pad;
    uint16_t Value;
};
static_assert(sizeof(EventLogEntry) == 4);

// A list of whole catalog-record copies (cargo, market offer, market view); line 0 is the header
// whose Id holds the number of lines in use.
using GoodsList = std::array<CatalogRec, ListSize>;

// Everything the game world holds. Large: create it with std::make_unique.
struct GameState {
    GameState();
    GameState(const GameState&) = default;
    GameState& operator=(const GameState&) = default;

    PlayerState Player{};
    CombatRecord Combat{};  // the battle being prepared or fought; zeros outside battles
    CategoryTable Categories{};
    std::array<CatalogRec, CatalogSize> UnitCatalog{};                // id = index; 0 unused
    uint16_t CatalogCount = 0;                                        // highest id defined
    std::array<CountryRec, CountryCount + 1> Countries{};             // index = country; 0 unused
    std::array<CountryGroupSet, CountryGroupCount> CountryGroups{};   // index 0 = group 151
    std::array<StationTypeRec, StationTypeCount + 1> StationTypes{};  // 1..5; 0 unused
    std::array<StationRec, MaxStations + 1> Stations{};               // slots 1..30; 0 unused
    std::array<CompanyUnitRec, ListSize> CompanyUnits{};  // 0 the player, 1..239 the company
    GoodsList CargoHold{};
    GoodsList MarketOffer{};
    GoodsList MarketView{};
    std::array<EnemyGroupRec, MaxEnemyGroups + 1> EnemyGroups{};  // 1..20; 0 unused
    std::array<EventLogEntry, EventLogSize + 1> EventLog{};
    RandomState Random{};
    ScenarioState Scenario{};  // mission catalog, starting conflicts, the day's news and moves
    CashLedger Ledger{};       // the cash changes since it was last cleared (not saved)

    // Never null: a plain GameState uses a fixed clock and a silent user interface.
    ClockAndChance* Clock;
    GameUi* Ui;

    CountryRec& Country(int country) { return Countries[country]; }
    const CountryRec& Country(int country) const { return Countries[country]; }
    CatalogRec& Entry(int id) { return UnitCatalog[id]; }
    const CatalogRec& Entry(int id) const { return UnitCatalog[id]; }
};

// A clock frozen at tick 0 and a system random function with a fixed sequence.
ClockAndChance& FixedClock();
// A user interface that plays nothing and shows nothing.
GameUi& SilentUi();

// Whether a number names a country 1..117, a catalog record 1..999, a station slot 1..30.
inline bool IsCountry(int country) {
    return country >= 1 && country <= CountryCount;
}
inline bool IsCatalogId(int id) {
    return id >= 1 && id < CatalogSize;
}
inline bool IsStationSlot(int slot) {
    return slot >= 1 && slot <= MaxStations;
}
// Whether a catalog id names a defined entry.
bool IsDefinedEntry(const GameState& game, int id);

// The number of lines in use of a goods list (line 0's Id).
inline int ListCount(const GoodsList& list) {
    return list[0].Id;
}

// Resets the player record from its template (day 1, 00:00, speed 1) and zeroes the combat record.
void ResetPlayerPrefix(GameState& game);
// Fills the five station types, Office to Base.
void BuildStationTypes(GameState& game);
// Clears every enemy group and marks each record active.
void ResetEnemyGroups(GameState& game);
// Blanks the cargo and market lists, the company units, every station and the event log.
void ClearGameTables(GameState& game);

}  // namespace marrowby
