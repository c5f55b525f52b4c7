// The map pictures: every country fills from each of its seeds without leaking into the sea or a
// neighbour, the seeds sit well inside, and the written files read back as the game reads them.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/map/rules/MapSeeds.h"
#include "game/state/GameState.h"
#include "tools/assetgen/BmpWriter.h"
#include "tools/assetgen/MapPaint.h"
#include "tools/assetgen/MapPictures.h"

namespace marrowby::assetgen {
namespace {

// Every test process writes its own folder: test runners start one process per test.
std::filesystem::path ScratchFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("marrowby-" + name + "-" + std::to_string(::getpid()));
}

// Every part of the suite calls this for the same path: setup writes into it, MapFile and the
// tests read from it, and teardown deletes it.
std::filesystem::path MapTestFolder() {
    return ScratchFolder("maps-test");
}

// A picture read back from its file: red, green, blue of every pixel.
struct ReadPicture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Rgb;  // 0xRRGGBB

    // Row-major lookup, not bounds-checked; x and y must lie inside the picture.
    uint32_t At(int x, int y) const { return Rgb[size_t(y) * Width + x]; }
};

// Converting to RGB888 gives every pixel a 32-bit word with red in bits 16 to 23, whether the file
// is 8-bit paletted or 24-bit. Masking drops the unused top byte. Returns nullopt when SDL can
// neither load nor convert the file.
std::optional<ReadPicture> LoadBmp(const std::filesystem::path& path) {
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return std::nullopt;
    ReadPicture picture{surface->w, surface->h, {}};
    for (int y = 0; y < surface->h; ++y) {
        // Rows are addressed by pitch in bytes, because SDL may pad a row beyond w × 4 bytes.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) picture.Rgb.push_back(row[x] & 0xFFFFFF);
    }
    SDL_FreeSurface(surface);
    return picture;
}

// Red 1, green 0, blue 0: BordersAreExactlyTheFillStoppingColour requires palette entry 0 to be
// this colour and no other entry to equal it.
constexpr uint32_t kBorder = 0x010000;

// The pixels a fill from `seed` reaches before it meets the border colour.
std::vector<uint8_t> Fill(const ReadPicture& picture, MapSeed seed, bool eightWays) {
    // Returns one byte per pixel, 1 where the fill reached. A seed on the border colour reaches
    // nothing and gives all zeros. The explicit stack avoids deep recursion on large countries.
    // Each pixel is marked before it is pushed, so it is pushed at most once. The seed itself is
    // not bounds-checked.
    std::vector<uint8_t> filled(picture.Rgb.size(), 0);
    if (picture.At(seed.X, seed.Y) == kBorder) return filled;
    std::vector<MapSeed> stack{seed};
    filled[size_t(seed.Y) * picture.Width + seed.X] = 1;
    while (!stack.empty()) {
        MapSeed at = stack.back();
        stack.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // The centre is skipped. In four-way mode the diagonals are skipped too, so only
                // eight-way fills can slip between two border pixels that touch only at a corner.
                if ((dx == 0 && dy == 0) || (!eightWays && dx != 0 && dy != 0)) continue;
                int x = at.X + dx, y = at.Y + dy;
                if (x < 0 || y < 0 || x >= picture.Width || y >= picture.Height) continue;
                size_t index = size_t(y) * picture.Width + x;
                if (filled[index] || picture.Rgb[index] == kBorder) continue;
                filled[index] = 1;
                stack.push_back({x, y});
            }
        }
    }
    return filled;
}

