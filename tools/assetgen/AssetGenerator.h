// Entry point of the asset generator: writes every generated file of the game folder.
#pragma once

#include <filesystem>

namespace marrowby::assetgen {

// Writes the whole data part of the game folder under `gameFolder`; false (with a message on
// standard error) when a file could not be written.
bool GenerateGameFolder(const std::filesystem::path& gameFolder);
// Writes "manifest.txt": every file of the game folder but the player's own, one path a line.
bool WriteFileList(const std::filesystem::path& gameFolder);

// Writes only the defaults of the files the player makes (the name file and the empty score
// tables under BIN\BAZ, an empty SAVE folder): what an installed game copies for each player.
bool GeneratePlayerDefaults(const std::filesystem::path& folder);

}  // namespace marrowby::assetgen
