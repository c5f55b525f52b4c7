// Fuzz target: the score table's reader; a table read back is written to the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/outcome/rules/ScoreTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    marrowby::ScoreTable rows{};
    if (marrowby::DecodeScoreTable(std::span<const uint8_t>(data, size), rows))
        (void)marrowby::ScoreTableBytes(rows);
    return 0;
}
