// Preparing a battle: the encounter table, the combat record's setup, both targets, the money at
// stake and the player's units that may fight.
#include "game/combat/rules/BattleSetup.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/combat/rules/Battle.h"
#include "game/combat/rules/ComputerForces.h"
#include "game/state/CompanyUnits.h"
#include "game/state/Format.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "game/state/Stations.h"

namespace marrowby {

namespace {

using enum BattleCountrySource;

// A Customs, Criminals or Station stake below this amount is replaced by ReplacementStake.
constexpr int32_t SmallestStake = 1000;

bool IsGroup(const GameState& game, int group) {
    // A valid group index runs from 1 to MaxEnemyGroups and needs a leader.
    return group >= 1 && group <= MaxEnemyGroups && game.EnemyGroups[group].LeaderId != 0;
}

int BattleCountry(const GameState& game, const EncounterInfo& info, int first, int second) {
    switch (info.CountrySource) {
        case First:
            return first;
        case Second:
            return second;
        case OpponentOfSecond:
            return IsCountry(second) ? game.Country(second).Opponent : 0;
        case GroupCountry:
            // For GroupCountry, second is a group index rather than a country.
            return game.EnemyGroups[second].Country;
    }
    // Reached only for a value outside the listed sources, which gives country 0.
    return 0;
}

void FillFromEncounter(GameState& game, const EncounterInfo& info, int first, int second) {
    CombatRecord& combat = game.Combat;
    combat.EncounterCode = info.Code;
    combat.CombatType = info.CombatType;
    combat.SubCode = info.SubCode;
    combat.Country = static_cast<uint8_t>(BattleCountry(game, info, first, second));
    if (info.KeepsSecondCountry) combat.SecondCountry = static_cast<uint8_t>(second);
    const bool groupBattle = info.MovesFirst == Aggressor::Group;
    if (groupBattle) combat.GroupIndex = static_cast<uint8_t>(second);
    // The computer moves first when the row names it, or in a group battle whose group has any
    // nonzero Flags.
    combat.ComputerAttacks = info.MovesFirst == Aggressor::Computer ||
                             (groupBattle && game.EnemyGroups[second].Flags != 0);
    combat.StationBattle = info.StationBattle ? 1 : 0;
    if (info.StationBattle) {
        // The station of the group's country when a group comes, else of the battle country.
        const int stationCountry = groupBattle ? game.EnemyGroups[second].Country : combat.Country;
        if (IsCountry(stationCountry))
            combat.StationIndex = game.Country(stationCountry).StationSlot;
    }
    // The stake is computed only after combat.Country is set, because it is passed in.
    if (info.Stake != StakeRule::None) combat.Stake = StakeFor(game, info.Code, combat.Country);
}

// --- Targets -------------------------------------------------------------------------------

// The computer's target drawn from a unit of the battle country.
struct TargetSource {
    // The key is an encounter code in StationTargets and a sub-code in BattleTargets.
    int Key;  // an encounter code (station battles) or a sub-code
    const char* Name1;
    const char* Name2;
    uint8_t Group;
    uint8_t Subtype;
};

// Matched by content in SetComputerTargetFrom, where the country name is appended after the space.
constexpr const char* HeadquartersName = "HQ ";  // followed by the country name

// Rows are keyed by encounter code; the group and subtype choose the country unit that becomes the
// target.
constexpr std::array<TargetSource, 5> StationTargets = {{
    {202, "Lawyer", "", GroupHirelings, 3},
    {203, HeadquartersName, "", GroupArmy, 6},
    {204, "Police", "Chief", GroupHardMercenaries, 3},
    {205, "Wing", "Command", GroupAirForce, 5},
    {206, "Criminal", "Boss", GroupHardMercenaries, 2},
}};

// Several sub-codes share identical rows, so they face the same target.
constexpr std::array<TargetSource, 10> BattleTargets = {{
    {21, "Chief", "Lawyer ", GroupHirelings, 3},
    {31, HeadquartersName, "", GroupArmy, 6},
    {41, "Police", "Chief", GroupHardMercenaries, 3},
    {45, "Police", "Chief", GroupHardMercenaries, 3},
    {46, "Police", "Chief", GroupHardMercenaries, 3},
    {43, "Gang", "Boss", GroupHardMercenaries, 2},
    {51, "Wing", "Command", GroupAirForce, 5},
    {52, "Wing", "Command", GroupAirForce, 5},
    {53, "Wing", "Command", GroupAirForce, 5},
    {54, "Wing", "Command", GroupAirForce, 5},
}};

const TargetSource* FindTarget(std::span<const TargetSource> sources, int key) {
    // A linear search that returns the first row with the key; nullptr means there is no row.
    for (const TargetSource& source : sources)
        if (source.Key == key) return &source;
    return nullptr;
}

int StrengthFor(const GameState& game, const Strengths& strengths) {
    const int index = CombatStrengthIndex(game);
    // An unknown combat type gives strength 0 instead of an out-of-range read.
    return index < 0 ? 0 : strengths[index];
}

void SetComputerTargetUnit(GameState& game, int unit) {
    CombatRecord& combat = game.Combat;
    combat.ComputerKind = TargetUnit;
    combat.ComputerUnitId = static_cast<uint16_t>(unit);
    // An undefined entry, including an id of 0 from PickCountryUnit, gives strength 0.
    combat.ComputerStrength =
        IsDefinedEntry(game, unit) ? StrengthFor(game, game.Entry(unit).Strength) : 0;
}

void SetComputerTargetFrom(GameState& game, const TargetSource& source) {
    CombatRecord& combat = game.Combat;
    const std::string countryName =
        IsCountry(combat.Country) ? game.Country(combat.Country).Name.Str() : std::string();
    const std::string name1 = source.Name1;
    // The headquarters row becomes, for example, "HQ " followed by the battle country's name. With
    // no valid country, only "HQ " remains.
    combat.Name1 = name1 == HeadquartersName ? name1 + countryName : name1;
    combat.Name2 = source.Name2;
    SetComputerTargetUnit(game,
                          PickCountryUnit(game, source.Group, source.Subtype, combat.Country));
}

void SetupComputerTarget(GameState& game) {
    CombatRecord& combat = game.Combat;
    // These defaults stay in place whenever no branch below finds a target.
    combat.Name1 = "PC";
    combat.Name2 = "";
    combat.ComputerStrength = 10;
    if (combat.GroupIndex != 0) {
        const int leader = game.EnemyGroups[combat.GroupIndex].LeaderId;
        // A group battle shows the leader's own name and overwrites "PC"; Name2 stays empty.
        combat.Name1 = game.Entry(leader).Name.View();
        SetComputerTargetUnit(game, leader);
        return;
    }
    if (combat.StationBattle != 0) {
        if (const TargetSource* source = FindTarget(StationTargets, combat.EncounterCode))
            SetComputerTargetFrom(game, *source);
        // A station battle whose code has no row keeps the defaults.
        return;
    }
    const CountryRec* country = IsCountry(combat.Country) ? &game.Country(combat.Country) : nullptr;
    if (combat.SubCode == Encounter::BankRobbery) {
        combat.Name1 = "Bank of";
        combat.Name2 = country ? country->Name.View() : std::string_view();
        combat.ComputerKind = TargetBank;
        combat.ComputerUnitId = 20;  // the bank's picture
        // Rating2 is halved by integer division first. For example, Rating2 7 and Rating3 4 give 3
        // + 4 = 7.
        combat.ComputerStrength = country ? country->Rating2 / 2 + country->Rating3 : 0;
        return;
    }
    const TargetSource* source = FindTarget(BattleTargets, combat.SubCode);
    // A sub-code without a row keeps the defaults.
    if (source == nullptr) return;
    SetComputerTargetFrom(game, *source);
    // A customs chief's strength comes from the country, not from his entry.
    if (combat.SubCode == 21)
        combat.ComputerStrength = country ? (country->Rating2 + country->Rating3) / 2 : 0;
}

// The biggest cargo plane flying with the company (the first of equal ones), 0 when it has
// none. A plane parked at a station is not in the air, so no air battle can reach it.
int BiggestFlyingCargoPlane(const GameState& game) {
    int best = 0;
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot) {
        const CompanyUnitRec& unit = game.CompanyUnits[slot];
        const int id = unit.CatalogId;
        // Empty slots, units with a nonzero location (parked) and anything but cargo planes are
        // skipped.
        if (id == 0 || unit.Location != 0 || !IsCargoPlaneId(game, id)) continue;
        // The strict comparison keeps the earlier slot when capacities tie.
        if (best == 0 || game.Entry(id).CargoCapacity >
                             game.Entry(game.CompanyUnits[best].CatalogId).CargoCapacity)
            best = slot;
    }
    return best;
}

void SetupPlayerTarget(GameState& game) {
    CombatRecord& combat = game.Combat;
    if (combat.StationBattle != 0) {
        // The station record is read without a slot check, so FillFromEncounter must have set a
        // valid StationIndex.
        const StationRec& station = game.Stations[combat.StationIndex];
        combat.Name = game.StationTypes[station.Type].Name.View();
        combat.Kind = TargetStation;
        combat.UnitId = station.Type;
        combat.Strength = StrengthFor(game, station.CurStrength);
        return;
    }
    // In any other combat type plane stays 0, so the player's own record in slot 0 is the target.
    const int plane = combat.CombatType == CombatAir ? BiggestFlyingCargoPlane(game) : 0;
    const CompanyUnitRec& unit = game.CompanyUnits[plane];
    // Without a cargo plane an air attack falls on the player's own character.
    combat.Name =
        plane != 0 ? game.Entry(unit.CatalogId).Name.View() : game.Player.PlayerName.View();
    combat.Kind = TargetUnit;
    combat.UnitId = unit.CatalogId;
    combat.Strength = StrengthFor(game, unit.Strength);
    // PlaneSlot is read again by IsEligibleUnit, to keep the target out of the fight, and by
    // WriteBackTargets.
    combat.PlaneSlot = static_cast<uint8_t>(plane);
}

// --- Stakes ------------------------------------------------------------------------------

int64_t CargoValue(const GameState& game) {
    int64_t value = 0;
    // Lines start at 1 and never pass ListSize - 1, whatever the list's count says.
    const int lines = std::min(ListCount(game.CargoHold), ListSize - 1);
    for (int line = 1; line <= lines; ++line)
        value += int64_t(game.CargoHold[line].Price) * game.CargoHold[line].Quantity;
    return value;
}

int32_t CustomsStake(const GameState& game) {
    // The first fallback order is a tenth of the cargo value, rounded by Nearest.
    const int64_t tax = Nearest(CargoValue(game) * 0.1);
    if (tax != 0) return static_cast<int32_t>(tax);
    // With no cargo tax, a tenth of the cash is used instead.
    const int64_t ofCash = Nearest(game.Player.Cash * 0.1);
    if (ofCash != 0) return static_cast<int32_t>(ofCash);
    // If both are zero, the stake is 500 per day, so day 3 gives 1,500.
    return game.Player.Day * 500;
}

int32_t CriminalsStake(const GameState& game, const CountryRec& country) {
    const int32_t cash = game.Player.Cash;
    // A share of 12 takes the whole cash. For example, danger 5 with ratings 3 and 2 gives 12, and
    // danger 0 with the same ratings gives 7, about seven twelfths.
    const int share = game.Player.DangerLevel - country.Rating1 - country.Rating2 + 12;
    int64_t amount = Nearest(double(cash) * share / 12.0);
    // The amount is capped at the cash first. The 500 floor is applied after that, so it holds
    // even when cash, or a negative share, is lower.
    amount = std::min<int64_t>(amount, cash);
    return static_cast<int32_t>(std::max<int64_t>(amount, 500));
}

int32_t BankStake(GameState& game, int country) {
    // A hundredth of the holdings is varied by -30 to +30 percent and scaled back by 100. For
    // example, holdings of 1,000,000 give a base of 10,000; a draw of 20 makes it 12,000, so the
    // stake is 1,200,000.
    int64_t base = BankHoldings(game, country) / 100;
    // The draw is seeded from the country number and the current minute.
    Randomize(game, TickSeed(game, int64_t(11) * country + game.Player.Minute));
    const int variation = RandomRange(game, -30, 30);
    base = Nearest(double(base) + double(base) * variation / 100.0);
    return static_cast<int32_t>(base * 100);
}

int32_t StationStake(const GameState& game, int code, int country) {
    const int hour = game.Player.Hour;
    const int type = game.Country(country).StationType;
    // The station price is multiplied by 2, 3 or 4, depending on the hour modulo 3. At hour 14
    // that is 14 % 3 + 2 = 4 times the price.
    int64_t amount = int64_t(StationPrice(game, country, type, true)) * (hour % 3 + 2);
    // Criminals at a station add 700 per hour, so hour 14 adds 9,800.
    if (code == Encounter::StationCriminals) amount += hour * 700;
    return static_cast<int32_t>(amount);
}

}  // namespace

