// Painted scenery shared by the backgrounds: skies with clouds, city skylines, open land seen from
// above, steel panels and frames.
#pragma once

#include <cstdint>

#include "tools/assetgen/Raster.h"

namespace marrowby::assetgen {

struct SkyColours {
    Rgb Top, Horizon;
    double Clouds;  // 0 clear .. 1 overcast
    Rgb CloudColour{255, 255, 255};
};

inline constexpr SkyColours DaySky{{84, 140, 206}, {196, 222, 240}, 0.45};
inline constexpr SkyColours DuskSky{{36, 40, 86}, {226, 134, 90}, 0.3, {250, 200, 170}};
inline constexpr SkyColours NightSky{{8, 10, 28}, {40, 46, 84}, 0.15, {90, 96, 130}};

// A sky over the whole raster, the horizon at its bottom.
void PaintSky(Raster& raster, const SkyColours& sky, uint64_t seed);
// A skyline of buildings standing on `groundY`, lit windows when `night`.
void PaintSkyline(Raster& raster, int groundY, int maxHeight, Rgb building, bool night,
                  uint64_t seed);
// Open land seen from above: grass, earth and tracks.
void PaintTerrain(Raster& raster, uint64_t seed);
// Brushed steel with a faint plate pattern.
void PaintSteel(Raster& raster, Rgb base, uint64_t seed);
// A bevelled frame of the given thickness around the raster's edge (light top left).
void PaintBevel(Raster& raster, int x, int y, int width, int height, int thickness, Rgb base);
// Darkens the edges of a picture so the middle draws the eye.
void Vignette(Raster& raster, double strength);

}  // namespace marrowby::assetgen
