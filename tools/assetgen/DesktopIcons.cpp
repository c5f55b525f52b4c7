// The application icon: a gold-rimmed navy tile with a cargo plane seen from above, drawn large
// and reduced, so every size is smooth. The corners are transparent.
#include "tools/assetgen/DesktopIcons.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "tools/assetgen/BmpWriter.h"
#include "tools/assetgen/Raster.h"

namespace marrowby::assetgen {

namespace {

// The icon is drawn once at 1024 px so that its edges come out smooth after reduction.
// DesktopIconPng reduces it by 4 to 256 px, the largest theme size, and then resizes it to each
// requested size.
constexpr int DrawingSize = 1024;  // drawn at this size, then reduced
constexpr Rgb Gold{212, 170, 60};
constexpr Rgb Navy{20, 30, 70};
constexpr Rgb DeepNavy{8, 12, 34};
constexpr Rgb Hull{226, 230, 236};
constexpr Rgb White{255, 255, 255};

// The tile's rounded outline: the area the icon covers.
void FillRoundedTile(Raster& raster, double inset, const Paint& paint) {
    // Tying the radius to the inset keeps every corner centre at 180 and 844 for any inset. Inset
    // 16 gives radius 164 and inset 56 gives radius 124, so the gold rim left between the two
    // tiles is 40 px wide along the straight edges and the corners alike.
    double size = DrawingSize, radius = 180 - inset;
    double lo = inset, hi = size - inset;
    // The two overlapping rectangles form a cross, and the four corner discs round it off. For
    // inset 16 the first rectangle spans x 180..844 and y 16..1008.
    raster.FillRect(int(lo + radius), int(lo), int(hi - lo - 2 * radius), int(hi - lo), paint);
    raster.FillRect(int(lo), int(lo + radius), int(hi - lo), int(hi - lo - 2 * radius), paint);
    for (double cx : {lo + radius, hi - radius})
        for (double cy : {lo + radius, hi - radius})
            raster.FillEllipse(cx, cy, radius, radius, paint);
}

// A cargo plane from above, nose up: fuselage, wings, tailplane and four engines.
void DrawPlane(Raster& raster, Rgb colour) {
    raster.FillEllipse(512, 512, 70, 330, colour);
    raster.FillPolygon(Shape({512, 400, 880, 560, 880, 610, 512, 540, 144, 610, 144, 560}), colour);
    raster.FillPolygon(Shape({512, 760, 680, 830, 680, 860, 512, 840, 344, 860, 344, 830}), colour);
    for (double x : {300.0, 400.0, 624.0, 724.0}) raster.FillEllipse(x, 520, 26, 60, colour);
}

Raster DrawIcon() {
    // The DeepNavy background shows only in the corners outside the tile, which the coverage mask
    // makes transparent.
    Raster picture(DrawingSize, DrawingSize, DeepNavy);
    // The gold tile must be filled first; the smaller navy tile then covers all of it except the
    // rim. The navy fill mixes by y / 1024, which runs from 0 in the top row to just under 1 in
    // the bottom row.
    FillRoundedTile(picture, 16, [](int, int) { return Gold; });
    FillRoundedTile(picture, 56, [](int, int y) { return Mix(Navy, DeepNavy, y / 1024.0); });
    picture.EllipseOutline(512, 512, 400, 400, 10, Shade(Gold, 0.8));
    DrawPlane(picture, Hull);
    return picture;
}

// White where the icon is, black in the transparent corners.
Raster DrawCoverage() {
    // The mask uses the same inset, 16, as the gold tile, so the visible area ends exactly at the
    // rim's outer edge.
    Raster mask(DrawingSize, DrawingSize);
    FillRoundedTile(mask, 16, [](int, int) { return White; });
    return mask;
}

std::vector<uint8_t> EncodePngWithAlpha(const Raster& colour, const Raster& coverage) {
    std::vector<uint8_t> rgba(size_t(colour.Width()) * colour.Height() * 4);
    for (int y = 0; y < colour.Height(); ++y) {
        for (int x = 0; x < colour.Width(); ++x) {
            Rgb c = colour.At(x, y);
            uint8_t* p = &rgba[(size_t(y) * colour.Width() + x) * 4];
            // Alpha is taken from the mask's red channel. After reduction the mask's edge pixels
            // are grey, which gives them partial transparency.
            p[0] = c.R, p[1] = c.G, p[2] = c.B, p[3] = coverage.At(x, y).R;
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(colour.Width());
    image.height = png_uint_32(colour.Height());
    image.format = PNG_FORMAT_RGBA;
    // libpng's simplified API is called twice: first with no buffer, to learn the encoded size,
    // then again to write into a buffer of that size. The final resize trims the buffer to the
    // byte count of the second pass.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    out.resize(size);
    return out;
}

}  // namespace

const std::vector<int>& DesktopIconSizes() {
    static const std::vector<int> sizes{16, 24, 32, 48, 64, 128, 256};
    return sizes;
}

std::vector<uint8_t> DesktopIconPng(int size) {
    // These function-local statics are built on the first call and reused for every size after
    // that. The language makes their initialisation thread-safe.
    static const Raster icon = DrawIcon().Reduced(4);
    static const Raster coverage = DrawCoverage().Reduced(4);
    return EncodePngWithAlpha(icon.Resized(size, size), coverage.Resized(size, size));
}

// The loop stops at the first size that fails. Any files written for earlier sizes stay on disk.
bool WriteDesktopIcons(const std::filesystem::path& folder) {
    for (int size : DesktopIconSizes()) {
        std::string name = std::to_string(size) + "x" + std::to_string(size);
        std::filesystem::path file = folder / "icons" / "hicolor" / name / "apps" / "marrowby.png";
        std::vector<uint8_t> bytes;
        try {
            bytes = DesktopIconPng(size);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "assetgen: icon %s: %s\n", name.c_str(), failure.what());
            return false;
        }
        if (!WriteFileBytes(file, bytes)) return false;
    }
    return true;
}

}  // namespace marrowby::assetgen
