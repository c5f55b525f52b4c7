// The invariants the bot checks after every action.
#include "bot/Invariants.h"

#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "game/combat/rules/Battle.h"
#include "game/market/rules/GoodsLists.h"
#include "game/state/CashLedger.h"
#include "game/state/CompanyUnits.h"
#include "game/state/GameState.h"
#include "game/state/SaveFile.h"

namespace marrowby::bot {

namespace {

// Streams each part in turn into one string with a fold expression; for example, Text("station ",
// 3, " full") gives "station 3 full".
template <typename... Parts>
std::string Text(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// The ledger keeps only its last RecentEntries changes in a ring, so this lists at most that many,
// oldest first, each slot taken modulo the ring size. For example, with a ring of 8 and Count 10,
// i runs 2 to 9 and reads slots 2 to 7, then 0 and 1.
std::string LedgerLines(const CashLedger& ledger) {
    std::string lines;
    const uint32_t shown = std::min<uint32_t>(ledger.Count, CashLedger::RecentEntries);
    for (uint32_t i = ledger.Count - shown; i < ledger.Count; ++i) {
        const CashEntry& entry = ledger.Recent[i % CashLedger::RecentEntries];
        lines += Text("; ", entry.Amount, " ", CashReasonName(entry.Reason));
    }
    return lines;
}

// A unit rides in the cargo when it is with the company (Location 0), names a valid catalog entry,
// and is neither a cargo plane nor a unit that flies itself; its weight then takes cargo room.
bool RidesInCargo(const GameState& game, const CompanyUnitRec& unit) {
    if (unit.CatalogId == 0 || unit.Location != 0 || !IsCatalogId(unit.CatalogId)) return false;
    const CatalogRec& entry = game.Entry(unit.CatalogId);
    return !IsCargoPlane(entry) && !FliesItself(entry);
}

// Sums weight times quantity over the hold's lines that name a catalog entry. It uses 64 bits so
// that a large lot cannot overflow.
int64_t GoodsWeight(const GameState& game) {
    int64_t weight = 0;
    for (int line = 1; line <= LinesInUse(game.CargoHold); ++line) {
        const CatalogRec& lot = game.CargoHold[line];
        if (IsCatalogId(lot.Id)) weight += int64_t(game.Entry(lot.Id).Weight) * lot.Quantity;
    }
    return weight;
}

}  // namespace

// Every cash change an action makes must be reported to the ledger. The cash afterwards must equal
// cashBefore plus the ledger's total, and on a mismatch the message adds the recent entries. An
// empty string means the check passed, as for every check here.
std::string CashMatchesLedger(const GameState& game, int32_t cashBefore) {
    const int64_t expected = int64_t(cashBefore) + game.Ledger.Total;
    if (game.Player.Cash == expected) return {};
    return Text("cash went from ", cashBefore, " to ", game.Player.Cash, " but the rules reported ",
                game.Ledger.Total, " in ", game.Ledger.Count, " changes", LedgerLines(game.Ledger));
}

// Recomputes cargo capacity and free room from the company's units and the hold, then compares
// them with the stored MaxCargo and FreeCargo. Free room is capacity minus goods minus riding
// units, and both stored values must match.
std::string CargoAccountingAddsUp(const GameState& game) {
    int64_t capacity = 0;
    int64_t riding = 0;
    // The player's character rides with the company too.
    for (int slot = PlayerCharacterSlot; slot <= MaxCompanyUnits; ++slot) {
        const CompanyUnitRec& unit = game.CompanyUnits[slot];
        if (unit.CatalogId == 0 || unit.Location != 0 || !IsCatalogId(unit.CatalogId)) continue;
        const CatalogRec& entry = game.Entry(unit.CatalogId);
        // Only the low byte of CargoCapacity counts, in tonnes; a plane whose low byte is 5 adds
        // 5000 kg.
        if (IsCargoPlane(entry)) capacity += int64_t(entry.CargoCapacity & 0xFF) * 1000;
        if (RidesInCargo(game, unit)) riding += entry.Weight;
    }
    const int64_t goods = GoodsWeight(game);
    const int64_t free = capacity - goods - riding;
    if (game.Player.MaxCargo == capacity && game.Player.FreeCargo == free) return {};
    return Text("max cargo ", game.Player.MaxCargo, " kg and free cargo ", game.Player.FreeCargo,
                " kg, but the planes carry ", capacity, " kg and the goods weigh ", goods,
                " kg and the riding units ", riding, " kg");
}

// Negative free room is an error, with one exception: after a plane was lost, when no unit with
// weight rides, since there is then nothing to sell. The player's character is skipped here.
std::string CargoWithinCapacity(const GameState& game, bool planeLost) {
    if (game.Player.FreeCargo >= 0) return {};
    bool unitsRide = false;
    for (int slot = PlayerCharacterSlot + 1; slot <= MaxCompanyUnits; ++slot)
        if (RidesInCargo(game, game.CompanyUnits[slot]) &&
            game.Entry(game.CompanyUnits[slot].CatalogId).Weight > 0)
            unitsRide = true;
    if (planeLost && !unitsRide) return {};
    return Text("the cargo is ", -game.Player.FreeCargo, " kg over the planes' capacity of ",
                game.Player.MaxCargo, " kg",
                unitsRide ? " with units riding that could be sold" : "");
}

// A unique catalog entry may fill at most one company slot, and that slot's entry must be marked
// as in the company. slotsOf keeps the first slot found for each id.
std::string UniquePersonsOnce(const GameState& game) {
    std::map<int, int> slotsOf;
    for (int slot = 0; slot <= MaxCompanyUnits; ++slot) {
        const int id = game.CompanyUnits[slot].CatalogId;
        if (id == 0 || !IsCatalogId(id)) continue;
        const CatalogRec& entry = game.Entry(id);
        if (entry.Unique == 0) continue;
        if (slotsOf.count(id) != 0)
            return Text("unique person ", id, " (", entry.Name.Str(), ") is company unit ",
                        slotsOf[id], " and company unit ", slot);
        slotsOf[id] = slot;
        if (entry.Availability != AvailableInCompany &&
            entry.Availability != AvailableInCompanyFromEnemy)
            return Text("unique person ", id, " (", entry.Name.Str(), ") is company unit ", slot,
                        " but the catalog marks it ", int(entry.Availability));
    }
    // The playable characters start marked as in service, so that no market offers them.
    for (int id = PlayableCharacterCount + 1; id <= game.CatalogCount; ++id) {
        const CatalogRec& entry = game.Entry(id);
        if (entry.Id == 0 || entry.Unique == 0 || slotsOf.count(id) != 0) continue;
        if (entry.Availability == AvailableInCompany ||
            entry.Availability == AvailableInCompanyFromEnemy)
            return Text("unique person ", id, " (", entry.Name.Str(),
                        ") is marked as in the company but no company unit is it");
    }
    return {};
}

// Checks the links both ways. Each used station must be the one its country names, with the same
// type. Each country naming a station must find that station pointing back. Each company unit must
// name a defined entry and, if kept away from the company, sit in a country with a station.
std::string UnitsAndStationsLinked(const GameState& game) {
    for (int slot = 1; slot <= MaxStations; ++slot) {
        const StationRec& station = game.Stations[slot];
        if (station.Type == 0) continue;
        if (!IsCountry(station.Country))
            return Text("station ", slot, " names no country (", int(station.Country), ")");
        const CountryRec& country = game.Country(station.Country);
        if (country.StationSlot != slot || country.StationType != station.Type)
            return Text("station ", slot, " in country ", int(station.Country),
                        " is not the one its country names (slot ", int(country.StationSlot),
                        ", type ", int(country.StationType), ")");
    }
    for (int c = 1; c <= CountryCount; ++c) {
        const CountryRec& country = game.Country(c);
        // A country with neither a station type nor a slot has no station; if either one is set,
        // the pair is checked.
        if (country.StationType == 0 && country.StationSlot == 0) continue;
        const int slot = country.StationSlot;
        if (!IsStationSlot(slot) || game.Stations[slot].Type == 0 ||
            game.Stations[slot].Country != c)
            return Text("country ", c, " names station ", slot, " of type ",
                        int(country.StationType), " that is not its station");
    }
    for (int slot = 0; slot <= MaxCompanyUnits; ++slot) {
        const CompanyUnitRec& unit = game.CompanyUnits[slot];
        if (unit.CatalogId == 0) continue;
        if (!IsDefinedEntry(game, unit.CatalogId))
            return Text("company unit ", slot, " names no catalog entry (", unit.CatalogId, ")");
        if (unit.Location == 0) continue;
        if (slot == PlayerCharacterSlot) return "the player's character is kept at a station";
        if (!IsCountry(unit.Location) || game.Country(unit.Location).StationType == 0)
            return Text("company unit ", slot, " (", game.Entry(unit.CatalogId).Name.Str(),
                        ") is kept in country ", int(unit.Location),
                        ", where the company has no station");
    }
    return {};
}

// Counts the company units kept in each station's country against the capacity of that station's
// type. Types outside the table are skipped rather than indexed.
std::string StationsWithinCapacity(const GameState& game) {
    for (int slot = 1; slot <= MaxStations; ++slot) {
        const StationRec& station = game.Stations[slot];
        if (station.Type == 0 || station.Type > StationTypeCount) continue;
        const int kept = CountCompanyUnitsAt(game, station.Country);
        const int capacity = game.StationTypes[station.Type].Capacity;
        if (kept > capacity)
            return Text("station ", slot, " in country ", int(station.Country), " keeps ", kept,
                        " units; its type holds ", capacity);
    }
    return {};
}

// Each list's line count must fit its room. Lines are numbered from 1, and each must name a
// defined entry. Cargo lots must hold at least one piece.
std::string TablesWithinCapacity(const GameState& game) {
    const struct {
        const char* Name;
        const GoodsList& List;
        int Room;
    } lists[] = {{"cargo hold", game.CargoHold, CargoLotRoom},
                 {"market offer", game.MarketOffer, ListSize - 1},
                 {"market view", game.MarketView, ListSize - 1}};
    for (const auto& list : lists) {
        if (ListCount(list.List) > list.Room)
            return Text("the ", list.Name, " holds ", ListCount(list.List),
                        " lines; it has room for ", list.Room);
        for (int line = 1; line <= ListCount(list.List); ++line)
            if (!IsDefinedEntry(game, list.List[line].Id))
                return Text("line ", line, " of the ", list.Name, " names no catalog entry");
    }
    for (int line = 1; line <= ListCount(game.CargoHold); ++line)
        if (game.CargoHold[line].Quantity == 0) return Text("cargo lot ", line, " holds no pieces");
    // The event log keeps its entry count in element 0.
    const int events = game.EventLog[0].Value;
    if (events > EventLogRoom)
        return Text("the event log holds ", events, " entries; a saved game keeps ", EventLogRoom);
    return {};
}

// Encodes the game, decodes that into a copy of the game, and encodes again; the two byte strings
// must match. On a difference it reports the first differing byte and its record; with a record
// size of 100, byte 250 lies in record 2.
std::string SaveLoadSaveIdentical(const GameState& game) {
    const std::vector<uint8_t> first = EncodeSaveFile(game);
    auto loaded = std::make_unique<GameState>(game);
    const FileResult read = DecodeSaveFile(*loaded, first);
    if (!read.Ok()) return "the game's own save does not load: " + read.Error;
    const std::vector<uint8_t> second = EncodeSaveFile(*loaded);
    if (first == second) return {};
    size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
    return Text("saving the loaded save gives other bytes (", first.size(), " and ", second.size(),
                " bytes, first difference at byte ", at, ", record ", at / SaveRecordSize, ")");
}

// Each company slot may stand on one field at most, and the slot must hold the unit id the field
// names. The slot is range-checked before CompanyUnits is indexed.
std::string BoardUnitsOnce(const Battle& battle) {
    const GameState& game = battle.Game;
    std::set<int> slots;
    for (const BoardField& field : battle.Board.Fields()) {
        if (field.Empty() || field.Owner != SidePlayer) continue;
        if (!slots.insert(field.Slot).second)
            return Text("company unit ", field.Slot, " stands on two fields");
        if (field.Slot > MaxCompanyUnits || game.CompanyUnits[field.Slot].CatalogId != field.UnitId)
            return Text("the player's unit ", field.UnitId, " on side ", field.Position.Side,
                        " column ", field.Position.Column, " lane ", field.Position.Lane,
                        " names company unit ", field.Slot, ", which is not it");
    }
    return {};
}

// The checks that need only the game state, built once on the first call. Checks that take a
// battle, an earlier cash value or a lost-plane flag are called directly instead.
const std::vector<NamedCheck>& StateChecks() {
    static const std::vector<NamedCheck> checks = {
        {"CargoAccountingAddsUp", CargoAccountingAddsUp},
        {"UniquePersonsOnce", UniquePersonsOnce},
        {"UnitsAndStationsLinked", UnitsAndStationsLinked},
        {"StationsWithinCapacity", StationsWithinCapacity},
        {"TablesWithinCapacity", TablesWithinCapacity},
        {"SaveLoadSaveIdentical", SaveLoadSaveIdentical},
    };
    return checks;
}

}  // namespace marrowby::bot
