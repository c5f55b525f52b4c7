// assetgen: writes the data part of the game folder (pictures, sounds, data files), or with
// --quick-help only the quick-help pictures, from screenshots of the running game.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tools/assetgen/AssetGenerator.h"
#include "tools/assetgen/QuickHelp.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--quick-help") == 0) {
        return marrowby::assetgen::WriteQuickHelp(argv[2], argv[3]) ? 0 : 1;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr,
                     "usage: assetgen GAME_FOLDER\n"
                     "       assetgen --quick-help GAME_FOLDER SHOT_FOLDER\n");
        return 2;
    }
    return marrowby::assetgen::GenerateGameFolder(std::filesystem::path(argv[1])) ? 0 : 1;
}
