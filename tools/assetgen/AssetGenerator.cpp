// Writes the game folder's data: the folders the game expects, then every generated file.
#include "tools/assetgen/AssetGenerator.h"

#include <cstdio>
#include <system_error>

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
    return written;
}

}  // namespace marrowby::assetgen
