// Banknotes of the money animation and the intro, its background, and the bank picture of the
// mission result.
#include <cmath>
#include <string>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/PixelFont.h"
#include "tools/assetgen/Scenes.h"

namespace marrowby::assetgen {

namespace {

constexpr int NoteWidth = 200;
constexpr int NoteHeight = 84;

// Each value has its own tint so a row of notes tells the amount at a glance.
Rgb NoteTint(int value) {
    switch (value) {
        case 10:
            return {150, 176, 130};
        case 100:
            return {120, 170, 120};
        case 1000:
            return {126, 160, 176};
        case 5000:
            return {176, 150, 120};
        case 10000:
            return {170, 130, 160};
        default:
            return {200, 176, 100};
    }
}

Raster Banknote(int value) {
    Raster note(NoteWidth, NoteHeight);
    Rgb tint = NoteTint(value);
    note.FillRect(0, 0, NoteWidth, NoteHeight, [&](int x, int y) {
        double guilloche = std::sin(x / 4.0 + std::sin(y / 6.0) * 2) * std::sin(y / 3.5);
        return Shade(tint, 0.93 + 0.07 * guilloche);
    });
    Rgb ink = Shade(tint, 0.45);
    note.StrokeRect(0, 0, NoteWidth, NoteHeight, 1, Shade(tint, 0.35));
    note.StrokeRect(5, 5, NoteWidth - 10, NoteHeight - 10, 2, ink);
    // The portrait oval with a stylised head.
    note.FillEllipse(100, 42, 24, 30, Shade(tint, 1.15));
    note.EllipseOutline(100, 42, 24, 30, 2, ink);
    note.FillEllipse(100, 36, 9, 11, Shade(tint, 0.7));
    note.FillEllipse(100, 62, 17, 10, Shade(tint, 0.7));
    std::string amount = std::to_string(value);
    DrawText(note, 12, 10, amount, 2, ink);
    DrawText(note, NoteWidth - 12 - TextWidth(amount, 2), NoteHeight - 24, amount, 2, ink);
    DrawCentredText(note, 40, 58, "DOLLARS", 1, ink);
    DrawCentredText(note, 160, 18, "$", 3, ink);
    return note;
}

Raster MoneyBackground() {
    Raster back(450, 155);
    back.VerticalGradient(0, 0, 450, 155, {40, 70, 44}, {14, 30, 18});
    for (int x = -155; x < 450; x += 14) back.Line(x, 155, x + 155, 0, 1, {60, 100, 64}, 0.5);
    PaintBevel(back, 0, 0, 450, 155, 3, {90, 140, 90});
    return back;
}

// The bank of the result screen: a small columned hall with a dollar sign.
Raster BankMark() {
    Raster bank(40, 40, {24, 30, 40});
    Rgb stone{210, 200, 176};
    bank.FillPolygon(Shape({3, 14, 20, 4, 37, 14}), stone);
    for (int i = 0; i < 4; ++i) bank.FillRect(7 + i * 8, 16, 4, 15, stone);
    bank.FillRect(4, 31, 32, 4, stone);
    DrawCentredText(bank, 20.5, 7, "$", 0.8, {120, 90, 30});
    return bank;
}

}  // namespace

void AddMoneyPictures(std::vector<Asset>& assets) {
    for (int value : {10, 100, 1000, 5000, 10000, 100000}) {
        assets.push_back(PictureAsset("\\SLI\\SCR\\LOV\\DOL" + std::to_string(value) + ".JPG",
                                      AssetKind::Jpeg, NoteWidth, NoteHeight,
                                      [value] { return Banknote(value); }));
    }
    assets.push_back(
        PictureAsset("\\SLI\\SCR\\LOV\\bigDOL.JPG", AssetKind::Jpeg, 450, 155, MoneyBackground));
    assets.push_back(PictureAsset("\\SLI\\SCR\\LOV\\D100.JPG", AssetKind::Jpeg, 40, 40, BankMark));
}

}  // namespace marrowby::assetgen
