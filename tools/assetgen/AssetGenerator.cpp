// Writes the game folder's data: the folders the game expects, then every generated file.
#include "tools/assetgen/AssetGenerator.h"

#include <cstdio>
#include <system_error>

#include "tools/assetgen/BmpWriter.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/MapPictures.h"

namespace marrowby::assetgen {

bool GenerateGameFolder(const std::filesystem::path& gameFolder) {
    static const char* const kFolders[] = {"SLI",     "HELP", "EFF", "BIN/AUT",
                                           "BIN/BAZ", "SAVE", "help"};
    for (const char* folder : kFolders) {
        std::error_code error;
        std::filesystem::create_directories(gameFolder / folder, error);
        if (error) {
            std::fprintf(stderr, "assetgen: cannot create %s: %s\n", (gameFolder / folder).c_str(),
                         error.message().c_str());
            return false;
        }
    }
    bool written = WriteManifestFiles(gameFolder);
    if (!WriteMapPictures(gameFolder)) return false;
    return WriteFileList(gameFolder) && written;
}

namespace {
bool IsPlayerFile(const std::string& gamePath) {
    return gamePath.starts_with("\\SAVE\\") || gamePath.starts_with("\\BIN\\BAZ\\");
}
}  // namespace

// The game checks at start that every file it was made with is still there. The player's own
// files (saves, names, score tables) are left out: they move to the player's folder and change.
bool WriteFileList(const std::filesystem::path& gameFolder) {
    std::string text = "# The files of this game folder, as the generator made them.\n";
    for (const Asset& asset : GameFolderManifest()) {
        if (IsPlayerFile(asset.GamePath)) continue;
        text += DiskPath({}, asset.GamePath).generic_string() + "\n";
    }
    return WriteFileBytes(gameFolder / "manifest.txt",
                          std::vector<uint8_t>(text.begin(), text.end()));
}

bool GeneratePlayerDefaults(const std::filesystem::path& folder) {
    for (const char* playerFolder : {"SAVE", "BIN/BAZ"}) {
        std::error_code error;
        std::filesystem::create_directories(folder / playerFolder, error);
        if (error) {
            std::fprintf(stderr, "assetgen: cannot create %s: %s\n",
                         (folder / playerFolder).c_str(), error.message().c_str());
            return false;
        }
    }
    bool written = true;
    for (const Asset& asset : GameFolderManifest()) {
        if (!asset.Make || !IsPlayerFile(asset.GamePath)) continue;
        if (!WriteFileBytes(DiskPath(folder, asset.GamePath), asset.Make())) written = false;
    }
    return written;
}

}  // namespace marrowby::assetgen
