// The chance checks of a trip: in flight over the destination and on landing there.
#include "game/map/rules/EncounterChecks.h"

#include <algorithm>

#include "game/combat/rules/BattleSetup.h"
#include "game/state/GameState.h"
#include "game/state/Random.h"

namespace marrowby {

namespace {

// Company standing in the arrival country, as the checks read it.
enum Standing { Hostile, Neutral, Friendly };

// Thresholds: -34 and below is Hostile, -33..33 Neutral, 34 and above Friendly. For example, -34
// gives Hostile and 33 gives Neutral.
Standing StandingOf(int companyStatus) {
    if (companyStatus <= -34) return Hostile;
    if (companyStatus <= 33) return Neutral;
    return Friendly;
}

// In-flight base chances: air force, sanctions, cold war, war.
struct FlightChances {
    int AirForce, Sanctions, ColdWar, War;
};
// Indexed by Standing, so the rows must stay in Hostile, Neutral, Friendly order. The cold-war
// base is 0, so only the danger level can raise a cold-war stop.
constexpr FlightChances FlightChancesBy[] = {
    {40, 10, 0, 15},  // Hostile
    {15, 20, 0, 25},  // Neutral
    {0, 30, 0, 35},   // Friendly
};

// Arrival base chances: weapons of mass destruction found, army, police, customs, criminals.
struct ArrivalChances {
    int MassDestruction, Army, Police, Customs, Criminals;
};
// Also indexed by Standing. Army chances are 0 outside Hostile, so a neutral or friendly arrival
// meets the army only through the danger level.
constexpr ArrivalChances ArrivalChancesBy[] = {
    {3, 50, 35, 0, 0},    // Hostile
    {17, 0, 10, 15, 18},  // Neutral
    {30, 0, 5, 24, 25},   // Friendly
};

// Richer countries search cargo and collect customs more keenly.
int MassDestructionBonus(int level) {
    if (level >= 1 && level <= 2) return 10;
    if (level >= 3 && level <= 4) return 22;
    return level == 5 ? 30 : 0;
}

int CustomsBonus(int level) {
    if (level >= 1 && level <= 2) return 3;
    if (level >= 3 && level <= 4) return 5;
    return level == 5 ? 8 : 0;
}

constexpr int CivilWarCriminalsBonus = 10;

int Draw(GameState& game, int arrival) {
    const PlayerState& player = game.Player;
    // The seed combines the arrival and the game clock (arrival*5 + minute*12 + hour*15 + day*3);
    // the arrival and day terms are widened to 64 bits before multiplying.
    Randomize(game, TickSeed(game, int64_t(arrival) * 5 + player.Minute * 12 + player.Hour * 15 +
                                       int64_t(player.Day) * 3));
    return RandomRange(game, 1, 101);
}

}  // namespace

// Checks run in a fixed priority: sanctions, then war zone, then air force. A draw hits only when
// it is strictly below the chance. For example, with Neutral, sanctions and danger 1, the limit is
// 20 + 10 = 30: a draw of 29 gives Sanctions, while 30 falls through to the air force limit of 15
// + 10 = 25 and gives none.
int InFlightEncounterFor(int draw, int companyStatus, int politicalStatus, int dangerLevel) {
    const FlightChances& base = FlightChancesBy[StandingOf(companyStatus)];
    const int danger = 10 * dangerLevel;
    if (politicalStatus == StatusSanctions && draw < base.Sanctions + danger)
        return EncounterSanctions;
    if ((politicalStatus == StatusColdWar && draw < base.ColdWar + danger) ||
        (politicalStatus == StatusWar && draw < base.War + danger))
        return EncounterWarZone;
    if (draw < base.AirForce + danger) return EncounterAirForce;
    return NoEncounter;
}

// Priority: mass destruction (only when carried), army, police, customs, criminals. Hostile with
// danger 0 and a draw of 40 gives Army (40 < 50). Friendly with level 5 gives customs below 24 + 8
// = 32, unless police took the draw first.
int ArrivalEncounterFor(int draw, int companyStatus, int politicalStatus, int countryLevel,
                        bool carriesMassDestruction, int dangerLevel) {
    const ArrivalChances& base = ArrivalChancesBy[StandingOf(companyStatus)];
    const int danger = 10 * dangerLevel;
    if (carriesMassDestruction &&
        draw < base.MassDestruction + MassDestructionBonus(countryLevel) + danger)
        return EncounterMassDestruction;
    if (draw < base.Army + danger) return EncounterArmy;
    if (draw < base.Police + danger) return EncounterPolice;
    if (draw < base.Customs + CustomsBonus(countryLevel) + danger) return EncounterCustoms;
    // A civil war adds 10 to the criminals' chance only.
    const int civilWar = politicalStatus == StatusCivilWar ? CivilWarCriminalsBonus : 0;
    if (draw < base.Criminals + civilWar + danger) return EncounterCriminals;
    return NoEncounter;
}

bool CargoHoldsMassDestruction(const GameState& game) {
    // Lines run from 1, and the count is capped at ListSize - 1 so the loop stays inside the list.
    const int lines = std::min(ListCount(game.CargoHold), ListSize - 1);
    for (int line = 1; line <= lines; ++line) {
        const CatalogRec& lot = game.CargoHold[line];
        if (lot.Id != 0 && lot.Group == GroupMassDestruction && lot.Quantity > 0) return true;
    }
    return false;
}

int EncounterChanceCheck(GameState& game, int mode, int departure, int arrival) {
    // A non-country or an unknown mode returns before drawing, so the random state is left
    // untouched.
    if (!IsCountry(arrival)) return NoEncounter;
    if (mode != InFlightCheckMode && mode != ArrivalCheckMode) return NoEncounter;
    const CountryRec& country = game.Country(arrival);
    const int draw = Draw(game, arrival);
    const int danger = game.Player.DangerLevel;
    const int code =
        mode == InFlightCheckMode
            ? InFlightEncounterFor(draw, country.CompanyStatus, country.PoliticalStatus, danger)
            : ArrivalEncounterFor(draw, country.CompanyStatus, country.PoliticalStatus,
                                  country.Level, CargoHoldsMassDestruction(game), danger);
    // The battle is prepared at once, so the caller only opens the combat screen.
    if (code != NoEncounter) GenerateAttack(game, code, departure, arrival);
    return code;
}

}  // namespace marrowby
