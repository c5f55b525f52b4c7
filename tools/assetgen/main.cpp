// assetgen: writes the data part of the game folder (pictures, sounds, data files), or with
// --quick-help only the quick-help pictures, from screenshots of the running game, or with
// --desktop the desktop's icons of the game.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tools/assetgen/AssetGenerator.h"
#include "tools/assetgen/DesktopIcons.h"
#include "tools/assetgen/QuickHelp.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--quick-help") == 0) {
        return marrowby::assetgen::WriteQuickHelp(argv[2], argv[3]) ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--player-defaults") == 0) {
        return marrowby::assetgen::GeneratePlayerDefaults(argv[2]) ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--desktop") == 0) {
        return marrowby::assetgen::WriteDesktopIcons(argv[2]) ? 0 : 1;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr,
                     "usage: assetgen GAME_FOLDER\n"
                     "       assetgen --quick-help GAME_FOLDER SHOT_FOLDER\n"
                     "       assetgen --desktop FOLDER\n"
                     "       assetgen --player-defaults FOLDER\n");
        return 2;
    }
    return marrowby::assetgen::GenerateGameFolder(std::filesystem::path(argv[1])) ? 0 : 1;
}
