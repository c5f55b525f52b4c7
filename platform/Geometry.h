// Points and rectangles in pixels. A rectangle includes Left/Top and excludes Right/Bottom.
#pragma once

#include <algorithm>

namespace marrowby {

struct Point {
    int X = 0, Y = 0;
    constexpr bool operator==(const Point&) const = default;
};

// Width and Height subtract the edges, so (2,3,5,7) is 3×4. A rectangle with either difference at
// zero or below counts as empty.
struct Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    constexpr bool operator==(const Rect&) const = default;
    static constexpr Rect FromSize(int x, int y, int width, int height) {
        return Rect{x, y, x + width, y + height};
    }
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool Empty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(int x, int y) const {
        return x >= Left && x < Right && y >= Top && y < Bottom;
    }
    constexpr Rect Intersect(const Rect& other) const {
        // Disjoint rectangles give a reversed result that Empty reports as empty. For example,
        // (0,0,10,10) with (20,0,30,10) gives (20,0,10,10).
        return Rect{std::max(Left, other.Left), std::max(Top, other.Top),
                    std::min(Right, other.Right), std::min(Bottom, other.Bottom)};
    }
    constexpr bool Overlaps(const Rect& other) const { return !Intersect(other).Empty(); }
    constexpr Rect Offset(int dx, int dy) const {
        return Rect{Left + dx, Top + dy, Right + dx, Bottom + dy};
    }
    constexpr Rect Inflate(int dx, int dy) const {
        // Negative amounts shrink the rectangle instead of growing it.
        return Rect{Left - dx, Top - dy, Right + dx, Bottom + dy};
    }
};

}  // namespace marrowby
