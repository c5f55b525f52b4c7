// Encoders of the picture formats the game reads besides BMP: JPEG (libjpeg) and GIF (giflib),
// and the PNG reader for the flag sources.
#include "tools/assetgen/PictureEncoders.h"

#include <gif_lib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "tools/assetgen/BmpWriter.h"

namespace marrowby::assetgen {

namespace {

// Manager must stay the first member. libjpeg passes only the jpeg_error_mgr pointer, and
// OnJpegError casts that pointer back to the whole struct to reach Jump.
struct JpegFailure {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
};

// Installed as error_exit, so any libjpeg error jumps back to the setjmp in EncodeJpeg instead of
// returning into the library.
void OnJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegFailure*>(info->err)->Jump, 1);
}

// giflib output callback. It appends to the vector that EGifOpen received as user data, and
// returning the full length reports every byte as written.
int WriteGifBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// Packs a colour into 24 bits; it is the map key for the colour counts and the nearest-colour
// cache.
uint32_t Key(Rgb c) {
    return (uint32_t(c.R) << 16) | (uint32_t(c.G) << 8) | c.B;
}

// Squared distance weighted 3 : 4 : 2 for red, green and blue, so green differences count most. A
// green difference of 3 gives 36, under the near-duplicate limit of 40, while a red difference of
// 4 gives 48, over it.
int Distance(Rgb a, Rgb b) {
    int dr = a.R - b.R, dg = a.G - b.G, db = a.B - b.B;
    return dr * dr * 3 + dg * dg * 4 + db * db * 2;
}

// Up to 256 colours: the most frequent ones after rounding away the lowest bits where needed.
std::vector<Rgb> ChoosePalette(const Raster& raster) {
    std::map<uint32_t, int> counts;
    for (int y = 0; y < raster.Height(); ++y) {
        for (int x = 0; x < raster.Width(); ++x) ++counts[Key(raster.At(x, y))];
    }
    // Sorting (-count, key) pairs puts the most frequent colour first and breaks ties by the
    // smaller key. The palette therefore depends only on the pixels.
    std::vector<std::pair<int, uint32_t>> ranked;
    for (auto [key, count] : counts) ranked.push_back({-count, key});
    std::sort(ranked.begin(), ranked.end());
    // At least two entries are always returned; an empty or one-colour raster is padded with
    // default colours.
    std::vector<Rgb> palette;
    for (auto [negativeCount, key] : ranked) {
        Rgb colour{uint8_t(key >> 16), uint8_t(key >> 8), uint8_t(key)};
        // Skip near-duplicates so that the 256 places cover the picture's range.
        bool close = false;
        // With at most 256 distinct colours, every colour is kept exactly. Only above that are
        // colours closer than 40 to an already kept one skipped, so rarer colours of the same
        // shade give way to other shades.
        if (ranked.size() > 256) {
            for (const Rgb& kept : palette) close = close || Distance(kept, colour) < 40;
        }
        if (!close) palette.push_back(colour);
        if (palette.size() == 256) break;
    }
    while (palette.size() < 2) palette.push_back({});
    return palette;
}

}  // namespace

