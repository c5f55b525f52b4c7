// The saved-game file: the record carrier, the fixed order of the game's values in it (one
// description used both to write and to read back), the checks of a file before it is applied,
// and the file-name rule.
#include "game/state/SaveFile.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <limits>
#include <memory>
#include <type_traits>

#include "game/state/GameState.h"

namespace marrowby {

namespace {

// The largest file worth reading: every catalog id defined.
constexpr size_t MaxSaveFileBytes = SaveRecordSize * 2000;

struct Range {
    int64_t Lo;
    int64_t Hi;
};

template <typename T>
constexpr Range WidthOf() {
    using Plain = std::remove_const_t<T>;
    return {std::numeric_limits<Plain>::min(), std::numeric_limits<Plain>::max()};
}

constexpr Range CountryOrNone = {0, CountryCount};
constexpr Range StationSlotOrNone = {0, MaxStations};
constexpr Range StationTypeOrNone = {0, StationTypeCount};

// ---- Writing: game -> records ----

class RecordWriter {
  public:
    static constexpr bool Reading = false;

    void Next(std::string_view) { records_.emplace_back(); }

    template <typename T>
    void Field(int slot, const T& value, Range = WidthOf<T>()) {
        records_.back().Slot[slot] = static_cast<int32_t>(value);
    }
    template <typename T>
    void OneOf(int slot, const T& value, std::initializer_list<int>) {
        Field(slot, value);
    }
    void CatalogId(int slot, const uint16_t& id) { Field(slot, id); }
    void CargoLine(int slot, const GameState&, const CatalogRec& line) { Field(slot, line.Id); }
    template <int N>
    void Text1(const ShortString<N>& text) {
        records_.back().Text1 = std::string(text.View().substr(0, SaveTextWidth));
    }
    template <int N>
    void Text2(const ShortString<N>& text) {
        records_.back().Text2 = std::string(text.View().substr(0, SaveTextWidth));
    }
    void Byte1(const uint8_t& value, Range = WidthOf<uint8_t>()) { records_.back().Byte1 = value; }
    void Byte2(const uint8_t& value, Range = WidthOf<uint8_t>()) { records_.back().Byte2 = value; }

    std::vector<SaveRecord> Take() { return std::move(records_); }

  private:
    std::vector<SaveRecord> records_;
};

// ---- Reading: records -> game, every value checked; the first fault is kept ----

class RecordReader {
  public:
    static constexpr bool Reading = true;

    RecordReader(const std::vector<SaveRecord>& records, GameState& target)
        : records_(records), target_(target) {}

    void Next(std::string_view what) {
        what_ = what;
        if (index_ >= records_.size()) {
            Fail("the file ends before its " + std::string(what) + " record");
            current_ = &blank_;
            return;
        }
        current_ = &records_[index_++];
    }

    template <typename T>
    void Field(int slot, T& value, Range range = WidthOf<T>()) {
        const int32_t stored = current_->Slot[slot];
        if (stored < range.Lo || stored > range.Hi) {
            Fail(Where(slot) + " holds " + std::to_string(stored) + ", outside " +
                 std::to_string(range.Lo) + ".." + std::to_string(range.Hi));
            return;
        }
        value = static_cast<T>(stored);
    }
    template <typename T>
    void OneOf(int slot, T& value, std::initializer_list<int> allowed) {
        const int32_t stored = current_->Slot[slot];
        if (std::find(allowed.begin(), allowed.end(), stored) == allowed.end()) {
            Fail(Where(slot) + " holds " + std::to_string(stored) + ", not a known value");
            return;
        }
        value = static_cast<T>(stored);
    }
    void CatalogId(int slot, uint16_t& id) {
        uint16_t stored = 0;
        Field(slot, stored, {0, CatalogSize - 1});
        if (stored != 0 && !IsDefinedEntry(target_, stored)) {
            Fail(Where(slot) + " names catalog entry " + std::to_string(stored) +
                 ", which does not exist");
            return;
        }
        id = stored;
    }
    // A cargo line with an entry becomes a fresh copy of that entry; an empty one keeps its bytes.
    void CargoLine(int slot, GameState& game, CatalogRec& line) {
        uint16_t id = 0;
        CatalogId(slot, id);
        if (id != 0) line = game.UnitCatalog[id];
        line.Id = id;
    }
    template <int N>
    void Text1(ShortString<N>& text) {
        text = current_->Text1;
    }
    template <int N>
    void Text2(ShortString<N>& text) {
        text = current_->Text2;
    }
    void Byte1(uint8_t& value, Range range = WidthOf<uint8_t>()) {
        CheckByte(current_->Byte1, "first byte", range, value);
    }
    void Byte2(uint8_t& value, Range range = WidthOf<uint8_t>()) {
        CheckByte(current_->Byte2, "second byte", range, value);
    }

