// The check of the game folder against its manifest.
#include "game/shell/InstallCheck.h"

#include <cctype>
#include <fstream>
#include <unordered_set>

#include "platform/MessageBox.h"
#include "platform/PathResolver.h"
#include "platform/WorkAhead.h"

namespace marrowby {

namespace {

namespace fs = std::filesystem;

// A game path as the walk below writes it: its components joined by '/', in lower case, as the
// game's paths match their files whatever the letter case ("\SLI\SCR\x.BMP" -> "sli/scr/x.bmp").
std::string FolderKey(std::string_view path) {
    std::string key;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!key.empty() && key.back() != '/') key += '/';
        } else {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (!key.empty() && key.back() == '/') key.pop_back();
    return key;
}

// Every regular file under `root`, by its key. One walk of the folder answers the whole
// manifest: a look-up per file costs several system calls each, and more where the letter case
// differs (the folder is then read to find the file).
std::unordered_set<std::string> FilesUnder(const fs::path& root) {
    std::unordered_set<std::string> files;
    const size_t rootLength = root.string().size();
    std::error_code error;
    const auto options = fs::directory_options::follow_directory_symlink |
                         fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator it(root, options, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code notFile;
        if (it->is_regular_file(notFile))
            files.insert(FolderKey(it->path().string().substr(rootLength)));
    }
    return files;
}

}  // namespace

std::vector<std::string> MissingGameFiles() {
    std::vector<std::string> missing;
    const PathResolver& folders = GameFolderResolver();
    std::ifstream manifest(folders.Root() / GameManifestFile);
    if (!manifest) return missing;
    const std::unordered_set<std::string> files = FilesUnder(folders.Root());
    std::string line;
    while (std::getline(manifest, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        // The player's files live in the writable folder, which may lie elsewhere.
        std::error_code ignored;
        const bool found = IsPlayerFilePath(line)
                               ? fs::is_regular_file(ResolveGamePath(line), ignored)
                               : files.count(FolderKey(line)) > 0;
        if (!found) missing.push_back(line);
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

namespace {
Ahead<std::vector<std::string>>& StartedCheck() {
    static Ahead<std::vector<std::string>> check;
    return check;
}
}  // namespace

void StartInstallCheck() {
    StartedCheck() = Ahead<std::vector<std::string>>(MissingGameFiles);
}

bool ReportBrokenInstall() {
    Ahead<std::vector<std::string>>& started = StartedCheck();
    const std::vector<std::string> missing =
        started.Pending() ? started.Take() : MissingGameFiles();
    if (missing.empty()) return false;
    ShowMessageBox(BrokenInstallText(missing), {}, MessageButtons::Ok, MessageIcon::Error);
    return true;
}

}  // namespace marrowby
