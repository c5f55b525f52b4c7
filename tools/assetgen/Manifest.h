// The manifest: one list of every file the game folder must hold, with its kind, its size and
// the function that makes its bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/Raster.h"

namespace marrowby::assetgen {

enum class AssetKind {
    Jpeg,  // JPEG picture (unit pictures too, under the ".bin" extension)
    Bmp,   // 24-bit BMP picture
    Gif,   // GIF picture
    Wav,   // 16-bit PCM sound
    Data,  // fixed-record data file
    Text,  // text: the help page, the launcher script
    Map,   // a map picture or table written by the map maker, not by the manifest
};

struct Asset {
    std::string GamePath;  // as the game names it: "\SLI\SCR\FULL\NEBO1.JPG"
    AssetKind Kind = AssetKind::Data;
    int Width = 0;  // pictures only
    int Height = 0;
    bool Executable = false;
    std::function<std::vector<uint8_t>()> Make;  // empty for AssetKind::Map
};

// Every file of the game folder, in a fixed order.
const std::vector<Asset>& GameFolderManifest();

// A picture entry: draws the raster and encodes it in the kind's format.
Asset PictureAsset(std::string gamePath, AssetKind kind, int width, int height,
                   std::function<Raster()> draw);

// The file a game path names under the game folder (separators turned, empty parts dropped).
std::filesystem::path DiskPath(const std::filesystem::path& gameFolder, std::string_view gamePath);

// Writes every manifest entry that has a maker, on all cores; false (with messages on standard
// error) when a file could not be made or written.
bool WriteManifestFiles(const std::filesystem::path& gameFolder);

// The manifest's parts, one per theme; each appends its entries.
void AddUnitPictures(std::vector<Asset>& assets);
void AddBackgrounds(std::vector<Asset>& assets);
void AddLabels(std::vector<Asset>& assets);
void AddMoneyPictures(std::vector<Asset>& assets);
void AddStationPictures(std::vector<Asset>& assets);
void AddFlightPictures(std::vector<Asset>& assets);
void AddFlags(std::vector<Asset>& assets);
void AddIntroPictures(std::vector<Asset>& assets);
void AddQuickHelp(std::vector<Asset>& assets);
void AddSounds(std::vector<Asset>& assets);
void AddDataFiles(std::vector<Asset>& assets);
void AddMapFiles(std::vector<Asset>& assets);

}  // namespace marrowby::assetgen
