// The screens' backgrounds: skies, cities, open land, the briefing dossiers, the character room,
// the station hall and the encounter scenes, painted to leave the screens' texts readable.
#include <cmath>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/PixelFont.h"
#include "tools/assetgen/Scenes.h"

namespace marrowby::assetgen {

namespace {

// The full-screen size that AddScreen uses when no other width and height are passed to it.
constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;
constexpr int EncounterWidth = 356;  // the encounter dialog
constexpr int EncounterHeight = 240;
constexpr int FlightWidth = 451;  // the flight animation window
constexpr int FlightHeight = 285;

// The light day sky of the dialogs, the air battles and the score tables: black text stays
// readable on its pale upper left.
Raster DialogSky() {
    Raster sky(ScreenWidth, ScreenHeight);
    // The sky is seeded with SeedOf of a name string, so changing that string changes the seed the
    // sky is painted with.
    PaintSky(sky, {{150, 190, 228}, {214, 230, 242}, 0.35}, SeedOf("NEBO1"));
    return sky;
}

Raster FlightSky() {
    Raster sky(FlightWidth, FlightHeight);
    PaintSky(sky, {{110, 164, 220}, {206, 226, 242}, 0.5}, SeedOf("NEBO"));
    return sky;
}

// A city at a time of day, the skyline in the lower part.
Raster City(const SkyColours& sky, Rgb buildings, bool night, std::string_view name, int width,
            int height, double groundShare) {
    Raster city(width, height);
    PaintSky(city, sky, SeedOf(name));
    // The ground line is a share of the height, truncated to an integer. For the escort hall, 600
    // * 0.82 = 492, so the ground gradient covers rows 492 to 599 and the skyline gets 252 (600 *
    // 0.42) as its height argument.
    int groundY = int(height * groundShare);
    PaintSkyline(city, groundY, int(height * 0.42), buildings, night, SeedOf(name, 1));
    // The ground band runs from the skyline's foot to the bottom edge, from the building colour
    // shaded at 0.8 down to 0.45.
    city.VerticalGradient(0, groundY, width, height - groundY, Shade(buildings, 0.8),
                          Shade(buildings, 0.45));
    return city;
}

// The escort hall: an evening city, darkened where the unit grid and cards stand.
Raster EscortBackground() {
    Raster city = City(DuskSky, {44, 40, 60}, true, "GRAD2", ScreenWidth, ScreenHeight, 0.82);
    // Black at 0.35 is laid over x 10 to 219 and y 10 to 579, leaving a 10-pixel margin of city at
    // the top, bottom and left.
    city.FillRect(10, 10, 210, 570, {0, 0, 0}, 0.35);
    return city;
}

Raster UrbanBackground() {
    Raster city = City({{70, 90, 120}, {180, 186, 190}, 0.6}, {70, 72, 80}, false, "grad3",
                       ScreenWidth, ScreenHeight, 0.86);
    Vignette(city, 0.35);
    return city;
}

// Night city with a lit court house: the mission list and legal battles.
Raster LegalBackground() {
    Raster city = City(NightSky, {26, 30, 46}, true, "GRAD4", ScreenWidth, ScreenHeight, 0.86);
    // This repeats the 0.86 ground share passed to City so that the court house stands on the
    // ground line: 600 * 0.86 = 516.
    int base = int(ScreenHeight * 0.86);
    Rgb stone{150, 140, 120};
    // The body spans x 470 to 769. The roof triangle is 20 pixels wider, from 460 to 780, with its
    // peak at x 620 and y 301 (516 - 215).
    city.FillRect(470, base - 150, 300, 150, Shade(stone, 0.7));
    city.FillPolygon(Shape({460, base - 150.0, 620, base - 215.0, 780, base - 150.0}), stone);
    for (int i = 0; i < 7; ++i) {
        // There are seven columns, 40 pixels apart and 14 wide, the last starting at 728. Within
        // each column, sin runs from 0 at its left edge to 1 at its middle, so the shade goes from
        // 0.8 at the edges to 1.3 at the centre.
        city.FillRect(488 + i * 40, base - 140, 14, 130, [&](int x, int) {
            return Shade(stone, 0.8 + 0.5 * std::sin((x - 488 - i * 40) / 14.0 * M_PI));
        });
    }
    // The step spans the full 320-pixel width of the roof triangle.
    city.FillRect(460, base - 12, 320, 12, Shade(stone, 0.9));
    Vignette(city, 0.4);
    return city;
}

// The main menu: a dusk skyline with a flight of aircraft, darker on the left for the buttons.
Raster MenuBackground() {
    Raster menu = City(DuskSky, {22, 20, 34}, true, "GRAD5", ScreenWidth, ScreenHeight, 0.92);
    Chance dice(SeedOf("GRAD5 planes"));
    for (int i = 0; i < 3; ++i) {
        // Each plane is shifted 70 pixels right and 28 down from the one before, with up to 10
        // pixels of seeded jitter in x. The three polygons that follow share the same x and y, so
        // they move together.
        double x = 250 + i * 70 + dice.Between(-10, 10), y = 120 + i * 28;
        menu.FillPolygon(Shape({0, 0, 46, -2, 56, 1, 46, 4, 0, 4}, 1, x, y), {20, 18, 30});
        menu.FillPolygon(Shape({18, 1, 34, 1, 20, 16, 14, 16}, 1, x, y), {20, 18, 30});
        menu.FillPolygon(Shape({2, 1, 8, -12, 14, -12, 14, 1}, 1, x, y), {20, 18, 30});
    }
    for (int y = 0; y < ScreenHeight; ++y) {
        // The blend weight falls linearly from 0.6 at x 0 to 0 at x 320. For example, x 160 blends
        // at 0.3.
        for (int x = 0; x < 320; ++x) menu.Blend(x, y, {8, 8, 20}, 0.6 * (1 - x / 320.0));
    }
    Vignette(menu, 0.3);
    return menu;
}

Raster LandBackground() {
    Raster land(ScreenWidth, ScreenHeight);
    PaintTerrain(land, SeedOf("ZEMazi"));
    Vignette(land, 0.3);
    return land;
}

// A dossier on a map table: the briefing's black and yellow lines both read on its mid tones.
Raster Dossier(Rgb paper, Rgb ink, std::string_view name, bool target) {
    Raster sheet(ScreenWidth, ScreenHeight);
    uint64_t seed = SeedOf(name);
    // The paper is shaded by noise at a 90-pixel scale, with a factor of 0.8 + 0.3 * n.
    sheet.FillRect(0, 0, ScreenWidth, ScreenHeight, [&](int x, int y) {
        double n = FractalNoise(x / 90.0, y / 90.0, seed, 4);
        return Shade(paper, 0.8 + 0.3 * n);
    });
    // The grid lines fall every 40 pixels, are 1 pixel wide, and are drawn in ink at 0.18.
    for (int x = 0; x < ScreenWidth; x += 40) sheet.FillRect(x, 0, 1, ScreenHeight, ink, 0.18);
    for (int y = 0; y < ScreenHeight; y += 40) sheet.FillRect(0, y, ScreenWidth, 1, ink, 0.18);
    // Coastlines drawn from noise contours.
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            // This second noise uses a larger scale and seed + 5. Pixels within 0.006 of the 0.5
            // level get an ink line, and pixels above 0.5 are lightened, so a contour pixel can
            // receive both blends.
            double n = FractalNoise(x / 220.0, y / 220.0, seed + 5, 4);
            if (std::abs(n - 0.5) < 0.006) sheet.Blend(x, y, ink, 0.5);
            if (n > 0.5) sheet.Blend(x, y, Shade(paper, 1.15), 0.25);
        }
    }
    if (target) {
        // There are three rings around (600, 420). The cross lines reach 160 pixels each way, 20
        // beyond the 140 ring.
        for (int r : {60, 100, 140}) sheet.EllipseOutline(600, 420, r, r, 2, {150, 20, 20});
        sheet.Line(440, 420, 760, 420, 2, {150, 20, 20});
        sheet.Line(600, 260, 600, 580, 2, {150, 20, 20});
    } else {
        for (int i = 0; i < 4; ++i) {
            // The dots sit at x 520, 580, 640 and 700, alternating between y 380 and 440. From the
            // second dot on, (i - 1) % 2 recomputes the previous dot's y so that the line joins
            // the two.
            double x = 520 + i * 60, y = 380 + (i % 2) * 60;
            sheet.FillEllipse(x, y, 7, 7, {150, 20, 20}, 0.8);
            if (i) sheet.Line(x - 60, 380 + ((i - 1) % 2) * 60, x, y, 2, {150, 20, 20}, 0.6);
        }
    }
    Vignette(sheet, 0.45);
    return sheet;
}

