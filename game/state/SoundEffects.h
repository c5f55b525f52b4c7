// Sound effects: which wave file belongs to a unit, and playing it.
#pragma once

#include <string>

namespace marrowby {

struct GameState;

// The id of the click every button makes.
inline constexpr int ClickSoundId = 60000;

// The game-folder path of the sound for an id ("\EFF\1CLICK.wav" for the click, else by the
// catalog entry's group and subtype); empty when the id has no sound.
std::string SoundEffectPath(const GameState& game, int id);
// Plays the sound of an id without waiting; an id without a sound plays nothing.
void PlaySoundEffect(GameState& game, int id);

}  // namespace marrowby
