// The name file: the player's name and the company's name the character selection offers,
// two records of a length byte and 18 characters.
#pragma once

#include <string>
#include <string_view>

#include "game/state/BinaryIO.h"

namespace marrowby {

inline constexpr const char* NameFilePath = "/BIN/BAZ/NAME.OBJ";
inline constexpr size_t NameLength = 18;
inline constexpr size_t NameRecordSize = NameLength + 1;
inline constexpr const char* DefaultPlayerName = "Alex Carver";
inline constexpr const char* DefaultCompanyName = "Blue Eagle Inc.";

struct PlayerNames {
    std::string Player = DefaultPlayerName;
    std::string Company = DefaultCompanyName;
};

// The first `limit` bytes of a name, never splitting a character.
std::string CutName(std::string_view name, size_t limit = NameLength);

// The names in the file at `path`; the defaults when the file is missing or is not two sound
// records.
PlayerNames ReadNameFile(const std::string& path);
// The names in a name file's bytes, or the defaults.
PlayerNames DecodeNameFile(std::span<const uint8_t> bytes);
// Writes both names (cut to 18 characters) to the file at `path`.
// Like a save, the file is replaced whole or not at all.
FileResult WriteNameFile(const std::string& path, const PlayerNames& names,
                         FileSteps& steps = SystemFileSteps());

}  // namespace marrowby
