// The score tables: where a new result goes among the ten, the file's byte layout, and files that
// are damaged, missing or cannot be written.
#include "game/outcome/rules/ScoreTables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/state/GameState.h"
#include "state/FailingSteps.h"

namespace marrowby {
namespace {

namespace fs = std::filesystem;

// Every helper row carries the entered marker and leaves the other fields at their defaults, which
// the damaged-file test reads back as equal.
ScoreRow Row(int32_t score, const char* player = "P") {
    ScoreRow row;
    row.Player = player;
    row.Company = "C";
    row.Score = score;
    row.Marker = EnteredScoreMarker;
    return row;
}

// Ten rows scoring 100, 90, ... 10.
ScoreTable FullTable() {
    ScoreTable table;
    for (int i = 0; i < ScoreRows; ++i) table[i] = Row(100 - 10 * i, "old");
    return table;
}

// Lets a case compare the whole order of a table in one expectation.
std::vector<int32_t> Scores(const ScoreTable& table) {
    std::vector<int32_t> scores;
    for (const ScoreRow& row : table) scores.push_back(row.Score);
    return scores;
}

class ScoreFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test gets its own folder, named from the run's random seed and the test's name, so
        // tests and parallel runs keep apart. Anything left there from an earlier run is removed
        // first.
        folder = fs::temp_directory_path() /
                 ("scores-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "SK106.OBJ").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    std::vector<uint8_t> FileBytes() {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteBytes(const std::vector<uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    fs::path folder;
    std::string path;
};

TEST(InsertScoreTest, WhereANewResultGoes) {
    struct Case {
        int32_t score;
        bool entered;
        std::vector<int32_t> after;
        const char* why;
    };
    // A new row goes below every row whose score is at least its own. So 50 goes under the old 50,
    // and 10 would be eleventh, so it is not entered.
    const Case cases[] = {
        {5, false, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, "lower than all ten changes nothing"},
        {200, true, {200, 100, 90, 80, 70, 60, 50, 40, 30, 20}, "a new best drops the tenth"},
        {50, true, {100, 90, 80, 70, 60, 50, 50, 40, 30, 20}, "an equal score goes below"},
        {10, false, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, "equal to the last: not entered"},
    };
    // Each case starts from a fresh 100-to-10 table, so one case's entry does not carry into the
    // next.
    for (const Case& c : cases) {
        ScoreTable table = FullTable();
        EXPECT_EQ(InsertScore(table, Row(c.score, "new")), c.entered) << c.why;
        EXPECT_EQ(Scores(table), c.after) << c.why;
    }
    ScoreTable table = FullTable();
    InsertScore(table, Row(50, "new"));
    EXPECT_EQ(table[5].Player, "old") << "the older 50 keeps its place";
    EXPECT_EQ(table[6].Player, "new");
}

TEST(InsertScoreTest, AnEmptyTableTakesAnyPositiveScoreOnTop) {
    ScoreTable table{};
    EXPECT_TRUE(InsertScore(table, Row(1)));
    EXPECT_EQ(table[0].Score, 1);
    EXPECT_FALSE(InsertScore(table, Row(0))) << "a score of 0 is an empty row";
}

// Offsets in the first 72-byte record: name length at 0 and name from 1, company length at 26 and
// company from 27, and the score little-endian at 52 (0x01020304 is 04 03 02 01). Then the marker
// at 56, days used little-endian at 58, the hour at 60 and zeros from 61. Ten records make 720
// bytes.
TEST_F(ScoreFileTest, RecordsHaveTheirFixedLayout) {
    ScoreTable table{};
    table[0].Player = "Jane Trader";
    table[0].Company = "Trader Freight Ltd.";
    table[0].Score = 0x01020304;
    table[0].Marker = EnteredScoreMarker;
    table[0].DaysUsed = 3;
    table[0].Hour = 17;
    ASSERT_TRUE(WriteScoreTable(path, table).Ok());

    const std::vector<uint8_t> bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 720u);
    EXPECT_EQ(bytes[0], 11);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 12), "Jane Trader");
    EXPECT_EQ(bytes[26], 19);
    EXPECT_EQ(std::string(bytes.begin() + 27, bytes.begin() + 46), "Trader Freight Ltd.");
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 52, bytes.begin() + 56),
              (std::vector<uint8_t>{4, 3, 2, 1}));
    EXPECT_EQ(bytes[56], 101);
    EXPECT_EQ(bytes[58], 3);
    EXPECT_EQ(bytes[59], 0);
    EXPECT_EQ(bytes[60], 17);
    EXPECT_TRUE(std::all_of(bytes.begin() + 61, bytes.begin() + 72, [](uint8_t b) { return !b; }));
    EXPECT_TRUE(std::all_of(bytes.begin() + 72, bytes.end(), [](uint8_t b) { return b == 0; }))
        << "empty records are all zeros";

    ScoreTableRead read = LoadScoreTable(path);
    EXPECT_TRUE(read.Error.empty()) << read.Error;
    EXPECT_EQ(read.Rows, table);
}

