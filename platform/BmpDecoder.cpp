// BMP decoding. The kind every picture of the game folder is, uncompressed 24-bit, is read here
// in one pass straight into the bitmap's pixel format; every other kind goes through SDL (which
// also reads 8-bit run-length encoded files). The size in the header is checked first, so a file
// that claims a huge picture allocates nothing.
#include <cstdlib>
#include <optional>

#include "platform/PictureDecoders.h"

namespace marrowby {

namespace {

constexpr size_t FileHeader = 14;
constexpr size_t InfoHeader = 40;  // the header of every BMP since the first Windows ones

int32_t LittleEndian32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<int32_t>(uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 |
                                uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24);
}

int LittleEndian16(std::span<const uint8_t> bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}

// The size the header states: the old 12-byte header keeps 16-bit sizes, every later one 32-bit
// sizes (a negative height only means the rows run top down).
std::string CheckStatedSize(std::span<const uint8_t> bytes) {
    if (bytes.size() < FileHeader + 4) return "broken BMP: no picture header";
    const int32_t headerSize = LittleEndian32(bytes, FileHeader);
    if (headerSize == 12 && bytes.size() >= FileHeader + 8)
        return CheckPictureSize(LittleEndian16(bytes, 18), LittleEndian16(bytes, 20));
    if (bytes.size() < FileHeader + 12) return "broken BMP: no picture header";
    return CheckPictureSize(LittleEndian32(bytes, 18), std::labs(LittleEndian32(bytes, 22)));
}

// Where the rows of an uncompressed 24-bit BMP lie.
struct PlainBmpLayout {
    int Width = 0, Height = 0;
    bool TopDown = false;
    size_t PixelOffset = 0;
    size_t RowBytes = 0;  // each row is padded to a multiple of four bytes
};

// The layout when the file is an uncompressed 24-bit BMP whose header and length hold together,
// so that reading its rows cannot fail.
std::optional<PlainBmpLayout> PlainBmp(std::span<const uint8_t> bytes) {
    if (bytes.size() < FileHeader + InfoHeader || bytes[0] != 'B' || bytes[1] != 'M') return {};
    const int32_t headerSize = LittleEndian32(bytes, FileHeader);
    const int32_t width = LittleEndian32(bytes, 18), height = LittleEndian32(bytes, 22);
    const int planes = LittleEndian16(bytes, 26), bitsPerPixel = LittleEndian16(bytes, 28);
    const int32_t compression = LittleEndian32(bytes, 30);
    if (headerSize < int32_t(InfoHeader) || planes != 1 || bitsPerPixel != 24 || compression != 0)
        return {};
    if (width <= 0 || height == 0 || !CheckPictureSize(width, std::labs(height)).empty()) return {};
    PlainBmpLayout layout;
    layout.Width = width;
    layout.Height = static_cast<int>(std::labs(height));
    layout.TopDown = height < 0;
    layout.PixelOffset = static_cast<uint32_t>(LittleEndian32(bytes, 10));
    layout.RowBytes = (size_t(width) * 3 + 3) & ~size_t(3);
    if (layout.PixelOffset < FileHeader + size_t(headerSize) || layout.PixelOffset > bytes.size() ||
        (bytes.size() - layout.PixelOffset) / layout.RowBytes < size_t(layout.Height))
        return {};
    return layout;
}

std::string DecodePlainBmp(std::span<const uint8_t> bytes, const PlainBmpLayout& layout,
                           Bitmap& out) {
    Bitmap decoded;
    if (!decoded.SetSizeToDecodeInto(layout.Width, layout.Height))
        return "not enough memory for the picture";
    for (int y = 0; y < layout.Height; ++y) {
        const int fileRow = layout.TopDown ? y : layout.Height - 1 - y;
        const uint8_t* source = bytes.data() + layout.PixelOffset + fileRow * layout.RowBytes;
        uint32_t* target = decoded.Row(y);
        for (int x = 0; x < layout.Width; ++x, source += 3)
            target[x] =
                0xFF000000u | uint32_t(source[2]) << 16 | uint32_t(source[1]) << 8 | source[0];
    }
    out = std::move(decoded);
    return {};
}

}  // namespace

bool IsPlainBmp(std::span<const uint8_t> bytes) {
    return PlainBmp(bytes).has_value();
}

std::string DecodeBmp(std::span<const uint8_t> bytes, Bitmap& out) {
    if (std::string refused = CheckStatedSize(bytes); !refused.empty()) return refused;
    if (std::optional<PlainBmpLayout> layout = PlainBmp(bytes))
        return DecodePlainBmp(bytes, *layout, out);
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
