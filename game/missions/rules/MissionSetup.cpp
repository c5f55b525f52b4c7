// Turning a mission of the catalog into a fresh game world: start, politics, standing, units,
// stations, cash, the mission's parameters and its enemy groups; and the capital at start.
#include "game/missions/rules/MissionSetup.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/combat/rules/ComputerForces.h"
#include "game/day/rules/CountryPicks.h"
#include "game/day/rules/EnemyGroups.h"
#include "game/day/rules/WorldPolitics.h"
#include "game/market/rules/Market.h"
#include "game/missions/rules/MissionCatalog.h"
#include "game/state/CompanyUnits.h"
#include "game/state/Random.h"
#include "game/state/Stations.h"

namespace marrowby {

namespace {

constexpr int LastCountryCode = 150;
// A station placed by a country group or region goes only where the company is tolerated.
constexpr int LowestStationStatus = -30;
// A preset gives a status within this distance of its value, cut at the ends of the scale.
constexpr int PresetSpread = 45;
constexpr int PresetFullRangeBelow = -55;
constexpr int PresetFullRangeAbove = 55;

struct WorldSituation {
    int Code;
    ConflictPlan Plan;
};
// Countries in Disorder, Sanctions, Cold war, Civil war and War, and the region of the wars.
constexpr std::array<WorldSituation, 7> WorldSituations = {{
    {5, {{{3, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}}}},
    {10, {{{5, 0}, {3, 0}, {3, 0}, {2, 0}, {3, 0}}}},
    {20, {{{6, 0}, {3, 0}, {4, 0}, {3, 0}, {4, 0}}}},
    {23, {{{2, 0}, {1, 0}, {12, 0}, {1, 0}, {2, 0}}}},
    {25, {{{2, 0}, {1, 0}, {2, 0}, {1, 0}, {12, 0}}}},
    {425, {{{2, 0}, {1, 0}, {2, 0}, {1, 0}, {5, 4}}}},
    {625, {{{2, 0}, {1, 0}, {2, 0}, {1, 0}, {5, 6}}}},
}};

int ClampStatus(int status) {
    return std::clamp(status, -100, 100);
}

void SetStatus(GameState& game, int country, int status) {
    game.Country(country).CompanyStatus = static_cast<int8_t>(ClampStatus(status));
}

int StartingCountry(GameState& game, const MissionRec& mission) {
    const int place = mission.StartPlace;
    if (place <= LastCountryCode) return place;
    return PickCountryWhere(game, place, mission.Number, [](int) { return true; });
}

void RollCompanyStatus(GameState& game, int bias) {
    for (int country = 1; country <= CountryCount; ++country) {
        Randomize(game, TickSeed(game, int64_t(country) * 5 + game.Player.Minute * 3));
        SetStatus(game, country, RandomRange(game, 0, 200) + bias - 100);
    }
}

void ApplyPreset(GameState& game, const StatusPresetRec& preset, int index) {
    const int value = preset.Value;
    const int lower = value < PresetFullRangeBelow ? -100 : value - PresetSpread;
    const int upper = value > PresetFullRangeAbove ? 100 : value + PresetSpread;
    for (int country = 1; country <= CountryCount; ++country) {
        if (!IsCountryInPlace(game, preset.Place, country)) continue;
        Randomize(game, TickSeed(game, int64_t(country) * 5 + index * 11));
        SetStatus(game, country, RandomRange(game, lower, upper + 1));
    }
}

void ApplyPresets(GameState& game, const MissionRec& mission) {
    for (size_t k = 0; k < mission.Presets.size(); ++k)
        if (mission.Presets[k].Place != 0) ApplyPreset(game, mission.Presets[k], int(k));
}

bool HasStation(const GameState& game, int country) {
    return game.Country(country).StationType != 0;
}

// The country of a starting station: its code when it names a country, else a country of the
// group or region without a station where the company is tolerated, or failing that any one
// without a station. 0 when the place has no room at all.
int StationCountry(GameState& game, int place, int index) {
    if (place <= LastCountryCode) return IsCountry(place) && !HasStation(game, place) ? place : 0;
    const int tolerated = PickCountryWhere(game, place, index * 37 + 1, [&](int country) {
        return !HasStation(game, country) &&
               game.Country(country).CompanyStatus >= LowestStationStatus;
    });
    if (tolerated != 0) return tolerated;
    return PickCountryWhere(game, place, index * 37 + 2,
                            [&](int country) { return !HasStation(game, country); });
}

// Creates the starting stations; returns the country of each listed station (0 = not built).
std::array<int, MissionStartingStations> CreateStartingStations(GameState& game,
                                                                const MissionRec& mission) {
    std::array<int, MissionStartingStations> countries{};
    for (size_t k = 0; k < mission.Stations.size(); ++k) {
        const StartingStationRec& station = mission.Stations[k];
        if (station.Type == 0) continue;
        const int country = StationCountry(game, station.Place, int(k));
        if (country != 0 && CreateStation(game, country, station.Type, true))
            countries[k] = country;
    }
    return countries;
}

void AddStartingUnits(GameState& game, const MissionRec& mission) {
    auto isPlane = [&](const StartingUnitRec& unit) {
        return IsCargoPlaneId(game, unit.CatalogId);
    };
    for (const StartingUnitRec& unit : mission.Units)
        if (unit.CatalogId != 0 && isPlane(unit)) AddCompanyUnit(game, unit.CatalogId, 0, 0);
    for (const StartingUnitRec& unit : mission.Units)
        if (unit.CatalogId != 0 && !isPlane(unit) && unit.Location == 0)
            AddCompanyUnit(game, unit.CatalogId, 0, 0);

    const std::array<int, MissionStartingStations> stations = CreateStartingStations(game, mission);
    for (const StartingUnitRec& unit : mission.Units) {
        if (unit.CatalogId == 0 || isPlane(unit) || unit.Location == 0) continue;
        // A unit whose station could not be built travels with the player instead.
        const int country = unit.Location <= stations.size() ? stations[unit.Location - 1] : 0;
        AddCompanyUnit(game, unit.CatalogId, 0, country);
    }
}

// Persons exist once: no two forces get the same secretary, lawyer or agent.
bool IsPersonKind(int group, int subtype) {
    return (group == GroupHirelings && (subtype == 1 || subtype == 3)) ||
           (group == GroupHardMercenaries && subtype == 7);
}

// The leaders and the player's characters come first in the catalog; forces come after them.
constexpr int FirstForceRecord = 41;
// Bounded stand-in for drawing again until the person differs from those already given.
constexpr int MaxPersonDraws = 50;

bool AlreadyGiven(const std::vector<int>& given, int id) {
    return std::find(given.begin(), given.end(), id) != given.end();
}

int PickMemberUnit(GameState& game, const EnemyMemberRec& member, int country,
                   const std::vector<int>& given) {
    int id = PickCountryUnit(game, member.Group, member.Subtype, country);
    if (!IsPersonKind(member.Group, member.Subtype)) return id;
    for (int draw = 1; draw < MaxPersonDraws && AlreadyGiven(given, id); ++draw)
        id = PickCountryUnit(game, member.Group, member.Subtype, country);
    if (!AlreadyGiven(given, id)) return id;
    // The draws kept meeting people already serving (a clock standing still repeats the draw):
    // take the first person of the kind, after the leaders, who serves nobody yet.
    for (int other = FirstForceRecord; other < CatalogSize; ++other) {
        const CatalogRec& entry = game.Entry(other);
        if (entry.Id != 0 && entry.Group == member.Group && entry.Subtype == member.Subtype &&
            entry.Availability != AvailableInCompany &&
            entry.Availability != AvailableInCompanyFromEnemy && !AlreadyGiven(given, other))
            return other;
    }
    return id;
}

void GiveGroupsTheirForces(GameState& game) {
    std::vector<int> given;
    for (int group = 1; group <= MaxEnemyGroups; ++group) {
        if (!IsGroupPresent(game, group)) continue;
        EnemyGroupRec& rec = game.EnemyGroups[group];
        const int country = IsCountry(rec.ForceCountry) ? rec.ForceCountry : rec.Country;
        if (!IsCountry(country)) continue;
        for (EnemyMemberRec& member : rec.Members) {
            if (member.Count == 0 || member.Group == 0) continue;
            member.CatalogId = static_cast<uint16_t>(PickMemberUnit(game, member, country, given));
            given.push_back(member.CatalogId);
        }
    }
}

void SetUpEnemyGroups(GameState& game, const MissionRec& mission) {
    for (int group = 1; group <= MaxEnemyGroups; ++group)
        game.EnemyGroups[group] = mission.Groups[group - 1];
    MoveEnemyGroups(game, true);
    GiveGroupsTheirForces(game);
}

void SetMissionParameters(GameState& game, const MissionRec& mission) {
    PlayerState& player = game.Player;
    player.MissionName = mission.Name.View();
    player.MissionIndex = static_cast<uint8_t>(mission.Number);
    player.Cash = int32_t(mission.Cash) * 1000;
    player.MissionType = mission.Type;
    player.MissionTarget = static_cast<uint16_t>(mission.Target);
    player.MissionAmount = mission.Goal;
    player.MissionDeadline = static_cast<uint16_t>(mission.Days);
    player.BriefingVariant = mission.BriefingVariant;
}

}  // namespace

ConflictPlan ConflictPlanFor(int worldSituation) {
    for (const WorldSituation& situation : WorldSituations)
        if (situation.Code == worldSituation) return situation.Plan;
    return ConflictPlan{};
}

bool SetUpMission(GameState& game, int number) {
    const MissionRec& mission = Mission(game, number);
    if (mission.Number == 0) return false;

    const int start = StartingCountry(game, mission);
    game.Scenario.Conflicts = ConflictPlanFor(mission.WorldSituation);
    game.Player.StatusBias = mission.StatusBias;
    RollCompanyStatus(game, mission.StatusBias);
    ApplyPresets(game, mission);
    AddStartingUnits(game, mission);
    SetMissionParameters(game, mission);

    StartInitialConflicts(game);
    game.Player.CurrentCountry = static_cast<uint8_t>(start);
    BuildMarket(game);

    SetUpEnemyGroups(game, mission);
    InitialCompanyCapital(game);
    return true;
}

void InitialCompanyCapital(GameState& game) {
    int64_t capital = game.Player.Cash;
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot) {
        const int id = game.CompanyUnits[slot].CatalogId;
        if (id != 0 && IsCatalogId(id)) capital += game.Entry(id).Price;
    }
    for (int slot = 1; slot <= MaxStations; ++slot) {
        const StationRec& station = game.Stations[slot];
        if (station.Type != 0) capital += StationPrice(game, station.Country, station.Type, false);
    }
    // The game's sums are 32-bit; keep its wrap-around rather than invent a bigger figure.
    game.Player.InitialCapital = static_cast<int32_t>(static_cast<uint32_t>(capital));
}

}  // namespace marrowby
