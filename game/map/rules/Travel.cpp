// Distance, flight time line, trip legs and the flight's aircraft picture.
#include "game/map/rules/Travel.h"

#include <algorithm>
#include <cmath>

#include "game/state/CompanyUnits.h"
#include "game/state/Format.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"

namespace marrowby {

namespace {

constexpr int MilesPerPixel = 32;
// Country 26 reaches far to the west; flights to Europe leave from this point of it.
constexpr int WideCountry = 26;
constexpr int WideCountryEuropeX = 408;
constexpr int WideCountryEuropeY = 151;
constexpr int Europe = 1;

struct MapPoint {
    int X = 0;
    int Y = 0;
};

// The world position as the game keeps it for distances: the low 16 bits of each coordinate.
MapPoint WorldPoint(const GameState& game, int country, int other) {
    const CountryRec& rec = game.Country(country);
    if (country == WideCountry && game.Country(other).Region == Europe) {
        return {WideCountryEuropeX, WideCountryEuropeY};
    }
    return {int16_t(rec.WorldX & 0xFFFF), int16_t(rec.WorldY & 0xFFFF)};
}

// Nothing for zero or less, the singular word for 1. The words carry their own trailing space, so
// 2 with "Days " gives "2 Days ", ready to be joined.
std::string CountedPart(int count, const char* one, const char* many) {
    if (count <= 0) return {};
    if (count == 1) return std::string("1 ") + one;
    return std::to_string(count) + " " + many;
}

}  // namespace

// Each side passes the other country, so the country-26 rule applies whichever end it is. The
// pixel length is rounded before scaling, so results are multiples of 32: points 30 and 40 pixels
// apart on the axes give 50 pixels, 1600 miles.
int32_t CountryDistance(const GameState& game, int from, int to) {
    if (!IsCountry(from) || !IsCountry(to)) return 0;
    MapPoint a = WorldPoint(game, from, to);
    MapPoint b = WorldPoint(game, to, from);
    double dx = a.X - b.X, dy = a.Y - b.Y;
    return static_cast<int32_t>(Nearest(std::sqrt(dx * dx + dy * dy))) * MilesPerPixel;
}

std::string FlightTimeText(const Duration& time) {
    std::string minutes = time.Minutes > 0 ? std::to_string(time.Minutes) + " Min." : "";
    return "FLIGHT TIME:  " + CountedPart(time.Days, "Day ", "Days ") +
           CountedPart(time.Hours, "Hour ", "Hours ") + minutes;
}

int StoredFlightMinutes(const GameState& game) {
    const PlayerState& player = game.Player;
    return player.FlightDays * 1440 + player.FlightHours * 60 + player.FlightMinutes;
}

// Sanctions stop the flight halfway (tag 22, half the minutes). War zone and air force stop it
// near the end (tag 23, minutes / 10 x 9, so 125 minutes gives 108). Otherwise the whole flight
// plays (tag 14).
TripLeg FirstTripLeg(int encounter, int flightMinutes) {
    switch (encounter) {
        case Encounter::Sanctions:
            return {FlightIntercept * 10 + PhaseHalf, flightMinutes / 2};
        case Encounter::WarZone:
        case Encounter::AirForce:
            return {FlightIntercept * 10 + PhaseEnd, flightMinutes / 10 * 9};
        default:
            return {FlightNormal * 10 + PhaseWhole, flightMinutes};
    }
}

// After sanctions, either way flies the remaining half (tag 32 or 42). Otherwise going on covers
// the last tenth (tag 33) and turning back flies the nine tenths again (tag 43): with 125 minutes
// that is 12 or 108.
TripLeg SecondTripLeg(int encounter, int combatExitCode, int flightMinutes) {
    bool back = combatExitCode == CombatExit::TurnBack;
    int kind = back ? FlightBack : FlightOnward;
    if (encounter == Encounter::Sanctions) return {kind * 10 + PhaseHalf, flightMinutes / 2};
    int tenth = flightMinutes / 10;
    return {kind * 10 + PhaseEnd, back ? tenth * 9 : tenth};
}

int FlightSteps(int phase) {
    switch (phase) {
        case PhaseStart:
            return 8;
        case PhaseHalf:
            return 15;
        case PhaseEnd:
            return 24;
        case PhaseWhole:
            return 30;
        default:
            return 0;
    }
}

// Counts units in slots 1..MaxCompanyUnits with a catalog id, location 0 and group 3. Subtype 2
// counts as a cargo plane, subtype 4 is skipped and the rest count as other aircraft. Two cargo
// planes and seven others give AV25.BMP, or RAV25.BMP for FlightBack.
std::string FlightSpriteFile(const GameState& game, int kind) {
    int cargoPlanes = 0, otherAircraft = 0;
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot) {
        const CompanyUnitRec& unit = game.CompanyUnits[slot];
        if (unit.CatalogId == 0 || unit.Location != 0 || unit.Group != 3) continue;
        if (unit.Subtype == 2) {
            ++cargoPlanes;
        } else if (unit.Subtype != 4) {
            ++otherAircraft;
        }
    }
    std::string prefix = kind == FlightBack ? "RAV" : "AV";
    return "\\SLI\\SCR\\LET\\" + prefix + std::to_string(std::min(cargoPlanes, 5)) +
           std::to_string(std::min(otherAircraft, 5)) + ".BMP";
}

}  // namespace marrowby
