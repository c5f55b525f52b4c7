// Temporary: manifest parts still being written.
#include "tools/assetgen/Manifest.h"
namespace marrowby::assetgen {
void AddIntroPictures(std::vector<Asset>&) {}
void AddQuickHelp(std::vector<Asset>&) {}
void AddSounds(std::vector<Asset>&) {}
void AddDataFiles(std::vector<Asset>&) {}
void AddMapFiles(std::vector<Asset>&) {}
}  // namespace marrowby::assetgen
