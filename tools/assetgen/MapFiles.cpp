// The map screen's files in the manifest: the map maker writes them, the manifest lists them so
// the game folder's check covers them too.
#include "game/map/rules/MapSeeds.h"
#include "tools/assetgen/Manifest.h"

namespace marrowby::assetgen {

void AddMapFiles(std::vector<Asset>& assets) {
    auto add = [&](std::string path, int width, int height) {
        assets.push_back({std::move(path), AssetKind::Map, width, height, false, {}});
    };
    add("\\SLI\\SCR\\K10.BMP", 600, 552);
    for (int region = 1; region <= 6; ++region)
        add("\\SLI\\SCR\\K" + std::to_string(region) + ".BMP", 600, 552);
    add("\\SLI\\SCR\\K00.BMP", 0, 0);
    for (int type = 1; type <= 5; ++type) add(StationIconFile(type), 0, 0);
    for (int arrow = 1; arrow <= 4; ++arrow) add(MapArrowFile(arrow), 0, 0);
    add(std::string(MapSeedFile), 0, 0);
}

}  // namespace marrowby::assetgen
