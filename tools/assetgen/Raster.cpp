// A simple RGB drawing surface for generated pictures: shapes, gradients, blending and scaling.
#include "tools/assetgen/Raster.h"

#include <algorithm>
#include <cmath>

namespace marrowby::assetgen {

namespace {

// Rounds to nearest and clips to 0..255, so a colour pushed past white by Shade, or past either
// end by Mix, saturates instead of wrapping: 300.4 gives 255 and -2 gives 0.
uint8_t ClampByte(double value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

// Linear interpolation per channel. t is not clamped, so values outside 0..1 extrapolate and are
// then clipped by ClampByte. Example: a.R 100, b.R 200 and t 0.25 give 125.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {ClampByte(a.R + (b.R - a.R) * t), ClampByte(a.G + (b.G - a.G) * t),
            ClampByte(a.B + (b.B - a.B) * t)};
}

Rgb Shade(Rgb colour, double factor) {
    return {ClampByte(colour.R * factor), ClampByte(colour.G * factor),
            ClampByte(colour.B * factor)};
}

// Weights the channels by the Rec. 601 luma coefficients and divides by 255, so black gives 0 and
// white gives 1.
double Luma(Rgb colour) {
    return (0.299 * colour.R + 0.587 * colour.G + 0.114 * colour.B) / 255;
}

// Allocates three bytes per pixel before filling. The product is taken in size_t, so a large width
// times height is not computed in int.
Raster::Raster(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 3) {
    Fill(fill);
}

Rgb Raster::At(int x, int y) const {
    // Reads outside the surface return black, so Cropped fills any part of its region that lies
    // past the source edge with black.
    if (!Inside(x, y)) return {};
    // Rows are stored top to bottom, each of width_ pixels of three bytes, so pixel (x, y) starts
    // at byte (y * width_ + x) * 3.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 3];
    return {p[0], p[1], p[2]};
}

void Raster::Put(int x, int y, Rgb colour) {
    if (!Inside(x, y)) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 3];
    p[0] = colour.R;
    p[1] = colour.G;
    p[2] = colour.B;
}

void Raster::Blend(int x, int y, Rgb colour, double alpha) {
    // An alpha of zero or less draws nothing, and an alpha of one or more stores the colour as is.
    // Anything between moves the existing pixel towards the colour by alpha.
    if (!Inside(x, y) || alpha <= 0) return;
    Put(x, y, alpha >= 1 ? colour : Mix(At(x, y), colour, alpha));
}

void Raster::Fill(Rgb colour) {
    for (size_t i = 0; i < pixels_.size(); i += 3) {
        pixels_[i] = colour.R;
        pixels_[i + 1] = colour.G;
        pixels_[i + 2] = colour.B;
    }
}

void Raster::FillRect(int x, int y, int width, int height, Rgb colour, double alpha) {
    // The loop bounds are clipped to the surface, so the part of a rectangle lying outside is
    // never visited. A zero or negative width or height draws nothing.
    for (int row = std::max(0, y); row < std::min(height_, y + height); ++row) {
        for (int col = std::max(0, x); col < std::min(width_, x + width); ++col) {
            Blend(col, row, colour, alpha);
        }
    }
}

// Writes each painted colour directly, with no blending. The paint receives absolute surface
// coordinates, not offsets within the rectangle.
void Raster::FillRect(int x, int y, int width, int height, const Paint& paint) {
    for (int row = std::max(0, y); row < std::min(height_, y + height); ++row) {
        for (int col = std::max(0, x); col < std::min(width_, x + width); ++col) {
            Put(col, row, paint(col, row));
        }
    }
}

// Draws four bands, each lying inside the outline and `thickness` pixels deep. The corners are
// painted twice, which changes nothing because every band is opaque.
void Raster::StrokeRect(int x, int y, int width, int height, int thickness, Rgb colour) {
    FillRect(x, y, width, thickness, colour);
    FillRect(x, y + height - thickness, width, thickness, colour);
    FillRect(x, y, thickness, height, colour);
    FillRect(x + width - thickness, y, thickness, height, colour);
}

