// Labels, frames and small marks of the screens: panel frames, caption plates, the logo, the
// clock panel, the rank stars, the station buttons, the market grids' backgrounds and the
// dollar marks. Frames drawn with white transparent keep white inside and at the corners.
#include <cmath>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/PixelFont.h"
#include "tools/assetgen/Scenes.h"
#include "tools/assetgen/UnitSketch.h"

namespace marrowby::assetgen {

namespace {

// Frames and plates are filled with this white so that the parts left unpainted read as
// transparent.
constexpr Rgb White{255, 255, 255};
constexpr Rgb Gold{212, 170, 60};
constexpr Rgb Navy{20, 30, 70};
constexpr Rgb SteelBlue{70, 90, 120};

// A frame whose inside and outer corners are white (transparent when drawn so).
Raster OpenFrame(int width, int height, int thickness, Rgb colour) {
    // The bevel starts 2 pixels in from every edge, so a 2-pixel margin, its corners and the whole
    // inside stay white.
    Raster frame(width, height, White);
    PaintBevel(frame, 2, 2, width - 4, height - 4, thickness, colour);
    return frame;
}

// A filled panel with a bevelled edge: the status panel and the info panels.
Raster Panel(int width, int height, Rgb face, Rgb edge) {
    // The face runs from 1.25 times brighter at the top to 0.7 at the bottom, under a 4-pixel
    // bevelled edge.
    Raster panel(width, height);
    panel.VerticalGradient(0, 0, width, height, Shade(face, 1.25), Shade(face, 0.7));
    PaintBevel(panel, 0, 0, width, height, 4, edge);
    return panel;
}

// A caption plate: a rounded metal bar with a lamp at its left end.
Raster Plate(int width, int height, Rgb colour, bool lamp) {
    // r is half the height. Ellipses centred r from each end round off the bar, and their vertical
    // radius r - 0.5 keeps them within the height. The body between the two centres shades from
    // 1.35 at the top to 0.65 at the bottom. For a 220x36 plate, r = 18 and the body spans x 18 to
    // 202.
    Raster plate(width, height, White);
    int r = height / 2;
    plate.FillEllipse(r, r, r, r - 0.5, Shade(colour, 0.9));
    plate.FillEllipse(width - r, r, r, r - 0.5, Shade(colour, 0.9));
    plate.FillRect(r, 0, width - 2 * r, height,
                   [&](int, int y) { return Shade(colour, 1.35 - 0.7 * y / double(height)); });
    if (lamp) {
        // A gold disc of radius 0.6r with a small pale highlight up and to the left of its centre.
        plate.FillEllipse(r, r, r * 0.6, r * 0.6, {255, 200, 60});
        plate.FillEllipse(r - r * 0.2, r - r * 0.2, r * 0.2, r * 0.2, {255, 250, 220});
    }
    return plate;
}

// The 6-pixel gold strip sits at x = 2 when right is true and at width - 8 otherwise. Its shading
// follows the sine of x % 6 taken on the raster's x, not on the position within the strip. Bulbs
// are centred across the width every 60 pixels from y = 20.
Raster VerticalLamp(int width, int height, bool right) {
    Raster lamp(width, height, White);
    lamp.FillRect(right ? 2 : width - 8, 0, 6, height, [&](int x, int) {
        return Shade(Gold, 0.7 + 0.2 * std::sin((x % 6) / 6.0 * M_PI));
    });
    for (int y = 20; y < height; y += 60) lamp.FillEllipse(width / 2.0, y, 5, 5, {255, 210, 90});
    return lamp;
}

// The red band with a dark inner face is the plate the lettering sits on.
Raster Logo() {
    // Hard-edged lettering on white, so its transparent drawing leaves no fringe.
    Raster logo(260, 76, White);
    logo.FillRect(6, 8, 248, 46, {150, 20, 24});
    logo.FillRect(9, 11, 242, 40, {28, 24, 40});
    std::string_view name = "MARROWBY";
    int size = 5, width = int(TextWidth(name, size));
    int x = (260 - width) / 2;
    // The black copy is drawn at all nine offsets from -1 to 1 around a point 2 pixels down and
    // right. This gives a thick drop shadow under the gold name drawn on top.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy)
            DrawText(logo, x + dx + 2, 15 + dy + 2, name, size, {0, 0, 0});
    }
    DrawText(logo, x, 15, name, size, {250, 206, 60});
    // The subtitle is centred the same way as the name: (260 - its width) / 2.
    DrawText(logo, (260 - int(TextWidth("QUILLANE TYCOON", 2))) / 2, 59, "QUILLANE TYCOON", 2,
             {40, 40, 60});
    return logo;
}

Raster ClockPanel() {
    // The inner screen's gradient uses t = (y - 5) / 34, which runs from 0 on its first row to
    // just under 1 on its last.
    Raster clock(80, 44, {10, 14, 10});
    PaintBevel(clock, 0, 0, 80, 44, 3, {110, 116, 120});
    clock.FillRect(5, 5, 70, 34, [](int, int y) {
        return Mix({30, 60, 34}, {10, 24, 12}, (y - 5) / 34.0);
    });
    return clock;
}

// Rank stars: row 0 for the player's side, row 1 for the computer's; column r shows r stars.
Raster RankStars() {
    // The raster is 4 cells of 40 by 2 rows of 12, which is 160x24, the size AddLabels lists.
    // Column 0 draws no stars. Each star has 10 points alternating between radius 5.4 and 2.2,
    // starting at -pi/2 so that one point faces up. The stars sit 12 pixels apart, so rank 3
    // centres them at x = 126, 138 and 150.
    constexpr int Cell = 40, Height = 12;
    Raster stars(4 * Cell, 2 * Height, {0, 0, 0});
    for (int side = 0; side < 2; ++side) {
        Rgb fill = side == 0 ? Rgb{255, 220, 60} : Rgb{255, 120, 80};
        for (int rank = 0; rank < 4; ++rank) {
            for (int i = 0; i < rank; ++i) {
                double cx = rank * Cell + 6 + i * 12, cy = side * Height + 6;
                std::vector<PointF> star;
                for (int k = 0; k < 10; ++k) {
                    double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 2.2 : 5.4;
                    star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
                }
                stars.FillPolygon(star, fill);
            }
        }
    }
    return stars;
}

Raster StationButton(bool visit) {
    // The sketch is seeded by the button's name, so each button comes out the same on every run.
    // Both buttons share the house. Visit adds a green arrow pointing right, and establish adds a
    // yellow plus.
    UnitSketch sketch(48, Ground::Road, SeedOf(visit ? "btVISIT" : "btESTABLISH"));
    sketch.Box(20, 30, 60, 50, {180, 170, 150});
    sketch.PolygonFlat({14, 32, 50, 12, 86, 32}, {150, 50, 40});
    for (int i = 0; i < 3; ++i) sketch.Box(26 + i * 18, 40, 10, 10, {80, 120, 170});
    sketch.Box(44, 58, 12, 22, {70, 50, 36});
    if (visit) {
        sketch.Bar(66, 70, 92, 70, 5, {60, 200, 80});
        sketch.PolygonFlat({86, 60, 98, 70, 86, 80}, {60, 200, 80});
    } else {
        sketch.Bar(80, 58, 80, 86, 6, {250, 210, 60});
        sketch.Bar(66, 72, 94, 72, 6, {250, 210, 60});
    }
    Raster button = sketch.Finish();
    // The bevel is painted on the finished raster, over the sketch's edges.
    PaintBevel(button, 0, 0, 48, 48, 2, {150, 150, 160});
    return button;
}

// Market grid backgrounds: pale plates with a faint outline of the goods.
Raster GridBackground(std::string_view theme, int width, int height) {
    // The pale base is shaded by 0.92 + 0.1 times the noise. The ghost shapes are given in units
    // of s = height / 100 around (0.7 width, 0.55 height); for 580x220 that is s = 2.2 around
    // (406, 121). The theme must match one of these spellings exactly, and any other theme, such
    // as CARGOBUY, gets the final branch.
    Raster grid(width, height);
    uint64_t seed = SeedOf(theme);
    grid.FillRect(0, 0, width, height, [&](int x, int y) {
        double n = FractalNoise(x / 120.0, y / 120.0, seed, 3);
        return Shade({214, 218, 210}, 0.92 + 0.1 * n);
    });
    Rgb ghost{186, 192, 184};
    double cx = width * 0.7, cy = height * 0.55, s = height / 100.0;
    auto poly = [&](std::initializer_list<double> pairs) {
        grid.FillPolygon(Shape(pairs, s, cx, cy), ghost);
    };
    if (theme == "GUNS") {
        poly({-120, -10, 60, -10, 60, 4, -120, 4});
        poly({-60, 4, -40, 4, -46, 40, -64, 40});
        poly({-20, 4, -8, 4, 0, 36, -10, 38});
    } else if (theme == "Abrams2" || theme == "alltank") {
        poly({-120, 10, 90, 10, 110, 30, 90, 50, -110, 50, -130, 30});
        poly({-60, -20, 30, -20, 50, 10, -70, 10});
        poly({30, -12, 160, -16, 160, -8, 30, -4});
    } else if (theme == "avio1") {
        poly({-140, -4, 100, -10, 140, 0, 100, 10, -140, 6});
        poly({-30, 0, 20, 0, -40, 50, -60, 50});
        poly({-140, 0, -124, -40, -104, -40, -100, 0});
    } else if (theme == "avojnik") {
        // A head-like ellipse 30 units above the centre, over a widening trunk.
        grid.FillEllipse(cx, cy - 30 * s, 16 * s, 18 * s, ghost);
        poly({-40, -8, 40, -8, 50, 50, -50, 50});
    } else if (theme == "WMD") {
        // Three ring outlines centred 20 units from the middle, at -90, 30 and 150 degrees.
        for (int i = 0; i < 3; ++i) {
            double a = -M_PI / 2 + i * 2 * M_PI / 3;
            grid.EllipseOutline(cx + std::cos(a) * 20 * s, cy + std::sin(a) * 20 * s, 20 * s,
                                20 * s, 7 * s, ghost);
        }
    } else {
        // A long slab with five lighter blocks 56 units apart.
        poly({-140, -30, 140, -30, 140, 40, -140, 40});
        for (int i = 0; i < 5; ++i)
            grid.FillRect(int(cx - 130 * s + i * 56 * s), int(cy - 24 * s), int(40 * s),
                          int(58 * s), {200, 204, 196});
    }
    PaintBevel(grid, 0, 0, width, height, 2, {160, 164, 170});
    return grid;
}

// A green banknote plate for the mission list's "Initial Cash:".
Raster CashPlate() {
    Raster plate(170, 44);
    // The product of two sines gives a woven texture, shaded between 0.84 and 1.0.
    plate.FillRect(0, 0, 170, 44, [](int x, int y) {
        double wave = std::sin(x / 6.0) * std::sin(y / 5.0);
        return Shade({110, 160, 100}, 0.92 + 0.08 * wave);
    });
    PaintBevel(plate, 0, 0, 170, 44, 2, {60, 110, 60});
    plate.EllipseOutline(22, 22, 15, 15, 2, {50, 100, 50});
    DrawCentredText(plate, 22, 15, "$", 2, {40, 90, 40});
    // The second medallion mirrors the first: 170 - 22 = 148.
    plate.EllipseOutline(148, 22, 15, 15, 2, {50, 100, 50});
    DrawCentredText(plate, 148, 15, "$", 2, {40, 90, 40});
    return plate;
}

Raster DollarMark(Rgb colour) {
    // The black background, a darker rim 1.5 pixels wide (shade 0.6) and the coloured disc inside
    // it.
    Raster mark(24, 24, {0, 0, 0});
    mark.FillEllipse(12, 12, 11, 11, Shade(colour, 0.6));
    mark.FillEllipse(12, 12, 9.5, 9.5, colour);
    DrawCentredText(mark, 12.5, 5, "$", 2, {255, 255, 255});
    return mark;
}

// Entries are BMP unless the caller passes another kind.
void AddPicture(std::vector<Asset>& assets, std::string path, int width, int height,
                std::function<Raster()> draw, AssetKind kind = AssetKind::Bmp) {
    assets.push_back(PictureAsset(std::move(path), kind, width, height, std::move(draw)));
}

}  // namespace

