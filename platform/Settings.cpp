// Reading and writing the player's settings file.
#include "platform/Settings.h"

#include <fstream>
#include <system_error>

namespace marrowby {

namespace {
constexpr const char* SoundMutedKey = "sound-muted";
}

PlayerSettings ReadSettings(const std::filesystem::path& file) {
    PlayerSettings settings;
    std::ifstream in(file);
    // A missing file leaves the stream failed, so the loop reads nothing and the defaults stay.
    for (std::string line; std::getline(in, line);) {
        size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        // The value is everything after the first "=", untrimmed; only exactly "1" means muted.
        std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        if (key == SoundMutedKey) settings.SoundMuted = value == "1";
    }
    return settings;
}

bool WriteSettings(const std::filesystem::path& file, const PlayerSettings& settings,
                   std::string& error) {
    std::error_code failure;
    // A directory that cannot be made shows up as a failed write below.
    std::filesystem::create_directories(file.parent_path(), failure);
    std::filesystem::path partial = file;
    partial += ".part";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(partial, std::ios::trunc);
        out << SoundMutedKey << '=' << (settings.SoundMuted ? 1 : 0) << '\n';
        out.flush();
        if (!out) {
            error = "cannot write " + partial.string();
            std::filesystem::remove(partial, failure);
            return false;
        }
    }
    // The rename replaces the old file in one step, so a reader sees either the old or the new
    // settings.
    std::filesystem::rename(partial, file, failure);
    if (failure) {
        error = "cannot write " + file.string() + ": " + failure.message();
        std::filesystem::remove(partial, failure);
        return false;
    }
    return true;
}

}  // namespace marrowby
