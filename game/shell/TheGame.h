// The game's one world: the game state every screen reads and writes, and its preparation.
#pragma once

#include "game/state/GameState.h"

namespace marrowby {

// The running game's state; it lives for the whole program.
GameState& Game();

// Builds the world at program start (tables, catalog, countries, missions) and plugs in the
// clock, chance and user interface the rules use.
void PrepareGame(ClockAndChance& clock, GameUi& ui);

// Restores fresh-start data whenever a game is left (map Exit, result screens, tutorial end).
void LeaveGame();

}  // namespace marrowby
