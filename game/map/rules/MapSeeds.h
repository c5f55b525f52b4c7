// The map pictures' fill seeds: for every country and view, the points from which the map screen
// flood-fills the country (its position first, then one point in every further piece of it), and
// the names of the pictures made with the maps.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marrowby {

// The seed table beside the map pictures K1.BMP .. K6.BMP and K10.BMP.
inline constexpr std::string_view MapSeedFile = "\\SLI\\SCR\\KSEEDS.TXT";

// Station-type icons (types 1..5) and the region map's navigation arrows (pictures 1 left edge,
// 2 top edge, 3 right edge, 4 bottom edge); magenta pixels are transparent.
std::string StationIconFile(int stationType);
std::string MapArrowFile(int arrowPicture);

struct MapSeed {
    int X = 0;
    int Y = 0;
};

class MapSeedTable {
  public:
    // Reads the table's text; on bad input says which line is wrong and leaves the table as it
    // was.
    bool Parse(std::string_view text, std::string& error);
    bool Load(const std::filesystem::path& path, std::string& error);

    // The seeds of a country on a view (10 the world map, 1..6 a region map); empty when the
    // table has none.
    const std::vector<MapSeed>& Seeds(int view, int country) const;
    bool Empty() const { return seeds_.empty(); }

  private:
    std::map<std::pair<int, int>, std::vector<MapSeed>> seeds_;
};

// One line of the table's text, as Parse reads it back.
std::string FormatMapSeedLine(int view, int country, const std::vector<MapSeed>& seeds);

}  // namespace marrowby
