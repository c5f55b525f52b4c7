// Enemy groups on the move: placing them at a mission's start, the daily move of every group, and
// what the company's stations see of it.
#pragma once

#include "game/day/rules/WorldLists.h"

namespace marrowby {

struct GameState;

// What a group move tells the player when one of the company's stations sees the group coming.
// The screens show it; tests record it.
class GroupWarningUi {
  public:
    virtual ~GroupWarningUi() = default;
    // The "U R G E N T" message dialog; DialogParams already hold (120, observer, destination).
    virtual void ShowApproachingGroupWarning(GameState& game) = 0;
};

// Whether group 1..20 exists: active and led by somebody.
bool IsGroupPresent(const GameState& game, int group);
// Whether a present group other than `except` stands in the country.
bool CountryHoldsGroup(const GameState& game, int country, int except = 0);

// Moves every present group once: a group not placed yet is placed (with `placement`, never in a
// country with a company station) and stays there for the day; any other moves by MoveEnemyGroup.
// Rebuilds game.Scenario.Movements.
void MoveEnemyGroups(GameState& game, bool placement);
// Where group 1..20 goes next: a free neighbour (40%), a free country of its region (30%), or,
// unless it keeps near home, anywhere else (30%). With `warnings`, a station that sees it coming
// warns the player. Does not move the group; returns the destination.
int MoveEnemyGroup(GameState& game, int group, GroupWarningUi* warnings);

// What the stations see of a move from `departure` to `destination`.
struct Sighting {
    uint8_t Kind = SightingNone;  // SightingKind
    uint8_t Observer = 0;
};
Sighting SightMove(const GameState& game, int departure, int destination);
// The country whose station watches a country: the country itself when it has a station, else
// its first neighbour with a Complex or a Base; 0 when unwatched.
int WatchingCountry(const GameState& game, int country);

}  // namespace marrowby