const EncounterInfo* FindEncounter(const GameState& game, int code, int group) {
    // An in-country group encounter is either the group-in-country code or any group battle code.
    const bool inCountry = code == Encounter::GroupInCountry || Encounter::IsGroupBattle(code);
    if (inCountry || Encounter::IsGroupAtStation(code))
        return IsGroup(game, group) ? GroupEncounterRow(game.EnemyGroups[group].Kind, !inCountry)
                                    : nullptr;
    return EncounterRow(code);
}

uint8_t GenerateAttack(GameState& game, int code, int first, int second) {
    // A zero country only raises a message; setup goes on.
    if (first == 0) game.Ui->ShowMessage("0 for Dep. Country in C3 Gen.Att. start");
    if (second == 0) game.Ui->ShowMessage("0 for Arr. Country in C3 Gen.Att. start");
    // The record is reset first, so fields no row sets keep their reset values.
    ResetCombatRecord(game);
    game.Combat.EncounterCode = static_cast<uint16_t>(code);
    game.Player.CombatFlag = 0;
    // With no row, only the encounter code is set before the forces and targets are built.
    if (const EncounterInfo* info = FindEncounter(game, code, second))
        FillFromEncounter(game, *info, first, second);
    // ComputerForces reads the encounter code after the row may have replaced it with info.Code.
    ComputerForces(game, game.Combat.EncounterCode);
    // Targets are set up last, since they depend on the country, group, station and combat type
    // filled in above.
    SetupTargets(game);
    if (game.Combat.Country == 0) game.Ui->ShowMessage("0 for Dep. Country in C3 Gen.Att.");
    // The count is taken after the player target is set, because eligibility for air battles
    // depends on PlaneSlot.
    game.Combat.EligibleCount = static_cast<uint16_t>(EligibleUnits(game).size());
    // Only the low byte of the code is returned.
    return static_cast<uint8_t>(code & 0xFF);
}

