// The saved-game file: its exact layout, a full round trip, refusing damaged files without
// touching the running game, saving safely, and the file-name rule.
#include "game/state/SaveFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "game/state/CompanyUnits.h"
#include "game/state/Stations.h"
#include "game/state/World.h"
#include "state/TestServices.h"

namespace marrowby {
namespace {

namespace fs = std::filesystem;

// The file holds 1107 records of 116 bytes each, and 1107 × 116 = 128412, the byte count below.
constexpr size_t BuiltInFileRecords = 1107;
constexpr size_t BuiltInFileBytes = 128412;

// Where each part of the file starts, in records.
constexpr size_t CountryRecordsStart = 2;
// The parts follow one another. Records 0 and 1 are the player and mission records, then come one
// record per country, then units, cargo lines, stations and enemy groups, then the record carrying
// the catalog count.
constexpr size_t UnitRecordsStart = CountryRecordsStart + CountryCount;
constexpr size_t CargoRecordsStart = UnitRecordsStart + SavedUnitRecords;
constexpr size_t StationRecordsStart = CargoRecordsStart + SavedCargoRecords;
constexpr size_t EnemyRecordsStart = StationRecordsStart + MaxStations;
constexpr size_t CatalogCountRecord = EnemyRecordsStart + MaxEnemyGroups;

// Reads the four bytes of slot `slot` in record `record`, starting at record × SaveRecordSize + 4
// × slot, so record 0 slot 4 is bytes 16..19. memcpy avoids an unaligned read, and host order
// matches the file's little-endian order on x86.
int32_t SlotAt(const std::vector<uint8_t>& bytes, size_t record, int slot) {
    int32_t value;
    std::memcpy(&value, &bytes[record * SaveRecordSize + 4 * slot], 4);  // the test runs on x86
    return value;
}

// Writes in host order, mirroring SlotAt, so a damaged file keeps the little-endian layout it came
// from.
void SetSlot(std::vector<uint8_t>& bytes, size_t record, int slot, int32_t value) {
    std::memcpy(&bytes[record * SaveRecordSize + 4 * slot], &value, 4);
}

std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// std::ofstream truncates by default, so each damaged case fully replaces the file of the case
// before.
void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A game in the middle of a mission, with a distinct value in every field the file carries.
void PlayAWhile(GameState& game) {
    PlayerState& player = game.Player;
    player.CombatPhase = 1010;
    player.CurrentCountry = 59;
    player.MapMode = 4;
    // A negative cash checks that signed values keep their sign through the file.
    player.Cash = -1234567;
    player.Reserved1 = {11, 22, 33};
    player.Day = 41;
    player.Hour = 17;
    player.Minute = 9;
    player.InitialCapital = 2500000;
    player.DaysElapsed = 2;
    player.PlayerName = "Ann Quillane";
    player.CompanyName = "Marrowby Freight Lt";
    player.WelcomeFlag = 0;
    player.MapViewMode = 102;
    player.FlightDays = 1;
    player.FlightHours = 5;
    player.FlightMinutes = 44;
    player.CombatFlag = 1;
    player.DialogParams = {115, -70000, 123456, 9};
    player.Reserved2 = 8;
    player.DangerLevel = 3;
    player.MissionType = MissionFindAndDestroy;
    player.MissionResult = -1;
    player.MissionTarget = 25;
    player.MissionAmount = 1500;
    player.MissionDeadline = 90;
    player.CombatExitCode = 101;
    player.StatusBias = -35;
    player.MissionIndex = 17;
    player.MissionName = "Hunt in the South";
    player.DiagnosticsFlag = 1;

    // Country 59 is record CountryRecordsStart + 58, where the layout test looks for its -100 and
    // -3.
    CountryRec& israel = game.Country(59);
    israel.PoliticalStatus = StatusWar;
    israel.StatusWord = 38;
    israel.Opponent = 58;
    israel.CompanyStatus = -100;
    israel.PriceTrend = -3;
    israel.StatusFlag = 0;
    game.Country(117).CompanyStatus = 100;
    game.Country(117).PriceTrend = 3;

    // Units sit in the order they are added, so the player character is company unit 0 and catalog
    // 287 is unit 2, which is edited below.
    AddCompanyUnit(game, 5, PlayerCharacterMarker, 0);
    AddCompanyUnit(game, 206, 0, 0);  // An124 Condor
    AddCompanyUnit(game, 287, 0, 0);  // Abrams M1A1
    AddCompanyUnit(game, 65, 0, 59);
    CompanyUnitRec& tank = game.CompanyUnits[2];
    tank.Tag = 4242;
    tank.Strength = {1, 2, 9, 7, 3};
    tank.Experience = 650;
    tank.Damage = 12;
    tank.Extra = 5;

    game.CargoHold[0].Id = 2;
    game.CargoHold[1] = game.Entry(44);
    game.CargoHold[1].Price = 33000;
    game.CargoHold[1].ListAmount = 35500;
    game.CargoHold[1].Quantity = 12;
    game.CargoHold[2] = game.Entry(577);
    game.CargoHold[2].Price = 410000;
    game.CargoHold[2].Quantity = 255;

    // In the layout and damage tests, station 1 is the one in country 59 and station 2 the one in
    // country 12, in the order they are created here.
    CreateStation(game, 59, 4, true);
    CreateStation(game, 12, 1, true);
    game.Stations[1].CurStrength = {0, 1, 2, 3, 4};
    game.Stations[2].Spare = 6;

    // Enemy group 3 is encoded at EnemyRecordsStart + 2, and the 408 of its first member lands in
    // slot 7 of that record.
    EnemyGroupRec& group = game.EnemyGroups[3];
    group.Kind = 31;
    group.LeaderId = 25;
    group.Country = 58;
    group.Flags = 1;
    group.Members[0] = {4, 5, 5, 0, 408};
    group.Members[2] = {1, 2, 6, 7, 300};
    group.HomePlace = 204;
    group.Active = 0;

    game.Entry(83).FurtherOrigins = {5, 9, 0, 0, 117};
    game.Entry(25).Availability = AvailableInCompanyFromEnemy;
    game.Entry(330).Unique = 1;

    // The tests treat entry 0 of the event log as the count of entries in use, 458, which makes
    // entry 458 the last one. A count of 459 is refused in the damage test.
    game.EventLog[0].Value = 458;
    game.EventLog[1] = {1, 0, 900};
    game.EventLog[458] = {8, 0, 65535};
}

class SaveFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareWorld(*game);
        // The folder name carries the process id and the test name, so tests and runs never share
        // files. remove_all then clears anything an earlier run left behind.
        folder = fs::temp_directory_path() /
                 ("marrowby-save-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    // Runs even when a test fails, so nothing stays in the temporary directory.
    void TearDown() override { fs::remove_all(folder); }

    // A second game as a fresh program run would have it before loading.
    std::unique_ptr<testing::TestGame> FreshGame() {
        auto fresh = std::make_unique<testing::TestGame>();
        // The tick is set before PrepareWorld runs, so this game is prepared under a different
        // clock than the fixture's game.
        fresh->Clock.Tick = 987654;
        PrepareWorld(**fresh);
        return fresh;
    }

    testing::TestGame game;
    fs::path folder;
};

TEST_F(SaveFileTest, AFreshGameMakesAFileOf1107RecordsOf116Bytes) {
    // The encoded size equals the file size, so SaveGame writes the encoding alone, with nothing
    // before or after it.
    EXPECT_EQ(SaveRecordsOf(*game).size(), BuiltInFileRecords);
    const std::vector<uint8_t> bytes = EncodeSaveFile(*game);
    EXPECT_EQ(bytes.size(), BuiltInFileBytes);
    const fs::path path = folder / "fresh.sav";
    ASSERT_TRUE(SaveGame(*game, path).Ok());
    EXPECT_EQ(fs::file_size(path), BuiltInFileBytes);
}

TEST_F(SaveFileTest, ValuesSitInTheirSlotsLittleEndian) {
    PlayAWhile(*game);
    const std::vector<uint8_t> bytes = EncodeSaveFile(*game);
    // Cash is slot 4 of the first record, least significant byte first.
    const int32_t cash = -1234567;
    const uint32_t bits = static_cast<uint32_t>(cash);
    // Cash sits in record 0 at slot 4, bytes 16..19. `bits >> 8i` takes byte i, lowest first.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bytes[16 + i], uint8_t(bits >> (8 * i)));
    EXPECT_EQ(SlotAt(bytes, 0, 2), 0);
    // Slot 11 of the player record holds 117, the number of countries. A file with 116 there is
    // refused further down.
    EXPECT_EQ(SlotAt(bytes, 0, 11), 117);
    // The player's name: a length byte then 18 characters.
    EXPECT_EQ(bytes[76], 12);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[77]), 12), "Ann Quillane");
    // Unused bytes of a record are 1; the welcome flag is the first record's second byte.
    EXPECT_EQ(bytes[114], 1);
    EXPECT_EQ(bytes[115], 0);
    // Signed fields keep their sign.
    EXPECT_EQ(SlotAt(bytes, 1, 12), -1);
    EXPECT_EQ(SlotAt(bytes, 1, 17), -35);
    EXPECT_EQ(SlotAt(bytes, CountryRecordsStart + 58, 4), -100);
    EXPECT_EQ(SlotAt(bytes, CountryRecordsStart + 58, 5), -3);
    // The tank is company unit 2; its value is the catalog price.
    EXPECT_EQ(SlotAt(bytes, UnitRecordsStart + 2, 1), 287);
    // The expected value is read from catalog entry 287, not from anything set on the unit itself.
    EXPECT_EQ(SlotAt(bytes, UnitRecordsStart + 2, 14), game->Entry(287).Price);
    // Cargo record 0 carries lines 0..3: the count, then line 1 from slot 4.
    EXPECT_EQ(SlotAt(bytes, CargoRecordsStart, 0), 2);
    EXPECT_EQ(SlotAt(bytes, CargoRecordsStart, 4), 44);
    EXPECT_EQ(SlotAt(bytes, CargoRecordsStart, 7), 12);
    // Station 1 sits in the first station record, with its country, 59, in slot 0.
    EXPECT_EQ(SlotAt(bytes, StationRecordsStart, 0), 59);
    EXPECT_EQ(SlotAt(bytes, EnemyRecordsStart + 2, 7), 408);
    EXPECT_EQ(SlotAt(bytes, CatalogCountRecord, 0), BuiltInCatalogCount);
}

