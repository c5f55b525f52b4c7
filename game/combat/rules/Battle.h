// One battle in progress: the game it changes, the screen it is shown on, and its board.
#pragma once

#include <vector>

#include "game/combat/rules/Board.h"
#include "game/combat/rules/CombatView.h"

namespace marrowby {

struct GameState;

struct Battle {
    Battle(GameState& game, CombatView& view) : Game(game), View(view) {}

    GameState& Game;
    CombatView& View;
    CombatBoard Board;
    bool Tutorial = false;  // the guided first mission: the player cannot die there
    // Company units that joined by conversion during this battle, in the order they joined.
    std::vector<int> JoinedSlots;
};

// Whether a catalog entry is a women unit that wins enemies over (a secretary).
bool IsConvertingUnit(const GameState& game, int id);
// Whether a catalog entry fights with its women strength in every combat type.
bool FightsAsWoman(const GameState& game, int id);
// Index 0..4 of the battle's combat type in a strength field; -1 for an unknown type.
int CombatStrengthIndex(const GameState& game);
// The index of the strength a unit fights with: the women strength for women, else the type's.
int FightingStrengthIndex(const GameState& game, int id);

// Empties a field; it keeps its colour.
void ClearField(BoardField& field);
// Slides a unit to an empty field, taking its field's colour along.
void MoveUnit(Battle& battle, BoardField& from, BoardField& to);
// Two units change places, each taking its colour along.
void SwapUnits(Battle& battle, BoardField& first, BoardField& second);
// A unit's weight in the computer's rotation: strength + rank.
int UnitPower(const BoardField& field);
// Shows the general message dialog with a code and no parameters.
void ShowMessageDialog(Battle& battle, int code);

}  // namespace marrowby