void SetupTargets(GameState& game) {
    SetupComputerTarget(game);
    SetupPlayerTarget(game);
}

int32_t ReplacementStake(GameState& game) {
    const PlayerState& player = game.Player;
    // The draw is seeded from the day, hour and minute, weighted 3, 5 and 7.
    Randomize(game, TickSeed(game, 3 * player.Day + 5 * player.Hour + 7 * player.Minute));
    // Each step of the draw adds 2,000 to the base 2,000, so a draw of 3 gives 8,000.
    return 2000 + 2000 * RandomRange(game, 0, 5);
}

int32_t BankHoldings(const GameState& game, int country) {
    if (!IsCountry(country)) return 0;
    const CountryRec& rec = game.Country(country);
    // For example, ratings 2, 3 and 4 give 24 × 21,000 = 504,000; a political status of 10 takes
    // off 30,000, leaving 474,000.
    return rec.Rating1 * rec.Rating2 * rec.Rating3 * 21000 - rec.PoliticalStatus * 3000;
}

int32_t StakeFor(GameState& game, int code, int country) {
    const EncounterInfo* info = EncounterRow(code);
    // A code with no row has no stake.
    const StakeRule rule = info != nullptr ? info->Stake : StakeRule::None;
    // A replacement stake needs no valid country and is checked before the country test.
    if (rule == StakeRule::Replacement) return ReplacementStake(game);
    if (rule == StakeRule::None || !IsCountry(country)) return 0;
    int32_t amount = 0;
    switch (rule) {
        case StakeRule::Customs:
            amount = CustomsStake(game);
            break;
        case StakeRule::Bank:
            // The bank stake returns directly, so the SmallestStake floor never applies to it.
            return BankStake(game, country);
        case StakeRule::Criminals:
            amount = CriminalsStake(game, game.Country(country));
            break;
        case StakeRule::Station:
            amount = StationStake(game, code, country);
            break;
        case StakeRule::None:
        case StakeRule::Replacement:
            break;
    }
    // For example, a customs tax of 800 is below 1,000 and is replaced by a replacement stake.
    return amount < SmallestStake ? ReplacementStake(game) : amount;
}

