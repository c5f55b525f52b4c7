// The computer's side of a battle: the composition and formation tables, the force list, the
// units' experience and placement, and the roll for attacks on company stations.
#include "game/combat/rules/ComputerForces.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "game/combat/rules/Battle.h"
#include "game/combat/rules/BattleSetup.h"
#include "game/combat/rules/EncounterTable.h"
#include "game/state/Format.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "game/state/Places.h"

namespace marrowby {

namespace {

// PickCountryUnit starts its search just above these ids, at 41.
constexpr int UniquePersonIds = 40;  // the first catalog ids are the playable and leading persons
// Only the first search, for units the country fields, stops at this many candidates; the wider
// fallbacks take any number.
constexpr int MaxCandidates = 15;

// Row number, class, units, then a count per slot of the class's kind list.
constexpr std::array<CompositionRow, 105> Compositions = {{
    {1, 30, 1, {1, 0, 0, 0, 0, 0}},   {2, 30, 2, {2, 0, 0, 0, 0, 0}},
    {3, 30, 3, {3, 0, 0, 0, 0, 0}},   {4, 30, 3, {2, 1, 0, 0, 0, 0}},
    {5, 30, 3, {0, 3, 0, 0, 0, 0}},   {6, 30, 3, {2, 0, 1, 0, 0, 0}},
    {7, 30, 4, {3, 1, 0, 0, 0, 0}},   {8, 30, 4, {2, 2, 0, 0, 0, 0}},
    {9, 30, 4, {0, 4, 0, 0, 0, 0}},   {10, 30, 4, {3, 0, 1, 0, 0, 0}},
    {11, 30, 4, {2, 0, 2, 0, 0, 0}},  {12, 30, 4, {3, 0, 0, 1, 0, 0}},
    {13, 30, 5, {3, 2, 0, 0, 0, 0}},  {14, 30, 5, {1, 4, 0, 0, 0, 0}},
    {15, 30, 5, {0, 3, 0, 2, 0, 0}},  {16, 30, 5, {0, 4, 0, 0, 1, 0}},
    {17, 30, 6, {3, 1, 2, 0, 0, 0}},  {18, 30, 6, {3, 1, 0, 2, 0, 0}},
    {19, 30, 6, {0, 4, 0, 0, 2, 0}},  {20, 30, 7, {4, 0, 3, 0, 0, 0}},
    {21, 30, 7, {2, 0, 0, 4, 0, 1}},  {22, 30, 7, {0, 5, 0, 0, 1, 1}},
    {23, 30, 8, {4, 3, 0, 1, 0, 0}},  {24, 30, 9, {4, 2, 0, 3, 0, 0}},
    {25, 40, 2, {0, 2, 0, 0, 0, 0}},  {26, 40, 2, {0, 1, 1, 0, 0, 0}},
    {27, 40, 3, {0, 3, 0, 0, 0, 0}},  {28, 40, 3, {0, 2, 1, 0, 0, 0}},
    {29, 40, 4, {0, 4, 0, 0, 0, 0}},  {30, 40, 4, {0, 3, 1, 0, 0, 0}},
    {31, 40, 5, {0, 4, 1, 0, 0, 0}},  {32, 40, 5, {0, 3, 2, 0, 0, 0}},
    {33, 40, 6, {0, 5, 1, 0, 0, 0}},  {34, 40, 6, {0, 4, 2, 0, 0, 0}},
    {35, 40, 6, {0, 3, 3, 0, 0, 0}},  {36, 40, 7, {0, 5, 2, 0, 0, 0}},
    {37, 40, 7, {0, 4, 3, 0, 0, 0}},  {38, 40, 7, {0, 3, 4, 0, 0, 0}},
    {39, 40, 8, {0, 6, 2, 0, 0, 0}},  {40, 40, 8, {0, 5, 3, 0, 0, 0}},
    {41, 40, 8, {0, 4, 4, 0, 0, 0}},  {42, 40, 9, {0, 8, 1, 0, 0, 0}},
    {43, 40, 9, {0, 7, 2, 0, 0, 0}},  {44, 40, 9, {0, 6, 3, 0, 0, 0}},
    {45, 40, 9, {0, 5, 4, 0, 0, 0}},  {46, 42, 1, {0, 0, 1, 0, 0, 0}},
    {47, 42, 2, {0, 0, 2, 0, 0, 0}},  {48, 42, 2, {0, 1, 0, 1, 0, 0}},
    {49, 42, 3, {0, 1, 2, 0, 0, 0}},  {50, 42, 3, {0, 2, 1, 0, 0, 0}},
    {51, 42, 4, {0, 3, 1, 0, 0, 0}},  {52, 42, 4, {0, 2, 2, 0, 0, 0}},
    {53, 42, 5, {1, 2, 2, 0, 0, 0}},  {54, 42, 5, {0, 2, 2, 1, 0, 0}},
    {55, 42, 6, {3, 0, 2, 1, 0, 0}},  {56, 42, 6, {2, 1, 3, 0, 0, 0}},
    {57, 42, 7, {3, 0, 3, 1, 0, 0}},  {58, 42, 8, {3, 0, 3, 2, 0, 0}},
    {59, 42, 9, {0, 4, 3, 2, 0, 0}},  {60, 45, 1, {0, 1, 0, 0, 0, 0}},
    {61, 45, 2, {2, 0, 0, 0, 0, 0}},  {62, 45, 2, {0, 2, 0, 0, 0, 0}},
    {63, 45, 3, {0, 3, 0, 0, 0, 0}},  {64, 45, 3, {2, 1, 0, 0, 0, 0}},
    {65, 45, 4, {3, 0, 1, 0, 0, 0}},  {66, 45, 4, {2, 1, 1, 0, 0, 0}},
    {67, 45, 4, {2, 0, 2, 0, 0, 0}},  {68, 45, 4, {0, 2, 2, 0, 0, 0}},
    {69, 45, 5, {3, 2, 0, 0, 0, 0}},  {70, 45, 5, {4, 0, 1, 0, 0, 0}},
    {71, 45, 5, {3, 0, 2, 0, 0, 0}},  {72, 45, 5, {0, 3, 2, 0, 0, 0}},
    {73, 45, 6, {5, 0, 1, 0, 0, 0}},  {74, 45, 6, {4, 0, 2, 0, 0, 0}},
    {75, 45, 6, {2, 2, 2, 0, 0, 0}},  {76, 45, 7, {6, 0, 1, 0, 0, 0}},
    {77, 45, 7, {4, 1, 2, 0, 0, 0}},  {78, 45, 7, {2, 2, 3, 0, 0, 0}},
    {79, 45, 8, {5, 2, 1, 0, 0, 0}},  {80, 45, 8, {4, 2, 2, 0, 0, 0}},
    {81, 45, 8, {3, 2, 3, 0, 0, 0}},  {82, 45, 9, {6, 1, 2, 0, 0, 0}},
    {83, 45, 9, {4, 2, 3, 0, 0, 0}},  {84, 45, 9, {3, 2, 4, 0, 0, 0}},
    {85, 20, 1, {1, 0, 0, 0, 0, 0}},  {86, 20, 2, {2, 0, 0, 0, 0, 0}},
    {87, 20, 3, {3, 0, 0, 0, 0, 0}},  {88, 20, 4, {4, 0, 0, 0, 0, 0}},
    {89, 20, 5, {5, 0, 0, 0, 0, 0}},  {90, 20, 6, {6, 0, 0, 0, 0, 0}},
    {91, 20, 7, {7, 0, 0, 0, 0, 0}},  {92, 20, 8, {8, 0, 0, 0, 0, 0}},
    {93, 20, 9, {9, 0, 0, 0, 0, 0}},  {94, 50, 1, {0, 1, 0, 0, 0, 0}},
    {95, 50, 2, {2, 0, 0, 0, 0, 0}},  {96, 50, 2, {0, 2, 0, 0, 0, 0}},
    {97, 50, 3, {0, 3, 0, 0, 0, 0}},  {98, 50, 3, {0, 2, 0, 0, 0, 0}},
    {99, 50, 4, {2, 2, 0, 0, 0, 0}},  {100, 50, 4, {0, 4, 0, 0, 0, 0}},
    {101, 50, 5, {2, 3, 0, 0, 0, 0}}, {102, 50, 6, {2, 4, 0, 0, 0, 0}},
    {103, 50, 7, {3, 4, 0, 0, 0, 0}}, {104, 50, 8, {3, 5, 0, 0, 0, 0}},
    {105, 50, 9, {2, 7, 0, 0, 0, 0}},
}};

// Formation variants for 1..9 units (index 0 unused).
constexpr std::array<std::array<Formation, FormationVariants>, MaxComputerUnits + 1> Formations = {{
    {},
    {{{{10, 0, 0}}, {}, {}}},
    {{{{101, 0, 0}}, {{110, 0, 0}}, {}}},
    {{{{111, 0, 0}}, {{10, 101, 0}}, {}}},
    {{{{111, 10, 0}}, {{10, 111, 0}}, {{111, 0, 10}}}},
    {{{{111, 101, 0}}, {{101, 111, 0}}, {{111, 0, 101}}}},
    {{{{111, 111, 0}}, {{111, 10, 101}}, {{10, 101, 111}}}},
    {{{{111, 101, 101}}, {{10, 111, 111}}, {{111, 101, 101}}}},
    {{{{111, 101, 111}}, {{111, 111, 101}}, {}}},
    {{{{111, 111, 111}}, {}, {}}},
}};

// A force class and its unit kinds, in the slot order of CompositionRow counts.
struct ClassKindList {
    uint8_t Class;
    std::array<uint8_t, ForceSlots> Kinds;
};

// Each kind has two digits: the catalog group in the tens and the subtype in the units, so 55 is
// group 5, subtype 5. ForceWomen lists no kinds, so every slot of its rows is skipped and no force
// entry is written.
constexpr std::array<ClassKindList, 7> ClassKindLists = {{
    {ForceWomen, {}},
    {ForceLegal, {43}},
    {ForceArmy, {55, 56, 24, 25, 26, 34}},
    {ForceUrban, {51, 52, 58}},
    {ForceBank, {53, 54, 59, 24}},
    {ForcePolice, {53, 54, 59}},
    {ForceAir, {36, 35, 37}},
}};

// The mix of the calendar that the force setup and the station roll add to the tick count.
int64_t CalendarMix(const GameState& game) {
    const PlayerState& player = game.Player;
    // Example: minute 10, hour 3 and day 2 give 120 + 45 + 6 = 171.
    return 12 * player.Minute + 15 * player.Hour + 3 * player.Day;
}

struct Ratings {
    int R1;
    int R2;
    int R3;
};

// A code outside the countries gives zero ratings, so RatingOneLess then yields -1 and SixLessOne
// yields 6.
Ratings RatingsOf(const GameState& game, int country) {
    if (!IsCountry(country)) return {0, 0, 0};
    const CountryRec& rec = game.Country(country);
    return {rec.Rating1, rec.Rating2, rec.Rating3};
}

// A group force counts only when some member has a non-zero count; otherwise the force is drawn as
// for a country.
bool GroupHoldsForce(const EnemyGroupRec& group) {
    for (const EnemyMemberRec& member : group.Members)
        if (member.Count != 0) return true;
    return false;
}

// Copies the group, count and catalog id of the first ComputerForceEntries members, in order, over
// the cleared force list.
void CopyGroupForce(GameState& game, const EnemyGroupRec& group) {
    for (int index = 0; index < ComputerForceEntries; ++index) {
        const EnemyMemberRec& member = group.Members[index];
        game.Combat.Forces[index] = {member.Group, member.Count, member.CatalogId};
    }
}

// Units whose availability puts them in the player's company are left out of every candidate
// search.
bool InCompany(const CatalogRec& entry) {
    return entry.Availability == AvailableInCompany ||
           entry.Availability == AvailableInCompanyFromEnemy;
}

// The origin of a person names the country: anywhere, the country, its group or its region.
bool OriginMatches(const GameState& game, int origin, int country) {
    if (origin == 0 || origin == country) return true;
    if (CountryInGroup(game, origin, country)) return true;
    // Regions are coded from FirstRegionCode up, so region 1 matches the origin FirstRegionCode.
    return origin == FirstRegionCode - 1 + game.Country(country).Region;
}

// True when the country is the unit's origin or one of its further origins.
bool SoldIn(const CatalogRec& entry, int country) {
    if (entry.Origin == country) return true;
    return std::find(entry.FurtherOrigins.begin(), entry.FurtherOrigins.end(), country) !=
           entry.FurtherOrigins.end();
}

// Whether the country fields this unit as one of its own.
bool CountryFields(const GameState& game, const CatalogRec& entry, int country) {
    const int group = entry.Group;
    const int subtype = entry.Subtype;
    // Army and air force units must be sold in the country and also be available there.
    if (group == GroupArmy || group == GroupAirForce)
        return SoldIn(entry, country) && ItemAvailableInCountry(game, entry.Id, country);
    // These hirelings and the subtype-7 hard mercenaries fight for a country only while held by
    // the enemy.
    if ((group == GroupHirelings && subtype <= 3) ||
        (group == GroupHardMercenaries && subtype == 7))
        return entry.Availability == AvailableHeldByEnemy;
    // Any other group, and hirelings above subtype 3, are never fielded.
    if (group != GroupHardMercenaries) return false;
    if (subtype == 1 || subtype == 5 || subtype == 6)
        return ItemAvailableInCountry(game, entry.Id, country);
    // Subtypes 2..4 must not be held by the enemy and must come from anywhere, the country, its
    // group or its region.
    if (subtype >= 2 && subtype <= 4)
        return entry.Availability != AvailableHeldByEnemy &&
               OriginMatches(game, entry.Origin, country);
    // Subtypes 8 and 9 are always fielded; any other remaining subtype never is.
    return subtype == 8 || subtype == 9;
}

// Scans catalog ids in order from firstId through CatalogCount, skipping undefined ids, other
// kinds and company units, and stops once `most` are found, so a small limit keeps the lowest
// accepted ids.
template <typename Accept>
std::vector<int> Candidates(const GameState& game, int group, int subtype, int firstId, size_t most,
                            Accept accept) {
    std::vector<int> found;
    for (int id = firstId; id <= game.CatalogCount && found.size() < most; ++id) {
        const CatalogRec& entry = game.Entry(id);
        if (entry.Id == 0 || entry.Group != group || entry.Subtype != subtype) continue;
        if (!InCompany(entry) && accept(entry)) found.push_back(id);
    }
    return found;
}

// The encounter's rule picks the base from the ratings, and an unknown code uses rating 1. With R1
// = 3 and R3 = 4, HalfOneAndThree gives 7 / 2 = 3.
int ExperienceBaseFor(int code, const Ratings& r) {
    const EncounterInfo* info = EncounterRow(code);
    switch (info != nullptr ? info->Experience : ExperienceBase::RatingOne) {
        case ExperienceBase::RatingOne:
            return r.R1;
        case ExperienceBase::HalfOneAndThree:
            return (r.R1 + r.R3) / 2;
        case ExperienceBase::RatingTwo:
            return r.R2;
        case ExperienceBase::SixLessOne:
            return 6 - r.R1;
        case ExperienceBase::HalfOneAndTwo:
            return (r.R1 + r.R2) / 2;
    }
    return r.R1;
}

// The unit count's base before danger and chance; nothing for a code outside the rule.
std::optional<int> UnitCountBaseFor(int code, const Ratings& r) {
    const EncounterInfo* info = EncounterRow(code);
    switch (info != nullptr ? info->UnitCount : UnitCountBase::Unlisted) {
        case UnitCountBase::RatingOneLess:
            return r.R1 - 1;
        case UnitCountBase::RatingTwo:
            return r.R2;
        case UnitCountBase::Bank:
            // With R3 = 2, R1 = 2 and R2 = 4: 3 + 2 + 4 = 9, and 9 / 2 = 4.
            return static_cast<int>(Nearest(1.5 * r.R3 + r.R1 + r.R2)) / 2;
        case UnitCountBase::SevenLessOne:
            return 7 - r.R1;
        case UnitCountBase::RatingOne:
            return r.R1;
        case UnitCountBase::AirForce:
            // With R1 = 3 and R2 = 4: (3 + 4 - 1) / 2 = 3.
            return (r.R1 + r.R2 - 1) / 2;
        case UnitCountBase::Unlisted:
            break;
    }
    return std::nullopt;
}

// A mask holds one decimal digit per lane: hundreds for lane 1, tens for lane 2, ones for lane 3.
// So 101 marks lanes 1 and 3, and 10 marks only lane 2; only a digit of exactly 1 counts.
bool LaneMarked(int mask, int lane) {
    static constexpr std::array<int, BoardLanes> Digit = {100, 10, 1};
    return (mask / Digit[lane - 1]) % 10 == 1;
}

void StandComputerUnit(Battle& battle, BoardField& field, const ComputerUnit& unit) {
    const GameState& game = battle.Game;
    const CatalogRec& entry = game.Entry(unit.UnitId);
    const int index = CombatStrengthIndex(game);
    const uint8_t women = entry.Strength[CombatWomen - 1];
    field.UnitId = unit.UnitId;
    // The women strength wins when it is non-zero; otherwise the unit takes the strength at the
    // combat's index, or 0 when that index is negative.
    field.Strength = women > 0 ? women : (index < 0 ? 0 : entry.Strength[index]);
    field.Experience = unit.Experience;
    // Example: experience 121 gives rank 6.
    field.Rank = static_cast<uint8_t>(unit.Experience / 20);
    field.Owner = SideComputer;
    field.Slot = 0;
    // The field is redrawn at once so that the screen shows the new unit.
    battle.View.RedrawField(field);
}

// Chances of each kind of attack on a station, from the company status, the politics and the
// country level.
struct AttackChances {
    // Each chance is compared with the same roll on its own; the chances are not cumulative.
    int Law = 0;
    int Crime = 0;
    int Police = 0;
    int Army = 0;

