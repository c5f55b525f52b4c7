// The company's units: hiring and dismissing them, and the cargo room, capacity and convoy speed
// that follow from them.
#include "game/state/CompanyUnits.h"

#include <algorithm>

#include "game/state/GameState.h"

namespace marrowby {

namespace {

// Slot 0 belongs to the player's character and is never searched, so 0 can stand for "every record
// taken".
int FirstFreeUnitSlot(const GameState& game) {
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot)
        if (game.CompanyUnits[slot].CatalogId == 0) return slot;
    return 0;
}

// A unique person joining the company: free ones are simply hired, enemy-held ones taken over.
void MarkJoined(CatalogRec& entry, int marker) {
    // The player's character is marked unique and in the company whatever its earlier state was.
    if (marker == PlayerCharacterMarker) {
        entry.Unique = 1;
        entry.Availability = AvailableInCompany;
        return;
    }
    // Entries that are not unique can join any number of times and carry no availability state.
    if (entry.Unique == 0) return;
    if (entry.Availability == AvailableFree) entry.Availability = AvailableInCompany;
    // This check runs after the first one. A free entry has already become AvailableInCompany and
    // no longer matches, so only one transition happens.
    if (entry.Availability == AvailableHeldByEnemy)
        entry.Availability = AvailableInCompanyFromEnemy;
}

// A unique person leaving the company: hired ones go somewhere in the world, taken-over ones back
// to the enemy.
void MarkLeft(GameState& game, int id) {
    CatalogRec& entry = game.Entry(id);
    if (entry.Unique == 0) return;
    if (entry.Availability == AvailableInCompany) {
        entry.Availability = AvailableFree;
        // The generator is reseeded from the tick and the id, and a new origin country is then
        // drawn up to the player's country count.
        Randomize(game, TickSeed(game, id));
        entry.Origin =
            static_cast<uint8_t>(RandomRange(game, 1, game.Player.CountryCountField + 1));
    } else if (entry.Availability == AvailableInCompanyFromEnemy) {
        // Any other availability is left as it was.
        entry.Availability = AvailableHeldByEnemy;
    }
}

// Visits every occupied record from 1 to MaxCompanyUnits that holds a cargo plane, wherever it is
// kept. Record 0 is skipped.
template <typename Visit>
void ForEachCompanyCargoPlane(const GameState& game, Visit visit) {
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot) {
        const CompanyUnitRec& unit = game.CompanyUnits[slot];
        if (unit.CatalogId != 0 && IsCargoPlaneId(game, unit.CatalogId)) visit(unit);
    }
}

// A person who exists once and already serves the company cannot join it a second time.
bool AlreadyInCompany(const CatalogRec& entry) {
    return entry.Unique != 0 && (entry.Availability == AvailableInCompany ||
                                 entry.Availability == AvailableInCompanyFromEnemy);
}

}  // namespace

bool IsCargoPlane(const CatalogRec& entry) {
    return entry.Group == GroupAirForce && entry.Subtype == SubtypeCargoPlane;
}

// This is also true for cargo planes, but UpdateCargoForUnit handles those in its first branch.
// The test therefore matters only for the other aircraft.
bool FliesItself(const CatalogRec& entry) {
    return entry.Group == GroupAirForce && entry.Subtype != SubtypeAttackHelicopter;
}

bool IsCargoPlaneId(const GameState& game, int id) {
    return IsCatalogId(id) && IsCargoPlane(game.Entry(id));
}

