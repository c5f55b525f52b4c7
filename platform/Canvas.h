// Drawing on a bitmap: pen, brush and font, lines, rectangles, polygons, ellipses, flood fill,
// text, pictures and pixels. Coordinates are relative to the canvas origin and clipped.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

namespace marrowby {

// Copy draws the pen colour; Not inverts what is there; Xor and NotXor mix with it, so
// drawing the same line twice in Not, Xor or NotXor mode restores the picture.
enum class PenMode { Copy, Not, Xor, NotXor };
enum class BrushStyle { Solid, Clear };
// Border: fill until the given colour. Surface: fill while the pixels have the given colour.
enum class FillStyle { Border, Surface };

struct Pen {
    marrowby::Color Color = Colors::Black;
    int Width = 1;
    PenMode Mode = PenMode::Copy;
};

struct Brush {
    marrowby::Color Color = Colors::White;
    BrushStyle Style = BrushStyle::Solid;
};

class Canvas {
  public:
    explicit Canvas(Bitmap& target);

    marrowby::Pen Pen;
    marrowby::Brush Brush;
    marrowby::Font Font;

    Bitmap& Target() const { return target_; }
    int Width() const { return target_.Width(); }
    int Height() const { return target_.Height(); }

    // Where (0, 0) lies on the bitmap, and the bitmap area drawing may touch. The toolkit uses
    // them to let a control draw at its place on the screen.
    void SetOrigin(Point origin) { origin_ = origin; }
    Point Origin() const { return origin_; }
    void SetClipRect(const Rect& bitmapArea) { clip_ = bitmapArea.Intersect(target_.Bounds()); }
    void ResetClip() { clip_ = target_.Bounds(); }
    Rect ClipRect() const { return clip_; }

    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    Point PenPos;
    void MoveTo(int x, int y) { PenPos = Point{x, y}; }
    // A line from the pen position up to, but not including, (x, y).
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    void Polyline(const std::vector<Point>& points);

    // Outline with the pen, inside with the brush; the right and bottom edges are exclusive.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const Rect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const Rect& r);                  // brush colour, no outline
    void FrameRect(const Rect& r);                 // one-pixel frame in the brush colour
    void Ellipse(int x1, int y1, int x2, int y2);  // inside the bounding rectangle
    void Polygon(const std::vector<Point>& points);
    void FloodFill(int x, int y, Color color, FillStyle style = FillStyle::Border);

    // Text at (x, y) top-left in the font; the background is the brush unless its style is
    // Clear. Moves the pen position to the end of the text.
    void TextOut(int x, int y, std::string_view text);
    int TextWidth(std::string_view text);
    int TextHeight(std::string_view text);
    // Text clipped to `area`.
    void TextRect(const Rect& area, int x, int y, std::string_view text);

    // Whole picture at (x, y), skipping its transparent colour when it is Transparent.
    void Draw(int x, int y, const Bitmap& picture);
    // Part `source` of the picture at (x, y).
    void DrawPart(int x, int y, const Bitmap& picture, const Rect& source);
    void StretchDraw(const Rect& dest, const Bitmap& picture);
    // Copies (stretching when sizes differ) a rectangle of another canvas, ignoring transparency.
    void CopyRect(const Rect& dest, const Canvas& source, const Rect& sourceRect);

    // Told of every text drawn (a message box or dialog is read back through it).
    void SetTextObserver(std::function<void(const std::string&)> observer) {
        textObserver_ = std::move(observer);
    }

  private:
    friend class CanvasPainter;
    bool Visible(int bx, int by) const { return clip_.Contains(bx, by); }
    void PlotPen(int bx, int by);
    void PlotPenPoint(int x, int y);
    void FillSpan(int y, int x1, int x2, Color color);  // bitmap coordinates, x2 exclusive
    void CopyPicture(const Rect& dest, const Bitmap& picture, const Rect& source,
                     bool honourTransparency);

    Bitmap& target_;
    Point origin_;
    Rect clip_;
    std::function<void(const std::string&)> textObserver_;
};

}  // namespace marrowby
