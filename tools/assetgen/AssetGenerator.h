// Entry point of the asset generator: writes every generated file of the game folder.
#pragma once

#include <filesystem>

namespace marrowby::assetgen {

// Writes the whole data part of the game folder under `gameFolder`; false (with a message on
// standard error) when a file could not be written.
bool GenerateGameFolder(const std::filesystem::path& gameFolder);

}  // namespace marrowby::assetgen
