// Writes the seed corpus of every fuzz target: small sound files of each kind, made by the game's
// own writers, so that no binary file needs to be kept with the sources.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/missions/NameFile.h"
#include "game/missions/rules/MissionSetup.h"
#include "game/outcome/rules/ScoreTables.h"
#include "game/state/GameState.h"
#include "game/state/SaveFile.h"
#include "game/state/World.h"
#include "tools/assetgen/BmpWriter.h"
#include "tools/assetgen/PictureEncoders.h"
#include "tools/assetgen/Raster.h"

namespace {

namespace fs = std::filesystem;
using namespace marrowby;

// Joins the folder and the file name and hands the bytes to the asset writer; the result is false
// when that write fails.
bool Put(const fs::path& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    return assetgen::WriteFileBytes(folder / name, bytes);
}

bool SaveSeeds(const fs::path& folder) {
    auto game = std::make_unique<GameState>();
    PrepareWorld(*game);
    ResetWorld(*game);
    bool ok = Put(folder, "fresh.sav", EncodeSaveFile(*game));
    // Each mission starts again from a freshly prepared and reset world, so each seed holds one
    // mission's setup and nothing left from the one before. A mission that cannot be set up ends
    // the whole group at once with false.
    for (int mission : {1, 13, 31}) {
        PrepareWorld(*game);
        ResetWorld(*game);
        if (!SetUpMission(*game, mission)) return false;
        // Put comes before `&& ok`, so every later file is still written after one write has
        // failed; the failure is only remembered.
        ok =
            Put(folder, "mission-" + std::to_string(mission) + ".sav", EncodeSaveFile(*game)) && ok;
    }
    return ok;
}

bool NameSeeds(const fs::path& folder) {
    std::vector<uint8_t> bytes;
    // Room for two name records: the player's name first, then the company's, each written as
    // short text of at most NameLength.
    BinaryWriter writer(2 * NameRecordSize);
    writer.ShortText("Jane Trader", NameLength);
    writer.ShortText("Trader Freight Ltd.", NameLength);
    return Put(folder, "NAME.OBJ", writer.Data());
}

bool ScoreSeeds(const fs::path& folder) {
    ScoreTable table{};
    for (int row = 0; row < 4; ++row) {
        table[row].Player = "Player " + std::to_string(row);
        table[row].Company = "Company";
        // Four entered rows with falling scores: rows 0 to 3 get 5000, 4000, 3000 and 2000, with
        // 10 to 13 days used and hours 0 to 3.
        table[row].Score = 5000 - 1000 * row;
        table[row].DaysUsed = int16_t(10 + row);
        table[row].Hour = uint8_t(row);
        table[row].Marker = EnteredScoreMarker;
    }
    // The second table is value-initialized, with no row entered.
    return Put(folder, "SK101.OBJ", ScoreTableBytes(table)) &&
           Put(folder, "SK102.OBJ", ScoreTableBytes(ScoreTable{}));
}

assetgen::Raster Stripes(int width, int height) {
    assetgen::Raster raster(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            raster.Put(x, y, {uint8_t(40 * x), uint8_t(60 * y), uint8_t((x + y) % 2 ? 255 : 0)});
    return raster;
}

bool PictureSeeds(const fs::path& root) {
    std::vector<uint8_t> indices(6 * 4);
    // The indices cycle 0, 1, 2 over the 6 by 4 pixels, so each of the three palette colours is
    // used.
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint8_t(i % 3);
    const std::vector<assetgen::BmpColour> palette{{0, 0, 0}, {255, 255, 255}, {200, 20, 20}};
    return Put(root / "bmp", "stripes24.bmp", assetgen::EncodeBmp(Stripes(7, 5))) &&
           Put(root / "bmp", "palette8.bmp", assetgen::EncodeBmp8(6, 4, indices, palette)) &&
           Put(root / "jpeg", "stripes.jpg", assetgen::EncodeJpeg(Stripes(16, 9), 75)) &&
           Put(root / "gif", "stripes.gif", assetgen::EncodeGif(Stripes(9, 7)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds CORPUS_FOLDER\n");
        return 2;
    }
    const fs::path root(argv[1]);
    // The && chain stops at the first group that fails, so later folders are not written; any
    // failure makes the exit code 1.
    const bool ok = SaveSeeds(root / "save") && NameSeeds(root / "names") &&
                    ScoreSeeds(root / "scores") && PictureSeeds(root);
    return ok ? 0 : 1;
}
