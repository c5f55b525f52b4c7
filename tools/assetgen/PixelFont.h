// A small built-in 5x7 pixel font for the texts drawn into generated pictures.
#pragma once

#include <string_view>

#include "tools/assetgen/Raster.h"

namespace marrowby::assetgen {

inline constexpr int GlyphWidth = 5;
inline constexpr int GlyphHeight = 7;
inline constexpr int GlyphAdvance = 6;  // one column of space between letters

// Width in pixels of `text` drawn with font pixels of `size` pixels.
double TextWidth(std::string_view text, double size);

// Draws `text` with its top left at (x, y); every font pixel is a size x size square, drawn with
// smooth edges (sizes need not be whole numbers).
void DrawText(Raster& raster, double x, double y, std::string_view text, double size, Rgb colour);

// The same with a shadow one font pixel down and right.
void DrawShadowText(Raster& raster, double x, double y, std::string_view text, double size,
                    Rgb colour, Rgb shadow);

// Centred on x.
void DrawCentredText(Raster& raster, double centreX, double y, std::string_view text, double size,
                     Rgb colour);

}  // namespace marrowby::assetgen
