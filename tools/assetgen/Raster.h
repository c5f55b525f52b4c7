// A simple RGB drawing surface for generated pictures: shapes, gradients, blending and scaling.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace marrowby::assetgen {

struct Rgb {
    uint8_t R = 0, G = 0, B = 0;
    bool operator==(const Rgb&) const = default;
};

struct PointF {
    double X = 0, Y = 0;
};

// The colour a shape paints at pixel (x, y): lets one fill carry shading, stripes or camouflage.
using Paint = std::function<Rgb(int x, int y)>;

// t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
// Multiplies the brightness (factor above 1 lightens, clipped at white).
Rgb Shade(Rgb colour, double factor);
// 0..1 perceived brightness.
double Luma(Rgb colour);

class Raster {
  public:
    Raster() = default;
    Raster(int width, int height, Rgb fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    // width * height * 3 bytes, rows from the top, red first.
    const std::vector<uint8_t>& Bytes() const { return pixels_; }

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgb At(int x, int y) const;
    void Put(int x, int y, Rgb colour);  // ignores pixels outside
    void Blend(int x, int y, Rgb colour, double alpha);

    void Fill(Rgb colour);
    void FillRect(int x, int y, int width, int height, Rgb colour, double alpha = 1);
    void FillRect(int x, int y, int width, int height, const Paint& paint);
    void StrokeRect(int x, int y, int width, int height, int thickness, Rgb colour);
    void VerticalGradient(int x, int y, int width, int height, Rgb top, Rgb bottom);
    void HorizontalGradient(int x, int y, int width, int height, Rgb left, Rgb right);

    // Fills a closed polygon (even-odd rule, pixel centres decide).
    void FillPolygon(std::span<const PointF> points, const Paint& paint, double alpha = 1);
    void FillPolygon(std::span<const PointF> points, Rgb colour, double alpha = 1);
    void FillEllipse(double cx, double cy, double rx, double ry, const Paint& paint,
                     double alpha = 1);
    void FillEllipse(double cx, double cy, double rx, double ry, Rgb colour, double alpha = 1);
    // A line of the given width with square ends.
    void Line(double x0, double y0, double x1, double y1, double width, Rgb colour,
              double alpha = 1);
    void EllipseOutline(double cx, double cy, double rx, double ry, double width, Rgb colour);

    // Copies `source` with its top left at (x, y); pixels equal to `transparent` are skipped.
    void Draw(const Raster& source, int x, int y);
    void DrawKeyed(const Raster& source, int x, int y, Rgb transparent);
    // Blends `source` in through a coverage mask of the same size (0..255).
    void DrawMasked(const Raster& source, const std::vector<uint8_t>& mask, int x, int y);

    // Averages factor x factor blocks (anti-aliasing after drawing at a larger size).
    Raster Reduced(int factor) const;
    // Any size, by area averaging when shrinking and bilinear filtering when growing.
    Raster Resized(int width, int height) const;
    Raster Mirrored() const;
    Raster Cropped(int x, int y, int width, int height) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

// Points of a polygon given as flat x, y pairs, scaled and moved: (x * scale + dx, y * scale + dy).
std::vector<PointF> Shape(std::initializer_list<double> flatPairs, double scale = 1, double dx = 0,
                          double dy = 0);

}  // namespace marrowby::assetgen
