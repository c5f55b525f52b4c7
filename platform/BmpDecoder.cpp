// BMP decoding through SDL (which also reads 8-bit run-length encoded files). The size in the
// header is checked first, so a file that claims a huge picture allocates nothing.
#include <cstdlib>

#include "platform/PictureDecoders.h"

namespace marrowby {

namespace {

int32_t LittleEndian32(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<int32_t>(uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 |
                                uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24);
}

int LittleEndian16(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}

// The size the header states: the old 12-byte header keeps 16-bit sizes, every later one 32-bit
// sizes (a negative height only means the rows run top down).
std::string CheckStatedSize(const std::vector<uint8_t>& bytes) {
    constexpr size_t InfoHeader = 14;
    if (bytes.size() < InfoHeader + 4) return "broken BMP: no picture header";
    const int32_t headerSize = LittleEndian32(bytes, InfoHeader);
    if (headerSize == 12 && bytes.size() >= InfoHeader + 8)
        return CheckPictureSize(LittleEndian16(bytes, 18), LittleEndian16(bytes, 20));
    if (bytes.size() < InfoHeader + 12) return "broken BMP: no picture header";
    return CheckPictureSize(LittleEndian32(bytes, 18), std::labs(LittleEndian32(bytes, 22)));
}

}  // namespace

std::string DecodeBmp(const std::vector<uint8_t>& bytes, Bitmap& out) {
    if (std::string refused = CheckStatedSize(bytes); !refused.empty()) return refused;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = stream ? SDL_LoadBMP_RW(stream, 1) : nullptr;
    if (!loaded) return std::string("broken BMP: ") + SDL_GetError();
    bool hasPixels = loaded->w > 0 && loaded->h > 0;
    Bitmap decoded(loaded);
    if (decoded.Empty() && hasPixels) return "BMP could not be converted";
    // 32-bit BMPs often carry an unused alpha channel of zeros.
    decoded.MakeOpaque();
    out = std::move(decoded);
    return {};
}

}  // namespace marrowby