int AddCompanyUnit(GameState& game, int id, int marker, int location) {
    if (!IsDefinedEntry(game, id)) return 0;
    // The player's character skips the duplicate test because it always replaces record 0.
    if (marker != PlayerCharacterMarker && AlreadyInCompany(game.Entry(id))) return 0;
    const int slot =
        marker == PlayerCharacterMarker ? PlayerCharacterSlot : FirstFreeUnitSlot(game);
    // For the player's character a slot of 0 is its real record, so only other markers read 0 as a
    // full company.
    if (marker != PlayerCharacterMarker && slot == 0) return 0;

    CatalogRec& entry = game.Entry(id);
    CompanyUnitRec& unit = game.CompanyUnits[slot];
    unit.CatalogId = static_cast<uint16_t>(id);
    unit.Strength = entry.Strength;
    unit.Extra = entry.Extra;
    unit.Location = static_cast<uint8_t>(location);
    unit.Damage = 0;
    unit.Experience = 0;
    unit.Group = entry.Group;
    unit.Subtype = entry.Subtype;
    // The low byte is the same capacity that UpdateCargoForUnit scales by 1000, so both figures
    // agree.
    unit.Capacity = static_cast<uint8_t>(entry.CargoCapacity & 0xFF);
    unit.Value = entry.Price;

    // The record is filled in before this call, so ConvoySpeed already counts a joining plane. The
    // plane branch ignores the sign, while any other unit has its weight subtracted, unless it is
    // a self-flying aircraft.
    if (location == 0) UpdateCargoForUnit(game, IsCargoPlane(entry) ? 1 : -1, id, true, false, 1);
    MarkJoined(entry, marker);
    return slot;
}

void RemoveCompanyUnit(GameState& game, int slot) {
    // Slot 0, the player's character, may be removed too.
    if (slot < 0 || slot > MaxCompanyUnits) return;
    CompanyUnitRec& unit = game.CompanyUnits[slot];
    const int id = unit.CatalogId;
    const int location = unit.Location;
    // The record is cleared before the cargo update, so the speed that UpdateCargoForUnit
    // recomputes no longer includes this plane.
    unit = CompanyUnitRec{};
    if (!IsDefinedEntry(game, id)) return;
    // A sign of +1 gives the unit's weight back to the free room, and leaving = true takes a
    // plane's capacity away.
    if (location == 0) UpdateCargoForUnit(game, 1, id, true, true, 1);
    MarkLeft(game, id);
}

void UpdateCargoForUnit(GameState& game, int sign, int id, bool riding, bool leaving, int count) {
    if (!IsCatalogId(id)) return;
    const CatalogRec& entry = game.Entry(id);
    PlayerState& player = game.Player;
    if (IsCargoPlane(entry)) {
        // For example, a capacity byte of 20 adds 20000 kg when the plane joins and removes 20000
        // kg when it leaves. Both totals move together, so the room already used stays the same.
        const int32_t change = (entry.CargoCapacity & 0xFF) * 1000 * (leaving ? -1 : 1);
        player.MaxCargo += change;
        player.FreeCargo += change;
        player.Speed = ConvoySpeed(game);
    } else if (!(riding && FliesItself(entry))) {
        // For example, weight 400 with sign -1 and count 3 lowers the free room by 1200.
        player.FreeCargo += entry.Weight * sign * count;
    }
    if (player.DiagnosticsFlag != 0)
        game.Ui->ShowMessage("Free cargo now " + std::to_string(player.FreeCargo) + " kg");
}

uint16_t ConvoySpeed(const GameState& game) {
    uint16_t slowest = SpeedWithoutCargoPlane;
    bool found = false;
    ForEachCompanyCargoPlane(game, [&](const CompanyUnitRec& unit) {
        if (unit.Location != 0) return;
        const uint16_t speed = game.Entry(unit.CatalogId).SpeedMph;
        // The first plane found replaces the default rather than being compared with it, so a
        // plane faster than 3000 still sets the speed. For example, planes of 400 and 350 give
        // 350, and no plane gives 3000.
        slowest = found ? std::min(slowest, speed) : speed;
        found = true;
    });
    return slowest;
}

bool HasSecondCargoPlane(const GameState& game) {
    int planes = 0;
    ForEachCompanyCargoPlane(game, [&](const CompanyUnitRec&) { ++planes; });
    return planes >= 2;
}

bool IsCompanyUnitAt(const GameState& game, int slot, int location) {
    const CompanyUnitRec& unit = game.CompanyUnits[slot];
    return unit.CatalogId != 0 && unit.Location == location;
}

// Only records 1 to MaxCompanyUnits are counted, so the player's character in record 0 is never
// included.
int CountCompanyUnitsAt(const GameState& game, int location) {
    int count = 0;
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot)
        if (IsCompanyUnitAt(game, slot, location)) ++count;
    return count;
}

}  // namespace marrowby