// The suite builds the maps, writes them and reads them back once for all tests, keeping the
// results in static members. SetUpTestSuite allocates them and TearDownTestSuite deletes them.
class MapsTest : public ::testing::Test {
  protected:
    // Order matters. The geography and the game's country table feed MakeAllMaps; the maps are
    // written; and the seed table and pictures are then read back from the written files, not
    // taken from maps_. If the geography fails to read, maps_ stays empty and ForEveryMap checks
    // nothing, so EveryMapIsMadeWithoutProblems is the test that reports it.
    static void SetUpTestSuite() {
        std::string error;
        geography_ = new std::optional<Geography>(
            ReadGeography(std::filesystem::path(MARROWBY_ASSET_SOURCE) / "countries.txt", error));
        game_ = std::make_unique<GameState>().release();
        BuildCountryTable(*game_);
        countries_ = new std::vector<MapCountry>(MapCountriesFromGame(*game_));
        maps_ = new std::vector<MadeMap>();
        if (geography_->has_value()) *maps_ = MakeAllMaps(**geography_, *countries_);
        // Clears leftovers from an earlier run that had the same process id, so no stale file can
        // stand in for a missing write.
        std::filesystem::remove_all(MapTestFolder());
        written_ = WriteMadeMaps(MapTestFolder(), *maps_);
        table_ = new MapSeedTable();
        tableLoaded_ = table_->Load(GamePath(MapTestFolder(), MapSeedFile), tableError_);
        pictures_ = new std::vector<std::optional<ReadPicture>>();
        // Index i of pictures_ matches index i of maps_. A picture that fails to load is stored as
        // nullopt so ForEveryMap can name its view.
        for (const MadeMap& map : *maps_) pictures_->push_back(LoadBmp(MapFile(map.View)));
    }
    static void TearDownTestSuite() {
        delete pictures_;
        delete table_;
        delete maps_;
        delete countries_;
        delete game_;
        delete geography_;
        std::filesystem::remove_all(MapTestFolder());
    }

    // A path in the game's backslash form, resolved by GamePath under the test folder. The view
    // number is not padded: view 5 gives \SLI\SCR\K5.BMP.
    static std::filesystem::path MapFile(int view) {
        return GamePath(MapTestFolder(), "\\SLI\\SCR\\K" + std::to_string(view) + ".BMP");
    }

    // The result of WriteMadeMaps; only EveryMapIsMadeWithoutProblems checks it.
    static inline bool written_ = false;
    static inline std::optional<Geography>* geography_ = nullptr;
    static inline GameState* game_ = nullptr;
    static inline std::vector<MapCountry>* countries_ = nullptr;
    static inline std::vector<MadeMap>* maps_ = nullptr;
    static inline MapSeedTable* table_ = nullptr;
    // Set with tableError_ by MapSeedTable::Load; ForEveryMap refuses to run checks without a
    // loaded table.
    static inline bool tableLoaded_ = false;
    static inline std::string tableError_;
    // The written pictures of the maps, in the order of maps_.
    static inline std::vector<std::optional<ReadPicture>>* pictures_ = nullptr;

    // Runs a check on every map with its picture as read back from its file.
    template <typename Check>
    static void ForEveryMap(Check check) {
        // An ASSERT inside this helper returns only from the helper. The remaining maps go
        // unchecked, but the test still fails.
        ASSERT_TRUE(tableLoaded_) << tableError_;
        for (size_t i = 0; i < maps_->size(); ++i) {
            const std::optional<ReadPicture>& picture = (*pictures_)[i];
            ASSERT_TRUE(picture) << "K" << (*maps_)[i].View << " does not load";
            check((*maps_)[i], *picture);
        }
    }
};

// Exactly seven views are expected. The failure message, and with it Problems.front(), is
// evaluated only when the expectation fails, that is, when Problems is non-empty.
TEST_F(MapsTest, EveryMapIsMadeWithoutProblems) {
    ASSERT_TRUE(written_);
    ASSERT_TRUE(geography_->has_value());
    ASSERT_EQ(maps_->size(), 7u);
    for (const MadeMap& map : *maps_) {
        EXPECT_TRUE(map.Problems.empty()) << "K" << map.View << ": " << map.Problems.front();
    }
}