void AddLabels(std::vector<Asset>& assets) {
    const std::string label = "\\SLI\\SCR\\LABEL\\";
    AddPicture(assets, label + "RAMme.BMP", 200, 180,
               [] { return Panel(200, 180, Navy, SteelBlue); });
    AddPicture(assets, label + "labESC.BMP", 220, 36,
               [] { return Plate(220, 36, SteelBlue, true); });
    AddPicture(assets, label + "igrLAM1.BMP", 120, 24, [] { return Plate(120, 24, Gold, true); });
    AddPicture(assets, label + "igrLAM2.BMP", 441, 36, [] {
        Raster band(441, 36);
        band.VerticalGradient(0, 0, 441, 36, {60, 80, 120}, {20, 30, 60});
        PaintBevel(band, 0, 0, 441, 36, 2, SteelBlue);
        return band;
    });
    AddPicture(assets, label + "RAMigr.BMP", 300, 170,
               [] { return OpenFrame(300, 170, 6, SteelBlue); });
    AddPicture(assets, label + "lamV2L.BMP", 200, 600, [] { return OpenFrame(200, 600, 4, Gold); });
    AddPicture(assets, label + "LUK.BMP", 230, 40, [] { return Plate(230, 40, SteelBlue, false); });
    AddPicture(assets, label + "PRbox.BMP", 220, 560,
               [] { return OpenFrame(220, 560, 5, SteelBlue); });
    AddPicture(assets, label + "PRlamD.BMP", 20, 520, [] { return VerticalLamp(20, 520, true); });
    AddPicture(assets, label + "PRlamL.BMP", 20, 520, [] { return VerticalLamp(20, 520, false); });
    AddPicture(assets, label + "lamH1.BMP", 500, 16, [] { return Plate(500, 16, Gold, false); });
    AddPicture(assets, label + "LOGO.BMP", 260, 76, Logo);
    AddPicture(assets, "\\SLI\\SCR\\ramIGR2.bmp", 620, 130,
               [] { return OpenFrame(620, 130, 5, Gold); });
    AddPicture(assets, "\\SLI\\SCR\\TRAM.bmp", 80, 44, ClockPanel);
    // The black window spans 424x106 at (16,23). Its 2-pixel bevel starts 2 pixels outside the
    // window on every side, so the bevel frames the window without covering it.
    AddPicture(assets, "\\SLI\\SCR\\ramComDep.BMP", 800, 152, [] {
        Raster frame(800, 152);
        PaintSteel(frame, {96, 100, 106}, SeedOf("ramComDep"));
        PaintBevel(frame, 0, 0, 800, 152, 4, {130, 134, 140});
        frame.FillRect(16, 23, 424, 106, {0, 0, 0});
        PaintBevel(frame, 14, 21, 428, 110, 2, {70, 74, 80});
        return frame;
    });
    AddPicture(assets, "\\SLI\\SCR\\BAZ\\BZlabH.BMP", 80, 20,
               [] { return Plate(80, 20, SteelBlue, true); });
    AddPicture(
        assets, "\\SLI\\SCR\\COMram.JPG", 230, 120,
        [] {
            return Panel(230, 120, {30, 34, 44}, {120, 124, 130});
        },
        AssetKind::Jpeg);
    AddPicture(assets, "\\SLI\\POM\\STR.BMP", 160, 24, RankStars);
    AddPicture(assets, "\\SLI\\SCR\\BT\\btESTABLISH.BMP", 48, 48,
               [] { return StationButton(false); });
    AddPicture(assets, "\\SLI\\SCR\\BT\\btVISIT.BMP", 48, 48, [] { return StationButton(true); });
    // The lambda keeps a string_view of a string literal. Literals have static storage, so the
    // view is still valid when the manifest draws the picture later.
    for (std::string_view theme : {"alltank", "GUNS", "Abrams2", "avio1", "avojnik", "WMD"}) {
        AddPicture(assets, "\\SLI\\SCR\\" + std::string(theme) + ".BMP", 580, 220,
                   [theme] { return GridBackground(theme, 580, 220); });
    }
    // No theme branch matches CARGOBUY, so it gets the default row of blocks.
    AddPicture(assets, "\\SLI\\SCR\\CARGOBUY.BMP", 580, 160,
               [] { return GridBackground("CARGOBUY", 580, 160); });
    AddPicture(assets, "\\SLI\\SCR\\LOV\\greenDolar.BMP", 170, 44, CashPlate);
    AddPicture(assets, "\\SLI\\SCR\\LOV\\GREENdolarM.BMP", 24, 24, [] {
        return DollarMark({40, 160, 60});
    });
    AddPicture(assets, "\\SLI\\SCR\\LOV\\REDdolarM.BMP", 24, 24, [] {
        return DollarMark({190, 40, 40});
    });
}

}  // namespace marrowby::assetgen
