// Program-wide flags the screens share beside the game state.
#pragma once

namespace marrowby {

// Set while mission 1 is played with its guided tour; the tutorial's timers look at it.
inline bool TutorialFlag = false;

}  // namespace marrowby
