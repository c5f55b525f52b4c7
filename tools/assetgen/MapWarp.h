// A smooth displacement field through given points (a thin-plate spline), used to move the land
// of a map under the countries' positions without tearing it.
#pragma once

#include <vector>

#include "tools/assetgen/MapProjection.h"

namespace marrowby::assetgen {

struct WarpPin {
    MapPoint2 At;    // a point of the finished picture
    MapPoint2 Move;  // where to look in the projected picture, relative to `At`
};

class DisplacementField {
  public:
    // Fits the field through the pins; false when the pins are degenerate (fewer than three or
    // all on one line).
    bool Fit(const std::vector<WarpPin>& pins);
    MapPoint2 At(double x, double y) const;

  private:
    std::vector<MapPoint2> centres_;
    std::vector<double> weightsX_, weightsY_;
    double affineX_[3] = {0, 0, 0}, affineY_[3] = {0, 0, 0};
};

// The field sampled over a picture: exact on a coarse lattice, interpolated between.
class SampledField {
  public:
    SampledField(const DisplacementField& field, int width, int height, int step);
    MapPoint2 At(int x, int y) const;

  private:
    int step_, columns_, rows_;
    std::vector<MapPoint2> samples_;
};

}  // namespace marrowby::assetgen
