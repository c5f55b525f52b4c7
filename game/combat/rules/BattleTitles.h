// The two title lines of a battle, shown on the combat screen and in the encounter dialog.
#pragma once

#include <string>

namespace marrowby {

struct GameState;

struct BattleTitleLines {
    std::string Title;
    std::string Subtitle;
};

// The title and subtitle of the battle in the combat record, each at most 50 characters.
BattleTitleLines BattleTitles(const GameState& game);

}  // namespace marrowby
