// Canvas basics: pixels, the pen and its modes, lines and rectangles.
#include "platform/Canvas.h"

#include <cstdlib>

namespace marrowby {

// The clip starts as the whole bitmap; Bitmap calls ResetClip whenever its pixels are replaced.
Canvas::Canvas(Bitmap& target) : target_(target), clip_(target.Bounds()) {}

Color Canvas::Pixel(int x, int y) const {
    int bx = x + origin_.X, by = y + origin_.Y;
    // Outside the bitmap reads as black, and reading ignores the clip rectangle.
    if (!target_.Bounds().Contains(bx, by)) return Colors::Black;
    return Color::FromPixel(target_.RawPixel(bx, by));
}

void Canvas::SetPixel(int x, int y, Color color) {
    int bx = x + origin_.X, by = y + origin_.Y;
    if (Visible(bx, by)) target_.SetRawPixel(bx, by, color.ToPixel());
}

void Canvas::PlotPen(int bx, int by) {
    if (!Visible(bx, by)) return;
    uint32_t old = target_.RawPixel(bx, by);
    uint32_t pen = Pen.Color.ToPixel();
    uint32_t result = pen;
    switch (Pen.Mode) {
        case PenMode::Copy:
            result = pen;
            break;
        case PenMode::Not:
            result = ~old;
            break;
        case PenMode::Xor:
            result = old ^ pen;
            break;
        case PenMode::NotXor:
            result = ~(old ^ pen);
            break;
    }
    // The result is forced opaque, so Not or Xor never leaves an alpha-0 pixel that picture
    // drawing would skip.
    target_.SetRawPixel(bx, by, result | 0xFF000000u);
}

// A wide pen is a square of its width centred on the line.
void Canvas::PlotPenPoint(int x, int y) {
    int bx = x + origin_.X, by = y + origin_.Y;
    if (Pen.Width <= 1) {
        PlotPen(bx, by);
        return;
    }
    // For width 4, before = 1 and the square covers x-1 to x+2, so even widths lean right and
    // down.
    int before = (Pen.Width - 1) / 2;
    for (int dy = 0; dy < Pen.Width; ++dy)
        for (int dx = 0; dx < Pen.Width; ++dx) PlotPen(bx - before + dx, by - before + dy);
}

void Canvas::LineTo(int x, int y) {
    int x0 = PenPos.X, y0 = PenPos.Y;
    // Integer line stepping, where both axes may step in one pass; for example, (0,0) to (3,1)
    // gives dx 3, dy -1 and error 2, and plots (0,0), (1,0) and (2,1).
    int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int error = dx + dy;
    // When the start equals the end, nothing is plotted and only PenPos moves.
    while (x0 != x || y0 != y) {
        PlotPenPoint(x0, y0);
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
    PenPos = Point{x, y};
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void Canvas::Polyline(const std::vector<Point>& points) {
    if (points.empty()) return;
    MoveTo(points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i) LineTo(points[i].X, points[i].Y);
    // LineTo leaves out each end, so the last point is plotted here; a single point plots just
    // itself.
    PlotPenPoint(PenPos.X, PenPos.Y);
}

void Canvas::FillSpan(int y, int x1, int x2, Color color) {
    // Works in bitmap coordinates, with the origin already added by callers; if clipping leaves x1
    // >= x2, nothing is filled.
    if (y < clip_.Top || y >= clip_.Bottom) return;
    x1 = std::max(x1, clip_.Left);
    x2 = std::min(x2, clip_.Right);
    uint32_t* row = target_.Row(y);
    uint32_t pixel = color.ToPixel();
    for (int x = x1; x < x2; ++x) row[x] = pixel;
}

void Canvas::FillRect(const Rect& r) {
    Rect area = r.Offset(origin_.X, origin_.Y);
    for (int y = area.Top; y < area.Bottom; ++y) FillSpan(y, area.Left, area.Right, Brush.Color);
}

void Canvas::FrameRect(const Rect& r) {
    if (r.Empty()) return;
    Rect area = r.Offset(origin_.X, origin_.Y);
    // The top and bottom rows span the full width, and the sides fill only the rows in between.
    FillSpan(area.Top, area.Left, area.Right, Brush.Color);
    FillSpan(area.Bottom - 1, area.Left, area.Right, Brush.Color);
    for (int y = area.Top + 1; y < area.Bottom - 1; ++y) {
        FillSpan(y, area.Left, area.Left + 1, Brush.Color);
        FillSpan(y, area.Right - 1, area.Right, Brush.Color);
    }
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // Needs at least one pixel each way after the swaps, so an empty rectangle draws nothing.
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    // The fill stops one pixel inside each edge, where the outline goes.
    if (Brush.Style == BrushStyle::Solid) FillRect(Rect{x1 + 1, y1 + 1, x2 - 1, y2 - 1});
    int right = x2 - 1, bottom = y2 - 1;
    for (int x = x1; x <= right; ++x) {
        PlotPenPoint(x, y1);
        // A one-row rectangle draws that row once, so Xor or Not pens don't undo themselves; the
        // same holds for one-column sides below.
        if (bottom != y1) PlotPenPoint(x, bottom);
    }
    for (int y = y1 + 1; y < bottom; ++y) {
        PlotPenPoint(x1, y);
        if (right != x1) PlotPenPoint(right, y);
    }
}

}  // namespace marrowby
