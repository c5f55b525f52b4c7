// The chance checks of a trip: whether the destination's air force, a sanction or a war zone
// stops the flight, and what meets the company on landing.
#pragma once

namespace marrowby {

struct GameState;

// Encounter codes the two checks raise.
enum EncounterCheckCode : int {
    NoEncounter = 0,
    EncounterCustoms = 21,
    EncounterArmy = 31,
    EncounterCriminals = 43,
    EncounterMassDestruction = 45,
    EncounterPolice = 46,
    EncounterSanctions = 52,
    EncounterWarZone = 53,
    EncounterAirForce = 54,
};

// The two check modes: in flight and on arrival.
inline constexpr int InFlightCheckMode = 50;
inline constexpr int ArrivalCheckMode = 234;

// The in-flight decision for a draw of 1..100 over a country of that company status and
// political status, with the mission's danger level.
int InFlightEncounterFor(int draw, int companyStatus, int politicalStatus, int dangerLevel);
// The arrival decision for a draw of 1..100; `carriesMassDestruction` when the cargo holds a
// weapon of mass destruction.
int ArrivalEncounterFor(int draw, int companyStatus, int politicalStatus, int countryLevel,
                        bool carriesMassDestruction, int dangerLevel);

// Draws and decides the check of `mode` for a trip from `departure` to `arrival`; returns the
// encounter code, 0 for none or an unknown mode. For a non-zero code the battle is already
// prepared (GenerateAttack), so the caller only opens the combat screen.
int EncounterChanceCheck(GameState& game, int mode, int departure, int arrival);
// Whether the cargo hold holds a weapon of mass destruction.
bool CargoHoldsMassDestruction(const GameState& game);

}  // namespace marrowby
