// The rules of a trip between countries: the distance, the flight time line of the travel
// dialog, the clock advance and animation of each leg, and the aircraft picture of the flight.
#pragma once

#include <cstdint>
#include <string>

#include "game/state/Calendar.h"

namespace marrowby {

struct GameState;

// Miles between two countries over the world map: 32 miles per pixel. Country 26 is measured
// from its western part when the other country lies in Europe.
int32_t CountryDistance(const GameState& game, int from, int to);

// "FLIGHT TIME:  " with the days, hours and minutes that are not zero ("1 Day 2 Hours 5 Min.").
std::string FlightTimeText(const Duration& time);

// The flight time the travel dialog stored last, in minutes.
int StoredFlightMinutes(const GameState& game);

// Flight animation kinds (tag = kind x 10 + phase) and phases.
enum FlightKind : int {
    FlightNormal = 1,     // an undisturbed flight
    FlightIntercept = 2,  // stopped in the air
    FlightOnward = 3,     // flying on after a fight in the air
    FlightBack = 4,       // turning back after a fight in the air
};
enum FlightPhase : int {
    PhaseStart = 1,  // the start of the way
    PhaseHalf = 2,   // up to the middle
    PhaseEnd = 3,    // up to the end
    PhaseWhole = 4,  // the whole way
};

// One leg of a trip: the animation to play and the minutes the clock moves on.
struct TripLeg {
    int AnimationTag = 0;
    int Minutes = 0;
};

// The first leg for the in-flight check's result (0, or encounter 52, 53 or 54).
TripLeg FirstTripLeg(int encounter, int flightMinutes);
// The second leg after a fight in the air: back home when the combat's exit code is 100,
// otherwise on to the destination. Turning back costs the time flown once more.
TripLeg SecondTripLeg(int encounter, int combatExitCode, int flightMinutes);

// Steps of the flight animation for a phase: 8, 15, 24 or 30 (0 for no phase).
int FlightSteps(int phase);

// The company's aircraft picture for a flight kind: cargo planes and other aircraft that travel
// with the company (attack helicopters ride in the cargo), each count up to 5; kind 4 shows the
// reversed picture.
std::string FlightSpriteFile(const GameState& game, int kind);

}  // namespace marrowby
