// The player's settings kept between runs: a tiny "key=value" text file in the writable folder.
#pragma once

#include <filesystem>
#include <string>

namespace marrowby {

struct PlayerSettings {
    bool SoundMuted = false;
};

// A missing or unreadable file gives the defaults; unknown lines are ignored.
PlayerSettings ReadSettings(const std::filesystem::path& file);
// Writes through a temporary file, so a failed write leaves the old settings intact.
bool WriteSettings(const std::filesystem::path& file, const PlayerSettings& settings,
                   std::string& error);

}  // namespace marrowby
