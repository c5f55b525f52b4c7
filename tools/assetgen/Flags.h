// The flag image list, made from the public-domain 16x11 flag pictures of the famfamfam-flag-png
// package, and the marking colours that unit pictures take from their origin's flag.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "tools/assetgen/Raster.h"

namespace marrowby::assetgen {

// The flag list: one row of cells, flag index i (1..118) at x = (i - 1) * FlagCellWidth.
inline constexpr std::string_view FlagListFile = "\\SLI\\POM\\FLAGS.BMP";
inline constexpr int FlagCellWidth = 20;
inline constexpr int FlagCellHeight = 13;
inline constexpr int FlagListCount = 118;

// The source picture's file name for a country 1..117 ("no.png"), empty for any other number.
std::string_view FlagSourceFile(int country);

// The country's flag at its source size (16x11); nothing when the source cannot be read.
std::optional<Raster> CountryFlag(int country);

// Two colours of a country's flag for markings on its vehicles and aircraft: the main colour
// and a contrasting second one. A neutral pair for 0 and the places that are not countries.
std::array<Rgb, 2> MarkingColours(int place);

}  // namespace marrowby::assetgen
