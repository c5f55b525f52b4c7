// SDL2_ttf, loaded at run time rather than linked: it brings FreeType, HarfBuzz, GLib, PCRE2,
// Graphite2 and Brotli, whose loading would otherwise hold up every start before `main`. The
// fonts can load it on another thread while the window opens (`OpenFontsAhead`).
#pragma once

#include <SDL_ttf.h>

namespace marrowby {

// The text library's functions the toolkit calls.
struct TextFunctions {
    decltype(&TTF_OpenFontRW) OpenFontFrom = nullptr;
    decltype(&TTF_SetFontStyle) SetFontStyle = nullptr;
    decltype(&TTF_SetFontHinting) SetFontHinting = nullptr;
    decltype(&TTF_FontHeight) FontHeight = nullptr;
    decltype(&TTF_SizeUTF8) SizeUTF8 = nullptr;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8Blended = nullptr;
};

// The library loaded and set up, or null when it, one of its functions or its set-up is missing
// (said once on standard error; the game then draws no text). The first call loads it; any
// thread may make it.
const TextFunctions* TextLibrary();

}  // namespace marrowby
