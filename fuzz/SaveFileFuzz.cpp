// Fuzz target: the saved-game decoder, against a world prepared as at program start.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "game/state/GameState.h"
#include "game/state/SaveFile.h"
#include "game/state/World.h"

namespace {

struct Worlds {
    std::unique_ptr<marrowby::GameState> Pristine = std::make_unique<marrowby::GameState>();
    std::unique_ptr<marrowby::GameState> Target;
    Worlds() {
        marrowby::PrepareWorld(*Pristine);
        marrowby::ResetWorld(*Pristine);
        Target = std::make_unique<marrowby::GameState>(*Pristine);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Worlds worlds;
    const marrowby::FileResult result =
        marrowby::DecodeSaveFile(*worlds.Target, std::span<const uint8_t>(data, size));
    // A file that loaded changed the world: the next input starts from the same one again.
    if (result.Ok()) *worlds.Target = *worlds.Pristine;
    return 0;
}
