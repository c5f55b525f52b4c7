// The map screen's small pictures: the right-hand panel K00.BMP, the station-type icons and the
// region maps' navigation arrows.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "game/map/rules/MapSeeds.h"
#include "tools/assetgen/BmpWriter.h"
#include "tools/assetgen/MapPictures.h"

namespace marrowby::assetgen {

namespace {

// Pixels of this colour are not drawn by the screens.
constexpr BmpColour kTransparent{255, 0, 255};

// A picture kept as red, green and blue bytes, three per pixel, with row y starting at byte y *
// Width * 3; the constructor paints every pixel with the fill colour, so a picture never holds
// unset bytes.
struct RgbPicture {
    int Width;
    int Height;
    std::vector<uint8_t> Rgb;

    RgbPicture(int width, int height, BmpColour fill) : Width(width), Height(height) {
        Rgb.resize(size_t(width) * height * 3);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) Set(x, y, fill);
        }
    }
    // x must lie in [0, Width) and y in [0, Height); nothing here checks them, so callers keep
    // their loops inside the picture.
    void Set(int x, int y, BmpColour colour) {
        uint8_t* pixel = &Rgb[(size_t(y) * Width + x) * 3];
        pixel[0] = colour.Red;
        pixel[1] = colour.Green;
        pixel[2] = colour.Blue;
    }
};

// Encodes the picture as a 24-bit BMP and writes it at the game-folder path built from the name;
// the result is whatever WriteFileBytes reports.
bool WritePicture(const std::filesystem::path& gameFolder, const std::string& name,
                  const RgbPicture& picture) {
    return WriteFileBytes(GamePath(gameFolder, name),
                          EncodeBmp24(picture.Width, picture.Height, picture.Rgb));
}

// --- The right-hand panel ---------------------------------------------------------------------

// A calm steel-blue panel, darker towards the bottom, with fine horizontal grooves and a light
// edge against the map.
RgbPicture RightPanel() {
    const int width = 200, height = 600;
    RgbPicture panel(width, height, {0, 0, 0});
    for (int y = 0; y < height; ++y) {
        // t runs from 0 on the top row to 1 on row 599, and each channel blends from its top value
        // to its bottom value by t; on row 300 the red base is 84 + (38 - 84) * 0.5008, about 61,
        // before shading.
        double t = double(y) / (height - 1);
        // Rows 3, 7, 11 and so on are dimmed to 94%, which draws the grooves.
        double groove = (y % 4 == 3) ? 0.94 : 1.0;
        for (int x = 0; x < width; ++x) {
            // Brightness falls off linearly from the middle column: 1.0 at x = 100, 0.96 at x =
            // 150, 0.92 at x = 0.
            double side = 1.0 - 0.08 * std::abs(x - width / 2.0) / (width / 2.0);
            double light = groove * side;
            auto channel = [&](double top, double bottom) {
                return static_cast<uint8_t>(std::lround((top + (bottom - top) * t) * light));
            };
            BmpColour colour{channel(84, 38), channel(104, 52), channel(134, 78)};
            // Columns 0 and 1 get the light edge and column 2 a dark line, replacing the gradient
            // there.
            if (x < 2) colour = {176, 190, 210};
            if (x == 2) colour = {24, 32, 46};
            panel.Set(x, y, colour);
        }
    }
    return panel;
}

// --- Station-type icons -----------------------------------------------------------------------

BmpColour TemplateColour(char code) {
    // Any character without a colour here, such as '.', becomes the transparent colour.
    switch (code) {
        case 'k':
            return {16, 16, 24};
        case 'y':
            return {250, 214, 64};
        case 'o':
            return {226, 132, 34};
        case 'w':
            return {248, 248, 240};
        case 'r':
            return {206, 36, 36};
        case 'b':
            return {54, 96, 190};
        case 'g':
            return {150, 156, 164};
        default:
            return kTransparent;
    }
}

using IconTemplate = std::array<std::string_view, 11>;

