// SDL2_ttf found and set up at its first use.
#include "platform/TextLibrary.h"

#include "platform/LoadedLibrary.h"

#ifndef MARROWBY_TEXT_LIBRARY
// A build can name another library file by defining MARROWBY_TEXT_LIBRARY.
#define MARROWBY_TEXT_LIBRARY "libSDL2_ttf-2.0.so.0"
#endif

namespace marrowby {

namespace {
// The && chain stops at the first name not found, so TTF_Init runs only once every function has
// been stored in `text`, and a nonzero result from it also counts as failure. TTF_Init is kept in
// a local because TextFunctions has no field for it.
bool FindText(void* library, TextFunctions& text) {
    decltype(&TTF_Init) init = nullptr;
    return FindFunction(library, "TTF_Init", init) &&
           FindFunction(library, "TTF_OpenFontRW", text.OpenFontFrom) &&
           FindFunction(library, "TTF_SetFontStyle", text.SetFontStyle) &&
           FindFunction(library, "TTF_SetFontHinting", text.SetFontHinting) &&
           FindFunction(library, "TTF_FontHeight", text.FontHeight) &&
           FindFunction(library, "TTF_SizeUTF8", text.SizeUTF8) &&
           FindFunction(library, "TTF_RenderUTF8_Blended", text.RenderUTF8Blended) &&
           init() == 0;
}
}  // namespace

const TextFunctions* TextLibrary() {
    return LoadedFunctions(MARROWBY_TEXT_LIBRARY, "text: no text library, drawing no text",
                           FindText);
}

}  // namespace marrowby