// The character room: a dark blue studio with a globe's grid.
Raster CharacterRoom() {
    Raster room(ScreenWidth, ScreenHeight);
    room.VerticalGradient(0, 0, ScreenWidth, ScreenHeight, {40, 60, 96}, {10, 14, 30});
    for (int i = -6; i <= 6; ++i) {
        // The horizontal radius is |i| * 60 + 1, running from 1 at i = 0 (an almost vertical line)
        // to 361 at i = ±6.
        room.EllipseOutline(400, 300, std::abs(i) * 60 + 1, 280, 1, {90, 120, 170});
    }
    for (int y = 40; y < 600; y += 50) room.Line(0, y, ScreenWidth, y, 1, {70, 96, 140});
    // Each pixel is read from the copy and written back mixed with {20, 30, 60} at 0.45.
    Raster copy = room;
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x)
            room.Put(x, y, Mix(copy.At(x, y), {20, 30, 60}, 0.45));
    }
    room.FillRect(0, 230, ScreenWidth, 170, {0, 0, 0}, 0.25);  // the names band
    Vignette(room, 0.5);
    return room;
}

// The station hall: steel plates.
Raster StationHall() {
    Raster hall(ScreenWidth, ScreenHeight);
    PaintSteel(hall, {74, 84, 96}, SeedOf("BAZA1"));
    Vignette(hall, 0.4);
    return hall;
}

