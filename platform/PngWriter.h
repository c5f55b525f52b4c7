// Writes a bitmap as a PNG file (RGB, 8 bits per channel) with libpng.
#pragma once

#include <string>

#include "platform/Bitmap.h"

namespace marrowby {

bool WritePng(const Bitmap& picture, const std::string& file, std::string* error = nullptr);

}  // namespace marrowby
