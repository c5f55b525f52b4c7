// Preparing the game world's data at program start, and resetting it whenever a game is left.
#include "game/state/World.h"

#include "game/missions/rules/MissionCatalog.h"
#include "game/state/GameState.h"

namespace marrowby {

void PrepareWorld(GameState& game) {
    ResetPlayerPrefix(game);
    BuildCategoryTable(game);
    BuildCatalog(game);
    DeriveCatalog(game);
    BuildCountryTable(game);
    ResetCountryState(game);
    RollPriceTrends(game);
    BuildStationTypes(game);
    BuildCountryGroups(game);
    PlaceCatalogEntries(game);
    ClearGameTables(game);
    BuildMissionCatalog(game);
}

void ResetWorld(GameState& game) {
    ResetPlayerPrefix(game);
    BuildCatalog(game);
    DeriveCatalog(game);
    ResetCountryState(game);
    RollPriceTrends(game);
    PlaceCatalogEntries(game);
    ClearGameTables(game);
    ResetEnemyGroups(game);
    BuildMissionCatalog(game);
}

}  // namespace marrowby