std::vector<uint8_t> EncodeJpeg(const Raster& raster, int quality) {
    jpeg_compress_struct info{};
    JpegFailure failure{};
    info.err = jpeg_std_error(&failure.Manager);
    failure.Manager.error_exit = OnJpegError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // setjmp returns 0 on the first pass. When OnJpegError jumps back it returns 1: the compressor
    // and any output buffer are released, and the failure becomes an exception.
    if (setjmp(failure.Jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw std::runtime_error("JPEG encoding failed");
    }
    jpeg_create_compress(&info);
    // libjpeg allocates the output in buffer and sets size. The bytes are copied into a vector and
    // the buffer is freed with std::free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(raster.Width());
    info.image_height = static_cast<JDIMENSION>(raster.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults bases its choices on the colour space and component count, so those two
    // are set before it. TRUE keeps the quantization tables within baseline limits.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(raster.Width()) * 3);
    // Bytes() is read as rows of Width * 3 bytes, top row first, and one row is handed to libjpeg
    // per call.
    while (info.next_scanline < info.image_height) {
        std::memcpy(row.data(), raster.Bytes().data() + size_t(info.next_scanline) * row.size(),
                    row.size());
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

std::vector<uint8_t> EncodeGif(const Raster& raster) {
    std::vector<Rgb> palette = ChoosePalette(raster);
    // bits is the smallest width with 2^bits at least the palette size, never below 1. 5 colours
    // give 3 bits (8 entries) and 200 colours give 8; table entries past the palette stay
    // value-initialized.
    int bits = 1;
    while ((1 << bits) < int(palette.size())) ++bits;
    std::vector<GifColorType> colours(size_t(1) << bits);
    for (size_t i = 0; i < palette.size(); ++i)
        colours[i] = {palette[i].R, palette[i].G, palette[i].B};

    // The cache keeps the search to once per distinct colour. The strict < keeps the lower index
    // on ties, and palette colours find themselves at distance 0.
    std::map<uint32_t, uint8_t> nearest;
    std::vector<GifByteType> indices(static_cast<size_t>(raster.Width()) * raster.Height());
    for (int y = 0; y < raster.Height(); ++y) {
        for (int x = 0; x < raster.Width(); ++x) {
            Rgb colour = raster.At(x, y);
            auto found = nearest.find(Key(colour));
            if (found == nearest.end()) {
                size_t best = 0;
                for (size_t i = 1; i < palette.size(); ++i) {
                    if (Distance(palette[i], colour) < Distance(palette[best], colour)) best = i;
                }
                found = nearest.emplace(Key(colour), uint8_t(best)).first;
            }
            indices[size_t(y) * raster.Width() + x] = found->second;
        }
    }

    std::vector<uint8_t> out;
    int error = 0;
    // Bytes go through WriteGifBytes into out instead of to a file.
    GifFileType* gif = EGifOpen(&out, WriteGifBytes, &error);
    if (!gif) throw std::runtime_error("GIF encoder could not start");
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
    bool ok =
        EGifPutScreenDesc(gif, raster.Width(), raster.Height(), bits, 0, map) == GIF_OK &&
        EGifPutImageDesc(gif, 0, 0, raster.Width(), raster.Height(), false, nullptr) == GIF_OK;
    // Rows are written in order and the loop stops at the first failed row.
    for (int y = 0; ok && y < raster.Height(); ++y) {
        ok =
            EGifPutLine(gif, indices.data() + size_t(y) * raster.Width(), raster.Width()) == GIF_OK;
    }
    // EGifCloseFile runs even after a failure, so the giflib handle is released before any
    // exception is thrown.
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
    if (!ok) throw std::runtime_error("GIF encoding failed");
    return out;
}

std::vector<uint8_t> EncodeBmp(const Raster& raster) {
    return EncodeBmp24(raster.Width(), raster.Height(), raster.Bytes());
}

// Uses libpng's simplified reading API: begin_read fills in the size and format, and finish_read
// decodes.
std::optional<Raster> ReadPng(const std::filesystem::path& path, Rgb background,
                              std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = path.string() + ": " + image.message;
        return std::nullopt;
    }
    // Setting the format after begin_read makes libpng convert any PNG kind to 8-bit RGBA, and
    // PNG_IMAGE_SIZE then sizes the buffer for it. A row stride of 0 means packed rows.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        error = path.string() + ": " + image.message;
        return std::nullopt;
    }
    Raster raster(int(image.width), int(image.height));
    for (int y = 0; y < raster.Height(); ++y) {
        for (int x = 0; x < raster.Width(); ++x) {
            const uint8_t* p = &rgba[(size_t(y) * image.width + x) * 4];
            // alpha / 255 is passed to Mix as the blend weight between the background and the
            // pixel colour, so the raster carries no alpha.
            raster.Put(x, y, Mix(background, {p[0], p[1], p[2]}, p[3] / 255.0));
        }
    }
    return raster;
}

}  // namespace marrowby::assetgen
