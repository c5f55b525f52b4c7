// Paints a made map: sea shaded by its distance from the coast, a faint graticule on the sea,
// land lighter towards its inside, borders in the fill-stopping colour.
#include "tools/assetgen/MapPaint.h"

#include <algorithm>
#include <cmath>

namespace marrowby::assetgen {

namespace {

// Palette indices come in bands: 0 border, 1..16 sea, 17..32 graticule sea, 33..48 land, 49 frame,
// 50 entries in all; a pixel's index is its band start plus a Shade result 0..15.
constexpr int kShades = 16;
constexpr uint8_t kBorderIndex = 0;
constexpr uint8_t kSeaIndex = 1;                      // 16 shades, shallow first
constexpr uint8_t kGridIndex = kSeaIndex + kShades;   // the same shades, a little darker
constexpr uint8_t kLandIndex = kGridIndex + kShades;  // 16 shades, coast first
constexpr uint8_t kFrameIndex = kLandIndex + kShades;

constexpr BmpColour kShallowSea{180, 208, 226};
constexpr BmpColour kDeepSea{122, 160, 196};
constexpr BmpColour kCoastLand{219, 210, 180};
constexpr BmpColour kInlandLand{240, 234, 212};
constexpr BmpColour kFrame{92, 120, 150};

// Blends each channel from a (t 0) to b (t 1); the difference is an int, so falling channels work,
// e.g. red 180 towards 122 at t 0.5 gives 151.
BmpColour Mix(BmpColour a, BmpColour b, double t) {
    auto channel = [t](uint8_t p, uint8_t q) {
        return static_cast<uint8_t>(std::lround(p + (q - p) * t));
    };
    return {channel(a.Red, b.Red), channel(a.Green, b.Green), channel(a.Blue, b.Blue)};
}

// Scales each channel and truncates, e.g. 180 at 0.93 gives 167; a factor below 1 keeps every
// channel in range.
BmpColour Darker(BmpColour colour, double factor) {
    return {static_cast<uint8_t>(colour.Red * factor), static_cast<uint8_t>(colour.Green * factor),
            static_cast<uint8_t>(colour.Blue * factor)};
}

std::vector<BmpColour> MakePalette() {
    std::vector<BmpColour> palette(kFrameIndex + 1, BmpColour{0, 0, 0});
    palette[kBorderIndex] = MapBorderColour;
    for (int i = 0; i < kShades; ++i) {
        // t runs from 0 to exactly 1, so shade 0 is the shallow or coast colour and shade 15 the
        // deep or inland one.
        double t = double(i) / (kShades - 1);
        palette[kSeaIndex + i] = Mix(kShallowSea, kDeepSea, t);
        palette[kGridIndex + i] = Darker(Mix(kShallowSea, kDeepSea, t), 0.93);
        palette[kLandIndex + i] = Mix(kCoastLand, kInlandLand, t);
    }
    palette[kFrameIndex] = kFrame;
    return palette;
}

// A shade 0..15 for a distance, growing quickly near zero and levelling off at `full`.
int Shade(float distance, double full) {
    // One is taken off so a pixel next to the measured-from area (distance 1) gets shade 0; with
    // full 12, distance 4 gives sqrt(3/12) = 0.5, rounded to shade 8, and 13 or more gives 15.
    double t = std::min(1.0, std::sqrt(std::max(0.0, double(distance) - 1.0) / full));
    return static_cast<int>(std::lround(t * (kShades - 1)));
}

double GraticuleStep(int view) {
    return view == WorldView ? 30.0 : 10.0;
}

// Whether a line of the graticule runs between this pixel and its right or lower neighbour.
bool OnGraticule(const MadeMap& map, const MapProjection& projection, int x, int y) {
    // The last column and row have no right or lower neighbour, so no graticule line is drawn
    // there.
    if (map.Source.Cells.empty() || x + 1 >= map.Source.Width || y + 1 >= map.Source.Height) {
        return false;
    }
    double step = GraticuleStep(map.View);
    GeoPoint here = projection.Unproject(map.Source.At(x, y));
    GeoPoint right = projection.Unproject(map.Source.At(x + 1, y));
    GeoPoint below = projection.Unproject(map.Source.At(x, y + 1));
    auto crosses = [step](double a, double b) {
        // A line lies between two pixels when their coordinates fall in different steps, e.g.
        // longitudes 29.8 and 30.1 with step 30 give 0 and 1.
        return std::floor(a / step) != std::floor(b / step);
    };
    return crosses(here.Lon, right.Lon) || crosses(here.Lon, below.Lon) ||
           crosses(here.Lat, right.Lat) || crosses(here.Lat, below.Lat);
}

bool InsideInsetFrame(const MadeMap& map, int x, int y) {
    return map.HasInset && x > map.InsetLeft && x < map.InsetRight && y > map.InsetTop &&
           y < map.InsetBottom;
}

bool OnInsetFrame(const MadeMap& map, int x, int y) {
    // Unlike InsideInsetFrame, the rectangle's own edges count here, so only the outline is the
    // frame.
    if (!map.HasInset) return false;
    bool insideX = x >= map.InsetLeft && x <= map.InsetRight;
    bool insideY = y >= map.InsetTop && y <= map.InsetBottom;
    return (insideY && (x == map.InsetLeft || x == map.InsetRight)) ||
           (insideX && (y == map.InsetTop || y == map.InsetBottom));
}

}  // namespace

const std::vector<BmpColour>& MapPalette() {
    // Built on the first call; later calls return the same vector.
    static const std::vector<BmpColour> palette = MakePalette();
    return palette;
}

Grid<uint8_t> PaintMap(const MadeMap& map) {
    const LabelGrid& labels = map.Labels;
    Grid<uint8_t> land(labels.Width, labels.Height), sea(labels.Width, labels.Height);
    for (size_t i = 0; i < labels.Cells.size(); ++i) {
        // Any label but SeaLabel counts as land, other land included.
        land.Cells[i] = labels.Cells[i] != SeaLabel;
        sea.Cells[i] = labels.Cells[i] == SeaLabel;
    }
    // fromLand shades the sea by its distance to land, fromSea the land by its distance to sea.
    Grid<float> fromLand = DistanceToMarked(land);
    Grid<float> fromSea = DistanceToMarked(sea);
    MapProjection projection = ProjectionOfView(map.View);
    Grid<uint8_t> picture(labels.Width, labels.Height, kBorderIndex);
    for (int y = 0; y < labels.Height; ++y) {
        for (int x = 0; x < labels.Width; ++x) {
            uint8_t& pixel = picture.At(x, y);
            // Border wins over every other colour, and the frame is drawn only over sea, so land
            // crossing the inset's outline keeps its land shade.
            if (map.Border.At(x, y)) {
                pixel = kBorderIndex;
            } else if (labels.At(x, y) != SeaLabel) {
                pixel = kLandIndex + Shade(fromSea.At(x, y), 12.0);
            } else if (OnInsetFrame(map, x, y)) {
                pixel = kFrameIndex;
            } else {
                // Sea reaches its deepest shade 41 pixels from land, while land reaches its inmost
                // shade 13 pixels from sea.
                int shade = Shade(fromLand.At(x, y), 40.0);
                // The inset's own sea has no graticule: it lies elsewhere on the globe.
                bool grid = !InsideInsetFrame(map, x, y) && OnGraticule(map, projection, x, y);
                pixel = (grid ? kGridIndex : kSeaIndex) + shade;
            }
        }
    }
    return picture;
}

}  // namespace marrowby::assetgen
