// Sound through SDL2_mixer, opened on first use; failure to open means silence.
#include "platform/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "platform/PathResolver.h"

namespace marrowby {

namespace {
enum class AudioState { Unopened, Open, Unavailable };
AudioState audio = AudioState::Unopened;
std::map<std::string, Mix_Chunk*> chunks;
bool muted = false;

bool EnsureAudio() {
    if (audio == AudioState::Unopened) {
        bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        audio = ok ? AudioState::Open : AudioState::Unavailable;
        if (ok) Mix_AllocateChannels(1);
    }
    return audio == AudioState::Open;
}

Mix_Chunk* Chunk(const std::string& file) {
    auto found = chunks.find(file);
    if (found != chunks.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    chunks.emplace(file, chunk);  // a missing file is remembered as null: no retry each click
    return chunk;
}
}  // namespace

void PlaySound(const std::string& path) {
    if (muted || !EnsureAudio()) return;
    Mix_Chunk* chunk = Chunk(ResolveGamePath(path).string());
    if (!chunk) return;
    Mix_HaltChannel(0);
    Mix_PlayChannel(0, chunk, 0);
}

void SetSoundMuted(bool mute) {
    muted = mute;
    if (muted && audio == AudioState::Open) Mix_HaltChannel(-1);
}

bool SoundMuted() {
    return muted;
}

void CloseSound() {
    if (audio != AudioState::Open) return;
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks)
        if (chunk) Mix_FreeChunk(chunk);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio = AudioState::Unopened;
}

}  // namespace marrowby
