// Fuzz target: the name file's reader.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/missions/NameFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const marrowby::PlayerNames names =
        marrowby::DecodeNameFile(std::span<const uint8_t>(data, size));
    // Whatever is read fits the fields it is shown in.
    if (names.Player.size() > marrowby::NameLength && names.Player != marrowby::DefaultPlayerName)
        __builtin_trap();
    return 0;
}
