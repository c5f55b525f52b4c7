// The game's folders for this run: the data folder (found from the program's own location, or
// MARROWBY_DATA), and the folder that holds saves, score tables, the name file, screenshots and
// settings (the data folder when writable, else ~/.local/share/marrowby).
#pragma once

#include <filesystem>
#include <string>

namespace marrowby {

struct GameFolderChoice {
    std::filesystem::path Data;
    std::filesystem::path Writable;
    bool PerUser = false;  // the player's own folder, not the data folder
};

// Looks at the environment and the program's location; changes nothing on disk.
// `installedData` is where an installed game's data lies relative to its program.
GameFolderChoice LocateGameFolders(const std::filesystem::path& installedData);

// Prepares the player's folder when the choice needs one (first start: the defaults are copied)
// and points every game path at the folders. False with `error` when the folder cannot be made.
bool UseGameFolders(const GameFolderChoice& folders, std::string& error);

}  // namespace marrowby
