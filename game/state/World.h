// Preparing the game world's data at program start, and resetting it whenever a game is left.
#pragma once

namespace marrowby {

struct GameState;

// Builds every table from the built-in data: the player record, categories, catalog, countries,
// station types, country groups, placements, and empty lists. The mission catalog is built by its
// own rules after this.
void PrepareWorld(GameState& game);
// Restores the data of a fresh start (keeping the category table, the static country fields, the
// country groups and the station types) and resets the enemy groups. The caller rebuilds the
// mission catalog.
void ResetWorld(GameState& game);

}  // namespace marrowby
