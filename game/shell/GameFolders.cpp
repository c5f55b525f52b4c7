// The data folder and the player's folder of this run.
#include "game/shell/GameFolders.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/PathResolver.h"
#include "platform/UserFolders.h"

namespace marrowby {

namespace {
constexpr std::string_view ProgramName = "marrowby";
// Every data folder has its pictures folder; an executable beside one is a build or unpacked copy.
constexpr std::string_view DataMarker = "SLI";

// The folders the game writes into: saved games, and the name file with the score tables.
const std::vector<std::string>& WrittenFolders() {
    static const std::vector<std::string> folders{"SAVE", "BIN/BAZ"};
    return folders;
}
}  // namespace

GameFolderChoice LocateGameFolders(const std::filesystem::path& installedData) {
    GameFolderChoice choice;
    choice.Data =
        FindDataFolder(std::getenv("MARROWBY_DATA"), ProgramFolder(), installedData, DataMarker);
    std::filesystem::path user =
        UserDataFolder(ProgramName, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    choice.Writable =
        ChooseWritableFolder(choice.Data, CanWriteInto(choice.Data, WrittenFolders()), user);
    choice.PerUser = choice.Writable != choice.Data;
    return choice;
}

bool UseGameFolders(const GameFolderChoice& folders, std::string& error) {
    if (folders.PerUser &&
        !PrepareUserFolder(folders.Data, folders.Writable, WrittenFolders(), error))
        return false;
    SetGameFolders(folders.Data, folders.Writable);
    return true;
}

}  // namespace marrowby
