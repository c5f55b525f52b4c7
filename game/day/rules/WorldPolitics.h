// World politics: countries falling into disorder, sanctions, cold war, civil war and war, the
// daily update that escalates, calms and replaces those conflicts, and the day's news of it.
#pragma once

#include <array>
#include <cstdint>

#include "game/day/rules/WorldLists.h"

namespace marrowby {

struct GameState;

// Countries that are never put under sanctions, and the powers that impose them.
inline constexpr std::array<uint8_t, 12> SanctionExemptCountries = {5,  6,  9,  13, 26, 29,
                                                                    39, 48, 51, 55, 83, 91};
inline constexpr std::array<uint8_t, 4> SanctioningCountries = {29, 5, 9, 26};

bool IsSanctionExempt(int country);

// What a day did to one country's conflict.
struct StatusChange {
    bool Changed = false;
    uint8_t OldStatus = 0;
    uint8_t NewStatus = 0;
    uint8_t Partner = 0;          // the other side of a cold war or war, 0 for the others
    uint8_t ReplacementSize = 0;  // a conflict that ended asks for one: 1 or 2 countries, else 0
};

// The restore and escalation chances of a status 1..5 for a draw `f` of 1..100, and what they do.
StatusChange ChangeForDraw(int status, int draw);
// Lets one country's conflict calm down, end or grow for the day and writes the result to the
// country (and to its partner in a cold war or war).
StatusChange ChangeStatus(GameState& game, int country);
// Starts a conflict of `status` 1..5 in a country of `region` (0 = anywhere) that is at peace,
// takes part in conflicts and did not change its status today; a cold war or war takes a
// peaceful neighbour as the other side. Returns the country, or 0 when no country qualifies.
int StartConflict(GameState& game, int status, int region);
// Starts the scenario's conflicts (game.Scenario.Conflicts), statuses 1 to 5 in order.
void StartInitialConflicts(GameState& game);
// The day's change of every troubled country, with a new conflict for every one that ended;
// rebuilds game.Scenario.News and returns whether anything changed.
bool UpdateWorldPolitics(GameState& game);

}  // namespace marrowby
