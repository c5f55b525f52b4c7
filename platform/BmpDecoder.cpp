// BMP decoding through SDL (which also reads 8-bit run-length encoded files).
#include "platform/PictureDecoders.h"

namespace marrowby {

std::string DecodeBmp(const std::vector<uint8_t>& bytes, Bitmap& out) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = stream ? SDL_LoadBMP_RW(stream, 1) : nullptr;
    if (!loaded) return std::string("broken BMP: ") + SDL_GetError();
    bool hasPixels = loaded->w > 0 && loaded->h > 0;
    out = Bitmap(loaded);
    if (out.Empty() && hasPixels) return "BMP could not be converted";
    // 32-bit BMPs often carry an unused alpha channel of zeros.
    out.MakeOpaque();
    return {};
}

}  // namespace marrowby
