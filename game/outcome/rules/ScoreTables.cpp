// Reading, entering into and writing the score tables.
#include "game/outcome/rules/ScoreTables.h"

#include <algorithm>

#include "game/state/GameState.h"

namespace marrowby {

namespace {

// Keeps one file per mission table of ten score rows, best first. ReadRow and WriteRow hold the
// record layout in the same field order, skipping spare bytes on reading and writing zeros there
// on writing; the constants here count those spare bytes. LoadScoreTable reads a file through
// DecodeScoreTable and turns any failure into an empty table plus a message. InsertScore places a
// row by its score, and EnterScore chains the two, rewriting the file only when the row got in.
constexpr size_t SpareAfterMarker = 1;
constexpr size_t SpareAfterHour = 3;
constexpr size_t TrailingSpare = 2;

// Names longer than ScoreNameLength (25) keep their first 25 characters; shorter ones pass
// unchanged.
std::string CutToNameLength(const std::string& name) {
    return name.substr(0, std::min(name.size(), ScoreNameLength));
}

void Skip(BinaryReader& reader, size_t count) {
    for (size_t i = 0; i < count; ++i) reader.U8();
}

void Zeros(BinaryWriter& writer, size_t count) {
    for (size_t i = 0; i < count; ++i) writer.U8(0);
}

ScoreRow ReadRow(BinaryReader& reader) {
    ScoreRow row;
    row.Player = reader.ShortText(ScoreNameLength);
    row.Company = reader.ShortText(ScoreNameLength);
    row.Score = reader.I32();
    row.Marker = reader.U8();
    Skip(reader, SpareAfterMarker);
    row.DaysUsed = int16_t(reader.U16());
    row.Hour = reader.U8();
    Skip(reader, SpareAfterHour);
    // These two fields are read and dropped; WriteRow writes zeros in their place, so each record
    // keeps its size.
    reader.I32();
    reader.U16();
    Skip(reader, TrailingSpare);
    return row;
}

void WriteRow(BinaryWriter& writer, const ScoreRow& row) {
    writer.ShortText(CutToNameLength(row.Player), ScoreNameLength);
    writer.ShortText(CutToNameLength(row.Company), ScoreNameLength);
    writer.I32(row.Score);
    writer.U8(row.Marker);
    Zeros(writer, SpareAfterMarker);
    writer.U16(uint16_t(row.DaysUsed));
    writer.U8(row.Hour);
    Zeros(writer, SpareAfterHour);
    writer.I32(0);
    writer.U16(0);
    Zeros(writer, TrailingSpare);
}

}  // namespace

std::string ScoreFileGamePath(int table) {
    // Table 105, for example, gives "/BIN/BAZ/SK105.OBJ".
    return "/BIN/BAZ/SK" + std::to_string(table) + ".OBJ";
}

int ScoreTableOf(int mission) {
    // Mission 1 gives 101 and mission 31 gives 131, the range ResetScoreTables writes.
    return FirstScoreTable - 1 + mission;
}

int CurrentScoreTable(const GameState& game) {
    return ScoreTableOf(game.Player.MissionIndex);
}

ScoreTableRead LoadScoreTable(const std::string& path) {
    ScoreTableRead read;
    std::vector<uint8_t> bytes;
    // The limit sits one byte above a table's size, so a longer file cannot pass as a table.
    FileResult file = ReadWholeFile(path, ScoreFileSize + 1, bytes);
    if (!file.Ok()) {
        read.Error = "The score table " + path + " could not be read (" + file.Error +
                     "); it is shown empty.";
        return read;
    }
    if (!DecodeScoreTable(bytes, read.Rows)) {
        read.Rows = {};
        read.Error = "The score table " + path + " is damaged; it is shown empty.";
    }
    return read;
}

bool DecodeScoreTable(std::span<const uint8_t> bytes, ScoreTable& rows) {
    // Only a file of exactly ScoreRows * ScoreRecordSize bytes is taken. Rows go into a local
    // table first, so `rows` stays untouched on any failure.
    if (bytes.size() != ScoreFileSize) return false;
    BinaryReader reader(bytes);
    ScoreTable read{};
    for (ScoreRow& row : read) row = ReadRow(reader);
    if (!reader.Ok()) return false;
    rows = read;
    return true;
}

std::vector<uint8_t> ScoreTableBytes(const ScoreTable& table) {
    BinaryWriter writer(ScoreFileSize);
    for (const ScoreRow& row : table) WriteRow(writer, row);
    return writer.Data();
}

FileResult WriteScoreTable(const std::string& path, const ScoreTable& table, FileSteps& steps) {
    return ReplaceFile(path, ScoreTableBytes(table), steps);
}

ScoreRow FinishedMissionRow(const GameState& game) {
    const PlayerState& player = game.Player;
    ScoreRow row;
    row.Player = CutToNameLength(std::string(player.PlayerName.View()));
    row.Company = CutToNameLength(std::string(player.CompanyName.View()));
    row.Score = player.Score;
    row.Marker = EnteredScoreMarker;
    // Day 5 gives DaysUsed 4.
    row.DaysUsed = int16_t(player.Day - 1);
    row.Hour = player.Hour;
    return row;
}

bool InsertScore(ScoreTable& table, const ScoreRow& row) {
    // Finds the first row that scores strictly less. With 900, 800 and 800 followed by empty rows,
    // a new 800 lands at index 3, below both 800s. Empty rows score 0, so any positive score
    // enters a table that has one.
    auto place = std::find_if(table.begin(), table.end(),
                              [&](const ScoreRow& existing) { return existing.Score < row.Score; });
    if (place == table.end()) return false;
    // Shifts the rows from place onward down by one; the old last row is overwritten and lost.
    std::move_backward(place, table.end() - 1, table.end());
    *place = row;
    return true;
}

EnterScoreResult EnterScore(const std::string& path, const ScoreRow& row) {
    EnterScoreResult result;
    ScoreTableRead read = LoadScoreTable(path);
    result.ReadError = read.Error;
    result.Rows = read.Rows;
    result.Entered = InsertScore(result.Rows, row);
    // A row that did not get in leaves the file as it was, even when the file was read as empty
    // after an error.
    if (!result.Entered) return result;
    FileResult written = WriteScoreTable(path, result.Rows);
    result.WriteError = written.Error;
    return result;
}

FileResult ResetScoreTables(const std::function<std::string(int table)>& pathOf) {
    FileResult first;
    for (int table = FirstScoreTable; table <= LastScoreTable; ++table) {
        FileResult written = WriteScoreTable(pathOf(table), ScoreTable{});
        // Once first holds a failure, first.Ok() is false, so later failures do not replace it;
        // every table is still written.
        if (first.Ok() && !written.Ok()) first = written;
    }
    return first;
}

}  // namespace marrowby