// t is 0 on the first row and 1 on the last: with height 5 at y 10, row 11 gets t = 0.25. A
// one-row gradient is all top colour.
void Raster::VerticalGradient(int x, int y, int width, int height, Rgb top, Rgb bottom) {
    FillRect(x, y, width, height, [&](int, int row) {
        return Mix(top, bottom, height > 1 ? double(row - y) / (height - 1) : 0);
    });
}

void Raster::HorizontalGradient(int x, int y, int width, int height, Rgb left, Rgb right) {
    FillRect(x, y, width, height, [&](int col, int) {
        return Mix(left, right, width > 1 ? double(col - x) / (width - 1) : 0);
    });
}

// Fills by scanline. Each pixel row is sampled at its vertical centre, each edge crossing that
// line gives an x position, and the sorted crossings are paired into spans, which yields the
// even-odd rule.
void Raster::FillPolygon(std::span<const PointF> points, const Paint& paint, double alpha) {
    if (points.size() < 3) return;
    double top = points[0].Y, bottom = points[0].Y;
    for (const PointF& p : points) {
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    std::vector<double> crossings;
    // Scans only the rows between the polygon's highest and lowest points, clipped to the surface.
    int firstRow = std::max(0, static_cast<int>(std::floor(top)));
    int lastRow = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)));
    for (int row = firstRow; row <= lastRow; ++row) {
        double centre = row + 0.5;
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const PointF& a = points[i];
            const PointF& b = points[(i + 1) % points.size()];
            // Skips edges that don't straddle the row centre. Horizontal edges fall out here, and
            // the half-open test counts a vertex shared by two edges only once.
            if ((a.Y <= centre) == (b.Y <= centre)) continue;
            // Finds the x where the edge crosses the row centre by linear interpolation along the
            // edge.
            crossings.push_back(a.X + (centre - a.Y) / (b.Y - a.Y) * (b.X - a.X));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A column is covered when its centre (col + 0.5) lies inside the span. Example:
            // crossings 2.3 and 5.5 give columns 2 to 4, since centre 5.5 is not before 5.5.
            int from = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
            int to = std::min(width_ - 1, static_cast<int>(std::ceil(crossings[i + 1] - 0.5)) - 1);
            for (int col = from; col <= to; ++col) Blend(col, row, paint(col, row), alpha);
        }
    }
}

void Raster::FillPolygon(std::span<const PointF> points, Rgb colour, double alpha) {
    FillPolygon(
        points, [colour](int, int) { return colour; }, alpha);
}

void Raster::FillEllipse(double cx, double cy, double rx, double ry, const Paint& paint,
                         double alpha) {
    // Zero or negative radii draw nothing.
    if (rx <= 0 || ry <= 0) return;
    int firstRow = std::max(0, static_cast<int>(std::floor(cy - ry)));
    int lastRow = std::min(height_ - 1, static_cast<int>(std::ceil(cy + ry)));
    for (int row = firstRow; row <= lastRow; ++row) {
        // dy is the row centre's offset from cy in units of ry. Rows whose centre lies on or
        // outside the ellipse are skipped.
        double dy = (row + 0.5 - cy) / ry;
        if (dy * dy >= 1) continue;
        // Half the chord width at this row. Its columns are chosen by pixel centres, the same way
        // as in FillPolygon.
        double half = rx * std::sqrt(1 - dy * dy);
        int from = std::max(0, static_cast<int>(std::ceil(cx - half - 0.5)));
        int to = std::min(width_ - 1, static_cast<int>(std::ceil(cx + half - 0.5)) - 1);
        for (int col = from; col <= to; ++col) Blend(col, row, paint(col, row), alpha);
    }
}