// --- The player's units ---------------------------------------------------------------------

bool IsEligibleUnit(const GameState& game, int slot) {
    if (slot < 1 || slot > MaxCompanyUnits) return false;
    const CombatRecord& combat = game.Combat;
    const CompanyUnitRec& unit = game.CompanyUnits[slot];
    if (unit.CatalogId == 0 || !IsCatalogId(unit.CatalogId)) return false;
    // In a station battle the units kept at the station's country fight; otherwise only units
    // travelling with the company, at location 0, fight.
    const int location = combat.StationBattle != 0 ? game.Stations[combat.StationIndex].Country : 0;
    if (unit.Location != location) return false;
    const CatalogRec& entry = game.Entry(unit.CatalogId);
    const auto& strength = entry.Strength;
    switch (combat.CombatType) {
        case CombatLegal:
            // Units with a women strength also join legal and urban combats, because
            // FightingStrengthIndex makes them fight with it.
            return strength[CombatLegal - 1] > 0 || strength[CombatWomen - 1] > 0;
        case CombatArmy:
            return strength[CombatArmy - 1] > 0;
        case CombatUrban:
            return strength[CombatUrban - 1] > 0 || strength[CombatWomen - 1] > 0;
        case CombatAir:
            // An air battle takes only air-force units with a nonzero air strength.
            if (entry.Group != GroupAirForce || strength[CombatAir - 1] == 0) return false;
            // A cargo plane fights only when another one carries on, and never as the target.
            if (IsCargoPlane(entry)) return HasSecondCargoPlane(game) && slot != combat.PlaneSlot;
            return true;
        default:
            return false;  // nobody of the escort joins a women combat
    }
}

