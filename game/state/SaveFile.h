// The saved-game file: a headerless run of 116-byte records carrying the game's dynamic state in a
// fixed order, and the rule for the file's name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/BinaryIO.h"
#include "game/state/Capacities.h"

namespace marrowby {

struct GameState;

inline constexpr size_t SaveRecordSize = 116;
inline constexpr int SaveRecordSlots = 19;
inline constexpr size_t SaveTextWidth = 18;
inline constexpr int SavedUnitRecords = 240;  // company units 0..239

// One record of the file: 19 whole numbers, two texts of up to 18 characters and two bytes.
// A fresh record has every slot 0, both texts empty and both bytes 1.
struct SaveRecord {
    std::array<int32_t, SaveRecordSlots> Slot{};
    std::string Text1;
    std::string Text2;
    uint8_t Byte1 = 1;
    uint8_t Byte2 = 1;
};

// The records of a game, in file order.
std::vector<SaveRecord> SaveRecordsOf(const GameState& game);
// The bytes of the file for a game.
std::vector<uint8_t> EncodeSaveFile(const GameState& game);
// Checks a whole file and, only when every record is sound, puts its values into the game.
// Otherwise returns why and leaves the game as it was.
FileResult DecodeSaveFile(GameState& game, std::span<const uint8_t> bytes);

// Writes the game to `path`; a failure leaves any earlier file at `path` whole.
FileResult SaveGame(const GameState& game, const std::string& path,
                    FileSteps& steps = SystemFileSteps());
// Reads a game from `path`; on any fault the running game is untouched.
FileResult LoadGame(GameState& game, const std::string& path);

// The autosaves kept in the saves folder, newest first: "autosave-1.sav" is the last day's end.
inline constexpr int AutosaveCount = 3;
std::string AutosaveFileName(int number);
// Saves the game as the newest autosave in `folder`, the older ones moving down one place and the
// oldest dropped. The new file is complete before anything is renamed: a failed write leaves
// every earlier autosave as it was.
FileResult Autosave(const GameState& game, const std::string& folder,
                    FileSteps& steps = SystemFileSteps());

// The name the save dialog proposes: the mission name, " T", then day, hour and minute.
std::string SaveNameProposal(const GameState& game);

// A file name for the SAVE folder made from what the player typed.
struct SaveFileNameResult {
    std::string FileName;  // lower case, ending in ".sav"
    std::string Error;     // why the name cannot be used; empty when it can
    bool Ok() const { return Error.empty(); }
};
// Lower-cases the name and appends ".sav" unless it already ends so; refuses an empty name and
// any name that could leave the folder (a path separator or "..").
SaveFileNameResult SaveFileName(std::string_view typed);

}  // namespace marrowby
