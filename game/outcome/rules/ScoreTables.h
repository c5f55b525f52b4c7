// The tables of the ten best results, one file per mission: ten 72-byte records, best first.
// Reading a damaged or missing file gives an empty table and says so; writing replaces the whole
// file at once, so a crash never leaves half a table.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/state/BinaryIO.h"

namespace marrowby {

struct GameState;

inline constexpr int ScoreRows = 10;
inline constexpr size_t ScoreRecordSize = 72;
inline constexpr size_t ScoreFileSize = ScoreRows * ScoreRecordSize;
inline constexpr size_t ScoreNameLength = 25;
inline constexpr int FirstScoreTable = 101;  // mission 1's table; mission n has table n + 100
inline constexpr int LastScoreTable = 131;
inline constexpr uint8_t EnteredScoreMarker = 101;

// One row of a table; a row with score 0 is empty.
struct ScoreRow {
    std::string Player;
    std::string Company;
    int32_t Score = 0;
    uint8_t Marker = 0;    // EnteredScoreMarker for an entered result
    int16_t DaysUsed = 0;  // game day - 1 when the result was entered
    uint8_t Hour = 0;      // the game clock's hour then
    bool operator==(const ScoreRow&) const = default;
};
using ScoreTable = std::array<ScoreRow, ScoreRows>;

// "/BIN/BAZ/SK" + table + ".OBJ": the game-folder path of a table's file.
std::string ScoreFileGamePath(int table);
// The table of mission 1..31: the mission's number + 100.
int ScoreTableOf(int mission);
// The table of the running mission.
int CurrentScoreTable(const GameState& game);

// A table as read; Error names the file when it was missing or damaged (the table is then empty).
struct ScoreTableRead {
    ScoreTable Rows{};
    std::string Error;
};
ScoreTableRead LoadScoreTable(const std::string& path);
// The ten rows of a table file's bytes; false (rows untouched) when they are not a sound table.
bool DecodeScoreTable(std::span<const uint8_t> bytes, ScoreTable& rows);
// The ten records as the file holds them.
std::vector<uint8_t> ScoreTableBytes(const ScoreTable& table);
FileResult WriteScoreTable(const std::string& path, const ScoreTable& table,
                           FileSteps& steps = SystemFileSteps());

// The finished mission's row: the names, the score, the days used and the hour.
ScoreRow FinishedMissionRow(const GameState& game);
// Puts `row` above the first row with a lower score (an equal score goes below); the last row
// drops out. False, changing nothing, when every row is at least as good.
bool InsertScore(ScoreTable& table, const ScoreRow& row);

struct EnterScoreResult {
    bool Entered = false;
    ScoreTable Rows{};      // the table after the entry
    std::string ReadError;  // the file was missing or damaged and was read as empty
    std::string WriteError;
};
// Reads the table in `path`, enters `row` and rewrites the file whole when it entered.
EnterScoreResult EnterScore(const std::string& path, const ScoreRow& row);

// Writes ten empty records into every table's file; `pathOf` gives the file of a table. The first
// failure is reported, the other files are still written.
FileResult ResetScoreTables(const std::function<std::string(int table)>& pathOf);

}  // namespace marrowby