// Every value the file carries, as one comparable record list.
TEST_F(SaveFileTest, ARoundTripReproducesEverySavedField) {
    PlayAWhile(*game);
    const fs::path path = folder / "trip.sav";
    ASSERT_TRUE(SaveGame(*game, path).Ok());

    auto loaded = FreshGame();
    const FileResult result = LoadGame(**loaded, path);
    ASSERT_TRUE(result.Ok()) << result.Error;
    const GameState& back = **loaded;

    // Comparing the two encodings checks every field the file carries in one go.
    EXPECT_EQ(EncodeSaveFile(back), EncodeSaveFile(*game));
    // A few fields by name, to show the records were put back where they belong.
    EXPECT_EQ(back.Player.Cash, -1234567);
    EXPECT_EQ(back.Player.PlayerName.View(), "Ann Quillane");
    EXPECT_EQ(back.Player.MissionResult, -1);
    EXPECT_EQ(back.Player.Day, 41);
    EXPECT_EQ(back.Country(59).CompanyStatus, -100);
    // StationSlot was set by CreateStation rather than by PlayAWhile, and it must still come back
    // as 1.
    EXPECT_EQ(back.Country(59).StationSlot, 1);
    EXPECT_EQ(back.CompanyUnits[0].CatalogId, 5);
    EXPECT_EQ(back.CompanyUnits[2].Experience, 650);
    EXPECT_EQ(back.Stations[1].CurStrength, (Strengths{0, 1, 2, 3, 4}));
    EXPECT_EQ(back.EnemyGroups[3].Members[2].Spare, 7);
    EXPECT_EQ(back.EnemyGroups[3].Active, 0);
    EXPECT_EQ(back.Entry(83).FurtherOrigins, (std::array<uint8_t, 5>{5, 9, 0, 0, 117}));
    EXPECT_EQ(back.EventLog[458].Value, 65535);
}

