// The name file: what is written is read back, and a file that is missing or not two sound
// records gives the default names.
#include "game/missions/NameFile.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/HeadlessApp.h"
#include "state/FailingSteps.h"

namespace marrowby {
namespace {

// Each test writes NAME.OBJ into its own temporary folder; WriteBytes stores raw bytes so the
// reader can be handed files the writer never produces.
class NameFileTest : public ::testing::Test {
  protected:
    std::string File() const { return (folder.Path() / "NAME.OBJ").string(); }
    void WriteBytes(const std::vector<uint8_t>& bytes) const {
        ASSERT_TRUE(ReplaceFile(File(), bytes).Ok());
    }
    TemporaryFolder folder;
};

TEST_F(NameFileTest, NamesComeBackAsWrittenInTwoNineteenByteRecords) {
    ASSERT_TRUE(WriteNameFile(File(), PlayerNames{"Jane Doe", "Doe Freight Ltd."}).Ok());
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(File(), 100, bytes).Ok());
    // Each record is 19 bytes with a length byte first: "Jane Doe" gives 8 at byte 0, and "Doe
    // Freight Ltd." gives 16 at byte 19, where the second record starts.
    ASSERT_EQ(bytes.size(), 38u);
    EXPECT_EQ(bytes[0], 8);
    EXPECT_EQ(bytes[19], 16);
    const PlayerNames read = ReadNameFile(File());
    EXPECT_EQ(read.Player, "Jane Doe");
    EXPECT_EQ(read.Company, "Doe Freight Ltd.");
}

TEST_F(NameFileTest, AWriteFailingAtAnyStepKeepsTheOldNamesWhole) {
    ASSERT_TRUE(WriteNameFile(File(), PlayerNames{"Old Name", "Old Company"}).Ok());
    // FailingSteps makes the write fail at the given step, and the loop stops at the first step
    // number the write never reaches, so each step fails once. After every attempt the file must
    // hold either all new or all old names, and the old ones are written back for the next step.
    for (int step = 0;; ++step) {
        testing::FailingSteps steps(step, testing::FailingSteps::Mode::Fail);
        const FileResult result = WriteNameFile(File(), PlayerNames{"New Name", "New Co"}, steps);
        if (!steps.Reached()) break;
        const PlayerNames read = ReadNameFile(File());
        EXPECT_EQ(read.Player, result.Ok() ? "New Name" : "Old Name") << "step " << step;
        EXPECT_EQ(read.Company, result.Ok() ? "New Co" : "Old Company") << "step " << step;
        ASSERT_TRUE(WriteNameFile(File(), PlayerNames{"Old Name", "Old Company"}).Ok());
    }
}

TEST_F(NameFileTest, EmptyNamesAreKeptEmpty) {
    ASSERT_TRUE(WriteNameFile(File(), PlayerNames{"", ""}).Ok());
    const PlayerNames read = ReadNameFile(File());
    // Empty names read back empty rather than turning into the defaults.
    EXPECT_EQ(read.Player, "");
    EXPECT_EQ(read.Company, "");
}

TEST_F(NameFileTest, LongNamesAreCutWithoutSplittingACharacter) {
    ASSERT_TRUE(
        WriteNameFile(File(), PlayerNames{"Maximilian Oberhausen", "Zürich Überflug AG"}).Ok());
    const PlayerNames read = ReadNameFile(File());
    // A record holds at most 18 bytes of text, and "Maximilian Oberhau" is exactly 18. In UTF-8
    // each umlaut takes two bytes, so "Zürich Überflug " already fills 18.
    EXPECT_EQ(read.Player, "Maximilian Oberhau");
    EXPECT_EQ(read.Company, "Zürich Überflug ");  // the "A" would not fit after the two umlauts
}

TEST_F(NameFileTest, AMissingOrDamagedFileGivesTheDefaults) {
    // The damaged files are: empty, one record long, one byte over two records, a first length of
    // 19 above the 18-byte limit, and a second length of 200.
    std::vector<uint8_t> tooLong(2 * NameRecordSize, 0);
    tooLong[0] = 19;
    std::vector<uint8_t> secondTooLong(2 * NameRecordSize, 0);
    secondTooLong[NameRecordSize] = 200;
    const std::vector<std::vector<uint8_t>> damaged = {{},
                                                       std::vector<uint8_t>(NameRecordSize, 0),
                                                       std::vector<uint8_t>(39, 0),
                                                       tooLong,
                                                       secondTooLong};
    // With no file written yet, the defaults come back too.
    EXPECT_EQ(ReadNameFile(File()).Player, DefaultPlayerName);
    for (const std::vector<uint8_t>& bytes : damaged) {
        WriteBytes(bytes);
        const PlayerNames read = ReadNameFile(File());
        EXPECT_EQ(read.Player, DefaultPlayerName) << bytes.size();
        EXPECT_EQ(read.Company, DefaultCompanyName) << bytes.size();
    }
}

}  // namespace
}  // namespace marrowby
