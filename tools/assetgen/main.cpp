// assetgen: writes the data part of the game folder (pictures, sounds, data files).
#include <cstdio>
#include <filesystem>

#include "tools/assetgen/AssetGenerator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen GAME_FOLDER\n");
        return 2;
    }
    return marrowby::assetgen::GenerateGameFolder(std::filesystem::path(argv[1])) ? 0 : 1;
}
