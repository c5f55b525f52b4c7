// Fonts: the Windows names the game uses, stable text widths, the font scale factor.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Canvas.h"
#include "platform/FontLibrary.h"

namespace marrowby {
namespace {

TEST(Fonts, WindowsNamesMapToTheirFreeCounterparts) {
    const std::pair<const char*, const char*> cases[] = {
        {"ARIAL", "LiberationSans-Regular.ttf"},
        {"Arial", "LiberationSans-Regular.ttf"},
        {"MS Sans Serif", "LiberationSans-Regular.ttf"},
        {"COURIER NEW", "LiberationMono-Regular.ttf"},
        {"CURIER NEW", "LiberationMono-Regular.ttf"},
    };
    for (auto [name, file] : cases) {
        std::string found = FontFileFor(name, false, false);
        EXPECT_EQ(std::filesystem::path(found).filename().string(), file) << name;
    }
    EXPECT_EQ(std::filesystem::path(FontFileFor("ARIAL", true, false)).filename().string(),
              "LiberationSans-Bold.ttf");
}

// The files opened without asking fontconfig must be the very ones it would choose, in every
// style, or text would change its width on machines where the shortcut is not taken.
TEST(Fonts, KnownFontFilesAreTheOnesFontconfigChooses) {
    for (const char* name : {"ARIAL", "COURIER NEW", "TIMES NEW ROMAN"}) {
        for (bool bold : {false, true}) {
            for (bool italic : {false, true}) {
                EXPECT_EQ(FontFileFor(name, bold, italic),
                          FontconfigFileFor(FontFamilyFor(name), bold, italic))
                    << name << (bold ? " bold" : "") << (italic ? " italic" : "");
            }
        }
    }
}

int BoldArial12Width(Canvas& canvas, const std::string& text) {
    canvas.Font = Font{};
    canvas.Font.Name = "ARIAL";
    canvas.Font.Bold = true;
    canvas.Font.SetSize(12);
    return canvas.TextWidth(text);
}

TEST(Fonts, BoldArial12TextWidthIsStable) {
    Bitmap scratch(10, 10);
    Canvas canvas(scratch);
    int first = BoldArial12Width(canvas, "Country Market");
    canvas.Font.Name = "COURIER NEW";
    canvas.Font.SetSize(30);
    EXPECT_GT(canvas.TextWidth("Country Market"), first);
    EXPECT_EQ(BoldArial12Width(canvas, "Country Market"), first);
    // Liberation Sans Bold at 16 pixels, the size of 12 points on a 96 pixels-per-inch screen.
    EXPECT_EQ(first, 118);
    EXPECT_EQ(canvas.TextHeight("Wg"), 18);
}

TEST(Fonts, SizesFollowTheScaleFactorRoundedToNearest) {
    struct Case {
        double Factor;
        double Nominal;
        int Points;
    };
    const Case cases[] = {{1.0, 9, 9},   {0.8, 9, 7}, {0.8, 10, 8},
                          {0.8, 16, 13}, {0.5, 5, 2}, {0.5, 7, 4}};
    for (const Case& c : cases) {
        SetFontScaleFactor(c.Factor);
        Font font;
        font.SetSize(c.Nominal);
        EXPECT_EQ(font.Size(), c.Points) << c.Factor << " x " << c.Nominal;
    }
    SetFontScaleFactor(1.0);
}

TEST(Fonts, TextIsDrawnInTheFontColourOnAClearBackground) {
    Bitmap target(100, 30, Colors::Blue);
    Canvas& canvas = target.GetCanvas();
    canvas.Font.Name = "ARIAL";
    canvas.Font.Bold = true;
    canvas.Font.SetSize(14);
    canvas.Font.Color = Colors::Yellow;
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(2, 2, "IIII");
    int yellow = 0, blue = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x) {
            Color c = canvas.Pixel(x, y);
            yellow += c == Colors::Yellow;
            blue += c == Colors::Blue;
        }
    EXPECT_GT(yellow, 20);
    EXPECT_GT(blue, 2000);  // no background box
    EXPECT_EQ(canvas.PenPos.X, 2 + canvas.TextWidth("IIII"));
}

}  // namespace
}  // namespace marrowby