void Raster::FillEllipse(double cx, double cy, double rx, double ry, Rgb colour, double alpha) {
    FillEllipse(
        cx, cy, rx, ry, [colour](int, int) { return colour; }, alpha);
}

void Raster::Line(double x0, double y0, double x1, double y1, double width, Rgb colour,
                  double alpha) {
    // The quad is the segment pushed out sideways by (nx, ny) and lengthened at each end by (ex,
    // ey), both half the width, which gives the square ends. Example: (0,0) to (10,0) at width 2
    // covers x -1..11 and y -1..1. A zero-length line draws nothing.
    double dx = x1 - x0, dy = y1 - y0;
    double length = std::hypot(dx, dy);
    if (length == 0) return;
    double nx = -dy / length * width / 2, ny = dx / length * width / 2;
    double ex = dx / length * width / 2, ey = dy / length * width / 2;
    PointF quad[] = {{x0 + nx - ex, y0 + ny - ey},
                     {x1 + nx + ex, y1 + ny + ey},
                     {x1 - nx + ex, y1 - ny + ey},
                     {x0 - nx - ex, y0 - ny - ey}};
    FillPolygon(quad, colour, alpha);
}

void Raster::EllipseOutline(double cx, double cy, double rx, double ry, double width, Rgb colour) {
    // Approximates the outline with 72 straight five-degree segments, each drawn with Line, so
    // neighbouring segments overlap at their square ends.
    constexpr int Steps = 72;
    for (int i = 0; i < Steps; ++i) {
        double a0 = 2 * M_PI * i / Steps, a1 = 2 * M_PI * (i + 1) / Steps;
        Line(cx + rx * std::cos(a0), cy + ry * std::sin(a0), cx + rx * std::cos(a1),
             cy + ry * std::sin(a1), width, colour);
    }
}

// Copies every source pixel. Any part that lands outside this surface is dropped by Put.
void Raster::Draw(const Raster& source, int x, int y) {
    for (int row = 0; row < source.Height(); ++row) {
        for (int col = 0; col < source.Width(); ++col) Put(x + col, y + row, source.At(col, row));
    }
}

// Skips only the source pixels that exactly equal the key colour, so a picture drawn on a key
// background is stamped without that background.
void Raster::DrawKeyed(const Raster& source, int x, int y, Rgb transparent) {
    for (int row = 0; row < source.Height(); ++row) {
        for (int col = 0; col < source.Width(); ++col) {
            Rgb colour = source.At(col, row);
            if (!(colour == transparent)) Put(x + col, y + row, colour);
        }
    }
}

// The mask holds one byte per source pixel in the same row order. A value of 0 is skipped, 255
// replaces the pixel, and anything between blends in proportion.
void Raster::DrawMasked(const Raster& source, const std::vector<uint8_t>& mask, int x, int y) {
    for (int row = 0; row < source.Height(); ++row) {
        for (int col = 0; col < source.Width(); ++col) {
            uint8_t coverage = mask[static_cast<size_t>(row) * source.Width() + col];
            if (coverage) Blend(x + col, y + row, source.At(col, row), coverage / 255.0);
        }
    }
}

// Integer division drops any trailing rows or columns that don't fill a whole block. Adding half
// the area before dividing rounds to nearest: factor 2 with reds 10, 11, 11, 11 sums to 43, and
// (43 + 2) / 4 = 11.
Raster Raster::Reduced(int factor) const {
    Raster result(width_ / factor, height_ / factor);
    int area = factor * factor;
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int sy = 0; sy < factor; ++sy) {
                for (int sx = 0; sx < factor; ++sx) {
                    Rgb c = At(x * factor + sx, y * factor + sy);
                    r += c.R;
                    g += c.G;
                    b += c.B;
                }
            }
            result.Put(x, y,
                       {uint8_t((r + area / 2) / area), uint8_t((g + area / 2) / area),
                        uint8_t((b + area / 2) / area)});
        }
    }
    return result;
}