// 1 Office, 2 Building, 3 Depot, 4 Complex, 5 Base: from a small house to a fortified flag.
// clang-format off
constexpr std::array<IconTemplate, 5> kStationIcons = {{
    {"...........",
     ".....k.....",
     "....kyk....",
     "...kyyyk...",
     "..kyyyyyk..",
     ".kkkkkkkkk.",
     "..kwykbwk..",
     "..kyykbyk..",
     "..kyykbyk..",
     "..kkkkkkk..",
     "..........."},
    {"...kkkkk...",
     "...kwywk...",
     "...kyyyk...",
     "...kwywk...",
     "...kyyyk...",
     "...kwywk...",
     "...kyyyk...",
     "...kwywk...",
     "...kybyk...",
     "..kkkkkkk..",
     "..........."},
    {"...........",
     "...kkkkk...",
     "..kooooook.",
     ".kooooooook",
     "kkkkkkkkkkk",
     "kyyyyyyyyyk",
     "kykkkkkkkyk",
     "kykgkgkgkyk",
     "kykkkkkkkyk",
     "kkkkkkkkkkk",
     "..........."},
    {"......kkk..",
     "......kwk..",
     ".kkkk.kyk..",
     ".kwyk.kwk..",
     ".kyykkkyk..",
     ".kwykwkwkk.",
     ".kyykykykk.",
     ".kwykwkwkyk",
     ".kyykbkbkyk",
     "kkkkkkkkkkk",
     "..........."},
    {"..kr.......",
     "..krrr.....",
     "..krrrrr...",
     "..krrr.....",
     "..kr.......",
     "k.k.k.k.k.k",
     "kkkkkkkkkkk",
     "kgggggggggk",
     "kgkgggggkgk",
     "kgggggggggk",
     "kkkkkkkkkkk"},
}};
// clang-format on

RgbPicture StationIcon(const IconTemplate& icon) {
    // Each template row must hold 11 characters; character x of row y becomes pixel (x, y).
    RgbPicture picture(11, 11, kTransparent);
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 11; ++x) picture.Set(x, y, TemplateColour(icon[y][x]));
    }
    return picture;
}

// --- Navigation arrows ------------------------------------------------------------------------

// Whether a point lies inside an arrow pointing right in a 20 x 20 square: a shaft and a head.
bool InsideRightArrow(double x, double y) {
    const double middle = 10.0;
    // The shaft covers x from 2 to 11, up to 3 pixels above or below the middle row.
    bool shaft = x >= 2 && x <= 11 && std::abs(y - middle) <= 3;
    // The head's half-height shrinks from 7.6 at x = 10 to 0 at x = 18, which gives the tip; it
    // overlaps the shaft from x = 10 to 11 so the two join.
    bool head = x >= 10 && x <= 18 && std::abs(y - middle) <= (18 - x) * 0.95;
    return shaft || head;
}

// Arrow picture 1 points left, 2 up, 3 right, 4 down.
bool InsideArrow(int picture, double x, double y) {
    // The other directions reuse the right arrow by remapping coordinates: mirroring x points it
    // left, swapping x and y points it down, and mirroring y before the swap points it up. Any
    // number other than 1, 2 or 4 draws the right arrow.
    switch (picture) {
        case 1:
            return InsideRightArrow(20 - x, y);
        case 2:
            return InsideRightArrow(20 - y, x);
        case 4:
            return InsideRightArrow(y, x);
        default:
            return InsideRightArrow(x, y);
    }
}

// A red arrow with a dark outline and a lighter top edge, on the transparent colour.
RgbPicture NavigationArrow(int picture) {
    const int size = 20;
    RgbPicture arrow(size, size, kTransparent);
    // Tests the pixel's centre, and treats anything outside the 20 x 20 square as outside the
    // arrow, so the neighbour tests below stay inside the picture at the edges.
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && InsideArrow(picture, x + 0.5, y + 0.5);
    };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (inside(x, y)) {
                // An arrow pixel lacking an arrow pixel above it or to its left gets the light
                // colour, which lights the top and left edges.
                bool lit = !inside(x, y - 1) || !inside(x - 1, y);
                arrow.Set(x, y, lit ? BmpColour{255, 196, 60} : BmpColour{200, 30, 24});
                continue;
            }
            // A pixel outside the arrow becomes outline when any of its eight neighbours is
            // inside; the rest keep the transparent fill.
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) touches = touches || inside(x + dx, y + dy);
            }
            if (touches) arrow.Set(x, y, {40, 12, 8});
        }
    }
    return arrow;
}

}  // namespace

bool WriteMapIcons(const std::filesystem::path& gameFolder) {
    // Each of the ten writes is tried even after an earlier one fails, because the call comes
    // before `&& written`; the result is true only when all of them succeeded.
    bool written = WritePicture(gameFolder, "\\SLI\\SCR\\K00.BMP", RightPanel());
    for (int type = 1; type <= 5; ++type) {
        written =
            WritePicture(gameFolder, StationIconFile(type), StationIcon(kStationIcons[type - 1])) &&
            written;
    }
    for (int picture = 1; picture <= 4; ++picture) {
        written =
            WritePicture(gameFolder, MapArrowFile(picture), NavigationArrow(picture)) && written;
    }
    return written;
}

}  // namespace marrowby::assetgen
