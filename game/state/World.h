// Preparing the game world's data at program start, and resetting it whenever a game is left.
#pragma once

namespace marrowby {

struct GameState;

// Builds every table from the built-in data: the player record, categories, catalog, countries,
// station types, country groups, placements, empty lists and the mission catalog.
void PrepareWorld(GameState& game);
// Restores the data of a fresh start (keeping the category table, the static country fields, the
// country groups and the station types), resets the enemy groups and rebuilds the mission
// catalog.
void ResetWorld(GameState& game);

}  // namespace marrowby