// Fills every country from every seed of the written table on the written pictures, spreading
// to four and to eight neighbours, and checks what the fill reached against the maker's labels.
TEST_F(MapsTest, FillFromEverySeedStaysInsideItsCountry) {
    const MapSeedTable& table = *table_;
    ForEveryMap([&](const MadeMap& map, const ReadPicture& picture) {
        // The labels are indexed with the same i as the picture pixels, so both must be 600 × 552.
        ASSERT_EQ(picture.Width, 600);
        ASSERT_EQ(picture.Height, 552);
        for (const MapCountry& country : *countries_) {
            if (!CountryInView(country, map.View)) continue;
            // The first seed must be the country's position in the view; any further seeds belong
            // to the same country in the same view.
            const std::vector<MapSeed>& seeds = table.Seeds(map.View, country.Number);
            ASSERT_FALSE(seeds.empty()) << "K" << map.View << " has no seed for " << country.Name;
            MapPixel position = PositionInView(country, map.View);
            EXPECT_EQ(seeds[0].X, position.X) << country.Name << " on K" << map.View;
            EXPECT_EQ(seeds[0].Y, position.Y) << country.Name << " on K" << map.View;
            for (size_t s = 0; s < seeds.size(); ++s) {
                for (bool eightWays : {false, true}) {
                    std::vector<uint8_t> filled = Fill(picture, seeds[s], eightWays);
                    size_t leaks = 0, reached = 0;
                    for (size_t i = 0; i < filled.size(); ++i) {
                        if (!filled[i]) continue;
                        ++reached;
                        // A reached pixel whose label is another number counts as a leak, whether
                        // that number is the sea's or a neighbour's.
                        if (map.Labels.Cells[i] != country.Number) ++leaks;
                    }
                    // By Fill's rule, reached can be 0 only when the seed itself has the border
                    // colour.
                    EXPECT_GT(reached, 0u) << country.Name << " seed " << s << " on K" << map.View
                                           << " is on the border";
                    EXPECT_EQ(leaks, 0u) << country.Name << " seed " << s << " on K" << map.View
                                         << (eightWays ? " (8 ways)" : " (4 ways)")
                                         << " leaks into the sea or a neighbour";
                }
            }
        }
    });
}

// The country's position has at least 3 pixels of its own country all round; a further seed
// (an island, a cut-off strip) at least its eight neighbours.
TEST_F(MapsTest, SeedsLieWellInsideTheirCountry) {
    const MapSeedTable& table = *table_;
    ForEveryMap([&](const MadeMap& map, const ReadPicture& picture) {
        for (const MapCountry& country : *countries_) {
            const std::vector<MapSeed>& seeds = table.Seeds(map.View, country.Number);
            for (size_t s = 0; s < seeds.size(); ++s) {
                std::vector<uint8_t> filled = Fill(picture, seeds[s], false);
                // The first seed must have pixels of its own country around it up to distance 3, a
                // further seed only its eight neighbours.
                int reach = s == 0 ? 3 : 1;
                int outside = 0;
                for (int dy = -reach; dy <= reach; ++dy) {
                    for (int dx = -reach; dx <= reach; ++dx) {
                        // For the first seed, the 7 × 7 square is cut to a disc: offset (2,2)
                        // gives 4 + 4 = 8 and is kept, while (3,0) gives 9 and is skipped.
                        if (s == 0 && dx * dx + dy * dy >= 9) continue;
                        int x = seeds[s].X + dx, y = seeds[s].Y + dy;
                        if (x < 0 || y < 0 || x >= picture.Width || y >= picture.Height) continue;
                        // A neighbour counts as outside when the four-way fill from the seed does
                        // not reach it: a border pixel, or land cut off from the seed.
                        if (!filled[size_t(y) * picture.Width + x]) ++outside;
                    }
                }
                EXPECT_EQ(outside, 0)
                    << country.Name << " seed " << s << " at " << seeds[s].X << "," << seeds[s].Y
                    << " on K" << map.View << " is too close to a border";
            }
        }
    });
}

