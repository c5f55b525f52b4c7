// Encodes BMP pictures byte for byte: the same pixels always give the same file.
#include "tools/assetgen/BmpWriter.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace marrowby::assetgen {

namespace {

// Pixel data starts after these two headers and the palette, so 8-bit files have 4 more bytes in
// their offset per palette colour.
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// The value is written low byte first, as BMP header fields are little-endian.
void Put16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(value & 0xFF);
    out.push_back(value >> 8);
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back((value >> shift) & 0xFF);
}

// Each row is padded to a multiple of 4 bytes. A 451-wide row takes 1356 bytes at 24 bits (1353 of
// data and 3 of padding) and 452 bytes at 8 bits.
uint32_t RowSize(int width, int bitsPerPixel) {
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

// For an 800 × 600 picture at 24 bits, the image size is 2400 * 600 = 1,440,000 and the offset is
// 54, so the file size is 1,440,054. With 256 palette colours, the offset is 1078.
std::vector<uint8_t> Headers(int width, int height, int bitsPerPixel, uint32_t paletteSize) {
    uint32_t paletteBytes = paletteSize * 4;
    uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + paletteBytes;
    uint32_t imageSize = RowSize(width, bitsPerPixel) * uint32_t(height);
    std::vector<uint8_t> out;
    out.reserve(pixelOffset + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, pixelOffset + imageSize);
    Put32(out, 0);
    Put32(out, pixelOffset);
    Put32(out, kInfoHeaderSize);
    Put32(out, uint32_t(width));
    Put32(out, uint32_t(height));  // positive: rows stored from the bottom
    // There is one colour plane, followed by the bits-per-pixel value.
    Put16(out, 1);
    Put16(out, uint16_t(bitsPerPixel));
    Put32(out, 0);  // no compression
    Put32(out, imageSize);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    // The count of palette colours used is followed by an "important colours" count of 0.
    Put32(out, paletteSize);
    Put32(out, 0);
    return out;
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(int width, int height, const std::vector<uint8_t>& rgb) {
    std::vector<uint8_t> out = Headers(width, height, 24, 0);
    uint32_t padding = RowSize(width, 24) - uint32_t(width) * 3;
    // Because the header's height is positive, rows are written bottom first, and each pixel's
    // bytes are reordered from red-first to blue-first.
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* row = rgb.data() + size_t(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            out.push_back(row[x * 3 + 2]);
            out.push_back(row[x * 3 + 1]);
            out.push_back(row[x * 3]);
        }
        out.insert(out.end(), padding, 0);
    }
    return out;
}

std::vector<uint8_t> EncodeBmp8(int width, int height, const std::vector<uint8_t>& indices,
                                const std::vector<BmpColour>& palette) {
    std::vector<uint8_t> out = Headers(width, height, 8, uint32_t(palette.size()));
    // Each palette entry takes 4 bytes, blue, green, red and a zero, which matches the paletteSize
    // * 4 counted in Headers.
    for (const BmpColour& colour : palette) {
        out.push_back(colour.Blue);
        out.push_back(colour.Green);
        out.push_back(colour.Red);
        out.push_back(0);
    }
    uint32_t padding = RowSize(width, 8) - uint32_t(width);
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* row = indices.data() + size_t(y) * width;
        out.insert(out.end(), row, row + width);
        out.insert(out.end(), padding, 0);
    }
    return out;
}

bool WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    // An error in creating the folder is not reported here. It shows up when the file cannot be
    // opened.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // This single check covers both a failed open and a failed write. The trunc flag replaces any
    // earlier file at the same path.
    if (!file) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace marrowby::assetgen
