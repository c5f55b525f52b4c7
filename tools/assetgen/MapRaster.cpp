// Polygon filling, distance transforms and connected pieces for the map maker.
#include "tools/assetgen/MapRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace marrowby::assetgen {

namespace {

// Edges are stored top-down and horizontal ones are never stored, so Y1 - Y0 is never zero in the
// crossing formula.
struct Edge {
    double X0, Y0, X1, Y1;  // Y0 < Y1
};

// One dimension of the squared Euclidean distance transform: the lower envelope of the parabolas
// rooted at every cell.
void DistanceTransform1D(const std::vector<double>& input, std::vector<double>& output,
                         std::vector<int>& vertices, std::vector<double>& bounds) {
    // vertices[0..k] hold the cells whose parabolas form the envelope and bounds[k]..bounds[k+1]
    // the range where parabola k is lowest, so bounds needs one entry more than the input.
    const int n = static_cast<int>(input.size());
    const double infinity = std::numeric_limits<double>::infinity();
    auto intersection = [&](int q, int v) {
        // Where the parabolas rooted at q and v meet; with both inputs 0, cells 1 and 0 meet at
        // 0.5.
        return ((input[q] + double(q) * q) - (input[v] + double(v) * v)) / (2.0 * (q - v));
    };
    int k = 0;
    vertices[0] = 0;
    bounds[0] = -infinity;
    bounds[1] = infinity;
    for (int q = 1; q < n; ++q) {
        double s = intersection(q, vertices[k]);
        // A parabola whose meeting point with q lies at or left of its own range start is hidden
        // by q everywhere and is dropped; bounds[0] of minus infinity stops this at the first
        // vertex.
        while (s <= bounds[k]) {
            --k;
            s = intersection(q, vertices[k]);
        }
        ++k;
        vertices[k] = q;
        bounds[k] = s;
        bounds[k + 1] = infinity;
    }
    k = 0;
    // Walks the cells left to right through the envelope ranges; inputs {0, far, far} give {0, 1,
    // 4}.
    for (int q = 0; q < n; ++q) {
        while (bounds[k + 1] < q) ++k;
        int v = vertices[k];
        output[q] = double(q - v) * (q - v) + input[v];
    }
}

}  // namespace

void FillRings(LabelGrid& grid, const std::vector<std::vector<MapPoint2>>& rings, Label label) {
    std::vector<Edge> edges;
    // All rings share one edge list, so crossings pair up even-odd and inner rings cut holes.
    double top = std::numeric_limits<double>::max(), bottom = -top;
    for (const std::vector<MapPoint2>& ring : rings) {
        for (size_t i = 0; i < ring.size(); ++i) {
            MapPoint2 a = ring[i], b = ring[(i + 1) % ring.size()];
            if (a.Y == b.Y) continue;
            if (a.Y > b.Y) std::swap(a, b);
            edges.push_back({a.X, a.Y, b.X, b.Y});
            top = std::min(top, a.Y);
            bottom = std::max(bottom, b.Y);
        }
    }
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.Y0 < b.Y0; });
    int firstRow = std::max(0, static_cast<int>(std::floor(top)));
    int lastRow = std::min(grid.Height - 1, static_cast<int>(std::ceil(bottom)));
    std::vector<const Edge*> active;
    std::vector<double> crossings;
    size_t nextEdge = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        // Rows are sampled at their centre and an edge counts on [Y0, Y1), so where one edge ends
        // and the next begins at the sampled height only one of them crosses.
        double y = row + 0.5;
        while (nextEdge < edges.size() && edges[nextEdge].Y0 <= y)
            active.push_back(&edges[nextEdge++]);
        std::erase_if(active, [y](const Edge* e) { return e->Y1 <= y; });
        crossings.clear();
        for (const Edge* e : active) {
            if (e->Y0 <= y && y < e->Y1) {
                crossings.push_back(e->X0 + (y - e->Y0) * (e->X1 - e->X0) / (e->Y1 - e->Y0));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Pixel x is inside when its centre x + 0.5 lies in [left, right).
            int from = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
            int to =
                std::min(grid.Width - 1, static_cast<int>(std::ceil(crossings[i + 1] - 0.5)) - 1);
            for (int x = from; x <= to; ++x) grid.At(x, row) = label;
        }
    }
}

Grid<float> DistanceToMarked(const Grid<uint8_t>& features) {
    // far stands for no marked cell in a column; a grid with no marked cell at all gives distances
    // near sqrt(1e12) = 1e6.
    const double far = 1e12;
    const int w = features.Width, h = features.Height;
    Grid<double> squared(w, h);
    Grid<float> distance(w, h);
    int longest = std::max(w, h);
    // Buffers are sized for the longer side and only resized within it, so vertices and bounds
    // stay large enough for both passes.
    std::vector<double> input(longest), output(longest), bounds(longest + 1);
    std::vector<int> vertices(longest);
    // Columns first, then rows on the squared column distances, which together give the squared
    // Euclidean distance; marked cells get 0.
    for (int x = 0; x < w; ++x) {
        input.resize(h);
        output.resize(h);
        for (int y = 0; y < h; ++y) input[y] = features.At(x, y) ? 0.0 : far;
        DistanceTransform1D(input, output, vertices, bounds);
        for (int y = 0; y < h; ++y) squared.At(x, y) = output[y];
    }
    input.resize(w);
    output.resize(w);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) input[x] = squared.At(x, y);
        DistanceTransform1D(input, output, vertices, bounds);
        for (int x = 0; x < w; ++x) distance.At(x, y) = static_cast<float>(std::sqrt(output[x]));
    }
    return distance;
}

Grid<uint8_t> LabelEdges(const LabelGrid& labels) {
    Grid<uint8_t> edges(labels.Width, labels.Height, 0);
    for (int y = 0; y < labels.Height; ++y) {
        for (int x = 0; x < labels.Width; ++x) {
            Label own = labels.At(x, y);
            // Both sides of a label boundary are marked, so a border is two pixels wide; the
            // picture's own edge does not count.
            bool edge = (x > 0 && labels.At(x - 1, y) != own) ||
                        (x + 1 < labels.Width && labels.At(x + 1, y) != own) ||
                        (y > 0 && labels.At(x, y - 1) != own) ||
                        (y + 1 < labels.Height && labels.At(x, y + 1) != own);
            edges.At(x, y) = edge;
        }
    }
    return edges;
}

Grid<int> FourConnectedPieces(const Grid<uint8_t>& member, int& pieceCount) {
    // Non-members keep -1; pieces are numbered from 0 in the order their first pixel is met
    // scanning rows top down.
    Grid<int> pieces(member.Width, member.Height, -1);
    pieceCount = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < member.Height; ++y) {
        for (int x = 0; x < member.Width; ++x) {
            if (!member.At(x, y) || pieces.At(x, y) >= 0) continue;
            int piece = pieceCount++;
            // A pixel is labelled as it is pushed, so it is pushed at most once; the explicit
            // stack keeps large pieces off the call stack.
            pieces.At(x, y) = piece;
            stack.push_back({x, y});
            while (!stack.empty()) {
                auto [px, py] = stack.back();
                stack.pop_back();
                const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
                for (int i = 0; i < 4; ++i) {
                    int nx = px + dx[i], ny = py + dy[i];
                    if (member.Contains(nx, ny) && member.At(nx, ny) && pieces.At(nx, ny) < 0) {
                        pieces.At(nx, ny) = piece;
                        stack.push_back({nx, ny});
                    }
                }
            }
        }
    }
    return pieces;
}

}  // namespace marrowby::assetgen
