// Pictures of the five station types (office, building, depot, complex, base) and of a national
// bank, in the style of the unit pictures.
#include <string>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/UnitSketch.h"

namespace marrowby::assetgen {

namespace {

constexpr int StationPicture = 50;
constexpr Rgb Glass{90, 140, 190};
constexpr Rgb Concrete{170, 168, 160};

void Windows(UnitSketch& sketch, double x, double y, int columns, int rows, double step) {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            sketch.Box(x + c * step, y + r * step, step * 0.6, step * 0.55, Glass);
    }
}

Raster StationPictureOf(int type) {
    UnitSketch sketch(StationPicture, Ground::Road, SeedOf("station", type));
    sketch.GroundShadow(50, 84, 44, 3);
    switch (type) {
        case 1:  // an office: a small two-storey house of business with a sign
            sketch.Box(22, 44, 56, 40, {196, 184, 160});
            sketch.PolygonFlat({18, 46, 50, 30, 82, 46}, {130, 60, 50});
            Windows(sketch, 28, 52, 4, 2, 12);
            sketch.Box(44, 70, 12, 14, {80, 60, 40});
            sketch.Box(30, 40, 40, 6, {30, 60, 140});
            break;
        case 2:  // a building: an office tower
            sketch.Box(30, 14, 40, 70, Concrete);
            Windows(sketch, 34, 18, 4, 8, 8.5);
            sketch.Box(16, 50, 16, 34, Shade(Concrete, 0.8));
            Windows(sketch, 19, 54, 2, 3, 8);
            sketch.Bar(50, 14, 50, 4, 1.5, {80, 80, 80});
            break;
        case 3:  // a depot: a warehouse with a curved roof and crates
            sketch.Box(10, 48, 64, 36, {150, 140, 110});
            sketch.OvalPaint(42, 48, 34, 14, sketch.Lit({120, 126, 130}, 34, 62));
            sketch.Box(10, 48, 64, 2, {90, 90, 90});
            sketch.Box(30, 60, 24, 24, {70, 70, 74});
            for (int i = 0; i < 3; ++i)
                sketch.Box(76 + (i % 2) * 8, 70 - (i / 2) * 10, 9, 10, {160, 120, 60});
            break;
        case 4:  // a complex: several buildings behind a fence
            sketch.Box(8, 36, 30, 48, Concrete);
            Windows(sketch, 11, 40, 3, 5, 9);
            sketch.Box(40, 24, 26, 60, Shade(Concrete, 1.1));
            Windows(sketch, 43, 28, 3, 6, 8);
            sketch.Box(68, 50, 26, 34, Shade(Concrete, 0.9));
            Windows(sketch, 71, 54, 3, 3, 8);
            for (int x = 4; x < 98; x += 5) sketch.Bar(x, 76, x, 86, 0.8, {60, 60, 60});
            sketch.Bar(2, 78, 98, 78, 0.8, {60, 60, 60});
            break;
        case 5:  // a base: hangar, control tower, radar and a flag
            sketch.OvalPaint(34, 66, 28, 18, sketch.Lit({100, 110, 80}, 48, 84));
            sketch.Box(6, 66, 56, 18, {100, 110, 80});
            sketch.Box(24, 70, 20, 14, {40, 40, 40});
            sketch.Box(72, 30, 10, 54, Concrete);
            sketch.Box(66, 24, 22, 10, Glass);
            sketch.OvalFlat(88, 16, 8, 4, {200, 200, 200});
            sketch.Bar(88, 16, 88, 24, 1.2, {90, 90, 90});
            sketch.Bar(6, 30, 6, 66, 1, {80, 80, 80});
            sketch.Box(6, 30, 12, 7, {200, 40, 40});
            break;
        default:  // the bank: a columned hall
            sketch.PolygonFlat({8, 36, 50, 16, 92, 36}, {214, 206, 184});
            sketch.Box(12, 36, 76, 6, {200, 192, 170});
            for (int i = 0; i < 5; ++i) sketch.Box(16 + i * 15, 42, 8, 34, {226, 220, 200});
            sketch.Box(10, 76, 80, 8, {190, 182, 160});
            sketch.OvalFlat(50, 28, 5, 5, {230, 190, 60});
            break;
    }
    return sketch.Finish();
}

}  // namespace

void AddStationPictures(std::vector<Asset>& assets) {
    for (int type : {1, 2, 3, 4, 5, 20}) {
        assets.push_back(PictureAsset("\\SLI\\SCR\\BAZ\\B" + std::to_string(type) + ".JPG",
                                      AssetKind::Jpeg, StationPicture, StationPicture,
                                      [type] { return StationPictureOf(type); }));
    }
}

}  // namespace marrowby::assetgen
