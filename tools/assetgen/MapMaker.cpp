// The map maker: projects the country shapes, warps the land under the countries' positions,
// makes room round every position, draws the one-pixel borders and finds a fill seed for every
// visible piece of a country.
#include "tools/assetgen/MapMaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "game/state/GameState.h"
#include "tools/assetgen/MapWarp.h"

namespace marrowby::assetgen {

namespace {

// Shapes are drawn at four times the picture's size and sampled down, so that thin land keeps
// its shape and borders stay smooth.
constexpr int kDetail = 4;
// The projected drawing reaches this far (pixels) beyond every edge of the picture, so that the
// warp can pull land in from outside.
constexpr int kSourceMargin = 64;
constexpr int kSourceWidth = MapWidth + 2 * kSourceMargin;
constexpr int kSourceHeight = MapHeight + 2 * kSourceMargin;
// Countries whose position on the world map is this close to the right edge are moved left when
// their land runs past it (Japan, eastern Australia).
constexpr int kEdgeReach = 60;
// A seed must have this much of its own country round it (pixels), so that a fill from it
// works however the picture is read.
constexpr double kSeedMargin = 3.0;
// Round every position the country is widened to this depth before the borders are drawn.
constexpr double kRoomRadius = 4.5;
// How deep the warp moves a position into its country, at most.
constexpr double kWarpDepth = 5.5;
// Frame points farther than this from every position are held still by the warp.
constexpr double kAnchorDistance = 60.0;
// Pieces of a country smaller than this (pixels) are too small to fill.
constexpr int kSmallestPiece = 6;
// A further piece that cannot grow to hold a seed with the full margin (a strip of land cut off
// by a neighbour) still gets one where all eight neighbours of the seed fill with it.
constexpr double kPieceSeedMargin = 1.5;
// Pieces too thin to hold a seed grow by one pixel into the sea, at most this often.
constexpr int kGrowRounds = 3;

struct Seed {
    int Country;
    MapPixel At;
};

double SquaredDistance(MapPixel a, MapPixel b) {
    double dx = a.X - b.X, dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

// New Zealand lies outside both maps that show it: it is drawn as an inset round its position,
// at the map's own scale on the world map and at half of it on the South America map.
constexpr std::string_view kInsetCountry = "New Zealand";

double InsetScale(int view) {
    return view == WorldView ? 1.0 : 0.5;
}

class MapMaker {
  public:
    MapMaker(const Geography& geography, const std::vector<MapCountry>& countries, int view)
        : geography_(geography),
          countries_(countries),
          view_(view),
          projection_(ProjectionOfView(view)) {
        made_.View = view;
        for (const MapCountry& country : countries_) {
            if (CountryInView(country, view_)) {
                seeds_.push_back({country.Number, PositionInView(country, view_)});
            }
        }
    }

    MadeMap Make() {
        LabelGrid detailed = DrawShapes();
        LabelGrid flat = SampleSource(detailed);
        DisplacementField field;
        std::vector<WarpPin> pins = WarpPins(flat);
        if (field.Fit(pins)) {
            SampledField sampled(field, MapWidth, MapHeight, 4);
            made_.Labels = Sample(detailed, &sampled);
        } else {
            made_.Problems.push_back("the warp could not be fitted");
            made_.Labels = flat;
        }
        MakeRoom();
        FindPieceSeeds();
        CheckPositions();
        FrameInset();
        return std::move(made_);
    }

  private:
    // --- Drawing the shapes -------------------------------------------------------------------

    std::map<std::string_view, int> CountryOfSourceName() {
        std::map<std::string_view, int> countryOf;
        for (const MapCountry& country : countries_) {
            for (std::string_view name : SourceNamesOfCountry(country.Name)) {
                countryOf[name] = country.Number;
            }
        }
        return countryOf;
    }

    std::vector<std::vector<MapPoint2>> ProjectPolygon(const GeoPolygon& polygon, MapPoint2 shift,
                                                       double scale) const {
        std::vector<std::vector<MapPoint2>> rings;
        for (const GeoRing& ring : polygon.Rings) {
            std::vector<MapPoint2>& projected = rings.emplace_back();
            for (GeoPoint point : ring) {
                MapPoint2 p = projection_.Project(point);
                projected.push_back({(p.X * scale + shift.X + kSourceMargin) * kDetail,
                                     (p.Y * scale + shift.Y + kSourceMargin) * kDetail});
            }
        }
        return rings;
    }

    static bool OutsidePicture(const std::vector<std::vector<MapPoint2>>& rings) {
        double left = 1e18, right = -1e18, top = 1e18, bottom = -1e18;
        for (const MapPoint2& p : rings.front()) {
            left = std::min(left, p.X);
            right = std::max(right, p.X);
            top = std::min(top, p.Y);
            bottom = std::max(bottom, p.Y);
        }
        return right < 0 || bottom < 0 || left > kSourceWidth * kDetail ||
               top > kSourceHeight * kDetail;
    }

    LabelGrid DrawShapes() {
        LabelGrid grid(kSourceWidth * kDetail, kSourceHeight * kDetail, SeaLabel);
        std::map<std::string_view, int> countryOf = CountryOfSourceName();
        std::vector<bool> found(countries_.size() + 1, false);
        for (size_t index = 0; index < geography_.Features.size(); ++index) {
            const GeoFeature& feature = geography_.Features[index];
            auto known = countryOf.find(feature.Name);
            Label label =
                known != countryOf.end() ? Label(known->second) : Label(OtherLandLabel + index);
            if (known != countryOf.end() && size_t(known->second) < found.size()) {
                found[known->second] = true;
            }
            for (const GeoPolygon& polygon : feature.Polygons) {
                std::vector<std::vector<MapPoint2>> rings = ProjectPolygon(polygon, {0, 0}, 1.0);
                if (!OutsidePicture(rings)) FillRings(grid, rings, label);
            }
            if (feature.Name == kInsetCountry && known != countryOf.end()) {
                DrawInset(grid, feature, label);
            }
        }
        for (const MapCountry& country : countries_) {
            if (CountryInView(country, view_) && !found[country.Number]) {
                made_.Problems.push_back("no shape for " + country.Name);
            }
        }
        return grid;
    }

    // The inset shows the North and South Islands with the islands close by; the far outlying
    // ones would only stretch its frame.
    static bool InMainIslands(const GeoPolygon& polygon) {
        const GeoPoint first = polygon.Rings.front().front();
        return first.Lon > 165.5 && first.Lon < 179 && first.Lat > -48 && first.Lat < -34;
    }

    void DrawInset(LabelGrid& grid, const GeoFeature& feature, Label label) {
        auto seed = std::find_if(seeds_.begin(), seeds_.end(),
                                 [&](const Seed& s) { return s.Country == label; });
        if (seed == seeds_.end()) return;
        // The inset is placed by the middle of the South Island, the largest southern piece.
        const GeoPolygon* south = nullptr;
        size_t mostPoints = 0;
        for (const GeoPolygon& polygon : feature.Polygons) {
            const GeoRing& outer = polygon.Rings.front();
            double meanLat = 0;
            for (GeoPoint p : outer) meanLat += p.Lat / outer.size();
            if (meanLat < -41.5 && outer.size() > mostPoints) {
                mostPoints = outer.size();
                south = &polygon;
            }
        }
        if (!south) return;
        double left = 1e18, right = -1e18, top = 1e18, bottom = -1e18;
        for (GeoPoint point : south->Rings.front()) {
            MapPoint2 p = projection_.Project(point);
            left = std::min(left, p.X);
            right = std::max(right, p.X);
            top = std::min(top, p.Y);
            bottom = std::max(bottom, p.Y);
        }
        double scale = InsetScale(view_);
        MapPoint2 shift{seed->At.X + 0.5 - scale * (left + right) / 2,
                        seed->At.Y + 0.5 - scale * (top + bottom) / 2};
        LabelGrid inset(grid.Width, grid.Height, SeaLabel);
        for (const GeoPolygon& polygon : feature.Polygons) {
            if (InMainIslands(polygon))
                FillRings(inset, ProjectPolygon(polygon, shift, scale), label);
        }
        for (size_t i = 0; i < grid.Cells.size(); ++i) {
            if (inset.Cells[i] != SeaLabel && grid.Cells[i] == SeaLabel) grid.Cells[i] = label;
        }
        insetCountry_ = label;
    }

    // The frame round the inset: the inset's land and a few pixels of sea round it.
    void FrameInset() {
        if (!insetCountry_) return;
        auto seed = std::find_if(seeds_.begin(), seeds_.end(),
                                 [&](const Seed& s) { return s.Country == insetCountry_; });
        const int reach = 60, margin = 6;
        int left = MapWidth, right = -1, top = MapHeight, bottom = -1;
        for (int y = seed->At.Y - reach; y <= seed->At.Y + reach; ++y) {
            for (int x = seed->At.X - reach; x <= seed->At.X + reach; ++x) {
                if (!made_.Labels.Contains(x, y) || made_.Labels.At(x, y) != insetCountry_)
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right < 0) return;
        made_.HasInset = true;
        made_.InsetLeft = std::max(0, left - margin);
        made_.InsetTop = std::max(0, top - margin);
        made_.InsetRight = std::min(MapWidth - 1, right + margin);
        made_.InsetBottom = std::min(MapHeight - 1, bottom + margin);
    }

    // --- Sampling and warping -----------------------------------------------------------------

    // The label at a picture pixel: a vote of nine samples of the detailed drawing round the
    // place the pixel shows, so that a single stray sample never decides.
    static Label Vote(const LabelGrid& detailed, double x, double y) {
        std::array<Label, 9> votes;
        static constexpr int kOrder[9][2] = {{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                             {1, 0}, {-1, 1},  {0, 1},  {1, 1}};
        for (int i = 0; i < 9; ++i) {
            int sx =
                static_cast<int>(std::floor((x + kSourceMargin) * kDetail + kOrder[i][0] * 1.3));
            int sy =
                static_cast<int>(std::floor((y + kSourceMargin) * kDetail + kOrder[i][1] * 1.3));
            sx = std::clamp(sx, 0, detailed.Width - 1);
            sy = std::clamp(sy, 0, detailed.Height - 1);
            votes[i] = detailed.At(sx, sy);
        }
        Label best = votes[0];
        int bestCount = 0;
        for (int i = 0; i < 9; ++i) {
            int count = static_cast<int>(std::count(votes.begin(), votes.end(), votes[i]));
            if (count > bestCount) {
                best = votes[i];
                bestCount = count;
            }
        }
        return best;
    }

    LabelGrid Sample(const LabelGrid& detailed, const SampledField* field) {
        LabelGrid labels(MapWidth, MapHeight);
        if (field) made_.Source = Grid<MapPoint2>(MapWidth, MapHeight);
        for (int y = 0; y < MapHeight; ++y) {
            for (int x = 0; x < MapWidth; ++x) {
                MapPoint2 move = field ? field->At(x, y) : MapPoint2{0, 0};
                MapPoint2 source{x + 0.5 + move.X, y + 0.5 + move.Y};
                if (field) made_.Source.At(x, y) = source;
                labels.At(x, y) = Vote(detailed, source.X, source.Y);
            }
        }
        return labels;
    }

    // The projected drawing at the picture's scale, margins included: pixel (x, y) of the
    // picture is cell (x + kSourceMargin, y + kSourceMargin).
    static LabelGrid SampleSource(const LabelGrid& detailed) {
        LabelGrid labels(kSourceWidth, kSourceHeight);
        for (int y = 0; y < kSourceHeight; ++y) {
            for (int x = 0; x < kSourceWidth; ++x) {
                labels.At(x, y) = Vote(detailed, x - kSourceMargin + 0.5, y - kSourceMargin + 0.5);
            }
        }
        return labels;
    }

    static MapPixel ToSource(MapPixel p) { return {p.X + kSourceMargin, p.Y + kSourceMargin}; }
    static MapPixel FromSource(MapPixel p) { return {p.X - kSourceMargin, p.Y - kSourceMargin}; }

    // How far right of the picture's right edge a country's land runs near a row (0 when it
    // ends inside the picture).
    static int OverhangRight(const LabelGrid& source, int country, int row) {
        int east = -1;
        for (int y = std::max(0, row - kEdgeReach); y < std::min(kSourceHeight, row + kEdgeReach);
             ++y) {
            for (int x = kSourceWidth - 1; x > east; --x) {
                if (source.At(x, y) == country) {
                    east = x;
                    break;
                }
            }
        }
        return std::max(0, east - kSourceMargin - (MapWidth - 3));
    }

    // How deep inside its own label every pixel lies.
    static Grid<float> Depth(const LabelGrid& labels) {
        return DistanceToMarked(LabelEdges(labels));
    }

    // The nearest pixel of `country` at least `depth` inside it, searched outward from `from`.
    static bool NearestDeepPixel(const LabelGrid& labels, const Grid<float>& depth, int country,
                                 double required, MapPixel from, MapPixel& found) {
        const int limit = 120;
        double best = 1e18;
        for (int radius = 0; radius <= limit; ++radius) {
            if (best <= double(radius) * radius) break;
            for (int y = from.Y - radius; y <= from.Y + radius; ++y) {
                for (int x = from.X - radius; x <= from.X + radius; ++x) {
                    if (std::max(std::abs(x - from.X), std::abs(y - from.Y)) != radius) continue;
                    if (!labels.Contains(x, y) || labels.At(x, y) != country) continue;
                    if (depth.At(x, y) < required) continue;
                    double distance = SquaredDistance({x, y}, from);
                    if (distance < best) {
                        best = distance;
                        found = {x, y};
                    }
                }
            }
        }
        return best < 1e18;
    }

    // The deepest a country gets within `reach` of a pixel.
    static float LocalDeepest(const LabelGrid& labels, const Grid<float>& depth, int country,
                              MapPixel around, int reach) {
        float deepest = 0;
        for (int y = around.Y - reach; y <= around.Y + reach; ++y) {
            for (int x = around.X - reach; x <= around.X + reach; ++x) {
                if (labels.Contains(x, y) && labels.At(x, y) == country) {
                    deepest = std::max(deepest, depth.At(x, y));
                }
            }
        }
        return deepest;
    }

    // Where the warp takes a seed's pixel from: the nearest place that is as deep inside the
    // country as the land nearby allows, so that a thin country is not swapped for a distant
    // thick piece of it.
    bool WarpTarget(const LabelGrid& flat, const Grid<float>& depth, const Seed& seed,
                    MapPixel& target) const {
        MapPixel aim = ToSource(seed.At);
        // On the world map a country cut by the right edge is shifted left until its land ends
        // in the picture; a region map shows only part of its neighbours anyway.
        if (view_ == WorldView && seed.At.X >= MapWidth - kEdgeReach) {
            aim.X += OverhangRight(flat, seed.Country, aim.Y);
        }
        MapPixel nearest = aim;
        if (!NearestDeepPixel(flat, depth, seed.Country, 0.0, aim, nearest)) return false;
        const int neighbourhood = 12;
        double required = std::min(
            kWarpDepth, 0.8 * LocalDeepest(flat, depth, seed.Country, nearest, neighbourhood));
        if (!NearestDeepPixel(flat, depth, seed.Country, required, aim, target)) return false;
        target = FromSource(target);
        return true;
    }

    std::vector<WarpPin> WarpPins(const LabelGrid& flat) {
        Grid<float> depth = Depth(flat);
        std::vector<WarpPin> pins;
        for (const Seed& seed : seeds_) {
            MapPixel target = seed.At;
            if (!WarpTarget(flat, depth, seed, target)) {
                target = seed.At;
                made_.Problems.push_back("country " + std::to_string(seed.Country) +
                                         " is nowhere near its position");
            }
            pins.push_back({{seed.At.X + 0.5, seed.At.Y + 0.5},
                            {double(target.X - seed.At.X), double(target.Y - seed.At.Y)}});
        }
        AddFrameAnchors(pins);
        return pins;
    }

    void AddFrameAnchors(std::vector<WarpPin>& pins) const {
        const int step = 24;
        std::vector<MapPoint2> frame;
        for (int x = 0; x <= MapWidth; x += step) {
            frame.push_back({double(x), 0});
            frame.push_back({double(x), double(MapHeight)});
        }
        for (int y = step; y < MapHeight; y += step) {
            frame.push_back({0, double(y)});
            frame.push_back({double(MapWidth), double(y)});
        }
        for (MapPoint2 point : frame) {
            bool farFromSeeds = std::all_of(seeds_.begin(), seeds_.end(), [&](const Seed& s) {
                return SquaredDistance(s.At, {int(point.X), int(point.Y)}) >
                       kAnchorDistance * kAnchorDistance;
            });
            if (farFromSeeds) pins.push_back({point, {0, 0}});
        }
    }

    // --- Room round the positions -------------------------------------------------------------

    // The country of the seed nearest to a pixel: room is made only on a country's own side.
    int NearestSeedCountry(MapPixel pixel) const {
        int country = 0;
        double best = 1e18;
        for (const Seed& seed : seeds_) {
            double distance = SquaredDistance(seed.At, pixel);
            if (distance < best) {
                best = distance;
                country = seed.Country;
            }
        }
        return country;
    }

    double LocalDepth(const LabelGrid& labels, const Seed& seed, int reach) const {
        double best = reach;
        for (int y = seed.At.Y - reach; y <= seed.At.Y + reach; ++y) {
            for (int x = seed.At.X - reach; x <= seed.At.X + reach; ++x) {
                if (labels.Contains(x, y) && labels.At(x, y) != seed.Country) {
                    best = std::min(best, std::sqrt(SquaredDistance({x, y}, seed.At)));
                }
            }
        }
        return best;
    }

    // Widens a country that is too thin at its position by growing it round there, then paints
    // a small disc of the country round the position.
    void MakeRoom() {
        LabelGrid& labels = made_.Labels;
        for (const Seed& seed : seeds_) {
            const int reach = 12;
            for (int round = 0; round < 2 && LocalDepth(labels, seed, 8) < 5; ++round) {
                LabelGrid before = labels;
                for (int y = seed.At.Y - reach; y <= seed.At.Y + reach; ++y) {
                    for (int x = seed.At.X - reach; x <= seed.At.X + reach; ++x) {
                        if (!labels.Contains(x, y) || before.At(x, y) == seed.Country) continue;
                        if (SquaredDistance({x, y}, seed.At) > reach * reach) continue;
                        if (NearestSeedCountry({x, y}) != seed.Country) continue;
                        if (TouchesLabel(before, x, y, seed.Country))
                            labels.At(x, y) = seed.Country;
                    }
                }
            }
            const int disc = static_cast<int>(std::ceil(kRoomRadius));
            for (int y = seed.At.Y - disc; y <= seed.At.Y + disc; ++y) {
                for (int x = seed.At.X - disc; x <= seed.At.X + disc; ++x) {
                    if (!labels.Contains(x, y)) continue;
                    if (SquaredDistance({x, y}, seed.At) > kRoomRadius * kRoomRadius) continue;
                    if (NearestSeedCountry({x, y}) == seed.Country) labels.At(x, y) = seed.Country;
                }
            }
        }
    }

    static bool TouchesLabel(const LabelGrid& labels, int x, int y, Label label) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (labels.Contains(x + dx, y + dy) && labels.At(x + dx, y + dy) == label)
                    return true;
            }
        }
        return false;
    }

    // --- Borders --------------------------------------------------------------------------------

    // A pixel is a border pixel where its label differs from its right, lower, lower-right or
    // lower-left neighbour: every pair of touching pixels of two labels then holds a border
    // pixel, which stops a fill whether it spreads to four or to eight neighbours.
    void DrawBorders() {
        const LabelGrid& labels = made_.Labels;
        Grid<uint8_t>& border = made_.Border;
        border = Grid<uint8_t>(MapWidth, MapHeight, 0);
        static constexpr int kLater[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
        for (int y = 0; y < MapHeight; ++y) {
            for (int x = 0; x < MapWidth; ++x) {
                for (const auto& [dx, dy] : kLater) {
                    if (labels.Contains(x + dx, y + dy) &&
                        labels.At(x + dx, y + dy) != labels.At(x, y)) {
                        border.At(x, y) = 1;
                        break;
                    }
                }
            }
        }
        // Close to a seed the border moves to the other side, keeping the seed's margin free.
        for (const Seed& seed : seeds_) {
            const int reach = static_cast<int>(kSeedMargin);
            for (int y = seed.At.Y - reach; y <= seed.At.Y + reach; ++y) {
                for (int x = seed.At.X - reach; x <= seed.At.X + reach; ++x) {
                    if (!labels.Contains(x, y) || !border.At(x, y)) continue;
                    if (SquaredDistance({x, y}, seed.At) >= kSeedMargin * kSeedMargin) continue;
                    if (labels.At(x, y) != seed.Country) continue;
                    border.At(x, y) = 0;
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            if (labels.Contains(x + dx, y + dy) &&
                                labels.At(x + dx, y + dy) != seed.Country) {
                                border.At(x + dx, y + dy) = 1;
                            }
                        }
                    }
                }
            }
        }
    }