TEST_F(SaveFileTest, CargoLinesComeBackAsCatalogCopiesWithTheirOwnFigures) {
    PlayAWhile(*game);
    auto loaded = FreshGame();
    ASSERT_TRUE(DecodeSaveFile(**loaded, EncodeSaveFile(*game)).Ok());
    const CatalogRec& line = (**loaded).CargoHold[1];
    // Name and weight come from the loaded game's catalog entry 44, while price, list amount and
    // quantity come from the file.
    EXPECT_EQ(line.Name.View(), game->Entry(44).Name.View());
    EXPECT_EQ(line.Weight, game->Entry(44).Weight);
    EXPECT_EQ(line.Price, 33000);
    EXPECT_EQ(line.ListAmount, 35500);
    EXPECT_EQ(line.Quantity, 12);
    EXPECT_EQ(ListCount((**loaded).CargoHold), 2);
}

TEST_F(SaveFileTest, LocationsOfUniquePeopleStayAsThisRunPlacedThem) {
    PlayAWhile(*game);
    auto loaded = FreshGame();
    (**loaded).Entry(430).Origin = 77;
    // Before decoding, the saved game holds 3 and the loaded game holds 77. If 77 survives, the
    // load keeps this run's origin instead of taking the file's.
    game->Entry(430).Origin = 3;
    ASSERT_TRUE(DecodeSaveFile(**loaded, EncodeSaveFile(*game)).Ok());
    EXPECT_EQ((**loaded).Entry(430).Origin, 77);
}

