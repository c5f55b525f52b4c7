// Where a game finds its data and where it keeps what the player makes. An installed game's data
// folder is read-only, so saves, score tables and settings live in the player's own data folder
// ($XDG_DATA_HOME/NAME, by default ~/.local/share/NAME); a game run from its build or unpacked
// into a folder the player owns keeps everything in that folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace marrowby {

// The player's own data folder for the program `name`: $XDG_DATA_HOME/name when that is an
// absolute path, else $HOME/.local/share/name. Empty when neither variable is usable.
std::filesystem::path UserDataFolder(std::string_view name, const char* xdgDataHome,
                                     const char* home);

// The folder the game writes into: the data folder itself when the game may write there, else
// the player's own folder (or, without one, the data folder, where writing will then fail with
// a clear message rather than land somewhere unexpected).
std::filesystem::path ChooseWritableFolder(const std::filesystem::path& dataFolder,
                                           bool dataFolderWritable,
                                           const std::filesystem::path& userFolder);

// The data folder: `override` when given, else the program's own folder when it holds the
// data (a build or an unpacked copy), else `installedData` taken relative to the program's
// folder ("../share/NAME" for an installed game). `marker` is a folder every data folder has.
std::filesystem::path FindDataFolder(const char* override,
                                     const std::filesystem::path& programFolder,
                                     const std::filesystem::path& installedData,
                                     std::string_view marker);

// The folder of the running program's executable (from /proc/self/exe); empty when unknown.
std::filesystem::path ProgramFolder();

// True when the game may write into `dataFolder` and each of `writtenFolders` under it that
// exists (matched ignoring case).
bool CanWriteInto(const std::filesystem::path& dataFolder,
                  const std::vector<std::string>& writtenFolders);

// Creates `writtenFolders` under the player's folder and copies every file the data folder holds
// in them that the player's folder lacks (the defaults: the name file, the empty score tables).
// Files the player already has are never touched. False with `error` set when a folder or file
// could not be made.
bool PrepareUserFolder(const std::filesystem::path& dataFolder,
                       const std::filesystem::path& userFolder,
                       const std::vector<std::string>& writtenFolders, std::string& error);

// Folders of this run's writable folder (see SetGameFolders): F12 screenshots and the settings.
std::filesystem::path ScreenshotFolder();
std::filesystem::path SettingsFile();

}  // namespace marrowby
