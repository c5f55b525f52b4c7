// The drawing board of the unit pictures: a 100 x 100 design space drawn four times larger than
// the picture and reduced, so every edge is smooth; shapes are lit from above.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tools/assetgen/Noise.h"
#include "tools/assetgen/Raster.h"

namespace marrowby::assetgen {

// The dark grounds that tell the families apart at a glance.
enum class Ground { Air, Land, Road, Arms, Hazard, Chemical, People };

class UnitSketch {
  public:
    UnitSketch(int pictureSize, Ground ground, uint64_t seed);

    // Repaints the whole board with a pool of light on a gradient of the given colours.
    void Backdrop(Rgb top, Rgb bottom);

    // Stretches and moves everything drawn after it: design (x, y) lands on
    // (x * scaleX + dx, y * scaleY + dy). Side views use it to fill the frame.
    void SetView(double scaleX, double scaleY, double dx, double dy);
    // A design point on the large board.
    PointF ToBoard(double x, double y) const;

    // Pixels of the large board per design unit.
    double Unit() const { return unit_; }
    Raster& Board() { return board_; }
    Chance& Dice() { return dice_; }

    // Shading paint for a shape spanning design rows top..bottom: lighter above, darker below.
    Paint Lit(Rgb base, double top, double bottom, double light = 1.3, double dark = 0.62) const;
    // Three-colour camouflage blotches, lit the same way.
    Paint Camouflage(Rgb a, Rgb b, Rgb c, double top, double bottom, uint64_t seed) const;

    void Polygon(std::initializer_list<double> flatPairs, Rgb base);
    void Polygon(const std::vector<PointF>& designPoints, const Paint& paint);
    void PolygonPaint(std::initializer_list<double> flatPairs, const Paint& paint);
    void PolygonFlat(std::initializer_list<double> flatPairs, Rgb colour, double alpha = 1);
    void Oval(double cx, double cy, double rx, double ry, Rgb base);
    void OvalFlat(double cx, double cy, double rx, double ry, Rgb colour, double alpha = 1);
    void OvalPaint(double cx, double cy, double rx, double ry, const Paint& paint);
    void Bar(double x0, double y0, double x1, double y1, double width, Rgb colour);
    void Box(double x, double y, double width, double height, Rgb base);
    void BoxPaint(double x, double y, double width, double height, const Paint& paint);
    // A roundel in two colours, the marking of the unit's country.
    void Roundel(double cx, double cy, double radius, Rgb outer, Rgb inner);
    // A soft shadow on the ground under a vehicle.
    void GroundShadow(double cx, double cy, double rx, double ry);

    std::vector<PointF> Design(std::initializer_list<double> flatPairs) const;

    // The finished picture at its own size.
    Raster Finish() const;

  private:
    int pictureSize_;
    double unit_;
    Raster board_;
    Chance dice_;
    double scaleX_ = 1, scaleY_ = 1, dx_ = 0, dy_ = 0;
};

}  // namespace marrowby::assetgen