TEST_F(SaveFileTest, ALongMissionNameComesBackCutTo18Characters) {
    game->Player.MissionName = "Operation Quiet Harbour X";  // 25 characters
    ASSERT_EQ(game->Player.MissionName.Length, 25);
    auto loaded = FreshGame();
    ASSERT_TRUE(DecodeSaveFile(**loaded, EncodeSaveFile(*game)).Ok());
    // The field keeps 18 characters, and "Operation Quiet Ha" is the first 18 of the 25.
    EXPECT_EQ((**loaded).Player.MissionName.View(), "Operation Quiet Ha");
}

TEST_F(SaveFileTest, DamagedFilesAreRefusedAndTheRunningGameIsUntouched) {
    PlayAWhile(*game);
    const std::vector<uint8_t> good = EncodeSaveFile(*game);
    struct Case {
        const char* What;
        std::vector<uint8_t> Bytes;
        const char* Mentions;  // a word the message must contain
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "empty"});
    // 5000 bytes is 43 whole records plus 12 bytes (43 × 116 = 4988), so the size is not a whole
    // number of records.
    cases.push_back({"cut inside a record", {good.begin(), good.begin() + 5000}, "size"});
    // One record short still divides evenly by 116, so the file is refused for ending early, not
    // for its size.
    cases.push_back({"cut after a whole record", {good.begin(), good.end() - 116}, "ends"});
    std::vector<uint8_t> longer = good;
    longer.insert(longer.end(), good.begin(), good.begin() + 116);
    cases.push_back({"one record too many", longer, "more"});
    std::vector<uint8_t> badCountry = good;
    // Record 0 slot 1 is the current country, and 118 is one past the last of 117.
    SetSlot(badCountry, 0, 1, 118);
    cases.push_back({"current country 118", badCountry, "player"});
    std::vector<uint8_t> badGroup = good;
    SetSlot(badGroup, EnemyRecordsStart + 2, 2, 200);
    cases.push_back({"enemy group in country 200", badGroup, "enemy group 3"});
    std::vector<uint8_t> badOrigin = good;
    SetSlot(badOrigin, CatalogCountRecord + 1, 0, 130);
    cases.push_back({"further origin 130", badOrigin, "catalog entry 1"});
    std::vector<uint8_t> badUnit = good;
    // Catalog id 15 has no entry, so company unit 7 would name nothing.
    SetSlot(badUnit, UnitRecordsStart + 7, 1, 15);  // an empty catalog id
    cases.push_back({"unit of an empty catalog record", badUnit, "does not exist"});
    std::vector<uint8_t> badStation = good;
    SetSlot(badStation, StationRecordsStart + 4, 1, 6);
    cases.push_back({"station type 6", badStation, "station 5"});
    std::vector<uint8_t> badCargo = good;
    SetSlot(badCargo, CargoRecordsStart, 0, 244);
    cases.push_back({"244 cargo lines", badCargo, "cargo"});
    std::vector<uint8_t> badLog = good;
    SetSlot(badLog, CatalogCountRecord + BuiltInCatalogEntries + 1, 1, 459);
    cases.push_back({"459 log entries", badLog, "event log"});
    std::vector<uint8_t> badByte = good;
    // Slot 12 of a unit record carries the damage, a byte-wide field, and 256 does not fit in a
    // byte.
    SetSlot(badByte, UnitRecordsStart + 1, 12, 256);
    cases.push_back({"damage 256", badByte, "company unit 1"});
    std::vector<uint8_t> badText = good;
    // A length byte of 19 is one more than the 18 characters the name field holds.
    badText[76] = 19;
    cases.push_back({"a name longer than its field", badText, "text"});
    std::vector<uint8_t> badCount = good;
    SetSlot(badCount, 0, 11, 116);
    cases.push_back({"116 countries", badCount, "player"});

    // Each case loads into the running game itself, so after every refusal its encoding must be
    // byte for byte what it was.
    const std::vector<uint8_t> before = EncodeSaveFile(*game);
    const GameState snapshot = *game;
    for (const Case& c : cases) {
        const fs::path path = folder / "damaged.sav";
        WriteBytes(path, c.Bytes);
        const FileResult result = LoadGame(*game, path);
        EXPECT_FALSE(result.Ok()) << c.What;
        EXPECT_NE(result.Error.find(c.Mentions), std::string::npos)
            << c.What << ": " << result.Error;
        EXPECT_EQ(EncodeSaveFile(*game), before) << c.What;
    }
    // memcmp compares the whole raw arrays, which also covers values the encoding leaves out, such
    // as the catalog-derived names of cargo lines.
    EXPECT_EQ(std::memcmp(&game->CargoHold, &snapshot.CargoHold, sizeof snapshot.CargoHold), 0);
    EXPECT_EQ(std::memcmp(&game->UnitCatalog, &snapshot.UnitCatalog, sizeof snapshot.UnitCatalog),
              0);
}

