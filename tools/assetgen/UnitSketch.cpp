// The drawing board of the unit pictures: a 100 x 100 design space drawn four times larger than
// the picture and reduced, so every edge is smooth; shapes are lit from above.
#include "tools/assetgen/UnitSketch.h"

#include <algorithm>
#include <cmath>

namespace marrowby::assetgen {

namespace {

// Everything is drawn at four times the picture size and averaged down by `Finish`, which gives
// smooth edges.
constexpr int Oversample = 4;

struct GroundColours {
    Rgb Top, Bottom;
};

GroundColours ColoursOf(Ground ground) {
    switch (ground) {
        case Ground::Air:
            return {{44, 66, 98}, {10, 16, 30}};
        case Ground::Land:
            return {{58, 56, 40}, {18, 17, 12}};
        case Ground::Road:
            return {{50, 54, 62}, {16, 17, 21}};
        case Ground::Arms:
            return {{52, 46, 42}, {14, 12, 12}};
        case Ground::Hazard:
            return {{30, 62, 34}, {6, 16, 8}};
        case Ground::Chemical:
            return {{70, 60, 20}, {18, 14, 4}};
        case Ground::People:
            return {{60, 56, 70}, {14, 13, 18}};
    }
    // Reached only for a value outside the enum.
    return {{40, 40, 40}, {10, 10, 10}};
}

}  // namespace

// For example, a 50 px picture gives a 200 px board with 2 board pixels per design unit.
UnitSketch::UnitSketch(int pictureSize, Ground ground, uint64_t seed)
    : pictureSize_(pictureSize),
      unit_(pictureSize * Oversample / 100.0),
      board_(pictureSize * Oversample, pictureSize * Oversample),
      dice_(seed) {
    // The backdrop goes down first so the ground strip and road marks paint over it.
    GroundColours colours = ColoursOf(ground);
    Backdrop(colours.Top, colours.Bottom);
    int size = board_.Width();
    if (ground == Ground::Land || ground == Ground::Road) {
        // The ground the vehicle stands on.
        Rgb earth = ground == Ground::Land ? Rgb{46, 42, 28} : Rgb{36, 38, 42};
        // The ground is placed in raw design units, not through `ToBoard`, because the view is
        // still the identity when the constructor runs. Noise stretched 6 units wide and 2 tall
        // gives horizontal streaks. The strip darkens by up to 0.3 towards the bottom edge.
        board_.FillRect(0, int(77 * unit_), size, size, [&](int x, int y) {
            double n = ValueNoise(x / (6 * unit_), y / (2 * unit_), seed);
            return Shade(earth, 0.8 + 0.35 * n - 0.3 * (y - 77 * unit_) / (23 * unit_));
        });
        if (ground == Ground::Road) {
            // Dashes 10 units long every 24 units along design row 88, blended at 60%. With 2
            // pixels per unit, they start at x = 12 and repeat every 48 pixels.
            for (int x = int(6 * unit_); x < size; x += int(24 * unit_)) {
                board_.FillRect(x, int(88 * unit_), int(10 * unit_), int(1.5 * unit_),
                                {150, 140, 90}, 0.6);
            }
        }
    }
}

void UnitSketch::Backdrop(Rgb top, Rgb bottom) {
    int size = board_.Width();
    // A soft pool of light behind the subject on a dark ground.
    board_.FillRect(0, 0, size, size, [&](int x, int y) {
        // The glow is centred slightly above the middle and fades to nothing about 0.59 of the
        // board's width away. Brightness therefore ranges from 0.75 at the edges up to 1.3 at the
        // centre.
        double dx = (x - size * 0.5) / size, dy = (y - size * 0.42) / size;
        double glow = std::max(0.0, 1 - std::sqrt(dx * dx + dy * dy) * 1.7);
        Rgb base = Mix(top, bottom, double(y) / size);
        return Shade(base, 0.75 + 0.55 * glow);
    });
}

// Replaces the previous view rather than combining with it. Only shapes drawn afterwards are
// affected.
void UnitSketch::SetView(double scaleX, double scaleY, double dx, double dy) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    dx_ = dx;
    dy_ = dy;
}

PointF UnitSketch::ToBoard(double x, double y) const {
    // The view is applied in design units before scaling to the board. For example, with unit 2
    // and the land view (1.25, −26.5), design (0, 82) lands on (0, 152).
    return {(x * scaleX_ + dx_) * unit_, (y * scaleY_ + dy_) * unit_};
}

Paint UnitSketch::Lit(Rgb base, double top, double bottom, double light, double dark) const {
    // The span is measured in board pixels after the view and held to at least 1, so a flat shape
    // never divides by zero.
    double y0 = ToBoard(0, top).Y, span = std::max(1.0, ToBoard(0, bottom).Y - y0);
    return [=](int, int y) {
        double t = std::clamp((y - y0) / span, 0.0, 1.0);
        // A bright band just under the top edge, then falling off into shadow.
        double factor = t < 0.25 ? light - (light - 1.05) * (t / 0.25)
                                 : 1.05 - (1.05 - dark) * ((t - 0.25) / 0.75);
        return Shade(base, factor);
    };
}

