// Drawing on a canvas: flood fill, transparent pictures, inverting pens, edges.
#include "platform/Canvas.h"

#include <gtest/gtest.h>

namespace marrowby {
namespace {

// Used both as the pen colour for outlines and as the stop colour handed to FloodFill, so a fill
// ends exactly on the pixels an outline drew.
constexpr Color Border{1, 0, 0};  // the border colour of the game's maps

// Walks every pixel through RawPixel and Color::FromPixel, so only exact colour matches count; the
// tests measure filled areas with it.
int CountPixels(const Bitmap& bitmap, Color color) {
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (Color::FromPixel(bitmap.RawPixel(x, y)) == color) ++count;
    return count;
}

// A diamond drawn with single-pixel diagonal lines touches only at corners.
void DrawDiamond(Canvas& canvas, Point centre, int radius) {
    // The last point repeats the first to close the shape; every edge is diagonal, so neighbouring
    // outline pixels touch only at corners, and a fill that stepped diagonally would escape
    // through them.
    canvas.Pen.Color = Border;
    canvas.Polyline({{centre.X, centre.Y - radius},
                     {centre.X + radius, centre.Y},
                     {centre.X, centre.Y + radius},
                     {centre.X - radius, centre.Y},
                     {centre.X, centre.Y - radius}});
}

TEST(FloodFill, FillsTheCountryUpToItsBorderAndNoFurther) {
    Bitmap map(40, 30, Colors::White);
    Canvas& canvas = map.GetCanvas();
    canvas.Pen.Color = Border;
    // A clear brush makes Rectangle draw only the outline, leaving the inside white for the fill
    // to find.
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Rectangle(5, 5, 25, 20);  // border pixels x 5..24, y 5..19
    canvas.Brush = Brush{Colors::Green, BrushStyle::Solid};
    canvas.FloodFill(10, 10, Border);
    EXPECT_EQ(CountPixels(map, Colors::Green), 18 * 13);
    EXPECT_EQ(canvas.Pixel(5, 5), Border);
    EXPECT_EQ(canvas.Pixel(24, 19), Border);
    EXPECT_EQ(canvas.Pixel(4, 10), Colors::White);
    EXPECT_EQ(canvas.Pixel(30, 25), Colors::White);
}

TEST(FloodFill, DoesNotLeakThroughADiagonalBorder) {
    Bitmap map(40, 40, Colors::White);
    Canvas& canvas = map.GetCanvas();
    DrawDiamond(canvas, Point{20, 20}, 12);
    canvas.Brush = Brush{Colors::Blue, BrushStyle::Solid};
    canvas.FloodFill(20, 20, Border);
    EXPECT_EQ(canvas.Pixel(20, 20), Colors::Blue);
    // The top corner is at (20, 8), so (20, 9) is the first pixel inside it.
    EXPECT_EQ(canvas.Pixel(20, 9), Colors::Blue);  // just inside the top corner
    EXPECT_EQ(canvas.Pixel(2, 2), Colors::White);
    EXPECT_EQ(canvas.Pixel(37, 37), Colors::White);
    // The top-right edge runs from (20, 8) to (32, 20) and crosses row 13 at x 25, so x 27 lies
    // outside the diamond.
    EXPECT_EQ(canvas.Pixel(27, 13), Colors::White);  // just outside an edge
}

TEST(FloodFill, LeaksThroughARealGapInTheBorder) {
    Bitmap map(30, 30, Colors::White);
    Canvas& canvas = map.GetCanvas();
    canvas.Pen.Color = Border;
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Rectangle(5, 5, 20, 20);
    // One white pixel in the top edge connects the inside to the outside, so the fill reaches (0,
    // 0).
    canvas.SetPixel(12, 5, Colors::White);  // a gap in the top edge
    canvas.Brush = Brush{Colors::Blue, BrushStyle::Solid};
    canvas.FloodFill(10, 10, Border);
    EXPECT_EQ(canvas.Pixel(0, 0), Colors::Blue);
}

// A fill that starts on a pixel of the stop colour paints nothing.
TEST(FloodFill, StartingOnTheBorderFillsNothing) {
    Bitmap map(20, 20, Colors::White);
    Canvas& canvas = map.GetCanvas();
    canvas.SetPixel(5, 5, Border);
    canvas.Brush = Brush{Colors::Blue, BrushStyle::Solid};
    canvas.FloodFill(5, 5, Border);
    EXPECT_EQ(CountPixels(map, Colors::Blue), 0);
}

// The Surface style spreads over connected pixels of the given colour instead of stopping at a
// border colour. The red column at x 10 (its right edge 11 is excluded) walls off x 0..9, so 10
// columns by 10 rows turn lime and the right half stays white.
TEST(FloodFill, SurfaceFillReplacesOnlyTheTouchingColour) {
    Bitmap map(20, 10, Colors::White);
    Canvas& canvas = map.GetCanvas();
    canvas.Brush = Brush{Colors::Red, BrushStyle::Solid};
    canvas.FillRect(Rect{10, 0, 11, 10});  // a red wall splits the white
    canvas.Brush.Color = Colors::Lime;
    canvas.FloodFill(2, 2, Colors::White, FillStyle::Surface);
    EXPECT_EQ(CountPixels(map, Colors::Lime), 100);
    EXPECT_EQ(canvas.Pixel(15, 5), Colors::White);
}

// No border colour appears anywhere, so only the clip rectangle limits the fill: 10 columns by 20
// rows give 200 pixels.
TEST(FloodFill, StaysInsideTheClipRectangle) {
    Bitmap map(20, 20, Colors::White);
    Canvas& canvas = map.GetCanvas();
    canvas.SetClipRect(Rect{0, 0, 10, 20});
    canvas.Brush = Brush{Colors::Blue, BrushStyle::Solid};
    canvas.FloodFill(2, 2, Border);
    EXPECT_EQ(CountPixels(map, Colors::Blue), 200);
}

// A 4 x 4 picture with one red and one blue pixel on its diagonal and 14 background pixels.
Bitmap SmallPicture(Color background) {
    Bitmap picture(4, 4, background);
    picture.SetRawPixel(1, 1, Colors::Red.ToPixel());
    picture.SetRawPixel(2, 2, Colors::Blue.ToPixel());
    return picture;
}

TEST(TransparentDraw, LeavesTheTransparentColoursPixelsUntouched) {
    Bitmap target(10, 10, Colors::Green);
    Bitmap picture = SmallPicture(Colors::White);
    picture.Transparent = true;
    picture.SetTransparentColor(Colors::White);
    // Drawn at (3, 3), picture pixel (1, 1) lands on (4, 4) and (2, 2) on (5, 5); with white
    // transparent, only those two change and 100 - 2 = 98 stay green.
    target.GetCanvas().Draw(3, 3, picture);
    EXPECT_EQ(CountPixels(target, Colors::White), 0);
    EXPECT_EQ(CountPixels(target, Colors::Green), 98);
    EXPECT_EQ(target.GetCanvas().Pixel(4, 4), Colors::Red);
    EXPECT_EQ(target.GetCanvas().Pixel(5, 5), Colors::Blue);
}

// Without SetTransparentColor the transparent colour is read from the picture's bottom-left pixel
// (0, 3), which here is the yellow background, so no yellow arrives and only the one red pixel
// does.
TEST(TransparentDraw, TakesTheBottomLeftPixelWhenNoColourIsGiven) {
    Bitmap target(10, 10, Colors::Green);
    Bitmap picture = SmallPicture(Colors::Yellow);
    picture.Transparent = true;
    target.GetCanvas().Draw(0, 0, picture);
    EXPECT_EQ(CountPixels(target, Colors::Yellow), 0);
    EXPECT_EQ(CountPixels(target, Colors::Red), 1);
}

TEST(TransparentDraw, AnOpaquePictureCoversEverything) {
    Bitmap target(10, 10, Colors::Green);
    target.GetCanvas().Draw(0, 0, SmallPicture(Colors::White));
    // Without Transparent set, all 14 background pixels are copied as they are.
    EXPECT_EQ(CountPixels(target, Colors::White), 14);
}

TEST(TransparentDraw, StretchDrawKeepsTransparency) {
    Bitmap target(20, 20, Colors::Green);
    Bitmap picture = SmallPicture(Colors::White);
    picture.Transparent = true;
    // Stretching 4 x 4 onto 8 x 8 doubles each side, so the single red pixel becomes a 2 x 2 block
    // of 4.
    target.GetCanvas().StretchDraw(Rect{0, 0, 8, 8}, picture);
    EXPECT_EQ(CountPixels(target, Colors::Red), 4);
    EXPECT_EQ(CountPixels(target, Colors::White), 0);
}

TEST(Pen, InvertingTwiceRestoresThePicture) {
    for (PenMode mode : {PenMode::Not, PenMode::Xor, PenMode::NotXor}) {
        Bitmap target(60, 60, Colors::Teal);
        Canvas& canvas = target.GetCanvas();
        canvas.SetPixel(20, 10, Colors::Yellow);
        canvas.Pen.Mode = mode;
        // Xor with white and NotXor with black invert; Not ignores the colour.
        canvas.Pen.Color = mode == PenMode::NotXor ? Colors::Black : Colors::White;
        canvas.Brush.Style = BrushStyle::Clear;
        // The outline's top edge passes through (20, 10), so the yellow pixel is inverted on the
        // first pass and restored on the second.
        canvas.Rectangle(10, 10, 60, 60);
        EXPECT_NE(canvas.Pixel(20, 10), Colors::Yellow);
        canvas.Rectangle(10, 10, 60, 60);
        EXPECT_EQ(canvas.Pixel(20, 10), Colors::Yellow);
        // Every pixel the outline touched is inverted twice, so the whole bitmap except the yellow
        // pixel is teal again.
        EXPECT_EQ(CountPixels(target, Colors::Teal), 60 * 60 - 1);
    }
}

TEST(Shapes, RectangleExcludesItsRightAndBottomEdges) {
    Bitmap target(10, 10, Colors::White);
    Canvas& canvas = target.GetCanvas();
    canvas.Brush.Color = Colors::Blue;
    // Right and bottom edges are excluded, so the shape covers x 2..5 and y 2..4: 12 pixels, 10 of
    // them outline in the default black pen and 2 filled blue; (6, 4) stays white.
    canvas.Rectangle(2, 2, 6, 5);  // outline 4 x 3, inside 2 x 1
    EXPECT_EQ(CountPixels(target, Colors::Black), 10);
    EXPECT_EQ(CountPixels(target, Colors::Blue), 2);
    EXPECT_EQ(canvas.Pixel(6, 4), Colors::White);
}

TEST(Shapes, EllipseOutlineIsClosedAndFilledInside) {
    Bitmap target(50, 50, Colors::White);
    Canvas& canvas = target.GetCanvas();
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Pen.Color = Border;
    // With the right and bottom bounds excluded, the circle spans x 5..45, so its top and bottom
    // points are (25, 5) and (25, 45). The fill from the centre must stop on the outline, and the
    // white corner shows the outline has no gap.
    canvas.Ellipse(5, 5, 46, 46);  // a circle of radius 20 around (25, 25)
    canvas.Brush = Brush{Colors::Blue, BrushStyle::Solid};
    canvas.FloodFill(25, 25, Border);
    EXPECT_EQ(canvas.Pixel(1, 1), Colors::White);
    EXPECT_EQ(canvas.Pixel(25, 5), Border);
    EXPECT_EQ(canvas.Pixel(25, 45), Border);
    EXPECT_EQ(canvas.Pixel(25, 6), Colors::Blue);
}

TEST(Shapes, PolygonFillsItsInside) {
    Bitmap target(20, 20, Colors::White);
    Canvas& canvas = target.GetCanvas();
    canvas.Brush.Color = Colors::Blue;
    canvas.Pen.Color = Colors::Blue;
    // Unlike Rectangle, the polygon includes its vertices: x and y run 2..17, giving 16 x 16 blue
    // pixels.
    canvas.Polygon({{2, 2}, {17, 2}, {17, 17}, {2, 17}});
    EXPECT_EQ(CountPixels(target, Colors::Blue), 16 * 16);
}

TEST(Pixels, OutsideTheClipNothingChanges) {
    Bitmap target(10, 10, Colors::White);
    Canvas canvas(target);
    canvas.SetOrigin(Point{2, 2});
    // The clip is given in bitmap coordinates, not shifted by the origin: the 4 x 4 clip at bitmap
    // (2, 2) yields 16 red pixels, and canvas (0, 0), which is bitmap (2, 2), is among them.
    canvas.SetClipRect(Rect{2, 2, 6, 6});
    canvas.Brush.Color = Colors::Red;
    canvas.FillRect(Rect{-5, -5, 20, 20});
    EXPECT_EQ(CountPixels(target, Colors::Red), 16);
    EXPECT_EQ(canvas.Pixel(0, 0), Colors::Red);  // canvas (0, 0) is bitmap (2, 2)
}

TEST(CopyRect, CopiesAndStretchesFromAnotherCanvas) {
    Bitmap source(4, 4, Colors::Blue);
    Bitmap target(10, 10, Colors::White);
    // A 2 x 2 source area stretched onto 8 x 8 fills 64 pixels.
    target.GetCanvas().CopyRect(Rect{0, 0, 8, 8}, source.GetCanvas(), Rect{0, 0, 2, 2});
    EXPECT_EQ(CountPixels(target, Colors::Blue), 64);
}

}  // namespace
}  // namespace marrowby