std::vector<int> EligibleUnits(const GameState& game) {
    std::vector<int> slots;
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot)
        if (IsEligibleUnit(game, slot)) slots.push_back(slot);
    return slots;
}

bool PlacePlayerUnit(Battle& battle, int slot, const FieldPosition& position) {
    GameState& game = battle.Game;
    // An invalid position or an ineligible slot places nothing.
    if (!position.Valid() || !IsEligibleUnit(game, slot)) return false;
    BoardField& field = battle.Board.At(position);
    // Only an empty blue field takes a player unit.
    if (!field.Empty() || field.Colour != ColourBlue) return false;
    const CompanyUnitRec& unit = game.CompanyUnits[slot];
    const int index = FightingStrengthIndex(game, unit.CatalogId);
    field.UnitId = unit.CatalogId;
    // An unknown combat type places the unit with strength 0.
    field.Strength = index < 0 ? 0 : unit.Strength[index];
    // Every 20 experience points make one rank, so 65 gives rank 3.
    field.Rank = static_cast<uint8_t>(unit.Experience / 20);
    // Experience on the board starts at 0 for each battle.
    field.Experience = 0;
    field.Slot = static_cast<uint16_t>(slot);
    field.Owner = SidePlayer;
    battle.View.RedrawField(field);
    return true;
}

}  // namespace marrowby