// All land of a country that a player can see is coloured by the fills from its seeds: only
// specks of a few pixels (small islands) may stay in the land colour.
TEST_F(MapsTest, SeedsReachEveryVisiblePieceOfTheirCountry) {
    // A piece of 20 pixels or more without a seed fails the test.
    const size_t largestSpeck = 20;
    const MapSeedTable& table = *table_;
    ForEveryMap([&](const MadeMap& map, const ReadPicture& picture) {
        for (const MapCountry& country : *countries_) {
            if (!CountryInView(country, map.View)) continue;
            // Land of the country that no fill reaches is painted over with the border colour,
            // so that a fill from any of its pixels measures one unreached piece.
            ReadPicture rest = picture;
            // Every pixel reached from any of the country's seeds becomes border colour, so the
            // country pixels left in rest are exactly the unreached ones.
            for (MapSeed seed : table.Seeds(map.View, country.Number)) {
                std::vector<uint8_t> filled = Fill(picture, seed, false);
                for (size_t i = 0; i < filled.size(); ++i) {
                    if (filled[i]) rest.Rgb[i] = kBorder;
                }
            }
            // Scans for pixels labelled with this country that are still unpainted. Each unreached
            // piece is measured from its first pixel and then painted over, so its other pixels
            // are skipped later in the scan.
            for (size_t i = 0; i < rest.Rgb.size(); ++i) {
                if (map.Labels.Cells[i] != country.Number || rest.Rgb[i] == kBorder) continue;
                MapSeed at{int(i % rest.Width), int(i / rest.Width)};
                // The piece is the four-way region of non-border pixels connected to this pixel in
                // rest.
                std::vector<uint8_t> piece = Fill(rest, at, false);
                size_t size = size_t(std::count(piece.begin(), piece.end(), 1));
                EXPECT_LT(size, largestSpeck)
                    << country.Name << " on K" << map.View << ": a piece of " << size
                    << " pixels at " << at.X << "," << at.Y << " has no seed";
                for (size_t k = 0; k < piece.size(); ++k) {
                    if (piece[k]) rest.Rgb[k] = kBorder;
                }
            }
        }
    });
}

TEST_F(MapsTest, BordersAreExactlyTheFillStoppingColour) {
    // Palette entry 0 must be the border colour and no later entry may equal it, so a fill stops
    // at borders and nowhere else.
    const std::vector<BmpColour>& palette = MapPalette();
    EXPECT_EQ(palette[0].Red, 1);
    EXPECT_EQ(palette[0].Green, 0);
    EXPECT_EQ(palette[0].Blue, 0);
    for (size_t i = 1; i < palette.size(); ++i) {
        bool border = palette[i].Red == 1 && palette[i].Green == 0 && palette[i].Blue == 0;
        EXPECT_FALSE(border) << "palette entry " << i << " looks like a border";
    }
    ForEveryMap([&](const MadeMap& map, const ReadPicture& picture) {
        size_t mismatches = 0;
        for (size_t i = 0; i < picture.Rgb.size(); ++i) {
            // Counts pixels where having the border colour in the file and being marked in
            // map.Border disagree; the two bools are compared with !=.
            mismatches += (picture.Rgb[i] == kBorder) != (map.Border.Cells[i] != 0);
        }
        EXPECT_EQ(mismatches, 0u) << "K" << map.View;
    });
}

// Making the maps a second time from the same geography and countries must give the same seed
// table text and the same painted cells, view by view.
TEST_F(MapsTest, MapsAreTheSameEveryRun) {
    ASSERT_TRUE(geography_->has_value());
    std::vector<MadeMap> again = MakeAllMaps(**geography_, *countries_);
    ASSERT_EQ(again.size(), maps_->size());
    EXPECT_EQ(SeedTableText(again), SeedTableText(*maps_));
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_TRUE(PaintMap(again[i]).Cells == PaintMap((*maps_)[i]).Cells)
            << "K" << again[i].View;
    }
}