// One field of a good file changed to a value of the right width but without meaning.
struct DamagedField {
    const char* What;
    size_t Record;
    // FirstByte and SecondByte are 100 and 101, outside 0..18, so a case can name one of the two
    // trailing bytes instead of a slot.
    int Slot;  // 0..18, or FirstByte / SecondByte
    int32_t Value;
    const char* Mentions;
};
constexpr int FirstByte = 100;
constexpr int SecondByte = 101;

void Damage(std::vector<uint8_t>& bytes, const DamagedField& field) {
    // A trailing-byte case writes at record × 116 + 114 or + 115. SecondByte in record 0 is byte
    // 115, the welcome flag.
    if (field.Slot == FirstByte || field.Slot == SecondByte)
        bytes[field.Record * SaveRecordSize + 114 + (field.Slot - FirstByte)] =
            uint8_t(field.Value);
    else
        SetSlot(bytes, field.Record, field.Slot, field.Value);
}

TEST_F(SaveFileTest, FieldsWithoutMeaningAreRefusedNamingRecordAndField) {
    PlayAWhile(*game);  // stations 1 (country 59, a complex) and 2 (country 12, an office)
    // Country 30 is zero-based record 31, and messages count records from 1, hence "number 32".
    const size_t country30 = CountryRecordsStart + 29;
    // Group 3 is zero-based record 452, which is reported as number 453.
    const size_t group3 = EnemyRecordsStart + 2;
    // clang-format off
    const DamagedField cases[] = {
        {"combat phase 999", 0, 0, 999, "player record (number 1), value 0"},
        {"map mode 7", 0, 3, 7, "player record (number 1), value 3"},
        {"day 0", 0, 12, 0, "player record (number 1), value 12"},
        {"welcome flag 2", 0, SecondByte, 2, "player record's second byte"},
        {"map colouring 3", 1, 0, 3, "mission record (number 2), value 0"},
        {"combat flag 2", 1, 4, 2, "mission record (number 2), value 4"},
        {"combat exit 102", 1, 16, 102, "mission record (number 2), value 16"},
        {"status bias 101", 1, 17, 101, "mission record (number 2), value 17"},
        {"diagnostics flag 7", 1, FirstByte, 7, "mission record's first byte"},
        {"country status flag 2", CountryRecordsStart + 4, FirstByte, 2, "country 5 record"},
        {"a station slot without a type", country30, 2, 3, "country 30 record (number 32), value 3"},
        {"a station type the country does not have", StationRecordsStart + 1, 1, 2, "station 2 record"},
        {"a free station in a country", StationRecordsStart + 2, 0, 40, "station 3 record"},
        {"a unit of another group", UnitRecordsStart + 2, 8, 3, "company unit 2 record (number 122), value 8"},
        {"a unit of subtype 11", UnitRecordsStart + 2, 9, 11, "company unit 2"},
        {"a group of kind 12", group3, 0, 12, "enemy group 3 record (number 453), value 0"},
        {"a member of group 8", group3, 4, 8, "enemy group 3"},
        {"a member of the wrong catalog entry", group3, 7, 206, "enemy group 3 record (number 453), value 7"},
        {"aggressive flag 2", group3, FirstByte, 2, "enemy group 3 record's first byte"},
        {"active flag 5", group3, SecondByte, 5, "enemy group 3 record's second byte"},
    };
    // clang-format on
    const std::vector<uint8_t> good = EncodeSaveFile(*game);
    // The unchanged file must decode into a fresh game, so each refusal below comes from its one
    // damaged field. The temporary from FreshGame lives until the end of this statement.
    ASSERT_TRUE(DecodeSaveFile(*FreshGame()->Game, good).Ok());
    for (const DamagedField& field : cases) {
        std::vector<uint8_t> bytes = good;
        Damage(bytes, field);
        const FileResult result = DecodeSaveFile(*game, bytes);
        EXPECT_FALSE(result.Ok()) << field.What;
        EXPECT_NE(result.Error.find(field.Mentions), std::string::npos)
            << field.What << ": " << result.Error;
        // A refused decode must leave the running game exactly as it was encoded before.
        EXPECT_EQ(EncodeSaveFile(*game), good) << field.What << " changed the running game";
    }
}

