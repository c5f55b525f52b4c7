// Building the mission catalog from the mission data, and the unit-request rule that resolves the
// data's unit wishes into catalog units.
#include "game/missions/rules/MissionCatalog.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/state/Random.h"

namespace marrowby {

namespace {

// RequestCandidates stops scanning at this many matches, so catalog ids beyond the fifteenth match
// of a kind are never drawn.
constexpr int MaxRequestCandidates = 15;
// Country codes the cargo-plane maker test compares with; MissionData.cpp defines the same values
// for the origins it requests.
constexpr uint8_t Russia = 26;
constexpr uint8_t Usa = 29;
// NumberPlus100 stores the mission number plus this; mission 31 gives 131, within uint8_t.
constexpr int MissionNumberOffset = 100;

// The kinds of unit request, each with its own test.
enum class RequestClass {
    VehiclesAndAircraft,  // rank and origin
    PeopleForHire,        // any
    Fighters,             // rank
    Police,               // rank
    Vehicles,             // any
    CargoPlanes,          // payload and maker
    Other,                // rank
};

// The cargo-plane test comes first because cargo planes are GroupAirForce too; without it they
// would be judged by rank and origin rather than payload. Any group or subtype not listed falls
// through to Other, a plain rank test.
RequestClass Classify(int group, int subtype) {
    if (group == GroupAirForce && subtype == SubtypeCargoPlane) return RequestClass::CargoPlanes;
    if (group == GroupArmy || group == GroupAirForce) return RequestClass::VehiclesAndAircraft;
    if (group == GroupHirelings && subtype >= 1 && subtype <= 3) return RequestClass::PeopleForHire;
    if (group == GroupHardMercenaries) {
        if (subtype == 7) return RequestClass::PeopleForHire;
        if (subtype == 1 || subtype == 5 || subtype == 6) return RequestClass::Fighters;
        if (subtype >= 2 && subtype <= 4) return RequestClass::Police;
        if (subtype == 8 || subtype == 9) return RequestClass::Vehicles;
    }
    return RequestClass::Other;
}

bool ComesFrom(const CatalogRec& entry, int country) {
    if (entry.Origin == country) return true;
    return std::find(entry.FurtherOrigins.begin(), entry.FurtherOrigins.end(), country) !=
           entry.FurtherOrigins.end();
}

// Origin Russia admits only Russian-made planes, Usa any plane not Russian-made, and any other
// origin, 0 included, admits all.
bool CargoPlaneMakerFits(const CatalogRec& entry, int origin) {
    if (origin == Russia) return entry.Origin == Russia;
    if (origin == Usa) return entry.Origin != Russia;
    return true;
}

// Rank bounds are inclusive. PeopleForHire and Vehicles pass every entry that already matches
// group and subtype, and CargoPlanes never looks at rank.
bool PassesClassTest(const CatalogRec& entry, const UnitRequest& request, int lowestRank,
                     int highestRank) {
    const bool inRanks = lowestRank <= entry.Rank && entry.Rank <= highestRank;
    switch (Classify(request.Group, request.Subtype)) {
        case RequestClass::VehiclesAndAircraft:
            return inRanks && ComesFrom(entry, request.Origin);
        case RequestClass::PeopleForHire:
        case RequestClass::Vehicles:
            return true;
        case RequestClass::CargoPlanes:
            return request.LowestCapacity <= entry.CargoCapacity &&
                   entry.CargoCapacity <= request.HighestCapacity &&
                   CargoPlaneMakerFits(entry, request.Origin);
        default:
            return inRanks;
    }
}

std::vector<int> RequestCandidates(const GameState& game, const UnitRequest& request,
                                   int lowestRank, int highestRank) {
    std::vector<int> candidates;
    // Ids are scanned upward from 1, so the cap keeps the lowest matching ids; entries with Id 0,
    // units already in the company and units held by an enemy are never offered.
    for (int id = 1; id < CatalogSize && int(candidates.size()) < MaxRequestCandidates; ++id) {
        const CatalogRec& entry = game.Entry(id);
        if (entry.Id == 0 || entry.Availability == AvailableInCompany ||
            entry.Availability == AvailableHeldByEnemy)
            continue;
        if (entry.Group != request.Group || entry.Subtype != request.Subtype) continue;
        if (PassesClassTest(entry, request, lowestRank, highestRank)) candidates.push_back(id);
    }
    return candidates;
}

MissionRec BlankMission() {
    MissionRec mission{};
    // Every group slot starts Active = 1, even those no data fills; FillGroups overwrites only the
    // slots the data names.
    for (EnemyGroupRec& group : mission.Groups) group.Active = 1;
    return mission;
}

void FillStartingUnits(GameState& game, const MissionSource& source, MissionRec& mission) {
    size_t slot = 0;
    for (const StartingUnitSource& unit : source.Units) {
        // Units take slots in data order; entries past the last of the MissionStartingUnits slots
        // are dropped, and FirstUnitSlot is never written.
        if (slot == mission.Units.size()) break;
        mission.Units[slot].CatalogId =
            static_cast<int16_t>(PickUnitForRequest(game, unit.Request));
        mission.Units[slot].Location = unit.Station;
        ++slot;
    }
}

void FillStations(const MissionSource& source, MissionRec& mission) {
    // Longer station lists are cut to the record's 15; the one-byte Place widens into the 16-bit
    // field.
    const size_t count = std::min(source.Stations.size(), mission.Stations.size());
    for (size_t k = 0; k < count; ++k) {
        mission.Stations[k].Type = source.Stations[k].Type;
        mission.Stations[k].Place = source.Stations[k].Place;
    }
}

void FillPresets(const MissionSource& source, MissionRec& mission) {
    const size_t count = std::min(source.Presets.size(), mission.Presets.size());
    for (size_t k = 0; k < count; ++k) {
        mission.Presets[k].Place = source.Presets[k].Place;
        mission.Presets[k].Value = source.Presets[k].Value;
    }
}

EnemyGroupRec GroupFromSource(const GameState& game, const EnemyGroupSource& source) {
    EnemyGroupRec group{};
    group.Kind = source.Kind;
    group.LeaderId = static_cast<uint16_t>(FindCatalogEntryByName(game, source.Leader));
    group.Country = source.Place;
    group.Flags = source.Aggressive ? 1 : 0;
    for (size_t k = 0; k < group.Members.size(); ++k) {
        group.Members[k].Count = source.Members[k].Count;
        group.Members[k].Group = source.Members[k].Group;
        group.Members[k].Subtype = source.Members[k].Subtype;
    }
    group.HomePlace = source.HomePlace;
    group.ForceCountry = source.ForceCountry;
    group.Active = 1;
    return group;
}

void FillGroups(const GameState& game, const MissionSource& source, MissionRec& mission) {
    // Data slots are 1-based and Groups is 0-based, so slot 1 lands in Groups[0]; out-of-range
    // slots are dropped and a repeated slot keeps the last group.
    for (const EnemyGroupSource& group : source.Groups)
        if (group.Slot >= 1 && group.Slot <= MaxEnemyGroups)
            mission.Groups[group.Slot - 1] = GroupFromSource(game, group);
}

void PlaceGroupsAtHome(MissionRec& mission, const std::array<uint8_t, 3>& regions) {
    // Only the first three groups move, Country and HomePlace to the same region, replacing the
    // HomeFromClock zeros of the data.
    for (size_t k = 0; k < regions.size(); ++k) {
        mission.Groups[k].Country = regions[k];
        mission.Groups[k].HomePlace = regions[k];
    }
}

// Missions 29 and 30 hide their groups in regions that change with the clock.
void ApplyClockHomeRegions(GameState& game, MissionCatalog& catalog) {
    // Whole seconds within the minute: 12,345,678 ms is 12,345 s, and 12,345 % 60 is 45. Both
    // missions read this one second, and the step runs after all missions are built, so it
    // overrides their data homes.
    const int second = static_cast<int>(game.Clock->TimeOfDayMs() / 1000 % 60);
    // With second 45, mission 29 gets row 45 % 4 = 1, {202, 202, 204}, and mission 30, on an odd
    // second, puts all three groups in 201.
    PlaceGroupsAtHome(catalog.Missions[29], SpyCellHomeRegions(second));
    const uint8_t region = ArmyFugitivesHomeRegion(second);
    PlaceGroupsAtHome(catalog.Missions[30], {region, region, region});
}

MissionRec BuildMission(GameState& game, const MissionSource& source) {
    MissionRec mission = BlankMission();
    mission.Number = source.Number;
    mission.NumberPlus100 = static_cast<uint8_t>(source.Number + MissionNumberOffset);
    mission.Type = source.Type;
    const int target = source.Target.empty() ? 0 : FindCatalogEntryByName(game, source.Target);
    mission.Target = static_cast<int16_t>(target);
    // Missions without a name of their own carry the name of the person they hunt.
    mission.Name =
        source.Name.empty() && target != 0 ? game.Entry(target).Name.View() : source.Name;
    mission.Goal = source.Goal;
    mission.Days = source.Days;
    mission.Cash = source.Cash;
    mission.StartPlace = source.Start;
    FillStartingUnits(game, source, mission);
    FillStations(source, mission);
    FillPresets(source, mission);
    mission.WorldSituation = source.WorldSituation;
    mission.StatusBias = source.StatusBias;
    FillGroups(game, source, mission);
    mission.BriefingVariant = source.BriefingVariant;
    return mission;
}

const MissionCatalog& EmptyCatalog() {
    // A function-local static, so references returned for it stay valid; its Count of 0 puts every
    // mission number out of range.
    static const MissionCatalog empty{};
    return empty;
}

}  // namespace

int PickUnitForRequest(GameState& game, const UnitRequest& request) {
    if (!request.Name.empty()) {
        const int named = FindCatalogEntryByName(game, request.Name);
        // A found name wins outright; kind, origin, rank and availability are not checked for it.
        if (named != 0) return named;
    }
    std::vector<int> candidates =
        RequestCandidates(game, request, request.LowestRank, request.HighestRank);
    // The widened pass only changes the result for classes that test rank.
    if (candidates.empty()) candidates = RequestCandidates(game, request, 0, RankCount - 1);
    // A request nothing answers gets no unit rather than a search without end.
    if (candidates.empty()) return 0;
    const int count = static_cast<int>(candidates.size());
    // The generator is reseeded before each draw, and the draw is shifted down by one to index the
    // 0-based candidate list.
    Randomize(game, TickSeed(game, game.Clock->SystemRandom(500)));
    return candidates[RandomRange(game, 1, count + 1) - 1];
}

std::array<uint8_t, 3> SpyCellHomeRegions(int second) {
    constexpr std::array<std::array<uint8_t, 3>, 4> ByQuarter = {{
        {203, 204, 204},
        {202, 202, 204},
        {201, 201, 203},
        {202, 203, 203},
    }};
    // The double modulo keeps the index in 0..3 even for a negative second: -1 gives ((-1 % 4) +
    // 4) % 4 = 3.
    return ByQuarter[static_cast<size_t>(((second % 4) + 4) % 4)];
}

uint8_t ArmyFugitivesHomeRegion(int second) {
    return second % 2 == 0 ? 205 : 201;
}

int BuildMissionCatalog(GameState& game) {
    auto catalog = std::make_shared<MissionCatalog>();
    for (const MissionSource& source : MissionSources()) {
        // Skipped numbers keep a zero record with Number 0; Count is the highest number stored, so
        // a gap inside 1..Count still reads as a blank record.
        if (source.Number < 1 || source.Number > MissionCount) continue;
        catalog->Missions[source.Number] = BuildMission(game, source);
        catalog->Count = std::max<uint8_t>(catalog->Count, source.Number);
    }
    ApplyClockHomeRegions(game, *catalog);
    game.Scenario.Missions = std::move(catalog);
    return game.Scenario.Missions->Count;
}

const MissionCatalog& Missions(const GameState& game) {
    // Until BuildMissionCatalog has stored a catalog, the empty static one stands in.
    return game.Scenario.Missions ? *game.Scenario.Missions : EmptyCatalog();
}

const MissionRec& Mission(const GameState& game, int number) {
    const MissionCatalog& catalog = Missions(game);
    if (number < 1 || number > catalog.Count) return EmptyCatalog().Missions[0];
    return catalog.Missions[number];
}

}  // namespace marrowby
