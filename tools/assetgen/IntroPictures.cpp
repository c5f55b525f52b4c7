// The intro's page pictures (UV30 .. UV100) and the tutorial's picture of a combat unit card.
#include <cmath>
#include <string>

#include "game/state/Catalog.h"
#include "tools/assetgen/Flags.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/PixelFont.h"
#include "tools/assetgen/Scenes.h"
#include "tools/assetgen/UnitPictures.h"

namespace marrowby::assetgen {

namespace {

constexpr int PageWidth = 520;
constexpr int PageHeight = 340;

// Linear search of the catalog for the row with this id; an id that no row has falls back to the
// first row, so the page still gets a picture rather than an error.
const CatalogRow& Row(int id) {
    for (const CatalogRow& row : CatalogRows()) {
        if (row.Id == id) return row;
    }
    return CatalogRows().front();
}

// A unit drawn large for a page.
Raster BigUnit(int id, int size) {
    const CatalogRow& row = Row(id);
    return DrawUnitPicture(row, size);
}

// A 3-pixel bevelled border. Each page draws it last so that it lies over the scene's edges.
void Frame(Raster& page) {
    PaintBevel(page, 0, 0, page.Width(), page.Height(), 3, {120, 110, 80});
}

// Each pixel inside the circle of radius 150 around (260,170) gets d, its squared distance from
// the centre as a fraction of the radius, and z = sqrt(1 - d), the height of a unit sphere there.
// Noise above 0.55 is land and the rest is sea. Brightness grows with z: the centre (z = 1) is
// shaded by 1.2 and the rim (z near 0) by 0.45, which makes the disc look round.
Raster Globe() {
    Raster page(PageWidth, PageHeight);
    PaintSky(page, NightSky, SeedOf("UV30"));
    double cx = 260, cy = 170, r = 150;
    uint64_t seed = SeedOf("UV30 land");
    for (int y = int(cy - r); y < cy + r; ++y) {
        for (int x = int(cx - r); x < cx + r; ++x) {
            double dx = (x - cx) / r, dy = (y - cy) / r, d = dx * dx + dy * dy;
            if (d >= 1) continue;
            double z = std::sqrt(1 - d);
            // Dividing dx by z + 0.4 stretches the noise horizontally toward the rim, which
            // suggests the surface curving away.
            double land = FractalNoise(dx / (z + 0.4) * 2 + 5, dy * 2.2, seed, 4);
            Rgb colour = land > 0.55 ? Rgb{150, 160, 90} : Rgb{40, 90, 170};
            page.Put(x, y, Shade(colour, 0.45 + 0.75 * z));
        }
    }
    // The dice share the land's seed, so the six arcs come out the same on every run. Each arc
    // spans 0.8 to 2.0 radians from a random start and is drawn as 40 dots. The sine lift raises
    // the middle dot by up to 30 pixels, so each arc bows outward from an ellipse of radii 0.7r
    // and 0.5r.
    Chance dice(seed);
    for (int i = 0; i < 6; ++i) {
        double a0 = dice.Between(0, 2 * M_PI), a1 = a0 + dice.Between(0.8, 2.0);
        for (int k = 0; k < 40; ++k) {
            double a = a0 + (a1 - a0) * k / 40, lift = std::sin(M_PI * k / 40) * 30;
            double x = cx + std::cos(a) * (r * 0.7 + lift),
                   y = cy + std::sin(a) * (r * 0.5 + lift * 0.5);
            page.FillEllipse(x, y, 1.3, 1.3, {250, 210, 80});
        }
    }
    Frame(page);
    return page;
}

// The ground gradient runs from y = 230 to the page's bottom (230 + 110 = 340), and the road strip
// covers y 270 to 296. The two units are drawn square at 220 and 150 pixels and then cropped to
// bands of rows, which removes rows above and below the vehicles.
Raster Convoy() {
    Raster page(PageWidth, PageHeight);
    PaintSky(page, DaySky, SeedOf("UV40"));
    page.VerticalGradient(0, 230, PageWidth, 110, {150, 130, 90}, {90, 76, 50});
    page.FillRect(0, 270, PageWidth, 26, {70, 66, 60});
    Raster tank = BigUnit(287, 220), jeep = BigUnit(242, 150);
    page.Draw(tank.Cropped(0, 40, 220, 140), 20, 150);
    page.Draw(jeep.Cropped(0, 30, 150, 110), 330, 190);
    Frame(page);
    return page;
}

// gap spaces count squares of 120 pixels evenly across the 520-pixel width. For four ids it is
// (520 - 480) / 5 = 8, and for three ids it is (520 - 360) / 4 = 40. Odd squares sit 70 pixels
// lower (y = 110 instead of 40), so even the lower squares end at y = 230, inside the page.
Raster PeopleRow(std::initializer_list<int> ids, const SkyColours& sky, std::string_view name,
                 bool crosshairs) {
    Raster page(PageWidth, PageHeight);
    PaintSky(page, sky, SeedOf(name));
    int count = int(ids.size()), size = 120, gap = (PageWidth - count * size) / (count + 1);
    int i = 0;
    for (int id : ids) {
        int x = gap + i * (size + gap), y = 40 + (i % 2) * 70;
        // A pale mat 3 pixels wider than the picture on every side.
        page.FillRect(x - 3, y - 3, size + 6, size + 6, {230, 220, 190});
        page.Draw(BigUnit(id, size), x, y);
        // The crosshair is a radius-30 ring centred 8 pixels above the square's centre, with a
        // vertical and a horizontal line through it.
        if (crosshairs) {
            page.EllipseOutline(x + size / 2.0, y + size / 2.0 - 8, 30, 30, 2, {230, 30, 30});
            page.Line(x + size / 2.0, y + 10, x + size / 2.0, y + size - 26, 2, {230, 30, 30});
            page.Line(x + 20, y + size / 2.0 - 8, x + size - 20, y + size / 2.0 - 8, 2,
                      {230, 30, 30});
        }
        ++i;
    }
    Frame(page);
    return page;
}

// Eight poles stand 62 pixels apart from x = 30, the last at x = 464. Each flag is scaled to 48x33
// and hung to the right of its pole's top. When CountryFlag returns nothing, that pole stays bare.
Raster Customs() {
    Raster page(PageWidth, PageHeight);
    PaintSky(page, DaySky, SeedOf("UV60"));
    page.VerticalGradient(0, 250, PageWidth, 90, {120, 120, 116}, {70, 70, 66});
    // Flags of the world on poles, and the barrier.
    int countries[] = {5, 29, 26, 83, 75, 51, 96, 88};
    for (int i = 0; i < 8; ++i) {
        int x = 30 + i * 62;
        page.FillRect(x, 80, 4, 170, {200, 200, 200});
        if (std::optional<Raster> flag = CountryFlag(countries[i]))
            page.Draw(flag->Resized(48, 33), x + 4, 84);
    }
    page.FillRect(60, 232, 6, 40, {60, 60, 60});
    // The barrier's 40-pixel stripes alternate by the parity of x / 40: the stripe at 66 gives 1
    // and is red, and the stripe at 106 gives 2 and is white.
    for (int x = 66; x < 470; x += 40)
        page.FillRect(x, 238, 40, 10, (x / 40) % 2 ? Rgb{220, 30, 30} : Rgb{245, 245, 245});
    page.FillRect(400, 180, 90, 80, {210, 200, 170});
    page.FillRect(412, 196, 30, 24, {90, 140, 190});
    DrawText(page, 412, 168, "CUSTOMS", 1.6, {40, 40, 40});
    Frame(page);
    return page;
}

// This is the only intro page not drawn at the shared page size; AddIntroPictures lists it as
// 420x270. The eight text lines cycle through lengths 250, 220 and 190, and the thick line with
// the small polygon at its end forms the pen.
Raster Contract() {
    Raster page(420, 270);
    page.Fill({60, 40, 30});
    page.FillPolygon(Shape({60, 20, 360, 14, 370, 256, 50, 262}), {236, 228, 204});
    DrawCentredText(page, 210, 40, "CONTRACT", 3, {60, 40, 30});
    for (int i = 0; i < 8; ++i)
        page.FillRect(84, 80 + i * 16, 250 - (i % 3) * 30, 3, {150, 140, 120});
    page.FillRect(200, 222, 140, 2, {40, 40, 40});
    DrawText(page, 200, 228, "SIGN HERE", 1, {120, 40, 40});
    page.Line(300, 150, 380, 230, 8, {30, 30, 60});
    page.FillPolygon(Shape({296, 146, 304, 150, 290, 140}), {200, 170, 60});
    return page;
}

// The unit card of the tutorial: picture in a blue frame, its strength boxes below.
Raster UnitCardExample() {
    // The blue square is 104 pixels wide and the unit picture inside it is 100 pixels wide, drawn
    // 2 pixels in, which leaves a 2-pixel blue frame.
    Raster card(220, 150, {128, 128, 128});
    card.FillRect(10, 10, 104, 104, {30, 60, 200});
    card.Draw(BigUnit(287, 100), 12, 12);
    struct Box {
        std::string_view Label;
        Rgb Fill, Text;
        int Value;
    };
    // The three boxes stack 34 pixels apart at y = 16, 50 and 84. Each label is drawn at x = 130
    // and its value at x = 186 in the box's own text colour.
    Box boxes[] = {{"Army", {0, 128, 0}, {255, 255, 0}, 13},
                   {"Urban", {192, 192, 192}, {0, 0, 0}, 10},
                   {"Air", {0, 255, 255}, {0, 0, 128}, 0}};
    for (int i = 0; i < 3; ++i) {
        int y = 16 + i * 34;
        card.FillRect(124, y, 86, 26, boxes[i].Fill);
        card.StrokeRect(124, y, 86, 26, 1, {0, 0, 0});
        DrawText(card, 130, y + 8, boxes[i].Label, 1.4, boxes[i].Text);
        DrawText(card, 186, y + 8, std::to_string(boxes[i].Value), 1.4, boxes[i].Text);
    }
    DrawText(card, 12, 124, "Abrams M1A1", 1.4, {255, 255, 0});
    DrawText(card, 12, 138, "Tank  ***", 1, {255, 255, 255});
    return card;
}

// The path is built from the page number, so 30 gives \SLI\UVOD\UV30.JPG. Width and height default
// to the shared page size, and PictureAsset rejects a raster drawn at any other size.
void AddPage(std::vector<Asset>& assets, int number, std::function<Raster()> draw,
             int width = PageWidth, int height = PageHeight) {
    assets.push_back(PictureAsset("\\SLI\\UVOD\\UV" + std::to_string(number) + ".JPG",
                                  AssetKind::Jpeg, width, height, std::move(draw)));
}

}  // namespace

void AddIntroPictures(std::vector<Asset>& assets) {
    AddPage(assets, 30, Globe);
    AddPage(assets, 40, Convoy);
    AddPage(assets, 50, [] { return PeopleRow({420, 350, 543, 480}, DuskSky, "UV50", false); });
    AddPage(assets, 60, Customs);
    AddPage(assets, 80, [] { return PeopleRow({21, 22, 23}, NightSky, "UV80", true); });
    AddPage(assets, 90, [] { return PeopleRow({408, 414, 412, 416}, NightSky, "UV90", false); });
    AddPage(assets, 100, Contract, 420, 270);
    assets.push_back(
        PictureAsset("\\HELP\\unitstandard.jpg", AssetKind::Jpeg, 220, 150, UnitCardExample));
}

}  // namespace marrowby::assetgen
