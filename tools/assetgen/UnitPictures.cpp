// The pictures of the catalog: one JPEG per entry under \SLI\ROB (people as portraits, weapons,
// vehicles and aircraft as shaded side views on a dark ground) and the blank picture.
#include "tools/assetgen/UnitPictures.h"

#include <algorithm>
#include <cctype>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PixelFont.h"

namespace marrowby::assetgen {

namespace {

constexpr int SmallPicture = 50;
constexpr int LargePicture = 100;

// The unsigned char cast keeps `tolower` defined for bytes above 127. An empty `word` matches any
// non-empty text.
bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

// Picks the backdrop for each family. Any group not listed falls through to the folder test, where
// "VE" rows get the road and all others are treated as people.
Ground GroundOf(const CatalogRow& row) {
    switch (row.Group) {
        case GroupSmallArms:
            return Ground::Arms;
        case GroupArmy:
            return Ground::Land;
        case GroupAirForce:
            return Ground::Air;
        case GroupMassDestruction:
            return row.Subtype == 1 ? Ground::Hazard : Ground::Chemical;
        default:
            return row.Folder == "VE" ? Ground::Road : Ground::People;
    }
}

void DrawKind(UnitSketch& sketch, const CatalogRow& row) {
    // Combines group and subtype into one number, so subtype 4 of group 3 is case 34.
    int kind = row.Group * 10 + row.Subtype;
    switch (kind) {
        case 21:
            DrawAirDefence(sketch, row);
            break;
        case 22:
        case 23:
            DrawArtillery(sketch, row);
            break;
        case 24:
            DrawLightVehicle(sketch, row);
            break;
        case 25:
            DrawArmouredCarrier(sketch, row);
            break;
        case 26:
            DrawTank(sketch, row);
            break;
        case 31:
        case 34:
            DrawHelicopter(sketch, row);
            break;
        case 32:
            DrawCargoPlane(sketch, row);
            break;
        case 33:
        case 35:
            DrawFighter(sketch, row);
            break;
        case 36:
            DrawAttacker(sketch, row);
            break;
        case 37:
            DrawBomber(sketch, row);
            break;
        case 58:
            DrawCivilianCar(sketch, row);
            break;
        case 59:
            DrawPoliceVehicle(sketch, row);
            break;
        // Rows matching none of the cases get a drawing only for small arms and mass destruction;
        // anything else keeps its bare backdrop.
        default:
            if (row.Group == GroupSmallArms) DrawSmallArm(sketch, row);
            if (row.Group == GroupMassDestruction) DrawMassDestruction(sketch, row);
            break;
    }
}

}  // namespace

// An empty word list gives false.
bool NameHas(const CatalogRow& row, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return ContainsIgnoringCase(row.Name, word); });
}

int UnitPictureSize(const CatalogRow& row) {
    // Only pictures whose name begins with "PC" or "LD" get the large size. A name shorter than
    // two characters yields a shorter prefix and so a small picture.
    std::string_view kind = row.Picture.substr(0, 2);
    return kind == "PC" || kind == "LD" ? LargePicture : SmallPicture;
}

// For example, folder "VE" and picture "X1" give \SLI\ROB\VE\X1.bin.
std::string UnitPicturePath(const CatalogRow& row) {
    return "\\SLI\\ROB\\" + std::string(row.Folder) + "\\" + std::string(row.Picture) + ".bin";
}

Raster DrawUnitPicture(const CatalogRow& row) {
    return DrawUnitPicture(row, UnitPictureSize(row));
}

Raster DrawUnitPicture(const CatalogRow& row, int size) {
    // People skip the sketch board entirely and are drawn as portraits at the requested size.
    if (GroundOf(row) == Ground::People) return DrawPortrait(row, size);
    Ground ground = GroundOf(row);
    // Seeding from the picture name makes each picture come out identical on every run.
    UnitSketch sketch(size, ground, SeedOf(row.Picture));
    // Side views are long and low: stretch them upwards to fill more of the square.
    if (ground == Ground::Land || ground == Ground::Road)
        sketch.SetView(1, 1.25, 0, 76 - 82 * 1.25);
    // Stretches the design by 1.15 vertically about row 50, since 50·1.15 − 7.5 = 50, so aircraft
    // grow evenly above and below the middle.
    if (ground == Ground::Air) sketch.SetView(1, 1.15, 0, 50 - 50 * 1.15);
    // Raises this subtype of small arms by 5 design units; it has no other stretch applied.
    if (row.Group == GroupSmallArms && row.Subtype == 1) sketch.SetView(1, 1, 0, -5);
    DrawKind(sketch, row);
    return sketch.Finish();
}

Raster DrawBlankPicture() {
    Raster blank(SmallPicture, SmallPicture, {18, 18, 22});
    // A 1-pixel frame inset 3 pixels on each side.
    blank.StrokeRect(3, 3, SmallPicture - 6, SmallPicture - 6, 1, {70, 70, 80});
    DrawCentredText(blank, SmallPicture / 2.0, 12, "?", 3, {110, 110, 124});
    DrawCentredText(blank, SmallPicture / 2.0, 38, "NO PIC", 0.9, {90, 90, 100});
    return blank;
}

void AddUnitPictures(std::vector<Asset>& assets) {
    for (const CatalogRow& row : CatalogRows()) {
        // Rows without a picture name produce no asset.
        if (row.Picture.empty()) continue;
        int size = UnitPictureSize(row);
        assets.push_back(PictureAsset(UnitPicturePath(row), AssetKind::Jpeg, size, size,
                                      [&row] { return DrawUnitPicture(row); }));
    }
    // The blank picture is added once, after all the catalog pictures.
    assets.push_back(PictureAsset("\\SLI\\ROB\\BLANK.bin", AssetKind::Jpeg, SmallPicture,
                                  SmallPicture, DrawBlankPicture));
}

}  // namespace marrowby::assetgen