    // --- Pieces ---------------------------------------------------------------------------------

    struct Piece {
        int Country = 0;
        int Area = 0;
        bool HasPosition = false;
        float Margin = 0;  // the largest distance to a border pixel inside the piece
        MapPixel Deepest;
    };

    bool InView(Label label) const {
        return std::any_of(seeds_.begin(), seeds_.end(),
                           [&](const Seed& s) { return s.Country == label; });
    }

    // The fillable pieces of the view's countries, as a fill that spreads to four neighbours
    // sees them.
    std::vector<Piece> FindPieces(Grid<int>& pieceOf) {
        const LabelGrid& labels = made_.Labels;
        std::vector<uint8_t> inView(OtherLandLabel, 0);
        for (const Seed& seed : seeds_) inView[seed.Country] = 1;
        Grid<uint8_t> member(MapWidth, MapHeight, 0);
        for (size_t i = 0; i < member.Cells.size(); ++i) {
            Label label = labels.Cells[i];
            member.Cells[i] = !made_.Border.Cells[i] && label < OtherLandLabel && inView[label];
        }
        int count = 0;
        pieceOf = FourConnectedPieces(member, count);
        Grid<float> margin = DistanceToMarked(made_.Border);
        std::vector<Piece> pieces(count);
        for (int y = 0; y < MapHeight; ++y) {
            for (int x = 0; x < MapWidth; ++x) {
                int index = pieceOf.At(x, y);
                if (index < 0) continue;
                Piece& piece = pieces[index];
                piece.Country = labels.At(x, y);
                ++piece.Area;
                if (margin.At(x, y) > piece.Margin) {
                    piece.Margin = margin.At(x, y);
                    piece.Deepest = {x, y};
                }
            }
        }
        for (const Seed& seed : seeds_) {
            int index = pieceOf.At(seed.At.X, seed.At.Y);
            if (index >= 0) pieces[index].HasPosition = true;
        }
        return pieces;
    }

