// Colours of the map pictures: calm sea with a faint grid of meridians and parallels, light land,
// and the border colour that stops the map screen's flood fill.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/BmpWriter.h"
#include "tools/assetgen/MapMaker.h"

namespace marrowby::assetgen {

// The border colour of the map pictures: a fill of the map screen stops at it.
inline constexpr BmpColour MapBorderColour{1, 0, 0};

const std::vector<BmpColour>& MapPalette();

// The palette index of every pixel of a made map.
Grid<uint8_t> PaintMap(const MadeMap& map);

}  // namespace marrowby::assetgen
