// The generated game folder: every file the game asks for is listed and generated, files decode
// as their format with the size the manifest gives, the small data files hold what the game
// reads, and two runs write the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "GeneratedFolder.h"
#include "game/state/Catalog.h"
#include "game/state/Country.h"
#include "game/state/GameState.h"
#include "game/state/SoundEffects.h"
#include "platform/PathResolver.h"
#include "tools/assetgen/Flags.h"
#include "tools/assetgen/Manifest.h"

namespace marrowby::assetgen {
namespace {

using testing::GeneratedFolder;
using testing::ReadBytes;

// Lower-case path components, so paths compare the way the game's resolver matches them.
std::string Normalised(std::string_view gamePath) {
    // Splits on both kinds of separator, drops empty parts and lowercases the rest. Example:
    // "\SLI\SCR\full\NEBO1.JPG" and "SLI/SCR/FULL/NEBO1.JPG" both become
    // "/sli/scr/full/nebo1.jpg".
    std::string result, part;
    // The loop runs to size() inclusive so that the last component is flushed.
    for (size_t i = 0; i <= gamePath.size(); ++i) {
        if (i == gamePath.size() || gamePath[i] == '\\' || gamePath[i] == '/') {
            if (!part.empty()) result += "/" + part;
            part.clear();
        } else {
            // tolower needs an unsigned char value; a negative char would be undefined behaviour.
            part += char(std::tolower(static_cast<unsigned char>(gamePath[i])));
        }
    }
    return result;
}

// The files the screens name, spelled exactly as the game spells them (letter case mixed).
std::vector<std::string> ScreenFiles() {
    // Spellings that differ only in letter case or in a leading separator, such as the two NEBO1
    // lines, each test that the resolver finds that exact spelling.
    std::vector<std::string> files = {
        "\\SLI\\SCR\\FULL\\NEBO1.JPG",
        "\\SLI\\SCR\\full\\NEBO1.JPG",
        "\\SLI\\SCR\\FULL\\GRAD2.JPG",
        "\\SLI\\SCR\\full\\grad3.JPG",
        "\\SLI\\SCR\\FULL\\grad4.JPG",
        "\\SLI\\SCR\\full\\GRAD4.JPG",
        "\\SLI\\SCR\\FULL\\GRAD5.bmp",
        "\\SLI\\SCR\\full\\ZEMazi.JPG",
        "\\SLI\\SCR\\FULL\\MISSION1.JPG",
        "\\SLI\\SCR\\FULL\\MISSION2.JPG",
        "\\SLI\\SCR\\cupa.JPG",
        "\\SLI\\SCR\\NEBO.jpg",
        "\\SLI\\SCR\\BAZA1.JPG",
        "\\SLI\\SCR\\TRAM.bmp",
        "\\SLI\\SCR\\ramIGR2.bmp",
        "\\SLI\\SCR\\LABEL\\RAMme.BMP",
        "\\SLI\\SCR\\LABEL\\labESC.BMP",
        "\\SLI\\SCR\\LABEL\\igrLAM1.BMP",
        "\\SLI\\SCR\\LABEL\\igrLAM2.BMP",
        "\\SLI\\SCR\\LABEL\\RAMigr.BMP",
        "\\SLI\\SCR\\LABEL\\lamV2L.BMP",
        "\\SLI\\SCR\\LABEL\\LUK.BMP",
        "\\SLI\\SCR\\LABEL\\PRbox.BMP",
        "\\SLI\\SCR\\LABEL\\PRlamD.BMP",
        "\\SLI\\SCR\\LABEL\\PRlamL.BMP",
        "\\SLI\\SCR\\LABEL\\lamH1.BMP",
        "\\SLI\\SCR\\LABEL\\LOGO.BMP",
        "\\SLI\\SCR\\alltank.BMP",
        "\\SLI\\SCR\\GUNS.BMP",
        "\\SLI\\SCR\\Abrams2.BMP",
        "\\SLI\\SCR\\avio1.BMP",
        "\\SLI\\SCR\\avojnik.BMP",
        "\\SLI\\SCR\\WMD.BMP",
        "\\SLI\\SCR\\CARGOBUY.BMP",
        "SLI\\SCR\\ramComDep.BMP",
        "SLI\\SCR\\baz\\BZlabH.BMP",
        "SLI\\SCR\\COMram.JPG",
        "\\SLI\\SCR\\BAZ\\B20.JPG",
        "\\SLI\\SCR\\LOV\\bigDOL.JPG",
        "\\SLI\\SCR\\lov\\greenDolar.BMP",
        "\\SLI\\SCR\\LOV\\GREENdolar.BMP",
        "\\SLI\\SCR\\LOV\\GREENdolarM.BMP",
        "SLI\\SCR\\LOV\\REDdolarM.BMP",
        "SLI\\SCR\\LOV\\D100.JPG",
        "\\SLI\\SCR\\POR\\porCITY.JPG",
        "\\SLI\\SCR\\POR\\porCITY2.JPG",
        "\\SLI\\SCR\\POR\\porLAND.JPG",
        "\\SLI\\SCR\\POR\\porSKY.JPG",
        "\\SLI\\SCR\\BT\\btESTABLISH.BMP",
        "\\SLI\\SCR\\BT\\btVISIT.BMP",
        "\\SLI\\POM\\STR.BMP",
        std::string(FlagListFile),
        "\\HELP\\QHELPmap.gif",
        "\\HELP\\QHELPcom.gif",
        "\\HELP\\QHELPbuy.gif",
        "\\HELP\\QHELPstats.gif",
        "\\HELP\\QHELPbase.gif",
        "\\HELP\\unitstandard.jpg",
        "\\SLI\\ROB\\BLANK.bin",
        "/BIN/BAZ/NAME.OBJ",
        "\\BIN\\AUT\\marrowby.bat",
        "\\help\\help.htm",
        "\\SLI\\SCR\\K10.BMP",
        "\\SLI\\SCR\\K00.BMP",
    };
    // These loops add the generated names B1..B5.JPG and K1..K6.BMP.
    for (int type = 1; type <= 5; ++type)
        files.push_back("\\SLI\\SCR\\BAZ\\B" + std::to_string(type) + ".JPG");
    for (int region = 1; region <= 6; ++region)
        files.push_back("\\SLI\\SCR\\K" + std::to_string(region) + ".BMP");
    for (std::string note : {"DOL10", "DOL100", "DOL1000", "DOL5000", "DOL10000", "DOL100000"}) {
        files.push_back("\\SLI\\SCR\\LOV\\" + note + ".JPG");
    }
    // Every pair from 00 to 55 gives one AV and one RAV name, 72 in all. Example: cargo 2 and
    // others 3 give AV23.BMP and RAV23.BMP.
    for (int cargo = 0; cargo <= 5; ++cargo) {
        for (int others = 0; others <= 5; ++others) {
            std::string counts = std::to_string(cargo) + std::to_string(others);
            files.push_back("\\SLI\\SCR\\LET\\AV" + counts + ".BMP");
            files.push_back("\\SLI\\SCR\\LET\\RAV" + counts + ".BMP");
        }
    }
    for (int enemy = 1; enemy <= 3; ++enemy)
        files.push_back("\\SLI\\SCR\\LET\\EN" + std::to_string(enemy) + ".BMP");
    // Each page number gets a trailing 0, so page 10 gives UV100.JPG and page 3 gives UV30.JPG.
    for (int page : {3, 4, 5, 6, 8, 9, 10})
        files.push_back("\\SLI\\UVOD\\UV" + std::to_string(page) + "0.JPG");
    // Each of the 31 tables is asked for in two spellings, so both must resolve to the same
    // generated file.
    for (int table = 101; table <= 131; ++table) {
        files.push_back("/BIN/BAZ/SK" + std::to_string(table) + ".OBJ");
        files.push_back("\\BIN\\BAZ\\Sk" + std::to_string(table) + ".obj");
    }
    return files;
}

// The catalog's pictures and sounds, named by the game's own rules.
std::vector<std::string> CatalogFiles() {
    // The catalog is built through the game's own functions, so the expected names follow its
    // rules rather than a copy of them.
    auto game = std::make_unique<GameState>();
    BuildCategoryTable(*game);
    BuildCatalog(*game);
    DeriveCatalog(*game);
    std::vector<std::string> files = {SoundEffectPath(*game, ClickSoundId)};
    for (int id = 1; id <= game->CatalogCount; ++id) {
        const CatalogRec& entry = game->Entry(id);
        // Entries whose Id is 0 are skipped and get no picture.
        if (entry.Id == 0) continue;
        files.push_back("\\SLI\\ROB\\" + std::string(entry.PictureFolder.View()) + "\\" +
                        std::string(entry.PictureFile.View()) + ".bin");
        // Only entries for which SoundEffectPath returns a path add a sound.
        if (std::string sound = SoundEffectPath(*game, id); !sound.empty()) files.push_back(sound);
    }
    return files;
}

TEST(GameFolder, EveryFileTheGameAsksForIsListedAndGenerated) {
    std::set<std::string> listed;
    // The manifest is compared in normalised form, so case and separators do not matter; the
    // second check goes to the disk through the resolver.
    for (const Asset& asset : GameFolderManifest()) listed.insert(Normalised(asset.GamePath));
    PathResolver resolver(GeneratedFolder());
    std::vector<std::string> requested = ScreenFiles();
    std::vector<std::string> catalog = CatalogFiles();
    requested.insert(requested.end(), catalog.begin(), catalog.end());
    // The lower bound fails the test if the catalog builds far fewer entries than expected.
    EXPECT_GT(catalog.size(), 585u);
    for (const std::string& path : requested) {
        EXPECT_TRUE(listed.count(Normalised(path))) << path << " is missing from the manifest";
        EXPECT_TRUE(std::filesystem::is_regular_file(resolver.Resolve(path)))
            << path << " does not resolve to a generated file";
    }
}

// The list the game checks at start: every file the generator made, the player's own left out,
// and each one there.
TEST(GameFolder, TheFileListNamesEveryGeneratedFileButThePlayers) {
    std::ifstream list(GeneratedFolder() / "manifest.txt");
    ASSERT_TRUE(list) << "no manifest.txt in the game folder";
    std::set<std::string> listed;
    std::string line;
    while (std::getline(list, line))
        if (!line.empty() && line.front() != '#') listed.insert(line);
    size_t playerFiles = 0;
    for (const Asset& asset : GameFolderManifest()) {
        // An empty root leaves the relative path, and generic_string uses '/', so the prefix
        // checks below work the same on every platform.
        const std::string path = DiskPath({}, asset.GamePath).generic_string();
        // Files under SAVE/ or BIN/BAZ/ belong to the player and must be absent from the list;
        // every other asset must appear exactly once.
        const bool players = path.starts_with("SAVE/") || path.starts_with("BIN/BAZ/");
        playerFiles += players;
        EXPECT_EQ(listed.count(path), players ? 0u : 1u) << path;
    }
    EXPECT_GT(playerFiles, 0u);
    // With each non-player asset counted once above, the totals match only if the list holds no
    // extra lines.
    EXPECT_EQ(listed.size() + playerFiles, GameFolderManifest().size());
    for (const std::string& path : listed)
        EXPECT_TRUE(std::filesystem::is_regular_file(GeneratedFolder() / path)) << path;
}

TEST(GameFolder, NoTwoManifestEntriesShareAPath) {
    std::map<std::string, std::string> seen;
    for (const Asset& asset : GameFolderManifest()) {
        // emplace fails when the normalised path is already present; place then points at the
        // earlier entry, which the message names.
        auto [place, added] = seen.emplace(Normalised(asset.GamePath), asset.GamePath);
        EXPECT_TRUE(added) << asset.GamePath << " and " << place->second << " name the same file";
    }
}

TEST(GameFolder, PicturesDecodeAtTheirListedSizeAndSoundsAreValidWaves) {
    for (const Asset& asset : GameFolderManifest()) {
        std::filesystem::path path = DiskPath(GeneratedFolder(), asset.GamePath);
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << asset.GamePath;
        std::vector<uint8_t> bytes = ReadBytes(path);
        testing::PictureSize size;
        switch (asset.Kind) {
            case AssetKind::Jpeg:
                ASSERT_GE(bytes.size(), 3u);
                // FF D8 FF is the start-of-image marker followed by the first marker's lead byte.
                EXPECT_TRUE(bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
                    << asset.GamePath << " lacks the JPEG signature";
                size = testing::DecodeJpeg(bytes);
                break;
            case AssetKind::Gif:
                size = testing::DecodeGif(path);
                break;
            case AssetKind::Bmp:
                size = testing::ReadBmpSize(bytes);
                break;
            case AssetKind::Wav: {
                ASSERT_GE(bytes.size(), 44u) << asset.GamePath;
                // Reads `count` bytes as little-endian. Example: the bytes 10 27 give 0x2710,
                // which is 10000.
                auto at = [&](size_t offset, int count) {
                    uint32_t value = 0;
                    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[offset + i];
                    return value;
                };
                EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF") << asset.GamePath;
                EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ")
                    << asset.GamePath;
                // The RIFF size excludes the 8 bytes of the "RIFF" tag and the size field itself.
                EXPECT_EQ(at(4, 4), bytes.size() - 8) << asset.GamePath;
                // Format code 1 is PCM; the check at offset 34 asks for 16 bits per sample.
                EXPECT_EQ(at(20, 2), 1u) << asset.GamePath << " is not PCM";
                EXPECT_EQ(at(34, 2), 16u) << asset.GamePath;
                // The data size must equal everything after a 44-byte header, so the file may hold
                // no extra chunks.
                EXPECT_EQ(at(40, 4), bytes.size() - 44) << asset.GamePath;
                uint32_t rate = at(24, 4);
                // The length assumes two bytes per sample frame. Example: rate 22050 with 11025
                // data bytes gives 0.25 seconds.
                double seconds = double(at(40, 4)) / (rate * 2);
                EXPECT_GT(seconds, 0.02) << asset.GamePath;
                EXPECT_LT(seconds, 2.5) << asset.GamePath << " is too long for an effect";
                // Sounds skip the picture-size checks below.
                continue;
            }
            // Other kinds have no format check.
            default:
                continue;
        }
        EXPECT_EQ(size.Error, "") << asset.GamePath;
        // A manifest width of 0 leaves the decoded size unchecked.
        if (asset.Width > 0) {
            EXPECT_EQ(size.Width, asset.Width) << asset.GamePath;
            EXPECT_EQ(size.Height, asset.Height) << asset.GamePath;
        }
    }
}

TEST(GameFolder, EveryCatalogPictureIsItsOwn) {
    std::map<std::string, std::string> seen;
    for (const CatalogRow& row : CatalogRows()) {
        std::string path =
            "\\SLI\\ROB\\" + std::string(row.Folder) + "\\" + std::string(row.Picture) + ".bin";
        std::vector<uint8_t> bytes = ReadBytes(DiskPath(GeneratedFolder(), path));
        // The key is the file's raw content, so two rows whose files are byte for byte the same
        // fail, naming the first path seen.
        auto [place, added] = seen.emplace(std::string(bytes.begin(), bytes.end()), path);
        EXPECT_TRUE(added) << path << " is the same picture as " << place->second;
    }
}

TEST(GameFolder, NameFileHoldsTheDefaultsAndScoreTablesAreEmpty) {
    std::vector<uint8_t> names = ReadBytes(GeneratedFolder() / "BIN/BAZ/NAME.OBJ");
    ASSERT_EQ(names.size(), 38u) << "two records of a length byte and 18 characters";
    // Byte 0 is the first record's length, 1 to 18. The second record starts at byte 19 with its
    // own length, and its characters follow from byte 20.
    ASSERT_LE(names[0], 18);
    EXPECT_GT(names[0], 0);
    EXPECT_EQ(std::string(names.begin() + 20, names.begin() + 20 + names[19]), "Blue Eagle Inc.");
    for (int table = 101; table <= 131; ++table) {
        std::vector<uint8_t> scores =
            ReadBytes(GeneratedFolder() / "BIN/BAZ" / ("SK" + std::to_string(table) + ".OBJ"));
        // Each score table must be exactly 720 zero bytes.
        EXPECT_EQ(scores, std::vector<uint8_t>(720, 0)) << "table " << table;
    }
    EXPECT_TRUE(std::filesystem::is_directory(GeneratedFolder() / "SAVE"));
}

TEST(GameFolder, LauncherScriptPassesTheGameSwitchesToVidmode) {
    // The scratch folder sits beside the generated one and acts as the game folder, with the
    // script copied to BIN/AUT under it.
    std::filesystem::path root =
        GeneratedFolder().parent_path() / (GeneratedFolder().filename().string() + "-launch");
    std::filesystem::create_directories(root / "BIN/AUT");
    std::filesystem::copy_file(GeneratedFolder() / "BIN/AUT/marrowby.bat",
                               root / "BIN/AUT/marrowby.bat",
                               std::filesystem::copy_options::overwrite_existing);
    {
        std::ofstream fake(root / "vidmode");
        // The fake vidmode writes each argument followed by '|' into "arguments" in its own
        // folder, so the expected text shows the switches arrive unchanged and in order.
        fake << "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/arguments\"\n";
    }
    // owner_all replaces the permissions and makes the fake executable.
    std::filesystem::permissions(root / "vidmode", std::filesystem::perms::owner_all);
    // Single quotes keep a path with spaces as one shell word.
    std::string command = "'" + (root / "BIN/AUT/marrowby.bat").string() + "' /w800 /h600 /b16";
    EXPECT_EQ(std::system(command.c_str()), 0) << "the script must be executable and succeed";
    std::vector<uint8_t> arguments = ReadBytes(root / "arguments");
    EXPECT_EQ(std::string(arguments.begin(), arguments.end()), "/w800|/h600|/b16|");

    // Without a vidmode beside the game folder, the one on the PATH runs.
    std::filesystem::create_directories(root / "path");
    std::filesystem::rename(root / "vidmode", root / "path/vidmode");
    std::filesystem::remove(root / "arguments");
    // PATH is narrowed to the fake's folder plus /usr/bin and /bin. The arguments now land in
    // path/ because the fake writes beside itself.
    std::string onPath = "PATH='" + (root / "path").string() + ":/usr/bin:/bin' " + command;
    EXPECT_EQ(std::system(onPath.c_str()), 0);
    arguments = ReadBytes(root / "path/arguments");
    EXPECT_EQ(std::string(arguments.begin(), arguments.end()), "/w800|/h600|/b16|");
    std::filesystem::remove_all(root);
}

TEST(GameFolder, FlagListHoldsTheFlagsOfThePeriod) {
    std::vector<uint8_t> list = ReadBytes(DiskPath(GeneratedFolder(), FlagListFile));
    // The flags sit in one row of cells, so the width must equal the count times the cell width.
    ASSERT_EQ(testing::ReadBmpSize(list).Width, FlagListCount * FlagCellWidth);
    auto cell = [&](int country, int x, int y) {
        // FlagIndex counts from 1, so index 3's cell starts at 2 × FlagCellWidth.
        int index = CountrySources[country - 1].FlagIndex;
        return testing::BmpPixel(list, (index - 1) * FlagCellWidth + x, y);
    };
    // Yugoslavia (15): blue over white over red.
    testing::Pixel top = cell(15, 10, 1), middle = cell(15, 10, 6), bottom = cell(15, 10, 11);
    // Colours are compared with margins rather than exact values.
    EXPECT_GT(top.B, top.R + 60);
    EXPECT_GT(middle.R + middle.G + middle.B, 600);
    EXPECT_GT(bottom.R, bottom.B + 60);
    // Burma (78): the old red flag with a blue canton.
    testing::Pixel canton = cell(78, 2, 2), field = cell(78, 17, 10);
    EXPECT_GT(canton.B, canton.R + 40);
    EXPECT_GT(field.R, field.B + 80);
}

TEST(GameFolder, TwoRunsWriteTheSameBytes) {
    std::filesystem::path second =
        GeneratedFolder().parent_path() / (GeneratedFolder().filename().string() + "-again");
    // Any earlier second folder is removed first, so its stale files cannot match.
    std::filesystem::remove_all(second);
    ASSERT_TRUE(GenerateGameFolder(second));
    size_t compared = 0;
    // The walk covers the first run's files; the comparison checks that each one has the same
    // bytes in the second run.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GeneratedFolder())) {
        if (!entry.is_regular_file()) continue;
        std::filesystem::path other =
            second / std::filesystem::relative(entry.path(), GeneratedFolder());
        EXPECT_TRUE(ReadBytes(entry.path()) == ReadBytes(other))
            << other << " differs between runs";
        ++compared;
    }
    // The lower bound keeps an empty or partly generated folder from passing with few comparisons.
    EXPECT_GT(compared, 800u);
    std::filesystem::remove_all(second);
}

}  // namespace
}  // namespace marrowby::assetgen