    static bool TooThin(const Piece& piece) {
        return !piece.HasPosition && piece.Margin < kSeedMargin && piece.Area >= kSmallestPiece;
    }

    // Grows every piece that is visible but too thin for a seed by one pixel into the sea.
    void GrowThinPieces(const std::vector<Piece>& pieces, const Grid<int>& pieceOf) {
        LabelGrid before = made_.Labels;
        for (int y = 0; y < MapHeight; ++y) {
            for (int x = 0; x < MapWidth; ++x) {
                int index = pieceOf.At(x, y);
                if (index < 0 || !TooThin(pieces[index])) continue;
                for (int dy = -2; dy <= 2; ++dy) {
                    for (int dx = -2; dx <= 2; ++dx) {
                        if (dx * dx + dy * dy > 5) continue;  // a round pen keeps islands round
                        if (before.Contains(x + dx, y + dy) &&
                            before.At(x + dx, y + dy) == SeaLabel) {
                            made_.Labels.At(x + dx, y + dy) = pieces[index].Country;
                        }
                    }
                }
            }
        }
    }

    void FindPieceSeeds() {
        Grid<int> pieceOf;
        std::vector<Piece> pieces;
        for (int round = 0;; ++round) {
            DrawBorders();
            pieces = FindPieces(pieceOf);
            bool anyThin = std::any_of(pieces.begin(), pieces.end(), TooThin);
            if (!anyThin || round == kGrowRounds) break;
            GrowThinPieces(pieces, pieceOf);
        }
        std::map<int, CountrySeeds> seedsOf;
        for (const Seed& seed : seeds_) seedsOf[seed.Country] = {seed.Country, {seed.At}};
        for (size_t index = 0; index < pieces.size(); ++index) {
            const Piece& piece = pieces[index];
            if (piece.HasPosition) continue;
            // A piece too small to fill keeps the land colour inside its border.
            bool visible = piece.Area >= kSmallestPiece && piece.Margin >= kPieceSeedMargin;
            if (piece.Margin >= kSeedMargin || visible)
                seedsOf[piece.Country].Seeds.push_back(piece.Deepest);
        }
        for (auto& [country, seeds] : seedsOf) made_.Seeds.push_back(std::move(seeds));
    }