Raster Raster::Resized(int width, int height) const {
    Raster result(width, height);
    // scale counts source pixels per target pixel. A value above 1 on either axis selects area
    // averaging instead of bilinear filtering.
    double scaleX = double(width_) / width, scaleY = double(height_) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double r = 0, g = 0, b = 0, weight = 0;
            if (scaleX > 1 || scaleY > 1) {
                // Area average over the source pixels that the target pixel covers.
                double x0 = x * scaleX, x1 = (x + 1) * scaleX, y0 = y * scaleY,
                       y1 = (y + 1) * scaleY;
                // Every source pixel overlapping the target's box counts in proportion to the
                // overlapped area. Example: shrinking 3 columns to 2 makes target 0 cover 0..1.5,
                // so source column 0 weighs 1 and column 1 weighs 0.5.
                for (int sy = int(y0); sy < std::min(height_, int(std::ceil(y1))); ++sy) {
                    double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
                    for (int sx = int(x0); sx < std::min(width_, int(std::ceil(x1))); ++sx) {
                        double w = wy * (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0));
                        if (w <= 0) continue;
                        Rgb c = At(sx, sy);
                        r += c.R * w;
                        g += c.G * w;
                        b += c.B * w;
                        weight += w;
                    }
                }
            } else {
                // Maps the target pixel centre into source coordinates, clamped so the edge pixels
                // repeat.
                double sx = std::clamp((x + 0.5) * scaleX - 0.5, 0.0, width_ - 1.0);
                double sy = std::clamp((y + 0.5) * scaleY - 0.5, 0.0, height_ - 1.0);
                // ix and iy are held at least one below the last pixel, so their right and lower
                // neighbours exist; at the last pixel, fx becomes 1 instead. A one-pixel-wide
                // source uses column 0 for both neighbours.
                int ix = std::min(int(sx), width_ - 2 < 0 ? 0 : width_ - 2);
                int iy = std::min(int(sy), height_ - 2 < 0 ? 0 : height_ - 2);
                double fx = sx - ix, fy = sy - iy;
                // Bilinear filtering: mixes along each of the two rows, then between the rows.
                Rgb top = Mix(At(ix, iy), At(std::min(ix + 1, width_ - 1), iy), fx);
                Rgb bottom =
                    Mix(At(ix, std::min(iy + 1, height_ - 1)),
                        At(std::min(ix + 1, width_ - 1), std::min(iy + 1, height_ - 1)), fx);
                Rgb c = Mix(top, bottom, fy);
                r = c.R;
                g = c.G;
                b = c.B;
                weight = 1;
            }
            // weight stays zero only when no source pixel overlapped, and that target pixel keeps
            // the black it was constructed with.
            if (weight > 0)
                result.Put(x, y,
                           {ClampByte(r / weight), ClampByte(g / weight), ClampByte(b / weight)});
        }
    }
    return result;
}

Raster Raster::Mirrored() const {
    Raster result(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) result.Put(width_ - 1 - x, y, At(x, y));
    }
    return result;
}

// Any part of the region outside the source comes out black, because At returns black there.
Raster Raster::Cropped(int x, int y, int width, int height) const {
    Raster result(width, height);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) result.Put(col, row, At(x + col, y + row));
    }
    return result;
}

// Reads the values in pairs, and a trailing odd value is ignored. Example: {0, 0, 2, 0, 1, 2} with
// scale 10 and dx 5 gives (5, 0), (25, 0), (15, 20).
std::vector<PointF> Shape(std::initializer_list<double> flatPairs, double scale, double dx,
                          double dy) {
    std::vector<PointF> points;
    for (auto it = flatPairs.begin(); it != flatPairs.end() && it + 1 != flatPairs.end(); it += 2) {
        points.push_back({*it * scale + dx, *(it + 1) * scale + dy});
    }
    return points;
}

}  // namespace marrowby::assetgen