TEST_F(MapsTest, IconsAndPanelAreWritten) {
    struct Expected {
        std::string Name;
        int Width, Height;
    };
    // K00 is the 200 × 600 panel. Five station icons of 11 × 11 and four arrows of 20 × 20 are
    // added next, all read from the suite's folder.
    std::vector<Expected> pictures = {{"\\SLI\\SCR\\K00.BMP", 200, 600}};
    for (int type = 1; type <= 5; ++type) pictures.push_back({StationIconFile(type), 11, 11});
    for (int arrow = 1; arrow <= 4; ++arrow) pictures.push_back({MapArrowFile(arrow), 20, 20});
    for (const Expected& expected : pictures) {
        std::optional<ReadPicture> picture = LoadBmp(GamePath(MapTestFolder(), expected.Name));
        ASSERT_TRUE(picture) << expected.Name;
        EXPECT_EQ(picture->Width, expected.Width) << expected.Name;
        EXPECT_EQ(picture->Height, expected.Height) << expected.Name;
    }
}

// Arrows point the way their edge says: the tip is the arrow's pixel farthest towards that edge.
TEST_F(MapsTest, ArrowsPointToTheirEdge) {
    // Magenta, in the 0xRRGGBB form LoadBmp returns, marks pixels that are not part of the arrow.
    const uint32_t transparent = 0xFF00FF;
    for (int arrow = 1; arrow <= 4; ++arrow) {
        std::optional<ReadPicture> picture =
            LoadBmp(GamePath(MapTestFolder(), MapArrowFile(arrow)));
        ASSERT_TRUE(picture);
        // The bounds start outside the 20-pixel picture, so the first arrow pixel sets all four.
        int left = 20, right = -1, top = 20, bottom = -1;
        double sumX = 0, sumY = 0;
        int count = 0;
        for (int y = 0; y < picture->Height; ++y) {
            for (int x = 0; x < picture->Width; ++x) {
                if (picture->At(x, y) == transparent) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                sumX += x;
                sumY += y;
                ++count;
            }
        }
        ASSERT_GT(count, 0);
        // The head holds most of the arrow's pixels: its centre of mass leans to the tip.
        double centreX = sumX / count - (left + right) / 2.0;
        double centreY = sumY / count - (top + bottom) / 2.0;
        switch (arrow) {
            case 1:
                EXPECT_LT(centreX, 0) << "arrow 1 points left";
                break;
            case 2:
                EXPECT_LT(centreY, 0) << "arrow 2 points up";
                break;
            case 3:
                EXPECT_GT(centreX, 0) << "arrow 3 points right";
                break;
            case 4:
                EXPECT_GT(centreY, 0) << "arrow 4 points down";
                break;
        }
    }
}