    void CheckPositions() {
        Grid<float> margin = DistanceToMarked(made_.Border);
        for (const Seed& seed : seeds_) {
            const MapPixel& at = seed.At;
            if (!made_.Labels.Contains(at.X, at.Y)) {
                made_.Problems.push_back("country " + std::to_string(seed.Country) +
                                         " has its position outside the picture");
            } else if (made_.Labels.At(at.X, at.Y) != seed.Country ||
                       margin.At(at.X, at.Y) < kSeedMargin) {
                made_.Problems.push_back("country " + std::to_string(seed.Country) +
                                         " has too little room round its position");
            }
        }
    }

    const Geography& geography_;
    const std::vector<MapCountry>& countries_;
    int view_;
    MapProjection projection_;
    std::vector<Seed> seeds_;
    Label insetCountry_ = 0;
    MadeMap made_;
};

}  // namespace

std::vector<MapCountry> MapCountriesFromGame(const GameState& game) {
    std::vector<MapCountry> countries;
    for (int number = 1; number <= CountryCount; ++number) {
        const CountryRec& record = game.Countries[number];
        countries.push_back({number, record.Name.Str(), record.Region, record.MapX, record.MapY,
                             record.WorldX, record.WorldY});
    }
    return countries;
}

bool CountryInView(const MapCountry& country, int view) {
    return view == WorldView || country.Region == view;
}

MapPixel PositionInView(const MapCountry& country, int view) {
    return view == WorldView ? MapPixel{country.WorldX, country.WorldY}
                             : MapPixel{country.RegionX, country.RegionY};
}

MadeMap MakeMap(const Geography& geography, const std::vector<MapCountry>& countries, int view) {
    return MapMaker(geography, countries, view).Make();
}

}  // namespace marrowby::assetgen