    // What went wrong, or empty; reading every record of the file is part of being right.
    std::string Finish() {
        if (error_.empty() && index_ != records_.size())
            Fail("the file has " + std::to_string(records_.size() - index_) +
                 " records more than a saved game");
        return error_;
    }

  private:
    std::string Where(int slot) const {
        return "the " + what_ + " record (number " + std::to_string(index_) + "), value " +
               std::to_string(slot);
    }
    void CheckByte(uint8_t stored, const char* which, Range range, uint8_t& value) {
        if (stored < range.Lo || stored > range.Hi) {
            Fail("the " + what_ + " record's " + which + " holds " + std::to_string(stored));
            return;
        }
        value = stored;
    }
    void Fail(std::string error) {
        if (error_.empty()) error_ = std::move(error);
    }

    const std::vector<SaveRecord>& records_;
    GameState& target_;
    size_t index_ = 0;
    const SaveRecord* current_ = nullptr;
    SaveRecord blank_;
    std::string what_;
    std::string error_;
};

// A field of a packed record cannot be bound to a reference: go through a local copy.
template <typename Io, typename Record, typename T>
void PackedField(Io& io, int slot, Record& record, T std::remove_const_t<Record>::*member,
                 Range range = WidthOf<T>()) {
    T value = record.*member;
    io.Field(slot, value, range);
    if constexpr (!std::is_const_v<Record>) record.*member = value;
}

// ---- The file, in order. `Game` is const when writing. ----

template <typename Io, typename Game>
void PlayerRecords(Io& io, Game& game) {
    auto& player = game.Player;
    io.Next("player");
    io.Field(0, player.CombatPhase);
    io.Field(1, player.CurrentCountry, CountryOrNone);
    io.Field(3, player.MapMode);
    io.Field(4, player.Cash);
    io.Field(5, player.MaxCargo);
    io.Field(6, player.FreeCargo);
    io.Field(7, player.Speed);
    for (int word = 0; word < 3; ++word) io.Field(8 + word, player.Reserved1[word]);
    io.Field(11, player.CountryCountField, Range{CountryCount, CountryCount});
    io.Field(12, player.Day);
    io.Field(13, player.Hour, Range{0, 23});
    io.Field(14, player.Minute, Range{0, 59});
    io.Field(15, player.InitialCapital);
    io.Field(16, player.DaysElapsed);
    io.Text1(player.PlayerName);
    io.Text2(player.CompanyName);
    io.Byte2(player.WelcomeFlag);

    io.Next("mission");
    io.Field(0, player.MapViewMode);
    io.Field(1, player.FlightDays);
    io.Field(2, player.FlightHours);
    io.Field(3, player.FlightMinutes);
    io.Field(4, player.CombatFlag);
    for (int i = 0; i < 4; ++i) io.Field(5 + i, player.DialogParams[i]);
    io.Field(9, player.Reserved2);
    io.Field(10, player.DangerLevel);
    io.Field(11, player.MissionType, Range{0, MissionDeathMatch});
    io.Field(12, player.MissionResult, Range{-1, 1});
    io.Field(13, player.MissionTarget);
    io.Field(14, player.MissionAmount);
    io.Field(15, player.MissionDeadline);
    io.Field(16, player.CombatExitCode);
    io.Field(17, player.StatusBias);
    io.Field(18, player.MissionIndex);
    io.Text1(player.MissionName);
    io.Byte1(player.DiagnosticsFlag);
}

template <typename Io, typename Game>
void CountryRecords(Io& io, Game& game) {
    const int countries = std::min<int>(game.Player.CountryCountField, CountryCount);
    for (int number = 1; number <= countries; ++number) {
        auto& country = game.Countries[number];
        io.Next("country " + std::to_string(number));
        PackedField(io, 0, country, &CountryRec::PoliticalStatus, {0, StatusWar});
        PackedField(io, 1, country, &CountryRec::StatusWord);
        PackedField(io, 2, country, &CountryRec::StationSlot, StationSlotOrNone);
        PackedField(io, 3, country, &CountryRec::StationType, StationTypeOrNone);
        PackedField(io, 4, country, &CountryRec::CompanyStatus, {-100, 100});
        PackedField(io, 5, country, &CountryRec::PriceTrend, {-3, 3});
        PackedField(io, 6, country, &CountryRec::Opponent, CountryOrNone);
        io.Byte1(country.StatusFlag);
    }
}

template <typename Io, typename Game>
void UnitRecords(Io& io, Game& game) {
    for (int slot = 0; slot < SavedUnitRecords; ++slot) {
        auto& unit = game.CompanyUnits[slot];
        io.Next("company unit " + std::to_string(slot));
        io.Field(0, unit.Tag);
        io.CatalogId(1, unit.CatalogId);
        for (int type = 0; type < StrengthFieldCount; ++type)
            io.Field(2 + type, unit.Strength[type]);
        io.Field(7, unit.Extra);
        io.Field(8, unit.Group);
        io.Field(9, unit.Subtype);
        io.Field(10, unit.Location, CountryOrNone);
        io.Field(11, unit.Experience);
        io.Field(12, unit.Damage);
        io.Field(13, unit.Capacity);
        io.Field(14, unit.Value);
    }
}

template <typename Io, typename Game>
void CargoRecords(Io& io, Game& game) {
    for (int record = 0; record < SavedCargoRecords; ++record) {
        io.Next("cargo " + std::to_string(record));
        for (int k = 0; k < 4; ++k) {
            const int number = 4 * record + k;
            auto& line = game.CargoHold[number];
            if (number == 0)
                PackedField(io, 0, line, &CatalogRec::Id, {0, SavedCargoLines - 1});
            else
                io.CargoLine(4 * k, game, line);
            PackedField(io, 4 * k + 1, line, &CatalogRec::Price);
            PackedField(io, 4 * k + 2, line, &CatalogRec::ListAmount);
            PackedField(io, 4 * k + 3, line, &CatalogRec::Quantity);
        }
    }
}

template <typename Io, typename Game>
void StationRecords(Io& io, Game& game) {
    for (int slot = 1; slot <= MaxStations; ++slot) {
        auto& station = game.Stations[slot];
        io.Next("station " + std::to_string(slot));
        io.Field(0, station.Country, CountryOrNone);
        io.Field(1, station.Type, StationTypeOrNone);
        io.Field(2, station.Spare);
        for (int type = 0; type < StrengthFieldCount; ++type) {
            io.Field(3 + type, station.MaxStrength[type]);
            io.Field(8 + type, station.CurStrength[type]);
        }
    }
}

template <typename Io, typename Game>
void EnemyGroupRecords(Io& io, Game& game) {
    for (int index = 1; index <= MaxEnemyGroups; ++index) {
        auto& group = game.EnemyGroups[index];
        io.Next("enemy group " + std::to_string(index));
        io.Field(0, group.Kind);
        io.CatalogId(1, group.LeaderId);
        io.Field(2, group.Country, CountryOrNone);
        for (int m = 0; m < EnemyGroupMembers; ++m) {
            auto& member = group.Members[m];
            const int first = 3 + 5 * m;
            io.Field(first, member.Count);
            io.Field(first + 1, member.Group);
            io.Field(first + 2, member.Subtype);
            io.Field(first + 3, member.Spare);
            io.CatalogId(first + 4, member.CatalogId);
        }
        io.Field(18, group.HomePlace);
        io.Byte1(group.Flags);
        io.Byte2(group.Active);
    }
}

template <typename Io, typename Game>
void CatalogRecords(Io& io, Game& game) {
    io.Next("catalog count");
    io.Field(0, game.CatalogCount, Range{1, CatalogSize - 1});
    for (int id = 1; id <= game.CatalogCount; ++id) {
        auto& entry = game.UnitCatalog[id];
        if (entry.Id == 0) continue;
        io.Next("catalog entry " + std::to_string(id));
        for (int k = 0; k < 5; ++k) io.Field(k, entry.FurtherOrigins[k], CountryOrNone);
        io.OneOf(
            5, entry.Availability,
            {AvailableFree, AvailableInCompany, AvailableInCompanyFromEnemy, AvailableHeldByEnemy});
        io.Byte1(entry.Unique, {0, 1});
    }
}

template <typename Io, typename Game>
void EventLogRecords(Io& io, Game& game) {
    for (int record = 0; record < SavedEventRecords; ++record) {
        io.Next("event log " + std::to_string(record));
        for (int k = 0; k < 9; ++k) {
            auto& entry = game.EventLog[9 * record + k];
            io.Field(2 * k, entry.Kind);
            if (record == 0 && k == 0)
                io.Field(1, entry.Value, Range{0, SavedEventEntries - 1});
            else
                io.Field(2 * k + 1, entry.Value);
        }
    }
}

template <typename Io, typename Game>
void GameRecords(Io& io, Game& game) {
    PlayerRecords(io, game);
    CountryRecords(io, game);
    UnitRecords(io, game);
    CargoRecords(io, game);
    StationRecords(io, game);
    EnemyGroupRecords(io, game);
    CatalogRecords(io, game);
    EventLogRecords(io, game);
}

// ---- The record carrier's bytes ----

void WriteRecord(BinaryWriter& writer, const SaveRecord& record) {
    for (int32_t value : record.Slot) writer.I32(value);
    writer.ShortText(record.Text1, SaveTextWidth);
    writer.ShortText(record.Text2, SaveTextWidth);
    writer.U8(record.Byte1);
    writer.U8(record.Byte2);
}

SaveRecord ReadRecord(BinaryReader& reader) {
    SaveRecord record;
    for (int32_t& value : record.Slot) value = reader.I32();
    record.Text1 = reader.ShortText(SaveTextWidth);
    record.Text2 = reader.ShortText(SaveTextWidth);
    record.Byte1 = reader.U8();
    record.Byte2 = reader.U8();
    return record;
}

}  // namespace

std::vector<SaveRecord> SaveRecordsOf(const GameState& game) {
    RecordWriter writer;
    GameRecords(writer, game);
    return writer.Take();
}

std::vector<uint8_t> EncodeSaveFile(const GameState& game) {
    const std::vector<SaveRecord> records = SaveRecordsOf(game);
    BinaryWriter writer(records.size() * SaveRecordSize);
    for (const SaveRecord& record : records) WriteRecord(writer, record);
    return writer.Data();
}

FileResult DecodeSaveFile(GameState& game, std::span<const uint8_t> bytes) {
    if (bytes.empty()) return {"This is not a saved game: the file is empty"};
    if (bytes.size() % SaveRecordSize != 0)
        return {"This is not a saved game: its size of " + std::to_string(bytes.size()) +
                " bytes is not a whole number of records"};
    BinaryReader reader(bytes);
    std::vector<SaveRecord> records;
    records.reserve(bytes.size() / SaveRecordSize);
    while (reader.Ok() && reader.Remaining() > 0) records.push_back(ReadRecord(reader));
    if (!reader.Ok()) return {"This saved game is damaged: " + reader.Error()};

    auto loaded = std::make_unique<GameState>(game);
    RecordReader recordReader(records, *loaded);
    GameRecords(recordReader, *loaded);
    const std::string error = recordReader.Finish();
    if (!error.empty()) return {"This saved game is damaged: " + error};
    game = *loaded;
    return {};
}

FileResult SaveGame(const GameState& game, const std::string& path) {
    const std::vector<uint8_t> bytes = EncodeSaveFile(game);
    FileResult result = ReplaceFile(path, bytes);
    if (!result.Ok()) result.Error = "The game was not saved. " + result.Error;
    return result;
}

FileResult LoadGame(GameState& game, const std::string& path) {
    std::vector<uint8_t> bytes;
    FileResult result = ReadWholeFile(path, MaxSaveFileBytes, bytes);
    if (result.Ok()) result = DecodeSaveFile(game, bytes);
    if (!result.Ok()) result.Error = "The game was not loaded. " + result.Error;
    return result;
}

std::string SaveNameProposal(const GameState& game) {
    const PlayerState& player = game.Player;
    return player.MissionName.Str() + " T" + std::to_string(player.Day) +
           std::to_string(player.Hour) + std::to_string(player.Minute);
}

SaveFileNameResult SaveFileName(std::string_view typed) {
    constexpr std::string_view Extension = ".sav";
    SaveFileNameResult result;
    std::string name(typed);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name.empty() || name == Extension) {
        result.Error = "Please type a name for the saved game";
    } else if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos ||
               name.find("..") != std::string::npos) {
        result.Error = "A saved game's name cannot contain \"/\", \"\\\" or \"..\"";
    } else {
        if (!name.ends_with(Extension)) name += Extension;
        result.FileName = name;
    }
    return result;
}

}  // namespace marrowby