Raster EncounterCity(bool bank) {
    Raster scene = City({{120, 160, 210}, {220, 226, 228}, 0.4}, {120, 126, 140}, false,
                        bank ? "porCITY2" : "porCITY", EncounterWidth, EncounterHeight, 0.9);
    if (bank) {
        Rgb stone{200, 190, 170};
        // The base is 240 * 0.9 = 216. The building spans x 40 to 315, and both the pediment's
        // peak and the text are centred on x 178.
        int base = int(EncounterHeight * 0.9);
        scene.FillRect(40, base - 110, 276, 110, Shade(stone, 0.9));
        scene.FillPolygon(Shape({30, base - 110.0, 178, base - 160.0, 326, base - 110.0}), stone);
        for (int i = 0; i < 6; ++i)
            scene.FillRect(58 + i * 48, base - 100, 12, 92, Shade(stone, 1.1));
        DrawCentredText(scene, 178, base - 140, "BANK", 2.4, {110, 96, 70});
    }
    // A light veil where the dialog writes its lines.
    scene.FillRect(0, 20, EncounterWidth, 140, {255, 255, 255}, 0.35);
    return scene;
}

Raster EncounterLand() {
    Raster scene(EncounterWidth, EncounterHeight);
    PaintSky(scene, DaySky, SeedOf("porLAND"));
    uint64_t seed = SeedOf("porLAND hills");
    for (int x = 0; x < EncounterWidth; ++x) {
        for (int layer = 0; layer < 3; ++layer) {
            // For each column, the three ridges are drawn in order, each 35 pixels lower on
            // average and filled to the bottom, so nearer layers cover farther ones. Using layer *
            // 10 as the second noise coordinate gives each layer its own profile.
            double ridge = 120 + layer * 35 + 30 * FractalNoise(x / 80.0, layer * 10.0, seed, 3);
            Rgb hill = Mix({130, 150, 110}, {70, 96, 50}, layer / 2.0);
            scene.FillRect(x, int(ridge), 1, EncounterHeight - int(ridge), hill);
        }
    }
    // This is the same text band as in the city encounters, rows 20 to 159, but with a lighter
    // veil.
    scene.FillRect(0, 20, EncounterWidth, 140, {255, 255, 255}, 0.3);
    return scene;
}

