// Fuzz target: one picture decoder, chosen when the target is built (BMP, JPEG or GIF).
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/PictureDecoders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    marrowby::Bitmap picture;
    const std::string error = MARROWBY_FUZZ_DECODER(bytes, picture);
    // A picture that decoded keeps to the size every decoder promises.
    if (error.empty() &&
        (picture.Width() > marrowby::MaxPictureSide || picture.Height() > marrowby::MaxPictureSide))
        __builtin_trap();
    return 0;
}
