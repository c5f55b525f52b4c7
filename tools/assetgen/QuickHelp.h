// The quick-help pictures written from screenshots of the running game: the second pass of the
// build, after the game has been driven headless to each screen that has a quick help.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace marrowby::assetgen {

// The screenshot files (800 x 600 PNG) the quick-help pass needs in its shot folder, one for
// every screen the game already has: "QHELPmap.png", ...
std::vector<std::string> QuickHelpShotNames();

// Rewrites only the quick-help pictures of the game folder: from the screenshots in
// `shotFolder` where the game has the screen, drawn sketches elsewhere. A missing or unreadable
// screenshot is reported on standard error and nothing is written.
bool WriteQuickHelp(const std::filesystem::path& gameFolder,
                    const std::filesystem::path& shotFolder);

}  // namespace marrowby::assetgen
