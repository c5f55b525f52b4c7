// Canvas shapes: ellipses, polygons and the flood fill.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Canvas.h"

namespace marrowby {

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    double cx = (x1 + x2 - 1) / 2.0, cy = (y1 + y2 - 1) / 2.0;
    double a = std::max((x2 - x1 - 1) / 2.0, 0.5), b = std::max((y2 - y1 - 1) / 2.0, 0.5);
    // The first and last pixel of each row of the ellipse.
    std::vector<std::pair<int, int>> spans;
    for (int y = y1; y < y2; ++y) {
        double t = (y - cy) / b;
        double half = a * std::sqrt(std::max(0.0, 1.0 - t * t));
        spans.emplace_back(static_cast<int>(std::lround(cx - half)),
                           static_cast<int>(std::lround(cx + half)));
    }
    if (Brush.Style == BrushStyle::Solid) {
        for (int i = 0; i < int(spans.size()); ++i) {
            FillSpan(y1 + i + origin_.Y, spans[i].first + origin_.X,
                     spans[i].second + 1 + origin_.X, Brush.Color);
        }
    }
    // The outline is every pixel of the ellipse with a neighbour outside it.
    auto inside = [&](int x, int row) {
        return row >= 0 && row < int(spans.size()) && x >= spans[row].first &&
               x <= spans[row].second;
    };
    for (int row = 0; row < int(spans.size()); ++row) {
        for (int x = spans[row].first; x <= spans[row].second; ++x) {
            if (!inside(x - 1, row) || !inside(x + 1, row) || !inside(x, row - 1) ||
                !inside(x, row + 1))
                PlotPenPoint(x, y1 + row);
        }
    }
}

void Canvas::Polygon(const std::vector<Point>& points) {
    if (points.size() < 2) return;
    if (Brush.Style == BrushStyle::Solid && points.size() >= 3) {
        int top = points[0].Y, bottom = points[0].Y;
        for (const Point& p : points) {
            top = std::min(top, p.Y);
            bottom = std::max(bottom, p.Y);
        }
        // Even-odd scan conversion at pixel centres.
        for (int y = top; y <= bottom; ++y) {
            double sampleY = y + 0.5;
            std::vector<double> crossings;
            for (size_t i = 0; i < points.size(); ++i) {
                const Point& p = points[i];
                const Point& q = points[(i + 1) % points.size()];
                if ((p.Y <= sampleY) == (q.Y <= sampleY)) continue;
                crossings.push_back(p.X + (sampleY - p.Y) * (q.X - p.X) / double(q.Y - p.Y));
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
                int to = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
                FillSpan(y + origin_.Y, from + origin_.X, to + origin_.X, Brush.Color);
            }
        }
    }
    std::vector<Point> closed = points;
    closed.push_back(points.front());
    MoveTo(closed[0].X, closed[0].Y);
    for (size_t i = 1; i < closed.size(); ++i) LineTo(closed[i].X, closed[i].Y);
}

// Fills the 4-connected area around (x, y): diagonal neighbours are not connected, so a
// border drawn as a diagonal line of single pixels holds the fill.
namespace {
// Which pixels one fill has done. A map fills hundreds of areas one after another: a fresh
// cleared array for each would cost more than the fills, so the array is kept and each fill
// counts as done only the marks of its own number.
struct FillMarks {
    std::vector<uint8_t> Marks;
    uint8_t Current = 0;
};

FillMarks& SharedFillMarks(size_t pixels) {
    static FillMarks marks;
    if (marks.Marks.size() < pixels) {
        marks.Marks.assign(pixels, 0);
        marks.Current = 0;
    }
    if (++marks.Current == 0) {
        std::fill(marks.Marks.begin(), marks.Marks.end(), uint8_t{0});
        marks.Current = 1;
    }
    return marks;
}
}  // namespace

void Canvas::FloodFill(int x, int y, Color color, FillStyle style) {
    int startX = x + origin_.X, startY = y + origin_.Y;
    if (!Visible(startX, startY)) return;
    const uint32_t key = color.ToPixel() & 0x00FFFFFFu;
    auto fillable = [&](int bx, int by) {
        uint32_t pixel = target_.RawPixel(bx, by) & 0x00FFFFFFu;
        return style == FillStyle::Border ? pixel != key : pixel == key;
    };
    if (!fillable(startX, startY)) return;
    const int width = clip_.Width();
    FillMarks& marks = SharedFillMarks(static_cast<size_t>(width) * clip_.Height());
    auto index = [&](int bx, int by) {
        return static_cast<size_t>(by - clip_.Top) * width + (bx - clip_.Left);
    };
    auto done = [&](size_t at) { return marks.Marks[at] == marks.Current; };
    const uint32_t fill = Brush.Color.ToPixel();
    std::vector<Point> stack{{startX, startY}};
    while (!stack.empty()) {
        Point p = stack.back();
        stack.pop_back();
        if (done(index(p.X, p.Y)) || !fillable(p.X, p.Y)) continue;
        int left = p.X, right = p.X;
        while (left - 1 >= clip_.Left && !done(index(left - 1, p.Y)) && fillable(left - 1, p.Y))
            --left;
        while (right + 1 < clip_.Right && !done(index(right + 1, p.Y)) && fillable(right + 1, p.Y))
            ++right;
        for (int bx = left; bx <= right; ++bx) {
            marks.Marks[index(bx, p.Y)] = marks.Current;
            target_.SetRawPixel(bx, p.Y, fill);
        }
        for (int ny : {p.Y - 1, p.Y + 1}) {
            if (ny < clip_.Top || ny >= clip_.Bottom) continue;
            bool inRun = false;
            for (int bx = left; bx <= right; ++bx) {
                bool open = !done(index(bx, ny)) && fillable(bx, ny);
                if (open && !inRun) stack.push_back(Point{bx, ny});
                inRun = open;
            }
        }
    }
}

}  // namespace marrowby
