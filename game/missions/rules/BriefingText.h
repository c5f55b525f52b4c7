// The briefing's twelve lines, chosen by the running mission's type and briefing variant.
#pragma once

#include <array>
#include <string>

namespace marrowby {

struct GameState;

inline constexpr int BriefingLineCount = 12;  // 1-8 the main block, 9-12 the footnotes
using BriefingLines = std::array<std::string, BriefingLineCount + 1>;  // [0] unused

// The lines for the running mission (type x 100 + variant); all empty for a key without text.
BriefingLines BriefingText(const GameState& game);

}  // namespace marrowby
