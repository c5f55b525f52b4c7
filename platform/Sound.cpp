// Sound through SDL2_mixer, opened on first use; failure to open means silence. The mixer is
// loaded at the first sound rather than linked: it brings two dozen codec and sound-server
// libraries that would otherwise be loaded, and their symbols resolved, at every start.
#include "platform/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "platform/LoadedLibrary.h"
#include "platform/PathResolver.h"

#ifndef MARROWBY_MIXER_LIBRARY
#define MARROWBY_MIXER_LIBRARY "libSDL2_mixer-2.0.so.0"
#endif

namespace marrowby {

namespace {

// The mixer's functions the game calls, found in the loaded library.
struct Mixer {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWavFrom = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
};

bool FindMixer(void* library, Mixer& mixer) {
    return FindFunction(library, "Mix_OpenAudio", mixer.OpenAudio) &&
           FindFunction(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
           FindFunction(library, "Mix_LoadWAV_RW", mixer.LoadWavFrom) &&
           FindFunction(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed) &&
           FindFunction(library, "Mix_HaltChannel", mixer.HaltChannel) &&
           FindFunction(library, "Mix_FreeChunk", mixer.FreeChunk) &&
           FindFunction(library, "Mix_CloseAudio", mixer.CloseAudio);
}

// The mixer once loaded, or null when the library or one of its functions is missing; the
// game then stays silent.
const Mixer* LoadMixer() {
    return LoadedFunctions(MARROWBY_MIXER_LIBRARY, "sound: no sound mixer, playing silence",
                           FindMixer);
}

enum class AudioState { Unopened, Open, Unavailable };
AudioState audio = AudioState::Unopened;
const Mixer* mix = nullptr;  // set while the audio is open
std::map<std::string, Mix_Chunk*> chunks;
bool muted = false;

bool EnsureAudio() {
    if (audio == AudioState::Unopened) {
        mix = LoadMixer();
        bool ok = mix && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        audio = ok ? AudioState::Open : AudioState::Unavailable;
        if (ok) mix->AllocateChannels(1);
    }
    return audio == AudioState::Open;
}

Mix_Chunk* Chunk(const std::string& file) {
    auto found = chunks.find(file);
    if (found != chunks.end()) return found->second;
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* chunk = stream ? mix->LoadWavFrom(stream, 1) : nullptr;
    chunks.emplace(file, chunk);  // a missing file is remembered as null: no retry each click
    return chunk;
}
}  // namespace

void PlaySound(const std::string& path) {
    if (muted || !EnsureAudio()) return;
    Mix_Chunk* chunk = Chunk(ResolveGamePath(path).string());
    if (!chunk) return;
    mix->HaltChannel(0);
    mix->PlayChannelTimed(0, chunk, 0, -1);
}

void SetSoundMuted(bool mute) {
    muted = mute;
    if (muted && audio == AudioState::Open) mix->HaltChannel(-1);
}

bool SoundMuted() {
    return muted;
}

void CloseSound() {
    if (audio != AudioState::Open) return;
    mix->HaltChannel(-1);
    for (auto& [file, chunk] : chunks)
        if (chunk) mix->FreeChunk(chunk);
    chunks.clear();
    mix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio = AudioState::Unopened;
}

}  // namespace marrowby