// A country naming a station that is not its own: the station taken from its country, or a free
// one.
TEST_F(SaveFileTest, ACountryNamingAStationNotItsOwnIsRefused) {
    PlayAWhile(*game);
    const std::vector<uint8_t> good = EncodeSaveFile(*game);
    const struct {
        int Country, Slot, Type;
        const char* Mentions;
    } cases[] = {
        {12, 1, 4, "station 2 record"},  // country 12 claims Israel's complex; its office is lost
        {30, 3, 1, "country 30 record (number 32), value 2"},  // station 3 is free
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = good;
        // Each case points the country's station slot at some station and gives the type it claims
        // that station has.
        SetSlot(bytes, CountryRecordsStart + c.Country - 1, 2, c.Slot);
        SetSlot(bytes, CountryRecordsStart + c.Country - 1, 3, c.Type);
        const FileResult result = DecodeSaveFile(*game, bytes);
        EXPECT_FALSE(result.Ok()) << c.Mentions;
        EXPECT_NE(result.Error.find(c.Mentions), std::string::npos) << result.Error;
        EXPECT_EQ(EncodeSaveFile(*game), good);
    }
}

TEST_F(SaveFileTest, AMissingFileOrAFolderIsReported) {
    // A missing file is reported by its name, and a folder opened as a save is reported as not
    // loaded.
    const FileResult result = LoadGame(*game, (folder / "nowhere.sav").string());
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.Error.find("nowhere.sav"), std::string::npos) << result.Error;
    const FileResult folderResult = LoadGame(*game, folder.string());
    EXPECT_FALSE(folderResult.Ok());
    EXPECT_NE(folderResult.Error.find("not loaded"), std::string::npos) << folderResult.Error;
}

