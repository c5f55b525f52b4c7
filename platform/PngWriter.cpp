// PNG writing through libpng, errors reported through setjmp like libpng asks.
#include "platform/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace marrowby {

bool WritePng(const Bitmap& picture, const std::string& file, std::string* error) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        if (error) *error = "cannot write " + file;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The buffer is created before setjmp, so a libpng error that jumps back skips no constructor
    // of it. Each row holds three bytes per pixel.
    std::vector<png_byte> row(static_cast<size_t>(picture.Width()) * 3);
    // setjmp returns nonzero when a later libpng call here reports an error, and control lands in
    // this cleanup. A failure to create either struct takes the same path.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        if (error) *error = "cannot encode " + file;
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, picture.Width(), picture.Height(), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.Height(); ++y) {
        const uint32_t* pixels = picture.Row(y);
        for (int x = 0; x < picture.Width(); ++x) {
            // Each pixel is read with red in bits 16 to 23, green in bits 8 to 15 and blue in bits
            // 0 to 7. The top byte is dropped because the file stores RGB without alpha.
            row[x * 3] = static_cast<png_byte>(pixels[x] >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(pixels[x] >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(pixels[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // fclose flushes buffered data, so a write failure may first appear here, and its result
    // decides the return value.
    bool closed = std::fclose(out) == 0;
    if (!closed && error) *error = "cannot finish " + file;
    return closed;
}

}  // namespace marrowby
