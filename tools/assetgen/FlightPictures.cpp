// The flight animation's sprites: the company's formation of cargo planes and other aircraft for
// every count 0..5 of each (AV, and RAV flying the other way) and three intercepting fighters.
// White is transparent; edges are smoothed against the sky's blue so they leave no white fringe.
#include <string>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Noise.h"

namespace marrowby::assetgen {

namespace {

constexpr int SpriteWidth = 110;
constexpr int SpriteHeight = 140;
constexpr int Fine = 4;
constexpr Rgb White{255, 255, 255};
constexpr Rgb SkyKey{150, 190, 228};  // the colour edges are blended into

void CargoPlane(Raster& board, double x, double y, double scale) {
    auto at = [&](std::initializer_list<double> pairs) {
        return Shape(pairs, scale * Fine, x * Fine, y * Fine);
    };
    board.FillPolygon(at({0, -1, 4, -9, 8, -9, 10, -1}), {190, 40, 40});
    board.FillPolygon(at({0, -2, 34, -3, 40, 0, 34, 3, 2, 3}), {236, 238, 242});
    board.FillPolygon(at({14, 0, 24, 0, 12, 12, 8, 12}), {200, 204, 210});
    board.FillPolygon(at({31, -2, 36, -2, 37, 0, 31, 0}), {50, 80, 120});
    board.FillPolygon(at({3, 1, 37, 1, 37, 2, 3, 2}), {190, 40, 40});
}

void Escort(Raster& board, double x, double y, double scale) {
    auto at = [&](std::initializer_list<double> pairs) {
        return Shape(pairs, scale * Fine, x * Fine, y * Fine);
    };
    board.FillPolygon(at({0, -1, 3, -7, 6, -7, 8, -1}), {90, 100, 110});
    board.FillPolygon(at({0, -1.5, 24, -1.5, 30, 0.5, 24, 2, 0, 2}), {130, 140, 150});
    board.FillPolygon(at({10, 0, 19, 0, 9, 8, 6, 8}), {100, 110, 120});
    board.FillPolygon(at({20, -2.5, 25, -1.5, 22, -0.5}), {40, 70, 110});
}

Raster Reduce(const Raster& board) {
    Raster sprite = board.Reduced(Fine);
    for (int y = 0; y < sprite.Height(); ++y) {
        for (int x = 0; x < sprite.Width(); ++x) {
            if (sprite.At(x, y) == SkyKey) sprite.Put(x, y, White);
        }
    }
    return sprite;
}

// Cargo planes in a column on the left, the other aircraft in a column beside them.
Raster Formation(int cargo, int others, bool reversed) {
    Raster board(SpriteWidth * Fine, SpriteHeight * Fine, SkyKey);
    int shownCargo = std::max(1, cargo);
    double step = std::min(26.0, 130.0 / shownCargo);
    for (int i = 0; i < shownCargo; ++i) CargoPlane(board, 4 + (i % 2) * 10, 14 + i * step, 1.3);
    double escortStep = others ? std::min(26.0, 130.0 / others) : 0;
    for (int i = 0; i < others; ++i) Escort(board, 66 + (i % 2) * 6, 12 + i * escortStep, 1.05);
    Raster sprite = Reduce(board);
    return reversed ? sprite.Mirrored() : sprite;
}

Raster Enemy(int variant) {
    Raster board(60 * Fine, 40 * Fine, SkyKey);
    Chance dice(SeedOf("EN", variant));
    double scale = 1.6 + 0.15 * variant;
    Escort(board, 6, 20, scale);
    Raster sprite = Reduce(board);
    for (int y = 0; y < sprite.Height(); ++y) {
        for (int x = 0; x < sprite.Width(); ++x) {
            Rgb c = sprite.At(x, y);
            if (c == White) continue;
            // Hostile colours: dark red or dark grey-green by variant.
            Rgb tint = variant == 1 ? Rgb{150, 40, 40}
                                    : (variant == 2 ? Rgb{70, 80, 60} : Rgb{60, 60, 70});
            sprite.Put(x, y, Mix(c, tint, 0.55 + 0.1 * dice.Unit()));
        }
    }
    return sprite.Mirrored();  // it faces the company's planes
}

}  // namespace

void AddFlightPictures(std::vector<Asset>& assets) {
    for (std::string prefix : {"AV", "RAV"}) {
        for (int cargo = 0; cargo <= 5; ++cargo) {
            for (int others = 0; others <= 5; ++others) {
                bool reversed = prefix == "RAV";
                assets.push_back(PictureAsset("\\SLI\\SCR\\LET\\" + prefix + std::to_string(cargo) +
                                                  std::to_string(others) + ".BMP",
                                              AssetKind::Bmp, SpriteWidth, SpriteHeight,
                                              [=] { return Formation(cargo, others, reversed); }));
            }
        }
    }
    for (int variant = 1; variant <= 3; ++variant) {
        assets.push_back(PictureAsset("\\SLI\\SCR\\LET\\EN" + std::to_string(variant) + ".BMP",
                                      AssetKind::Bmp, 60, 40,
                                      [variant] { return Enemy(variant); }));
    }
}

}  // namespace marrowby::assetgen
