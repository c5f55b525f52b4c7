// Fonts: the Windows names the game uses, stable text widths, the font scale factor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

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

// Fonts opened ahead on the other thread are the ones text is then measured and drawn with.
TEST(Fonts, FontsOpenedAheadAreTheOnesTextUses) {
    Font bold;
    bold.Name = "ARIAL";
    bold.Bold = true;
    bold.SetSize(12);
    Font mono;
    mono.Name = "COURIER NEW";
    mono.SetSize(30);
    OpenFontsAhead({bold, mono});
    TTF_Font* opened = OpenFont(bold);
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(OpenFont(mono), opened);
    EXPECT_EQ(OpenFont(bold), opened);
    Bitmap scratch(10, 10);
    Canvas canvas(scratch);
    EXPECT_EQ(BoldArial12Width(canvas, "Country Market"), 118);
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

// Texts are kept once rendered: the same words come again in another colour, size or weight
// only in that colour, size and weight, and in the first one exactly as they were.
TEST(Fonts, KeptTextsAreTakenOnlyForTheSameColourAndFont) {
    struct Look {
        Color Colour;
        int Size;
        bool Bold;
    };
    const Look looks[] = {{Colors::Yellow, 14, true},
                          {Colors::Red, 14, true},
                          {Colors::Yellow, 10, true},
                          {Colors::Yellow, 14, false}};
    auto drawn = [](const Look& look) {
        Bitmap target(80, 24, Colors::Blue);
        Canvas& canvas = target.GetCanvas();
        canvas.Font.Name = "ARIAL";
        canvas.Font.Bold = look.Bold;
        canvas.Font.SetSize(look.Size);
        canvas.Font.Color = look.Colour;
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.TextOut(2, 2, "Wage");
        std::vector<uint32_t> pixels;
        for (int y = 0; y < target.Height(); ++y)
            pixels.insert(pixels.end(), target.Row(y), target.Row(y) + target.Width());
        return pixels;
    };
    std::vector<std::vector<uint32_t>> first;
    for (const Look& look : looks) first.push_back(drawn(look));
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(drawn(looks[i]), first[i]) << "look " << i << " drawn again";
        for (size_t j = 0; j < i; ++j) EXPECT_NE(first[i], first[j]) << "looks " << j << ", " << i;
    }
    const std::vector<uint32_t>& red = first[1];
    EXPECT_NE(std::find(red.begin(), red.end(), Colors::Red.ToPixel()), red.end());
    EXPECT_EQ(std::find(red.begin(), red.end(), Colors::Yellow.ToPixel()), red.end());
}

}  // namespace
}  // namespace marrowby
