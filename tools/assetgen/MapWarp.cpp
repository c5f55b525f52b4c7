// Thin-plate spline displacement fields for the map warp.
#include "tools/assetgen/MapWarp.h"

#include <cmath>
#include <utility>

namespace marrowby::assetgen {

namespace {

// The thin-plate basis r² log r, computed from the squared distance as 0.5 * r² * log(r²) so no
// square root is needed. For a distance of 2 that is 0.5 * 4 * ln 4 ≈ 2.77. It is 0 at distance 1,
// and at distance 0 it is set to 0 because the formula has no value there.
double Kernel(double squaredDistance) {
    return squaredDistance > 0 ? 0.5 * squaredDistance * std::log(squaredDistance) : 0.0;
}

// Solves the square system in place by Gaussian elimination with partial pivoting; the right
// hand sides are the last two columns. False when the system is singular.
bool Solve(std::vector<std::vector<double>>& rows) {
    // Each row must hold n coefficients followed by the two right hand sides, so n + 2 entries in
    // all.
    const size_t n = rows.size();
    for (size_t column = 0; column < n; ++column) {
        size_t pivot = column;
        for (size_t r = column + 1; r < n; ++r) {
            if (std::abs(rows[r][column]) > std::abs(rows[pivot][column])) pivot = r;
        }
        // The pivot is the largest remaining entry of the column, so a tiny pivot means no row can
        // clear it. Two pins at the same place, or pins that fix no plane, end here.
        if (std::abs(rows[pivot][column]) < 1e-12) return false;
        std::swap(rows[column], rows[pivot]);
        // Gauss-Jordan: the pivot row clears its column in every other row, above as well as
        // below. After the loop the coefficient block is diagonal.
        for (size_t r = 0; r < n; ++r) {
            if (r == column) continue;
            double factor = rows[r][column] / rows[column][column];
            if (factor == 0) continue;
            for (size_t c = column; c < n + 2; ++c) rows[r][c] -= factor * rows[column][c];
        }
    }
    // Each row now reads diagonal * unknown = right hand side. Dividing both right hand side
    // columns gives the X and the Y solution at once.
    for (size_t r = 0; r < n; ++r) {
        rows[r][n] /= rows[r][r];
        rows[r][n + 1] /= rows[r][r];
    }
    return true;
}

}  // namespace

// On any failure the method returns before the members are touched, so a failed Fit keeps the
// previous field.
bool DisplacementField::Fit(const std::vector<WarpPin>& pins) {
    const size_t n = pins.size();
    if (n < 3) return false;
    // [K P; P' 0] [w; a] = [v; 0], with K the kernel between pins and P = (1, x, y).
    std::vector<std::vector<double>> rows(n + 3, std::vector<double>(n + 5, 0.0));
    // Rows 0..n-1 hold the kernel between pin i and every pin, the pin's (1, x, y) and its Move as
    // two right hand sides. Rows n..n+2 hold the same affine terms transposed, with zero right
    // hand sides. Those three rows make the weights sum to zero and carry no linear trend. The
    // fitted field is exact at each pin: At(pin.At) gives pin.Move.
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            double dx = pins[i].At.X - pins[j].At.X, dy = pins[i].At.Y - pins[j].At.Y;
            rows[i][j] = Kernel(dx * dx + dy * dy);
        }
        const double affine[3] = {1.0, pins[i].At.X, pins[i].At.Y};
        for (size_t k = 0; k < 3; ++k) {
            rows[i][n + k] = affine[k];
            rows[n + k][i] = affine[k];
        }
        rows[i][n + 3] = pins[i].Move.X;
        rows[i][n + 4] = pins[i].Move.Y;
    }
    if (!Solve(rows)) return false;
    centres_.clear();
    weightsX_.assign(n, 0);
    weightsY_.assign(n, 0);
    // The first n unknowns are the kernel weights of the pins. The last three are the constant, x
    // and y coefficients of the affine part.
    for (size_t i = 0; i < n; ++i) {
        centres_.push_back(pins[i].At);
        weightsX_[i] = rows[i][n + 3];
        weightsY_[i] = rows[i][n + 4];
    }
    for (size_t k = 0; k < 3; ++k) {
        affineX_[k] = rows[n + k][n + 3];
        affineY_[k] = rows[n + k][n + 4];
    }
    return true;
}

// Before the first successful Fit, every coefficient is zero and there are no centres, so the
// result is (0, 0). Each call loops over all pins, which is why SampledField evaluates it only on
// a coarse lattice.
MapPoint2 DisplacementField::At(double x, double y) const {
    double dx = affineX_[0] + affineX_[1] * x + affineX_[2] * y;
    double dy = affineY_[0] + affineY_[1] * x + affineY_[2] * y;
    for (size_t i = 0; i < centres_.size(); ++i) {
        double ex = x - centres_[i].X, ey = y - centres_[i].Y;
        double k = Kernel(ex * ex + ey * ey);
        dx += weightsX_[i] * k;
        dy += weightsY_[i] * k;
    }
    return {dx, dy};
}

// width / step + 2 lattice points per row make sure the point right of and below every pixel
// exists. Width 100 with step 8 gives 14 columns, and x = 99 then uses columns 12 and 13. Samples
// are taken at pixel centres.
SampledField::SampledField(const DisplacementField& field, int width, int height, int step)
    : step_(step), columns_(width / step + 2), rows_(height / step + 2) {
    samples_.resize(size_t(columns_) * rows_);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            samples_[size_t(row) * columns_ + column] =
                field.At(column * step + 0.5, row * step + 0.5);
        }
    }
}

MapPoint2 SampledField::At(int x, int y) const {
    // fx and fy are the fractions of the way to the next lattice point; they are 0 on a lattice
    // pixel, which then returns its sample exactly. The method needs step > 0 and a pixel inside
    // the width and height given to the constructor.
    int column = x / step_, row = y / step_;
    double fx = double(x - column * step_) / step_, fy = double(y - row * step_) / step_;
    const MapPoint2& a = samples_[size_t(row) * columns_ + column];
    const MapPoint2& b = samples_[size_t(row) * columns_ + column + 1];
    const MapPoint2& c = samples_[size_t(row + 1) * columns_ + column];
    const MapPoint2& d = samples_[size_t(row + 1) * columns_ + column + 1];
    auto mix = [&](double p, double q, double r, double s) {
        return (p * (1 - fx) + q * fx) * (1 - fy) + (r * (1 - fx) + s * fx) * fy;
    };
    return {mix(a.X, b.X, c.X, d.X), mix(a.Y, b.Y, c.Y, d.Y)};
}

}  // namespace marrowby::assetgen
