// The decoders behind LoadPicture, one per file format. Each returns an empty error on success.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace marrowby {

std::string DecodeJpeg(const std::vector<uint8_t>& bytes, Bitmap& out);
std::string DecodeGif(const std::vector<uint8_t>& bytes, Bitmap& out);
std::string DecodeBmp(const std::vector<uint8_t>& bytes, Bitmap& out);

}  // namespace marrowby
