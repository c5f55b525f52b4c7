// Sound effects: PlaySound starts a WAV file and returns at once. A new sound replaces the one
// playing. Without an audio device the game stays silent; nothing is reported.
#pragma once

#include <string>

namespace marrowby {

// `path` is a game path ("\EFF\1CLICK.wav") or a file path. A missing file plays nothing.
void PlaySound(const std::string& path);
// Muted, PlaySound plays nothing; muting stops the sound playing.
void SetSoundMuted(bool muted);
bool SoundMuted();
// Stops the sound and releases the audio device (at program end).
void CloseSound();

}  // namespace marrowby
