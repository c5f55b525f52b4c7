// Finding the data folder and the folder the game writes into, and preparing the player's folder.
#include "platform/UserFolders.h"

#include <unistd.h>

#include <system_error>

#include "platform/PathResolver.h"

namespace marrowby {

namespace fs = std::filesystem;

fs::path UserDataFolder(std::string_view name, const char* xdgDataHome, const char* home) {
    // A relative $XDG_DATA_HOME is invalid and must be ignored.
    if (xdgDataHome && xdgDataHome[0] == '/') return fs::path(xdgDataHome) / name;
    if (home && home[0] == '/') return fs::path(home) / ".local" / "share" / name;
    // Both variables are null or relative here, so callers get an empty path.
    return {};
}

fs::path ChooseWritableFolder(const fs::path& dataFolder, bool dataFolderWritable,
                              const fs::path& userFolder) {
    // An empty userFolder means there is no player folder to fall back on.
    if (dataFolderWritable || userFolder.empty()) return dataFolder;
    return userFolder;
}

fs::path FindDataFolder(const char* override, const fs::path& programFolder,
                        const fs::path& installedData, std::string_view marker) {
    // A non-empty override is made absolute against the current directory, so a later change of
    // directory does not move it.
    if (override && override[0] != '\0') return fs::absolute(fs::path(override));
    std::error_code error;
    PathResolver beside(programFolder);
    // The error_code overload makes an unreadable or absent marker count as not found instead of
    // throwing.
    if (fs::is_directory(beside.Resolve(marker), error)) return programFolder;
    // Example: programFolder /opt/g/bin with installedData ../share/g gives /opt/g/share/g;
    // lexically_normal works on the text alone and never looks at the disk.
    return (programFolder / installedData).lexically_normal();
}

fs::path ProgramFolder() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    // A failed read of the link, for example without /proc, returns an empty path.
    if (error) return {};
    return program.parent_path();
}

bool CanWriteInto(const fs::path& dataFolder, const std::vector<std::string>& writtenFolders) {
    // The data folder itself must pass access(W_OK) before any written folder is checked.
    if (access(dataFolder.c_str(), W_OK) != 0) return false;
    PathResolver data(dataFolder);
    for (const std::string& folder : writtenFolders) {
        fs::path path = data.Resolve(folder);
        std::error_code error;
        // A written folder that does not exist yet does not count against writing; only an
        // existing one that is not writable does.
        if (fs::exists(path, error) && access(path.c_str(), W_OK) != 0) return false;
    }
    return true;
}

namespace {
// Copies through a temporary name, so an interrupted copy never passes for the player's file.
bool CopyDefault(const fs::path& from, const fs::path& to, std::string& error) {
    fs::path partial = to;
    // Example: a target NAME.OBJ is first written as NAME.OBJ.part.
    partial += ".part";
    std::error_code failure;
    fs::copy_file(from, partial, fs::copy_options::overwrite_existing, failure);
    if (!failure) {
        // The player must be able to rewrite the file even when the installed default is
        // read-only.
        fs::permissions(partial, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, failure);
    }
    // The rename happens only after the copy and the permission change have both succeeded, so the
    // target name never holds a partial file.
    if (!failure) fs::rename(partial, to, failure);
    if (failure) {
        // On any failure the leftover .part file is removed. The message names both paths but not
        // the system's reason.
        fs::remove(partial, failure);
        error = "cannot copy " + from.string() + " to " + to.string();
        return false;
    }
    return true;
}
}  // namespace

bool PrepareUserFolder(const fs::path& dataFolder, const fs::path& userFolder,
                       const std::vector<std::string>& writtenFolders, std::string& error) {
    PathResolver data(dataFolder);
    for (const std::string& folder : writtenFolders) {
        // Resolving under userFolder with the case-matching resolver lets a folder that already
        // exists in another letter case be reused.
        fs::path target = PathResolver(userFolder).Resolve(folder);
        std::error_code failure;
        fs::create_directories(target, failure);
        if (failure) {
            error = "cannot create " + target.string() + ": " + failure.message();
            return false;
        }
        fs::path defaults = data.Resolve(folder);
        // The error_code form means a missing or unreadable defaults folder just ends the loop
        // with nothing copied; that is not reported as an error.
        for (fs::directory_iterator it(defaults, failure), end; !failure && it != end;
             it.increment(failure)) {
            if (!it->is_regular_file()) continue;
            // The player's copy may differ in letter case from the default's name.
            fs::path copy =
                PathResolver(userFolder).Resolve(folder + "/" + it->path().filename().string());
            std::error_code ignored;
            // An existing copy is skipped, so a rerun never overwrites what the player has.
            if (fs::exists(copy, ignored)) continue;
            if (!CopyDefault(it->path(), copy, error)) return false;
        }
    }
    return true;
}

fs::path ScreenshotFolder() {
    // Both this path and SettingsFile are built on whatever WritableRoot the game folder resolver
    // reports at the time of the call.
    return GameFolderResolver().WritableRoot() / "screenshots";
}

fs::path SettingsFile() {
    return GameFolderResolver().WritableRoot() / "settings.ini";
}

}  // namespace marrowby