Raster EncounterSky() {
    Raster scene(EncounterWidth, EncounterHeight);
    PaintSky(scene, {{120, 170, 220}, {220, 232, 244}, 0.55}, SeedOf("porSKY"));
    return scene;
}

// The drawing function is passed on to PictureAsset as it is, not called here.
void AddScreen(std::vector<Asset>& assets, std::string path, AssetKind kind,
               std::function<Raster()> draw, int width = ScreenWidth, int height = ScreenHeight) {
    assets.push_back(PictureAsset(std::move(path), kind, width, height, std::move(draw)));
}

}  // namespace

// The NEBO and POR pictures are given the same sizes that their drawing functions build. GRAD5 is
// the only one registered as a BMP.
void AddBackgrounds(std::vector<Asset>& assets) {
    AddScreen(assets, "\\SLI\\SCR\\FULL\\NEBO1.JPG", AssetKind::Jpeg, DialogSky);
    AddScreen(assets, "\\SLI\\SCR\\FULL\\GRAD2.JPG", AssetKind::Jpeg, EscortBackground);
    AddScreen(assets, "\\SLI\\SCR\\FULL\\GRAD3.JPG", AssetKind::Jpeg, UrbanBackground);
    AddScreen(assets, "\\SLI\\SCR\\FULL\\GRAD4.JPG", AssetKind::Jpeg, LegalBackground);
    AddScreen(assets, "\\SLI\\SCR\\FULL\\GRAD5.bmp", AssetKind::Bmp, MenuBackground);
    AddScreen(assets, "\\SLI\\SCR\\FULL\\ZEMazi.JPG", AssetKind::Jpeg, LandBackground);
    AddScreen(assets, "\\SLI\\SCR\\FULL\\MISSION1.JPG", AssetKind::Jpeg, [] {
        return Dossier({150, 140, 100}, {60, 50, 30}, "MISSION1", false);
    });
    AddScreen(assets, "\\SLI\\SCR\\FULL\\MISSION2.JPG", AssetKind::Jpeg, [] {
        return Dossier({140, 104, 84}, {70, 30, 20}, "MISSION2", true);
    });
    AddScreen(assets, "\\SLI\\SCR\\cupa.JPG", AssetKind::Jpeg, CharacterRoom);
    AddScreen(assets, "\\SLI\\SCR\\BAZA1.JPG", AssetKind::Jpeg, StationHall);
    AddScreen(assets, "\\SLI\\SCR\\NEBO.jpg", AssetKind::Jpeg, FlightSky, FlightWidth,
              FlightHeight);
    AddScreen(
        assets, "\\SLI\\SCR\\POR\\porCITY.JPG", AssetKind::Jpeg,
        [] { return EncounterCity(false); }, EncounterWidth, EncounterHeight);
    AddScreen(
        assets, "\\SLI\\SCR\\POR\\porCITY2.JPG", AssetKind::Jpeg,
        [] { return EncounterCity(true); }, EncounterWidth, EncounterHeight);
    AddScreen(assets, "\\SLI\\SCR\\POR\\porLAND.JPG", AssetKind::Jpeg, EncounterLand,
              EncounterWidth, EncounterHeight);
    AddScreen(assets, "\\SLI\\SCR\\POR\\porSKY.JPG", AssetKind::Jpeg, EncounterSky, EncounterWidth,
              EncounterHeight);
}

}  // namespace marrowby::assetgen
