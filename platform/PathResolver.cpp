// Case-insensitive resolution of game paths under the game folder.
#include "platform/PathResolver.h"

#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace marrowby {

namespace fs = std::filesystem;

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::vector<std::string> SplitComponents(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

// The directory entry of `folder` whose name matches `name` ignoring case, or empty.
std::string FindEntry(const fs::path& folder, const std::string& name) {
    std::error_code error;
    if (name == "." || name == "..") return name;
    if (fs::exists(folder / name, error)) return name;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (EqualIgnoringCase(entry, name)) return entry;
    }
    return {};
}

fs::path WalkFrom(fs::path base, const std::vector<std::string>& parts, size_t first) {
    bool matching = true;
    for (size_t i = first; i < parts.size(); ++i) {
        std::string found = matching ? FindEntry(base, parts[i]) : std::string();
        if (found.empty()) {
            matching = false;
            found = parts[i];
        }
        base /= found;
    }
    return base;
}

bool StartsWithFolder(std::string_view path, const std::string& folder) {
    if (folder.empty() || path.size() < folder.size()) return false;
    if (path.substr(0, folder.size()) != folder) return false;
    return path.size() == folder.size() || path[folder.size()] == '/' ||
           path[folder.size()] == '\\';
}

bool IsPlayerFileParts(const std::vector<std::string>& parts) {
    if (parts.empty()) return false;
    if (EqualIgnoringCase(parts[0], "SAVE")) return true;
    return parts.size() >= 2 && EqualIgnoringCase(parts[0], "BIN") &&
           EqualIgnoringCase(parts[1], "BAZ");
}

// Removes `folder` from the front of `path` when it is there; true when it was.
bool RemoveFolderPrefix(std::string_view& path, const fs::path& folder) {
    std::string text = folder.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    if (!StartsWithFolder(path, text)) return false;
    path.remove_prefix(text.size());
    return true;
}

}  // namespace

bool IsPlayerFilePath(std::string_view path) {
    return IsPlayerFileParts(SplitComponents(path));
}

PathResolver::PathResolver(fs::path root, fs::path writableRoot)
    : root_(std::move(root)), writableRoot_(std::move(writableRoot)) {
    if (writableRoot_.empty()) writableRoot_ = root_;
}

fs::path PathResolver::Resolve(std::string_view path) const {
    // The longer folder first: a writable folder may lie inside the game folder.
    bool inWritable = false, inGame = false;
    if (writableRoot_.string().size() > root_.string().size()) {
        inWritable = RemoveFolderPrefix(path, writableRoot_);
        inGame = !inWritable && RemoveFolderPrefix(path, root_);
    } else {
        inGame = RemoveFolderPrefix(path, root_);
        inWritable = !inGame && RemoveFolderPrefix(path, writableRoot_);
    }
    std::vector<std::string> parts = SplitComponents(path);
    // A full path into the writable folder stays there, whatever it names.
    if (inWritable) return WalkFrom(writableRoot_, parts, 0);
    // A Linux absolute path: its first folder exists under "/" exactly as written ("/tmp/x").
    // The game's own "/BIN/BAZ/..." has no such folder, so it stays under the game folder.
    if (!inGame && !path.empty() && path.front() == '/' && !parts.empty()) {
        std::error_code error;
        if (fs::is_directory(fs::path("/") / parts.front(), error)) {
            return WalkFrom(fs::path("/"), parts, 0);
        }
    }
    return WalkFrom(IsPlayerFileParts(parts) ? writableRoot_ : root_, parts, 0);
}

namespace {
std::unique_ptr<PathResolver>& GameResolverSlot() {
    static std::unique_ptr<PathResolver> resolver;
    return resolver;
}
}  // namespace

void SetGameFolder(const fs::path& folder) {
    GameResolverSlot() = std::make_unique<PathResolver>(folder);
}

void SetGameFolders(const fs::path& folder, const fs::path& writableFolder) {
    GameResolverSlot() = std::make_unique<PathResolver>(folder, writableFolder);
}

const PathResolver& GameFolderResolver() {
    auto& slot = GameResolverSlot();
    if (!slot) {
        std::error_code error;
        slot = std::make_unique<PathResolver>(fs::current_path(error));
    }
    return *slot;
}

fs::path ResolveGamePath(std::string_view path) {
    return GameFolderResolver().Resolve(path);
}

}  // namespace marrowby