Paint UnitSketch::Camouflage(Rgb a, Rgb b, Rgb c, double top, double bottom, uint64_t seed) const {
    // The shading is read back from a mid-grey: the red channel of a lit grey, divided by 128,
    // recovers the factor Lit would apply.
    Paint lit = Lit({128, 128, 128}, top, bottom);
    double scale = 9 * unit_;
    return [=](int x, int y) {
        double n = FractalNoise(x / scale, y / scale, seed, 2);
        // Noise below 0.42 paints `a`, below 0.6 paints `b`, and anything above paints `c`. The
        // blotch size of 9 units ignores the view.
        Rgb base = n < 0.42 ? a : (n < 0.6 ? b : c);
        double factor = lit(x, y).R / 128.0;
        return Shade(base, factor);
    };
}

std::vector<PointF> UnitSketch::Design(std::initializer_list<double> flatPairs) const {
    std::vector<PointF> points;
    // Values are taken as x, y pairs; a trailing odd value is ignored.
    for (auto it = flatPairs.begin(); it != flatPairs.end() && it + 1 != flatPairs.end(); it += 2) {
        points.push_back(ToBoard(*it, *(it + 1)));
    }
    return points;
}

void UnitSketch::Polygon(std::initializer_list<double> flatPairs, Rgb base) {
    // The vertical extent is gathered from every second value, in design units, so `Lit` can apply
    // the view itself.
    double top = 1e9, bottom = -1e9;
    for (auto it = flatPairs.begin() + 1; it < flatPairs.end(); it += 2) {
        top = std::min(top, *it);
        bottom = std::max(bottom, *it);
    }
    board_.FillPolygon(Design(flatPairs), Lit(base, top, bottom));
}

void UnitSketch::Polygon(const std::vector<PointF>& designPoints, const Paint& paint) {
    std::vector<PointF> points;
    for (const PointF& p : designPoints) points.push_back(ToBoard(p.X, p.Y));
    board_.FillPolygon(points, paint);
}

void UnitSketch::PolygonPaint(std::initializer_list<double> flatPairs, const Paint& paint) {
    board_.FillPolygon(Design(flatPairs), paint);
}

void UnitSketch::PolygonFlat(std::initializer_list<double> flatPairs, Rgb colour, double alpha) {
    board_.FillPolygon(Design(flatPairs), colour, alpha);
}

void UnitSketch::Oval(double cx, double cy, double rx, double ry, Rgb base) {
    PointF centre = ToBoard(cx, cy);
    // Radii are scaled by the view's axis scales, so a circle becomes an upright oval under a
    // vertical stretch.
    board_.FillEllipse(centre.X, centre.Y, rx * scaleX_ * unit_, ry * scaleY_ * unit_,
                       Lit(base, cy - ry, cy + ry));
}

void UnitSketch::OvalFlat(double cx, double cy, double rx, double ry, Rgb colour, double alpha) {
    PointF centre = ToBoard(cx, cy);
    board_.FillEllipse(centre.X, centre.Y, rx * scaleX_ * unit_, ry * scaleY_ * unit_, colour,
                       alpha);
}

void UnitSketch::OvalPaint(double cx, double cy, double rx, double ry, const Paint& paint) {
    PointF centre = ToBoard(cx, cy);
    board_.FillEllipse(centre.X, centre.Y, rx * scaleX_ * unit_, ry * scaleY_ * unit_, paint);
}

void UnitSketch::Bar(double x0, double y0, double x1, double y1, double width, Rgb colour) {
    PointF from = ToBoard(x0, y0), to = ToBoard(x1, y1);
    // Width follows the geometric mean of the two scales. Under the 1.25 land stretch, a bar is
    // about 1.12 times wider.
    board_.Line(from.X, from.Y, to.X, to.Y, width * std::sqrt(scaleX_ * scaleY_) * unit_, colour);
}

void UnitSketch::Box(double x, double y, double width, double height, Rgb base) {
    BoxPaint(x, y, width, height, Lit(base, y, y + height));
}

void UnitSketch::BoxPaint(double x, double y, double width, double height, const Paint& paint) {
    PointF from = ToBoard(x, y), to = ToBoard(x + width, y + height);
    // Both corners are rounded to whole board pixels before the size is taken, so boxes sharing an
    // edge in design space meet without a gap or an overlap.
    int x0 = int(std::lround(from.X)), y0 = int(std::lround(from.Y));
    int x1 = int(std::lround(to.X)), y1 = int(std::lround(to.Y));
    board_.FillRect(x0, y0, x1 - x0, y1 - y0, paint);
}

void UnitSketch::Roundel(double cx, double cy, double radius, Rgb outer, Rgb inner) {
    // A dark rim 0.6 units wider at 60% opacity outlines the disc, and the inner colour fills half
    // the radius.
    OvalFlat(cx, cy, radius + 0.6, radius + 0.6, {20, 20, 20}, 0.6);
    OvalFlat(cx, cy, radius, radius, outer);
    OvalFlat(cx, cy, radius * 0.5, radius * 0.5, inner);
}

void UnitSketch::GroundShadow(double cx, double cy, double rx, double ry) {
    // Four ovals, each 12% larger than the one before. The centre lies under all four layers and
    // the outer ring under only one, so the shadow fades outwards.
    for (int i = 0; i < 4; ++i) {
        double grow = 1 + i * 0.12;
        OvalFlat(cx, cy, rx * grow, ry * grow, {0, 0, 0}, 0.18);
    }
}

Raster UnitSketch::Finish() const {
    // Averages each 4 x 4 block back to one pixel, so a 200 px board becomes a 50 px picture.
    return board_.Reduced(Oversample);
}

}  // namespace marrowby::assetgen
