// Company stations bought and improved, and units moved between the escort and a station.
#include "game/market/rules/StationDeals.h"

#include <string>

#include "game/market/rules/CompanyPurchase.h"
#include "game/state/CashLedger.h"
#include "game/state/CompanyUnits.h"
#include "game/state/GameState.h"
#include "game/state/MissionCheck.h"
#include "game/state/Places.h"
#include "game/state/Stations.h"

namespace marrowby {

namespace {

// Station types run from 1 up to this; 0 stands for no station in the rules below.
constexpr int BiggestStationType = StationTypeCount;
constexpr int LastAirlessStationType = 3;   // Office, Building and Depot keep no aircraft
constexpr int LastArmylessStationType = 1;  // an Office keeps no army units

// This is also 0 when the player is not in a country, so every rule below treats that case like
// owning no station.
int OwnedStationType(const GameState& game) {
    const int here = game.Player.CurrentCountry;
    return IsCountry(here) ? game.Country(here).StationType : 0;
}

}  // namespace

// Owning type 2 offers 3. Owning the biggest type offers the biggest again instead of a type past
// the end.
int FirstOfferedStationType(const GameState& game) {
    const int owned = OwnedStationType(game);
    return owned >= BiggestStationType ? BiggestStationType : owned + 1;
}

bool CanPickStationType(const GameState& game, int type) {
    return type >= 1 && type <= BiggestStationType && type > OwnedStationType(game);
}

// Example: owning type 1 and buying 3 asks StationPrice(3) less StationPrice(1). With nothing
// owned, the full price is asked.
int32_t StationPurchasePrice(const GameState& game, int type) {
    const int here = game.Player.CurrentCountry;
    const int owned = OwnedStationType(game);
    const int32_t full = StationPrice(game, here, type, false);
    return owned == 0 ? full : full - StationPrice(game, here, owned, false);
}

StationPurchaseResult BuyStation(GameState& game, int type) {
    const int here = game.Player.CurrentCountry;
    if (!IsCountry(here)) return {};
    // The type must be above the owned one, or be the one the dialog first offers; the second case
    // is what lets an owned biggest type be chosen again.
    if (!CanPickStationType(game, type) && type != FirstOfferedStationType(game)) return {};
    // The cash check uses the full price, although only StationPurchasePrice is taken below.
    if (game.Player.Cash < StationPrice(game, here, type, false))
        return Refuse<StationPurchaseResult>(std::string(NotEnoughMoneyText));
    const int32_t cost = StationPurchasePrice(game, type);
    // Creation is tried before any cash moves, so a refused creation costs nothing.
    if (!CreateStation(game, here, type, false))
        return Refuse<StationPurchaseResult>(std::string(StationsFullText));

    ChangeCash(game, -int64_t(cost), CashReason::StationBought);
    auto result = Applied<StationPurchaseResult>();
    result.Paid = cost;
    // The mission is checked once the station exists and is paid for, and its result is read back
    // from the player's record.
    CheckMission(game, 0, false);
    result.MissionWon = game.Player.MissionResult == 1;
    return result;
}

std::vector<int> EscortColumnUnits(const GameState& game) {
    std::vector<int> slots;
    // Slot 0 is not scanned. The loop stops as soon as EscortColumnPlaces units are found, so
    // later escort units are not listed.
    for (int slot = 1; slot <= MaxCompanyUnits && int(slots.size()) < EscortColumnPlaces; ++slot) {
        const CompanyUnitRec& unit = game.CompanyUnits[slot];
        // CatalogId 0 marks an empty record, and Location 0 a unit travelling with the escort.
        if (unit.CatalogId != 0 && unit.Location == 0 && !IsCargoPlaneId(game, unit.CatalogId))
            slots.push_back(slot);
    }
    return slots;
}

std::vector<int> StationColumnUnits(const GameState& game) {
    std::vector<int> slots;
    const int here = game.Player.CurrentCountry;
    if (!IsCountry(here)) return slots;
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot) {
        const CompanyUnitRec& unit = game.CompanyUnits[slot];
        // There is no cap here, unlike the escort column; MoveUnitToStation keeps the count within
        // the station's capacity.
        if (unit.CatalogId != 0 && unit.Location == here) slots.push_back(slot);
    }
    return slots;
}

RuleOutcome MoveUnitToStation(GameState& game, int slot) {
    const int type = OwnedStationType(game);
    const CompanyUnitRec* unit = CompanyUnitAt(game, slot);
    // Only an escort unit can move, and only where a station is owned; otherwise nothing is shown.
    if (type == 0 || unit == nullptr || unit->Location != 0) return {};
    if (IsCargoPlaneId(game, unit->CatalogId)) return {};
    const StationTypeRec& station = game.StationTypes[type];
    const std::string typeName = station.Name.Str();
    // Type 2 thus refuses an air unit but takes an army unit; type 4 and above take both.
    if (type <= LastAirlessStationType && unit->Group == GroupAirForce)
        return Refuse(std::string(NoAirUnitPrefix) + typeName);
    if (type <= LastArmylessStationType && unit->Group == GroupArmy)
        return Refuse(std::string(NoArmyUnitPrefix) + typeName);
    if (int(StationColumnUnits(game).size()) >= station.Capacity)
        return Refuse(std::string(MaximumCapacityPrefix) + typeName + "is " +
                      std::to_string(station.Capacity));

    // The catalog id is read before the record changes and is passed with 1 to UpdateCargoForUnit,
    // the opposite sign to MoveUnitToEscort.
    const int id = unit->CatalogId;
    game.CompanyUnits[slot].Location = static_cast<uint8_t>(game.Player.CurrentCountry);
    UpdateCargoForUnit(game, 1, id, true, false, 1);
    return Applied();
}

RuleOutcome MoveUnitToEscort(GameState& game, int slot) {
    const CompanyUnitRec* unit = CompanyUnitAt(game, slot);
    const int here = game.Player.CurrentCountry;
    if (unit == nullptr || !IsCountry(here) || unit->Location != here) return {};
    if (int(EscortColumnUnits(game).size()) >= EscortColumnPlaces)
        return Refuse(std::string(NoRoomInEscortText));
    const int id = unit->CatalogId;
    // The unit's weight must fit the cargo room before it leaves the station; on refusal the
    // record is left unchanged.
    if (!CanLoad(game, id, game.Entry(id).Weight)) return Refuse(std::string(NoFreeCargoSpaceText));

    game.CompanyUnits[slot].Location = 0;
    UpdateCargoForUnit(game, -1, id, true, false, 1);
    return Applied();
}

}  // namespace marrowby
