// The decoders behind LoadPicture, one per file format. Each returns an empty error on success.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Bitmap.h"

namespace marrowby {

// No picture of the game comes near this many pixels a side; a file that states more is refused
// before anything is allocated for it.
inline constexpr int MaxPictureSide = 4096;

// Whether a stated picture size can be decoded; the refusal names the size.
std::string CheckPictureSize(long width, long height);

// Reads only the JPEG header: whether the file is a JPEG of a size the game can decode.
std::string CheckJpegHeader(std::span<const uint8_t> bytes);
std::string DecodeJpeg(std::span<const uint8_t> bytes, Bitmap& out);
std::string DecodeGif(std::span<const uint8_t> bytes, Bitmap& out);
std::string DecodeBmp(std::span<const uint8_t> bytes, Bitmap& out);
// Whether the file is an uncompressed 24-bit BMP whose header and length hold together: its
// decoding cannot fail, so it may wait until the picture is first looked at.
bool IsPlainBmp(std::span<const uint8_t> bytes);

}  // namespace marrowby
