// Writes the map screen's pictures into the game folder: the world map K10.BMP, the region maps
// K1.BMP .. K6.BMP with their fill-seed table, the right-hand panel K00.BMP, the station-type
// icons and the navigation arrows.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/MapMaker.h"

namespace marrowby::assetgen {

// The views in the order they are made and written: the world, then regions 1..6.
std::vector<int> MapViews();

// Makes every view's map, two at a time.
std::vector<MadeMap> MakeAllMaps(const Geography& geography,
                                 const std::vector<MapCountry>& countries);

// The text of the seed table for the made maps.
std::string SeedTableText(const std::vector<MadeMap>& maps);

// Writes made maps, their seed table and the icons; false when a file cannot be written.
bool WriteMadeMaps(const std::filesystem::path& gameFolder, const std::vector<MadeMap>& maps);

// Reads the committed country shapes, makes every map and writes all of the map screen's files.
// False (with a message on standard error) when the shapes cannot be read, a map has a seed
// without room or a file cannot be written.
bool WriteMapPictures(const std::filesystem::path& gameFolder);

// The picture files that are not maps (under the game folder): K00.BMP, icons and arrows.
bool WriteMapIcons(const std::filesystem::path& gameFolder);

// The game folder path of a picture named the game's way ("\SLI\SCR\K1.BMP").
std::filesystem::path GamePath(const std::filesystem::path& gameFolder, std::string_view name);

}  // namespace marrowby::assetgen