TEST(BmpWriterTest, EightAndTwentyFourBitPicturesReadBackExactly) {
    // In the 8-bit file each 5-byte row is padded to 8 bytes, and in the 24-bit file each 15-byte
    // row to 16, so padding is exercised in both.
    const int width = 5, height = 3;  // odd width: rows are padded
    std::vector<uint8_t> indices, rgb;
    // Entry 0 is the border colour, so the 8-bit round trip also covers it. Indices cycle through
    // 0, 1, 2.
    std::vector<BmpColour> palette = {{1, 0, 0}, {10, 20, 30}, {200, 100, 50}};
    for (int i = 0; i < width * height; ++i) {
        indices.push_back(uint8_t(i % 3));
        rgb.insert(rgb.end(), {uint8_t(i * 10), uint8_t(255 - i), uint8_t(i * 3)});
    }
    std::filesystem::path folder = ScratchFolder("bmp-test");
    ASSERT_TRUE(WriteFileBytes(folder / "eight.bmp", EncodeBmp8(width, height, indices, palette)));
    ASSERT_TRUE(WriteFileBytes(folder / "true.bmp", EncodeBmp24(width, height, rgb)));
    std::optional<ReadPicture> eight = LoadBmp(folder / "eight.bmp");
    std::optional<ReadPicture> truecolour = LoadBmp(folder / "true.bmp");
    ASSERT_TRUE(eight && truecolour);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int i = y * width + x;
            const BmpColour& colour = palette[indices[i]];
            // SDL's conversion gives 0xRRGGBB, so the expected value is built from the palette
            // entry in the same layout.
            EXPECT_EQ(eight->At(x, y),
                      uint32_t(colour.Red << 16 | colour.Green << 8 | colour.Blue));
            EXPECT_EQ(truecolour->At(x, y),
                      uint32_t(rgb[i * 3] << 16 | rgb[i * 3 + 1] << 8 | rgb[i * 3 + 2]));
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(MapSeedTableTest, ReadsWhatTheWriterWrites) {
    MapSeedTable table;
    std::string error;
    // A comment line, a two-seed line and a one-seed line ending in CRLF must all parse. A
    // view/country pair without a line returns an empty seed list.
    std::string text = "# comment\n" + FormatMapSeedLine(10, 90, {{523, 346}, {548, 337}}) + "\n" +
                       FormatMapSeedLine(5, 90, {{291, 447}}) + "\r\n";
    ASSERT_TRUE(table.Parse(text, error)) << error;
    ASSERT_EQ(table.Seeds(10, 90).size(), 2u);
    EXPECT_EQ(table.Seeds(10, 90)[1].X, 548);
    EXPECT_EQ(table.Seeds(10, 90)[1].Y, 337);
    EXPECT_EQ(table.Seeds(5, 90).size(), 1u);
    EXPECT_TRUE(table.Seeds(6, 90).empty());
}

TEST(MapSeedTableTest, RefusesBadLinesAndKeepsTheOldTable) {
    struct Case {
        const char* Text;
        const char* Says;
    };
    const Case cases[] = {
        {"10 1 295\n", "line 1"},           // an x without its y
        {"10 1\n", "line 1"},               // no seed at all
        {"7 1 10 10\n", "view"},            // no such view
        {"10 118 10 10\n", "country"},      // no such country
        {"10 1 600 10\n", "outside"},       // beyond the right edge
        {"10 1 10 -1\n", "outside"},        // above the top
        {"10 1 1x 10\n", "not a number"},   // garbage
        {"10 1 1 1\n10 1 2 2\n", "twice"},  // the same country twice
    };
    for (const Case& bad : cases) {
        MapSeedTable table;
        std::string error;
        // Each bad text is parsed into a table that already holds view 1, country 5. A refused
        // parse must report a message containing Says and leave that entry in place.
        ASSERT_TRUE(table.Parse("1 5 178 334\n", error));
        EXPECT_FALSE(table.Parse(bad.Text, error)) << bad.Text;
        EXPECT_NE(error.find(bad.Says), std::string::npos) << bad.Text << " gave: " << error;
        EXPECT_EQ(table.Seeds(1, 5).size(), 1u) << "the old table survives " << bad.Text;
    }
}

TEST(MapGeographyTest, RefusesMalformedExtracts) {
    std::string error;
    EXPECT_FALSE(ParseGeography("arcs 1\n1 2\ncountries 0\n", error));  // an arc of one point
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_FALSE(ParseGeography("arcs 0\ncountries 1\nc X\np 0\n", error));  // no arc 0
    EXPECT_FALSE(ParseGeography("arcs 0\ncountries 2\nc X\n", error));       // count differs
    std::optional<Geography> good = ParseGeography(
        "arcs 1\n0 0 100 0 0 100 -100 0 0 -100\ncountries 1\nc Square\np 0\n", error);
    ASSERT_TRUE(good) << error;
    ASSERT_EQ(good->Features.size(), 1u);
    EXPECT_EQ(good->Features[0].Polygons[0].Rings[0].size(), 5u);
}

// Every game country is found in the shapes, under its own name or a source name.
TEST_F(MapsTest, EveryCountryHasAShape) {
    ASSERT_TRUE(geography_->has_value());
    for (const MapCountry& country : *countries_) {
        bool found = false;
        for (std::string_view name : SourceNamesOfCountry(country.Name)) {
            // Each source name of the country is compared with every feature name; |= keeps the
            // loop going once a match is found.
            for (const GeoFeature& feature : (*geography_)->Features) found |= feature.Name == name;
        }
        EXPECT_TRUE(found) << country.Name;
    }
}

}  // namespace
}  // namespace marrowby::assetgen
