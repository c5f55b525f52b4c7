// Sound through SDL2_mixer, opened on first use; failure to open means silence. The mixer is
// loaded at the first sound rather than linked: it brings two dozen codec and sound-server
// libraries that would otherwise be loaded, and their symbols resolved, at every start.
#include "platform/Sound.h"

#include <SDL.h>
#include <SDL_loadso.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <map>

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

template <class Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

// The mixer once loaded, or null when the library or one of its functions is missing; the
// player's terminal hears of that once, and the game stays silent.
const Mixer* LoadMixer() {
    static Mixer mixer;
    static const bool loaded = [] {
        void* library = SDL_LoadObject(MARROWBY_MIXER_LIBRARY);
        bool found = library && Find(library, "Mix_OpenAudio", mixer.OpenAudio) &&
                     Find(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
                     Find(library, "Mix_LoadWAV_RW", mixer.LoadWavFrom) &&
                     Find(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed) &&
                     Find(library, "Mix_HaltChannel", mixer.HaltChannel) &&
                     Find(library, "Mix_FreeChunk", mixer.FreeChunk) &&
                     Find(library, "Mix_CloseAudio", mixer.CloseAudio);
        if (!found)
            std::fprintf(stderr, "sound: no sound mixer, playing silence: %s\n", SDL_GetError());
        return found;
    }();
    return loaded ? &mixer : nullptr;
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
