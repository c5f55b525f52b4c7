// Makes the seven maps on two threads and writes them with their seed table.
#include "tools/assetgen/MapPictures.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include "game/map/rules/MapSeeds.h"
#include "game/state/GameState.h"
#include "tools/assetgen/BmpWriter.h"
#include "tools/assetgen/MapPaint.h"

namespace marrowby::assetgen {

namespace {

constexpr int kThreads = 2;

// View 10 gives \SLI\SCR\K10.BMP; GamePath turns the backslashes into folders.
std::string MapFileName(int view) {
    return "\\SLI\\SCR\\K" + std::to_string(view) + ".BMP";
}

bool WriteMap(const std::filesystem::path& gameFolder, const MadeMap& map) {
    Grid<uint8_t> picture = PaintMap(map);
    // Encoded with MapPalette, whose bands PaintMap's indices refer to.
    return WriteFileBytes(GamePath(gameFolder, MapFileName(map.View)),
                          EncodeBmp8(picture.Width, picture.Height, picture.Cells, MapPalette()));
}

bool ReportProblems(const std::vector<MadeMap>& maps) {
    // Prints every problem of every map rather than stopping at the first; true only when there is
    // none.
    bool clean = true;
    for (const MadeMap& map : maps) {
        for (const std::string& problem : map.Problems) {
            std::fprintf(stderr, "assetgen: map K%d: %s\n", map.View, problem.c_str());
            clean = false;
        }
    }
    return clean;
}

}  // namespace

std::vector<int> MapViews() {
    return {WorldView, 1, 2, 3, 4, 5, 6};
}

std::vector<MadeMap> MakeAllMaps(const Geography& geography,
                                 const std::vector<MapCountry>& countries) {
    std::vector<int> views = MapViews();
    std::vector<MadeMap> maps(views.size());
    // Each thread claims the next view index with next++, so every index is made exactly once;
    // maps is sized beforehand, so threads write distinct elements without reallocating it, and
    // both threads are joined before maps is returned.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < views.size(); i = next++) {
            maps[i] = MakeMap(geography, countries, views[i]);
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) threads.emplace_back(work);
    for (std::thread& thread : threads) thread.join();
    return maps;
}

std::string SeedTableText(const std::vector<MadeMap>& maps) {
    std::string text =
        "# Fill seeds of the map pictures: view (10 = K10.BMP, 1..6 = K1.BMP .. K6.BMP), country,\n"
        "# then x y of every seed. The first seed is the country's position; every further seed\n"
        "# lies in another piece of the country (an island, an exclave).\n";
    // Lines follow the maps' order (world first) and, within a map, its Seeds order.
    for (const MadeMap& map : maps) {
        for (const CountrySeeds& country : map.Seeds) {
            std::vector<MapSeed> seeds;
            for (const MapPixel& pixel : country.Seeds) seeds.push_back({pixel.X, pixel.Y});
            text += FormatMapSeedLine(map.View, country.Country, seeds) + "\n";
        }
    }
    return text;
}

std::filesystem::path GamePath(const std::filesystem::path& gameFolder, std::string_view name) {
    std::filesystem::path path = gameFolder;
    size_t position = 0;
    // Splits on backslashes and skips empty pieces, so the leading backslash adds nothing:
    // \SLI\SCR\K1.BMP gives gameFolder/SLI/SCR/K1.BMP.
    while (position < name.size()) {
        size_t end = name.find('\\', position);
        if (end == std::string_view::npos) end = name.size();
        if (end > position) path /= std::string(name.substr(position, end - position));
        position = end + 1;
    }
    return path;
}

bool WriteMadeMaps(const std::filesystem::path& gameFolder, const std::vector<MadeMap>& maps) {
    bool written = true;
    // The write stands left of &&, so every map is still written after an earlier failure.
    for (const MadeMap& map : maps) written = WriteMap(gameFolder, map) && written;
    std::string seeds = SeedTableText(maps);
    written = WriteFileBytes(GamePath(gameFolder, MapSeedFile),
                             std::vector<uint8_t>(seeds.begin(), seeds.end())) &&
              written;
    // WriteMapIcons stands left of && for the same reason.
    return WriteMapIcons(gameFolder) && written;
}

bool WriteMapPictures(const std::filesystem::path& gameFolder) {
    std::string error;
    std::optional<Geography> geography =
        ReadGeography(std::filesystem::path(MARROWBY_ASSET_SOURCE) / "countries.txt", error);
    if (!geography) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return false;
    }
    auto game = std::make_unique<GameState>();
    // The country table is filled before MapCountriesFromGame reads the countries from it.
    BuildCountryTable(*game);
    std::vector<MadeMap> maps = MakeAllMaps(*geography, MapCountriesFromGame(*game));
    bool written = WriteMadeMaps(gameFolder, maps);
    // Problems are reported after the files are written, so seed problems still leave written
    // files but make the result false; ReportProblems runs even when a write failed.
    return ReportProblems(maps) && written;
}

}  // namespace marrowby::assetgen
