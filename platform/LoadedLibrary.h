// Libraries loaded at run time rather than linked. A linked library is loaded, and its symbols
// resolved, at every start before `main`; one loaded when first needed (or on another thread)
// costs the start nothing.
#pragma once

#include <SDL_loadso.h>

#include <cstdio>

namespace marrowby {

// Finds a function of a loaded library by name; false when the library lacks it.
template <class Function>
bool FindFunction(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

// The functions of a library, loaded at the first call: `find` fills them in from the loaded
// library (and may set the library up). Null when the library, one of its functions or its set-up
// is missing; the player's terminal then hears `failure` once. Any thread may call first.
template <class Functions>
const Functions* LoadedFunctions(const char* file, const char* failure,
                                 bool (*find)(void* library, Functions& functions)) {
    static Functions functions;
    static const bool loaded = [&] {
        void* library = SDL_LoadObject(file);
        const bool found = library && find(library, functions);
        if (!found) std::fprintf(stderr, "%s: %s\n", failure, SDL_GetError());
        return found;
    }();
    return loaded ? &functions : nullptr;
}

}  // namespace marrowby