TEST_F(ScoreFileTest, ADamagedOrMissingFileReadsEmptyAndNamesTheFile) {
    // 100 bytes is too short and 721 is one byte too long. 720 bytes of 0xFF has the right size
    // but is still refused. Each reads as an empty table with an error naming the path.
    for (std::vector<uint8_t> bytes : {std::vector<uint8_t>(100, 7), std::vector<uint8_t>(721, 0),
                                       std::vector<uint8_t>(720, 0xFF)}) {
        WriteBytes(bytes);
        ScoreTableRead read = LoadScoreTable(path);
        EXPECT_NE(read.Error.find(path), std::string::npos) << read.Error;
        EXPECT_EQ(read.Rows, ScoreTable{});
    }
    fs::remove(path);
    ScoreTableRead missing = LoadScoreTable(path);
    EXPECT_NE(missing.Error.find(path), std::string::npos);
    EXPECT_EQ(missing.Rows, ScoreTable{});
}

TEST_F(ScoreFileTest, EnteringIntoADamagedFileRewritesItWhole) {
    // 33 bytes cannot be a table: EnterScore reports the read error, starts from an empty table,
    // puts the row on top and writes the whole file.
    WriteBytes(std::vector<uint8_t>(33, 9));
    EnterScoreResult result = EnterScore(path, Row(42, "Jane"));
    EXPECT_TRUE(result.Entered);
    EXPECT_FALSE(result.ReadError.empty());
    EXPECT_TRUE(result.WriteError.empty());
    ScoreTableRead read = LoadScoreTable(path);
    EXPECT_TRUE(read.Error.empty());
    EXPECT_EQ(read.Rows[0], Row(42, "Jane"));
}

TEST_F(ScoreFileTest, AScoreThatDoesNotEnterLeavesTheFileUntouched) {
    ASSERT_TRUE(WriteScoreTable(path, FullTable()).Ok());
    const auto before = FileBytes();
    // A score of 1 is below all ten, so nothing is entered and the file's bytes stay exactly as
    // they were.
    EXPECT_FALSE(EnterScore(path, Row(1)).Entered);
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(ScoreFileTest, AFailedWriteKeepsTheOldTable) {
    ASSERT_TRUE(WriteScoreTable(path, FullTable()).Ok());
    const auto before = FileBytes();
    // Only read and search rights are left on the folder. They are restored before any check, so
    // TearDown can still remove the folder. Root ignores the missing right, so for root the test
    // is skipped.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EnterScoreResult result = EnterScore(path, Row(500));
    fs::permissions(folder, fs::perms::owner_all);
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    EXPECT_FALSE(result.WriteError.empty());
    EXPECT_EQ(FileBytes(), before);
}

// Whatever step of the write fails (even for root, whom a read-only folder does not stop), the
// table is the old one or the new one, whole.
TEST_F(ScoreFileTest, AWriteFailingAtAnyStepKeepsTheOldTableWhole) {
    ASSERT_TRUE(WriteScoreTable(path, FullTable()).Ok());
    const auto before = FileBytes();
    ScoreTable newer = FullTable();
    ASSERT_TRUE(InsertScore(newer, Row(500)));
    const auto after = ScoreTableBytes(newer);
    // Fails the step-th step of the write in each round. Once a round never reaches its step,
    // every step has been failed once and the loop stops.
    for (int step = 0;; ++step) {
        testing::FailingSteps steps(step, testing::FailingSteps::Mode::Fail);
        const FileResult result = WriteScoreTable(path, newer, steps);
        if (!steps.Reached()) break;
        // Whatever the outcome, the file holds all of the old table or all of the new one, and the
        // folder holds only that file.
        EXPECT_EQ(FileBytes(), result.Ok() ? after : before) << "step " << step;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
            << "step " << step;
        // Puts the old table back so the next round starts from the same bytes.
        ASSERT_TRUE(WriteScoreTable(path, FullTable()).Ok());
    }
}

TEST_F(ScoreFileTest, ResetWritesTenEmptyRecordsForEveryMission) {
    std::vector<int> tables;
    // The callback records which tables are asked for and places each table's file inside the test
    // folder.
    FileResult reset = ResetScoreTables([&](int table) {
        tables.push_back(table);
        return (folder / ("SK" + std::to_string(table) + ".OBJ")).string();
    });
    EXPECT_TRUE(reset.Ok());
    // Tables 101 to 131 inclusive are 31, and the last file holds ten empty 72-byte records.
    ASSERT_EQ(tables.size(), 31u);
    EXPECT_EQ(tables.front(), 101);
    EXPECT_EQ(tables.back(), 131);
    EXPECT_EQ(fs::file_size(folder / "SK131.OBJ"), 720u);
}

}  // namespace
}  // namespace marrowby
