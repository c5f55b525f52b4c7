// Temporary: manifest parts still being written.
#include "tools/assetgen/Manifest.h"
namespace marrowby::assetgen {
void AddLabels(std::vector<Asset>&) {}
void AddMoneyPictures(std::vector<Asset>&) {}
void AddStationPictures(std::vector<Asset>&) {}
void AddFlightPictures(std::vector<Asset>&) {}
void AddIntroPictures(std::vector<Asset>&) {}
void AddQuickHelp(std::vector<Asset>&) {}
void AddSounds(std::vector<Asset>&) {}
void AddDataFiles(std::vector<Asset>&) {}
void AddMapFiles(std::vector<Asset>&) {}
}  // namespace marrowby::assetgen
