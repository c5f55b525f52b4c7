// A small writer of Windows BMP pictures: 24-bit true colour and 8-bit with a palette.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace marrowby::assetgen {

struct BmpColour {
    uint8_t Red, Green, Blue;
};

// 24-bit picture: `rgb` holds width * height * 3 bytes, rows from the top, red first.
std::vector<uint8_t> EncodeBmp24(int width, int height, const std::vector<uint8_t>& rgb);

// 8-bit picture: `indices` holds width * height palette indices, rows from the top; the palette
// has `paletteSize` (1..256) colours.
std::vector<uint8_t> EncodeBmp8(int width, int height, const std::vector<uint8_t>& indices,
                                const std::vector<BmpColour>& palette);

// Writes bytes to a file, creating its folder; false (with a message on standard error) when the
// file could not be written.
bool WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace marrowby::assetgen