TEST_F(SaveFileTest, SavingTwiceOverwritesTheEarlierFile) {
    const fs::path path = folder / "twice.sav";
    ASSERT_TRUE(SaveGame(*game, path).Ok());
    game->Player.Cash = 42;
    ASSERT_TRUE(SaveGame(*game, path).Ok());
    // The file must be exactly the new encoding, with no trace of the first save.
    EXPECT_EQ(FileBytes(path), EncodeSaveFile(*game));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(SaveFileTest, ASaveThatCannotBeWrittenFailsCleanly) {
    // Into a folder that does not exist.
    FileResult result = SaveGame(*game, (folder / "missing" / "a.sav").string());
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.Error.find("not saved"), std::string::npos);
    // Over a folder of that name.
    fs::create_directory(folder / "b.sav");
    result = SaveGame(*game, (folder / "b.sav").string());
    EXPECT_FALSE(result.Ok());
    EXPECT_TRUE(fs::is_directory(folder / "b.sav"));
    // The one entry counted is the b.sav folder itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(SaveFileTest, ASaveThatRunsOutOfRoomLeavesTheOldFileWhole) {
    const fs::path path = folder / "old.sav";
    ASSERT_TRUE(SaveGame(*game, path).Ok());
    const std::vector<uint8_t> old = FileBytes(path);

    // Files may grow to 64 KiB only: the new save fails half-way even for root.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes an over-limit write fail with an error instead of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 64 KiB is 65536 bytes, about half of the 128412 the file needs, so the write stops part way.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    game->Player.Cash = 777;
    const FileResult result = SaveGame(*game, path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result.Ok());
    // The old file must match byte for byte, and a count of one shows the partial write left no
    // other file.
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Makes a folder read-only for as long as it lives: no write permission, and for root, who writes
// anyway, the immutable flag where the file system has it.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const fs::path& path) : path_(path) {
        // With owner read and execute only, existing files can still be listed and opened, but new
        // ones cannot be created.
        fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_exec);
        const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
        // If the folder cannot be opened, only the permission change applies.
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            // immutable_ records whether the flag was set here, so the destructor clears only a
            // flag it set itself.
            immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
    }
    ~ReadOnlyFolder() {
        if (immutable_) {
            const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0) ::close(fd);
        }
        // Full owner rights come back so that TearDown's remove_all can empty the folder.
        fs::permissions(path_, fs::perms::owner_all);
    }
    // Whether a new file really cannot be made in it.
    bool Holds() const {
        const fs::path probe = path_ / "probe";
        // O_EXCL forces the probe to be a new file, so a failed create means the folder really is
        // closed to writing.
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }

  private:
    fs::path path_;
    bool immutable_ = false;
};

TEST_F(SaveFileTest, ASaveIntoAReadOnlyFolderFailsAndTheOldFileStaysWhole) {
    const fs::path path = folder / "old.sav";
    ASSERT_TRUE(SaveGame(*game, path).Ok());
    const std::vector<uint8_t> old = FileBytes(path);
    game->Player.Cash = 777;
    FileResult result;
    {
        ReadOnlyFolder readOnly(folder);
        // GTEST_SKIP returns from the test, and readOnly's destructor still restores the folder on
        // the way out.
        if (!readOnly.Holds()) GTEST_SKIP() << "this file system lets root write anywhere";
        result = SaveGame(*game, path);
    }
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.Error.find("not saved"), std::string::npos) << result.Error;
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(SaveFileNameTest, TheProposalIsTheMissionNameAndTheTime) {
    testing::TestGame game;
    game->Player.MissionName = "Cold Steel";
    game->Player.Day = 12;
    game->Player.Hour = 7;
    game->Player.Minute = 45;
    // The time part is T followed by day, hour and minute run together without padding: 12, 7 and
    // 45 give T12745.
    EXPECT_EQ(SaveNameProposal(*game), "Cold Steel T12745");
}

TEST(SaveFileNameTest, NamesAreLowerCasedWithOneSavExtension) {
    // A .sav ending is kept whatever its case, and any other name, even one that already has a
    // dot, gains .sav.
    const std::pair<const char*, const char*> cases[] = {
        {"Cold Steel T12745", "cold steel t12745.sav"},
        {"MyGame.SAV", "mygame.sav"},
        {"game.sav", "game.sav"},
        {"game.sav.txt", "game.sav.txt.sav"},
        {"v1.2", "v1.2.sav"},
    };
    for (const auto& [typed, name] : cases) {
        const SaveFileNameResult result = SaveFileName(typed);
        EXPECT_TRUE(result.Ok()) << typed;
        EXPECT_EQ(result.FileName, name);
    }
}

TEST(SaveFileNameTest, NamesThatCouldLeaveTheFolderAreRefused) {
    // Refused names include separators of either kind, any "..", an empty name, and a name that is
    // only the extension. Each refusal must carry an error and an empty file name.
    for (const char* typed : {"../escape", "a/b", "..", "a\\b", "", ".sav", "x..y"}) {
        const SaveFileNameResult result = SaveFileName(typed);
        EXPECT_FALSE(result.Ok()) << typed;
        EXPECT_TRUE(result.FileName.empty()) << typed;
        EXPECT_FALSE(result.Error.empty()) << typed;
    }
}

}  // namespace
}  // namespace marrowby
