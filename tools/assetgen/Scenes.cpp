// Painted scenery shared by the backgrounds: skies with clouds, city skylines, open land seen from
// above, steel panels and frames.
#include "tools/assetgen/Scenes.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Noise.h"

namespace marrowby::assetgen {

// Each pixel mixes a vertical gradient with noise clouds. The gradient follows t^1.4, so it stays
// near Top longer before reaching Horizon. The noise is scaled to a quarter of the longer side and
// squeezed vertically by 0.45, which flattens the clouds.
void PaintSky(Raster& raster, const SkyColours& sky, uint64_t seed) {
    int width = raster.Width(), height = raster.Height();
    double scale = std::max(width, height) / 4.0;
    raster.FillRect(0, 0, width, height, [&](int x, int y) {
        double t = double(y) / height;
        Rgb base = Mix(sky.Top, sky.Horizon, std::pow(t, 1.4));
        // Clouds are flattened noise, denser towards the horizon.
        double n = FractalNoise(x / scale, y / (scale * 0.45), seed, 5);
        // Cover begins where the noise passes a threshold that falls with sky.Clouds and with
        // depth, then ramps up steeply. Example: Clouds 1, t 0 and n 0.5 give (0.5 - 0.32) * 3.2 =
        // 0.576, and Mix then caps clouds at 85 percent.
        double cover = std::clamp((n - (0.62 - 0.3 * sky.Clouds) + 0.1 * t) * 3.2, 0.0, 1.0);
        Rgb cloud = Shade(sky.CloudColour, 0.82 + 0.18 * (1 - t) - 0.15 * (n - 0.5));
        return Mix(base, cloud, cover * 0.85);
    });
}

void PaintSkyline(Raster& raster, int groundY, int maxHeight, Rgb building, bool night,
                  uint64_t seed) {
    // Every random choice comes from this one Chance, so a given seed always gives the same
    // skyline. Changing the number or order of dice calls changes every building after that point.
    Chance dice(seed);
    // Two rows: paler ones far away, darker ones in front.
    for (int row = 0; row < 2; ++row) {
        Rgb colour = row == 0 ? Mix(building, {150, 160, 180}, night ? 0.15 : 0.35) : building;
        // Starts up to 30 pixels left of the edge so the first building can be cut off. Buildings
        // then follow left to right, with gaps under 8 pixels, until x passes the right edge.
        int x = -dice.Below(30);
        while (x < raster.Width()) {
            int width = 26 + dice.Below(60);
            int height =
                int(maxHeight * (row == 0 ? dice.Between(0.45, 1.0) : dice.Between(0.2, 0.7)));
            int top = groundY - height;
            raster.FillRect(x, top, width, height, [&](int, int y) {
                // Brightens each wall from 0.85 at its top to 1.1 at the ground. The std::max
                // guards against division by zero when the height rounds to 0.
                return Shade(colour, 0.85 + 0.25 * (y - top) / std::max(1, height));
            });
            if (dice.OneIn(4)) raster.FillRect(x + width / 2 - 1, top - 18, 2, 18, colour);  // mast
            // Windows.
            for (int wy = top + 6; wy < groundY - 6; wy += 9) {
                for (int wx = x + 4; wx < x + width - 5; wx += 7) {
                    // At night about one window in three is lit, and by day one in six. Unlit
                    // panes are a darker or lighter shade of the wall, and the far row's windows
                    // are drawn more faintly.
                    bool lit = night ? dice.OneIn(3) : dice.OneIn(6);
                    Rgb glass = lit ? (night ? Rgb{250, 210, 120} : Rgb{200, 220, 236})
                                    : Shade(colour, night ? 0.7 : 1.25);
                    raster.FillRect(wx, wy, 3, 4, glass, row == 0 ? 0.6 : 0.9);
                }
            }
            x += width + dice.Below(8);
        }
    }
}

void PaintTerrain(Raster& raster, uint64_t seed) {
    int width = raster.Width(), height = raster.Height();
    raster.FillRect(0, 0, width, height, [&](int x, int y) {
        // Large-scale noise decides between grass and earth: dirt is zero below n = 0.58 and
        // reaches full near n = 0.75.
        double n = FractalNoise(x / 160.0, y / 160.0, seed, 5);
        double fine = ValueNoise(x / 3.0, y / 3.0, seed + 3);
        Rgb grass = Mix({70, 96, 46}, {104, 120, 58}, n);
        Rgb earth = Mix({118, 100, 66}, {140, 120, 82}, fine);
        double dirt = std::clamp((n - 0.58) * 6, 0.0, 1.0);
        Rgb ground = Mix(grass, earth, dirt);
        // Winding tracks.
        double track = std::abs(
            std::sin(x / 140.0 + FractalNoise(x / 300.0, y / 300.0, seed + 9, 2) * 6) * 120 + 300 -
            y);
        if (track < 5) ground = Mix(ground, {150, 132, 96}, 0.7 * (1 - track / 5));
        return Shade(ground, 0.86 + 0.22 * fine);
    });
}

void PaintSteel(Raster& raster, Rgb base, uint64_t seed) {
    int width = raster.Width(), height = raster.Height();
    raster.FillRect(0, 0, width, height, [&](int x, int y) {
        double brush = ValueNoise(x / 60.0, y / 1.5, seed);
        // Plates of 200 by 150 alternate in brightness like a checkerboard, and their edge lines
        // are darkened to 70 percent. The brush noise is stretched along x to give a horizontal
        // grain.
        double plate = ((x / 200) + (y / 150)) % 2 ? 1.0 : 0.94;
        bool seam = x % 200 == 0 || y % 150 == 0;
        double factor = (0.9 + 0.14 * brush) * plate * (seam ? 0.7 : 1.0);
        return Shade(base, factor);
    });
    // Places rivets 10 pixels in from the plate corners, at offsets 0 and 180 across and 0 and 130
    // down. Each rivet is a light dot with a smaller dark dot shifted down and right.
    for (int y = 10; y < height; y += 150) {
        for (int x = 10; x < width; x += 200) {
            for (auto [dx, dy] : {std::pair{0, 0}, {180, 0}, {0, 130}, {180, 130}}) {
                raster.FillEllipse(x + dx, y + dy, 3, 3, Shade(base, 1.35));
                raster.FillEllipse(x + dx + 0.8, y + dy + 0.8, 1.6, 1.6, Shade(base, 0.6));
            }
        }
    }
}

// Draws `thickness` nested one-pixel rings, light on the top and left and dark on the bottom and
// right. Inner rings move toward the base colour, light from 1.5 to 1.2 and dark from 0.5 to 0.7.
// A thickness of 1 uses t 0.
void PaintBevel(Raster& raster, int x, int y, int width, int height, int thickness, Rgb base) {
    for (int i = 0; i < thickness; ++i) {
        double t = double(i) / std::max(1, thickness - 1);
        Rgb light = Shade(base, 1.5 - 0.3 * t), dark = Shade(base, 0.5 + 0.2 * t);
        raster.FillRect(x + i, y + i, width - 2 * i, 1, light);
        raster.FillRect(x + i, y + i, 1, height - 2 * i, light);
        raster.FillRect(x + i, y + height - 1 - i, width - 2 * i, 1, dark);
        raster.FillRect(x + width - 1 - i, y + i, 1, height - 2 * i, dark);
    }
}

void Vignette(Raster& raster, double strength) {
    int width = raster.Width(), height = raster.Height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double dx = (x - width / 2.0) / width, dy = (y - height / 2.0) / height;
            double d = std::sqrt(dx * dx + dy * dy) * 1.4;
            raster.Put(x, y, Shade(raster.At(x, y), 1 - strength * d * d));
        }
    }
}

}  // namespace marrowby::assetgen