    void Add(int law, int crime, int police, int army) {
        Law += law;
        Crime += crime;
        Police += police;
        Army += army;
    }
};

AttackChances StationAttackChances(const GameState& game, const CountryRec& country) {
    AttackChances chances;
    const int status = country.CompanyStatus;
    // A status of -34 or below favours police and army, -33..33 favours lawyers, and above 33
    // favours lawyers and criminals.
    if (status <= -34)
        chances.Add(0, 0, 20, 20);
    else if (status <= 33)
        chances.Add(10, 0, 0, 0);
    else
        chances.Add(15, 10, 0, 0);
    switch (country.PoliticalStatus) {
        case StatusDisorder:
            chances.Add(0, 8, 0, 0);
            break;
        case StatusCivilWar:
            chances.Add(0, 16, 8, 8);
            break;
        case StatusWar:
            chances.Add(0, 0, 13, 16);
            break;
        default:
            break;
    }
    // Level 2 or lower, level 3 and level 4 add 12, 8 and 4 to crime; higher levels add nothing.
    if (country.Level <= 2)
        chances.Add(0, 12, 0, 0);
    else if (country.Level == 3)
        chances.Add(0, 8, 0, 0);
    else if (country.Level == 4)
        chances.Add(0, 4, 0, 0);
    // Example: status 0, at war, level 5 and danger 1 give law 20, crime 10, police 23 and army
    // 26.
    const int danger = 10 * game.Player.DangerLevel;
    chances.Add(danger, danger, danger, danger);
    return chances;
}

}  // namespace

std::span<const CompositionRow> CompositionTable() {
    return Compositions;
}

// The count is clamped to 0..MaxComputerUnits, and 0 gets the empty variants of row 0.
const std::array<Formation, FormationVariants>& FormationsFor(int units) {
    return Formations[std::clamp(units, 0, MaxComputerUnits)];
}

// An unknown class gets an all-zero list, so none of its slots yields a force entry.
const std::array<uint8_t, ForceSlots>& ClassKinds(int forceClass) {
    static constexpr std::array<uint8_t, ForceSlots> None{};
    for (const ClassKindList& list : ClassKindLists)
        if (list.Class == forceClass) return list.Kinds;
    return None;
}

int ForceClassFor(int code) {
    const EncounterInfo* info = EncounterRow(code);
    return info != nullptr ? info->Forces : ForceNone;
}

// Falls back to the nearest unit count that has rows, trying fewer units before more at each
// distance. For example, class 40 asked for 1 unit finds no rows at 1 and takes its 2-unit rows.
// The result is empty only when the class has no rows.
std::vector<CompositionRow> CompositionsFor(int forceClass, int units) {
    auto rowsWith = [forceClass](int count) {
        std::vector<CompositionRow> rows;
        for (const CompositionRow& row : Compositions)
            if (row.Class == forceClass && row.Units == count) rows.push_back(row);
        return rows;
    };
    for (int distance = 0; distance < MaxComputerUnits; ++distance) {
        for (int count : {units - distance, units + distance}) {
            if (count < 1 || count > MaxComputerUnits) continue;
            std::vector<CompositionRow> rows = rowsWith(count);
            if (!rows.empty()) return rows;
        }
    }
    return {};
}

// Clears the force list first, so an early return leaves no force. A group that holds a force
// keeps it; otherwise the unit count, the force class and a random composition row decide the
// force.
void ComputerForces(GameState& game, int code) {
    CombatRecord& combat = game.Combat;
    combat.Forces = {};
    if (combat.GroupIndex != 0 && GroupHoldsForce(game.EnemyGroups[combat.GroupIndex])) {
        CopyGroupForce(game, game.EnemyGroups[combat.GroupIndex]);
        return;
    }
    const int units = ComputerUnitCount(game, code);
    const int forceClass = ForceClassFor(code);
    const std::vector<CompositionRow> rows = CompositionsFor(forceClass, units);
    if (rows.empty()) return;  // women are never drawn from the country: no force
    // The generator is seeded from the tick count plus the calendar mix before the row is drawn.
    Randomize(game, TickSeed(game, CalendarMix(game)));
    const int count = static_cast<int>(rows.size());
    const CompositionRow& row = rows[RandomRange(game, 1, count + 1) - 1];
    const auto& kinds = ClassKinds(forceClass);
    int entry = 0;
    // Slots with a zero count or no kind are skipped, and at most ComputerForceEntries entries are
    // written.
    for (int slot = 0; slot < ForceSlots && entry < ComputerForceEntries; ++slot) {
        if (row.Counts[slot] == 0 || kinds[slot] == 0) continue;
        const int group = kinds[slot] / 10;
        // Each entry draws one catalog unit for its kind, and all of its copies share that unit.
        const int unit = PickCountryUnit(game, group, kinds[slot] % 10, combat.Country);
        combat.Forces[entry++] = {static_cast<uint8_t>(group), row.Counts[slot],
                                  static_cast<uint16_t>(unit)};
    }
}

int ComputerUnitCount(GameState& game, int code) {
    const std::optional<int> listed = UnitCountBaseFor(code, RatingsOf(game, game.Combat.Country));
    // An encounter without a unit-count rule is reported in a message and counted from a base of
    // 4.
    if (!listed)
        game.Ui->ShowMessage("Def. No. of pc units-comb3: no No. of PC unit for this attack type:" +
                             std::to_string(code));
    const int base = listed.value_or(4);
    Randomize(game, TickSeed(game, CalendarMix(game)));
    const int m = RandomRange(game, 0, 3);
    // Example: base 2, danger 1 and m = 1 give 2 + 1 + 1 - 1 = 3 units.
    int units = base + game.Player.DangerLevel + m - 1;
    // A single unit becomes two, except for customs and station lawyers. The clamp comes after
    // this step, so a sum of 0 or less still ends at one unit.
    if (units == 1 && code != Encounter::Customs && code != Encounter::StationLawyers) units = 2;
    return std::clamp(units, 1, MaxComputerUnits);
}

int PickCountryUnit(GameState& game, int group, int subtype, int country) {
    // A non-country code gets no unit (0).
    if (!IsCountry(country)) return 0;
    // The first ids are unique persons (the characters and the group leaders): never a plain unit.
    const int firstId = UniquePersonIds + 1;
    // The search widens in four passes: units the country fields (at most 15), then units from the
    // patron country that are available here, then any unit from the patron, then any unit of the
    // kind.
    std::vector<int> found =
        Candidates(game, group, subtype, firstId, MaxCandidates,
                   [&](const CatalogRec& entry) { return CountryFields(game, entry, country); });
    const int patron = game.Country(country).Patron;
    const size_t all = CatalogSize;
    if (found.empty())
        found = Candidates(game, group, subtype, firstId, all, [&](const CatalogRec& entry) {
            return entry.Origin == patron && ItemAvailableInCountry(game, entry.Id, country);
        });
    if (found.empty())
        found = Candidates(game, group, subtype, firstId, all,
                           [&](const CatalogRec& entry) { return entry.Origin == patron; });
    // Still none: any unit of the kind, so that the country never fields an empty place.
    if (found.empty())
        found =
            Candidates(game, group, subtype, firstId, all, [](const CatalogRec&) { return true; });
    // Returns 0 when the catalog has no unit of this kind outside the company.
    if (found.empty()) return 0;
    // Seeded from the clock's system random value, not the calendar, before the pick.
    Randomize(game, TickSeed(game, game.Clock->SystemRandom(500)));
    const int count = static_cast<int>(found.size());
    return found[RandomRange(game, 1, count + 1) - 1];
}

// Seeded by salt and unit id, so copies of one entry differ. Example: base 3, danger 1, r = 0 and
// day 10 give 36 + 10 + 0 + 5 = 51.
int ComputerUnitExperience(GameState& game, int unit, int country, int salt) {
    const int base = ExperienceBaseFor(game.Combat.EncounterCode, RatingsOf(game, country));
    Randomize(game, TickSeed(game, int64_t(101) * salt + 2 * unit));
    const int r = RandomRange(game, 1, 51) - 25;
    const PlayerState& player = game.Player;
    int experience = 12 * base + 10 * player.DangerLevel + r + player.Day / 2;
    // A negative result becomes 1 and anything above 120 becomes 121; 0 stays 0.
    if (experience < 0) experience = 1;
    if (experience > 120) experience = 121;
    return experience;
}

// Entries with an undefined unit id are skipped; every other entry adds Count units in entry
// order, up to MaxComputerUnits in all.
std::vector<ComputerUnit> ExpandComputerForce(GameState& game) {
    std::vector<ComputerUnit> units;
    const CombatRecord& combat = game.Combat;
    for (int entry = 1; entry <= ComputerForceEntries; ++entry) {
        const ComputerForceEntry& force = combat.Forces[entry - 1];
        if (!IsDefinedEntry(game, force.UnitId)) continue;
        for (int copy = 1; copy <= force.Count && units.size() < MaxComputerUnits; ++copy) {
            const int experience =
                ComputerUnitExperience(game, force.UnitId, combat.Country, entry * copy);
            units.push_back({force.UnitId, static_cast<uint8_t>(experience)});
        }
    }
    return units;
}

// Lays the units out in force order by a random formation for their number: column 0, next to the
// centre line, comes first, with lanes 1..3 within each column.
void PlaceComputerUnits(Battle& battle) {
    GameState& game = battle.Game;
    const std::vector<ComputerUnit> units = ExpandComputerForce(game);
    if (units.empty()) return;
    std::vector<Formation> variants;
    for (const Formation& formation : FormationsFor(static_cast<int>(units.size())))
        if (formation.ColumnMasks[0] != 0) variants.push_back(formation);
    // Seeded from the tick count, the unit count and the minute.
    Randomize(game, TickSeed(game, 13 * int64_t(units.size()) + game.Player.Minute));
    const int count = static_cast<int>(variants.size());
    const Formation& formation = variants[RandomRange(game, 1, count + 1) - 1];
    size_t next = 0;
    for (int column = 0; column < BoardColumns; ++column)
        for (int lane = 1; lane <= BoardLanes; ++lane) {
            // Marked fields left over once the units run out stay empty.
            if (next >= units.size() || !LaneMarked(formation.ColumnMasks[column], lane)) continue;
            StandComputerUnit(battle, battle.Board.At(SideComputer, column, lane), units[next++]);
        }
}

// The checks run in order on one roll, so an earlier kind wins where the chances overlap.
int StationAttackCode(const GameState& game, int country, int roll) {
    if (!IsCountry(country)) return 0;
    const CountryRec& rec = game.Country(country);
    const AttackChances chances = StationAttackChances(game, rec);
    if (roll < chances.Law) return Encounter::StationLawyers;
    if (roll < chances.Crime) return Encounter::StationCriminals;
    const int type = rec.StationType;
    // Station types 1..3 draw police and types 4..5 the army; other types can draw only lawyers or
    // criminals.
    if (type >= 1 && type <= 3 && roll < chances.Police) return Encounter::StationPolice;
    if (type >= 4 && type <= 5 && roll < chances.Army)
        return rec.Rating2 == 5 && roll % 3 == 0 ? Encounter::StationAirForce
                                                 : Encounter::StationArmy;
    return 0;
}

// Returns the encounter code, or 0 when no attack comes; for an attack, the battle is prepared at
// once with this country as both countries.
int RollStationAttack(GameState& game, int country) {
    // Adding 21 * country gives each country its own seed at the same moment.
    Randomize(game, TickSeed(game, CalendarMix(game) + 21 * country));
    const int roll = RandomRange(game, 1, 101);
    const int code = StationAttackCode(game, country, roll);
    if (code != 0) GenerateAttack(game, code, country, country);
    return code;
}

}  // namespace marrowby
