// The game folder's own list of the files it was made with ("manifest.txt", one game path a
// line), and the check at start that they are all still there: a missing picture means a broken
// installation, which the player hears of once instead of finding blank screens.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace marrowby {

inline constexpr const char* GameManifestFile = "manifest.txt";
// How many missing files the message names.
inline constexpr size_t MissingFilesNamed = 5;

// The game paths the manifest lists whose files cannot be found, in the manifest's order. A
// folder without a manifest (not made by the generator) lists nothing.
std::vector<std::string> MissingGameFiles();
// The message for missing files: how many, the first of them, and what to do.
std::string BrokenInstallText(const std::vector<std::string>& missing);
// Starts looking for the missing files on another thread, so that the look runs while the window
// opens; ReportBrokenInstall then takes its answer.
void StartInstallCheck();
// Shows the message once when files are missing (those the started look found, or else looks
// now); returns whether it did.
bool ReportBrokenInstall();

}  // namespace marrowby
