// The country shapes the maps are drawn from: reading the committed extract and naming its shapes
// by the game's country numbers.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marrowby::assetgen {

struct GeoPoint {
    double Lon;
    double Lat;
};

// A closed ring; longitudes are unwrapped so that a ring crossing the date line stays in one piece.
using GeoRing = std::vector<GeoPoint>;

struct GeoPolygon {
    std::vector<GeoRing> Rings;  // outer ring first, then holes
};

struct GeoFeature {
    std::string Name;  // as in the source data ("United Kingdom", "Dem. Rep. Congo", ...)
    std::vector<GeoPolygon> Polygons;
};

struct Geography {
    std::vector<GeoFeature> Features;
};

// Parses the extract's text; on a malformed extract returns nothing and says why in `error`.
std::optional<Geography> ParseGeography(std::string_view text, std::string& error);
std::optional<Geography> ReadGeography(const std::filesystem::path& path, std::string& error);

// The source-data names of the shapes that make up a game country (one or several), given the
// country's name as the game spells it.
std::vector<std::string_view> SourceNamesOfCountry(std::string_view gameName);

}  // namespace marrowby::assetgen
