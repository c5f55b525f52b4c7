// The check of the game folder against its manifest.
#include "game/shell/InstallCheck.h"

#include <fstream>

#include "platform/MessageBox.h"
#include "platform/PathResolver.h"

namespace marrowby {

std::vector<std::string> MissingGameFiles() {
    std::vector<std::string> missing;
    std::ifstream manifest(GameFolderResolver().Root() / GameManifestFile);
    if (!manifest) return missing;
    std::string line;
    while (std::getline(manifest, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(ResolveGamePath(line), ignored))
            missing.push_back(line);
    }
    return missing;
}

std::string BrokenInstallText(const std::vector<std::string>& missing) {
    std::string text = "The game is not installed completely: " + std::to_string(missing.size()) +
                       (missing.size() == 1 ? " file is" : " files are") + " missing.\n";
    for (size_t i = 0; i < missing.size() && i < MissingFilesNamed; ++i) text += "\n" + missing[i];
    if (missing.size() > MissingFilesNamed) text += "\n...";
    text += "\n\nPictures will be blank. Please install the game again.";
    return text;
}

bool ReportBrokenInstall() {
    const std::vector<std::string> missing = MissingGameFiles();
    if (missing.empty()) return false;
    ShowMessageBox(BrokenInstallText(missing), {}, MessageButtons::Ok, MessageIcon::Error);
    return true;
}

}  // namespace marrowby
