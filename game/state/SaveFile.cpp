// The saved-game file: the record carrier, the fixed order of the game's values in it (one
// description used both to write and to read back), the checks of a file before it is applied,
// and the file-name rule.
#include "game/state/SaveFile.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <type_traits>

#include "game/map/rules/MapNavigation.h"
#include "game/state/GameCodes.h"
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
constexpr Range Flag = {0, 1};
// A record that is one of a kind (the player's, the catalog count) has no number.
constexpr int NoNumber = -1;
constexpr Range GroupOrNone = {0, CategoryGroupCount};
constexpr Range SubtypeOrNone = {0, SubtypesPerGroup};

// The values the game gives its coded fields.
constexpr std::initializer_list<int> CombatPhaseValues = {
    CombatPhases::Closed, CombatPhases::SettingUp, CombatPhases::Deployment,
    CombatPhases::Fighting};
// The map shown: none yet, a region map 1..6, or the world map.
constexpr std::initializer_list<int> MapModeValues = {0, 1, 2, 3, 4, 5, 6, WorldMapView};
// The map colouring: standard or detail, each also in the company's status colours.
constexpr std::initializer_list<int> MapViewModeValues = {1, 2, 101, 102};
constexpr std::initializer_list<int> CombatExitValues = {
    CombatExit::Stay, CombatExit::TurnBack, CombatExit::MustLeave, CombatExit::StationGivenUp};
constexpr std::initializer_list<int> AvailabilityValues = {
    AvailableFree, AvailableInCompany, AvailableInCompanyFromEnemy, AvailableHeldByEnemy};
// An empty group record has kind 0; a group fights as one of four combat kinds.
constexpr std::initializer_list<int> EnemyGroupKindValues = {
    0, GroupKinds::Women, GroupKinds::Legal, GroupKinds::Army, GroupKinds::Urban};

// ---- Writing: game -> records ----

class RecordWriter {
  public:
    static constexpr bool Reading = false;

    bool Next(const char*, int = NoNumber) {
        records_.emplace_back();
        return true;
    }

    template <typename T>
    void Field(int slot, const T& value, Range = WidthOf<T>()) {
        records_.back().Slot[slot] = static_cast<int32_t>(value);
    }
    template <typename T>
    void OneOf(int slot, const T& value, std::initializer_list<int>) {
        Field(slot, value);
    }
    void CatalogId(int slot, const uint16_t& id) { Field(slot, id); }
    template <typename Why>
    void Check(int, bool, Why) {}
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

// A record as read: the values, and the texts where they lie in the file's bytes.
struct RecordView {
    std::array<int32_t, SaveRecordSlots> Slot{};
    std::string_view Text1;
    std::string_view Text2;
    uint8_t Byte1 = 0;
    uint8_t Byte2 = 0;
    int TextTooLong = 0;  // 1 or 2 when that text claims more characters than fit
};

// Decodes the record at `at` of a file's bytes; false when a text is longer than its field.
bool ReadRecord(std::span<const uint8_t> bytes, size_t at, RecordView& record);
size_t TextOffset(const RecordView& record, size_t at);

// ---- Reading: records -> game, every value checked; the first fault is kept ----

class RecordReader {
  public:
    static constexpr bool Reading = true;

    // `bytes` is a whole number of records.
    RecordReader(std::span<const uint8_t> bytes, GameState& target)
        : bytes_(bytes), count_(bytes.size() / SaveRecordSize), target_(target) {}

    // Decodes the next record. Whether to go on: after the first fault nothing more is read or
    // checked, and the first fault is the one reported.
    bool Next(const char* kind, int number = NoNumber) {
        kind_ = kind;
        number_ = number;
        if (Failed()) return false;
        if (index_ >= count_) {
            FailEnded();
            return false;
        }
        if (!ReadRecord(bytes_, index_ * SaveRecordSize, current_)) FailText();
        ++index_;
        return !Failed();
    }

    // The checks of a sound file take the short way; the messages are made out of line.
    template <typename T>
    void Field(int slot, T& value, Range range = WidthOf<T>()) {
        if (Failed()) return;
        const int32_t stored = current_.Slot[slot];
        if (stored < range.Lo || stored > range.Hi) {
            FailOutside(slot, stored, range);
            return;
        }
        value = static_cast<T>(stored);
    }
    template <typename T>
    void OneOf(int slot, T& value, std::initializer_list<int> allowed) {
        if (Failed()) return;
        const int32_t stored = current_.Slot[slot];
        if (std::find(allowed.begin(), allowed.end(), stored) == allowed.end()) {
            FailUnknown(slot, stored);
            return;
        }
        value = static_cast<T>(stored);
    }
    void CatalogId(int slot, uint16_t& id) {
        uint16_t stored = 0;
        Field(slot, stored, {0, CatalogSize - 1});
        if (Failed()) return;
        if (stored != 0 && !IsDefinedEntry(target_, stored)) {
            FailNoEntry(slot, stored);
            return;
        }
        id = stored;
    }
    // A value that must agree with others already read: refused, naming this record, when not.
    // `why` makes the rest of the message, only when it is needed.
    template <typename Why>
    void Check(int slot, bool sound, Why why) {
        if (!Failed() && !sound) Fail(Where(slot) + " " + why());
    }
    // The same, naming an earlier record by its name and number.
    template <typename Why>
    void CheckEarlier(const std::string& what, size_t number, int slot, bool sound, Why why) {
        if (!Failed() && !sound)
            Fail("the " + what + " record (number " + std::to_string(number) + "), value " +
                 std::to_string(slot) + " " + why());
    }
    // A cargo line with an entry becomes a fresh copy of that entry; an empty one keeps its bytes.
    void CargoLine(int slot, GameState& game, CatalogRec& line) {
        uint16_t id = 0;
        CatalogId(slot, id);
        if (Failed()) return;
        if (id != 0) line = game.UnitCatalog[id];
        line.Id = id;
    }
    template <int N>
    void Text1(ShortString<N>& text) {
        if (!Failed()) text = current_.Text1;
    }
    template <int N>
    void Text2(ShortString<N>& text) {
        if (!Failed()) text = current_.Text2;
    }
    void Byte1(uint8_t& value, Range range = WidthOf<uint8_t>()) {
        CheckByte(current_.Byte1, "first byte", range, value);
    }
    void Byte2(uint8_t& value, Range range = WidthOf<uint8_t>()) {
        CheckByte(current_.Byte2, "second byte", range, value);
    }

    bool Failed() const { return !error_.empty(); }

    // What went wrong, or empty; reading every record of the file is part of being right.
    std::string Finish() {
        if (!Failed() && index_ != count_)
            Fail("the file has " + std::to_string(count_ - index_) +
                 " records more than a saved game");
        return error_;
    }

  private:
    [[gnu::noinline]] void FailEnded() { Fail("the file ends before its " + What() + " record"); }
    [[gnu::noinline]] void FailText() {
        const size_t offset = TextOffset(current_, index_ * SaveRecordSize);
        Fail("a text at byte " + std::to_string(offset) + " claims " +
             std::to_string(bytes_[offset]) + " characters where at most " +
             std::to_string(SaveTextWidth) + " fit");
    }
    [[gnu::noinline]] void FailOutside(int slot, int32_t stored, Range range) {
        Fail(Where(slot) + " holds " + std::to_string(stored) + ", outside " +
             std::to_string(range.Lo) + ".." + std::to_string(range.Hi));
    }
    [[gnu::noinline]] void FailUnknown(int slot, int32_t stored) {
        Fail(Where(slot) + " holds " + std::to_string(stored) + ", not a known value");
    }
    [[gnu::noinline]] void FailNoEntry(int slot, int stored) {
        Fail(Where(slot) + " names catalog entry " + std::to_string(stored) +
             ", which does not exist");
    }
    [[gnu::noinline]] void FailByte(const char* which, uint8_t stored) {
        Fail("the " + What() + " record's " + which + " holds " + std::to_string(stored));
    }
    std::string What() const {
        return number_ == NoNumber ? std::string(kind_) : kind_ + (" " + std::to_string(number_));
    }
    std::string Where(int slot) const {
        return "the " + What() + " record (number " + std::to_string(index_) + "), value " +
               std::to_string(slot);
    }
    void CheckByte(uint8_t stored, const char* which, Range range, uint8_t& value) {
        if (Failed()) return;
        if (stored < range.Lo || stored > range.Hi) {
            FailByte(which, stored);
            return;
        }
        value = stored;
    }
    void Fail(std::string error) {
        if (error_.empty()) error_ = std::move(error);
    }

    std::span<const uint8_t> bytes_;
    size_t count_;
    GameState& target_;
    size_t index_ = 0;
    RecordView current_;
    const char* kind_ = "";
    int number_ = NoNumber;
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
    if (!io.Next("player")) return;
    io.OneOf(0, player.CombatPhase, CombatPhaseValues);
    io.Field(1, player.CurrentCountry, CountryOrNone);
    io.OneOf(3, player.MapMode, MapModeValues);
    io.Field(4, player.Cash);
    io.Field(5, player.MaxCargo);
    io.Field(6, player.FreeCargo);
    io.Field(7, player.Speed);
    for (int word = 0; word < 3; ++word) io.Field(8 + word, player.Reserved1[word]);
    io.Field(11, player.CountryCountField, Range{CountryCount, CountryCount});
    io.Field(12, player.Day, Range{1, std::numeric_limits<uint16_t>::max()});
    io.Field(13, player.Hour, Range{0, 23});
    io.Field(14, player.Minute, Range{0, 59});
    io.Field(15, player.InitialCapital);
    io.Field(16, player.DaysElapsed);
    io.Text1(player.PlayerName);
    io.Text2(player.CompanyName);
    io.Byte2(player.WelcomeFlag, Flag);

    if (!io.Next("mission")) return;
    io.OneOf(0, player.MapViewMode, MapViewModeValues);
    io.Field(1, player.FlightDays);
    io.Field(2, player.FlightHours);
    io.Field(3, player.FlightMinutes);
    io.Field(4, player.CombatFlag, Flag);
    for (int i = 0; i < 4; ++i) io.Field(5 + i, player.DialogParams[i]);
    io.Field(9, player.Reserved2);
    io.Field(10, player.DangerLevel);
    io.Field(11, player.MissionType, Range{0, MissionDeathMatch});
    io.Field(12, player.MissionResult, Range{-1, 1});
    io.Field(13, player.MissionTarget);
    io.Field(14, player.MissionAmount);
    io.Field(15, player.MissionDeadline);
    io.OneOf(16, player.CombatExitCode, CombatExitValues);
    io.Field(17, player.StatusBias, {-100, 100});
    io.Field(18, player.MissionIndex);
    io.Text1(player.MissionName);
    io.Byte1(player.DiagnosticsFlag, Flag);
}

template <typename Io, typename Game>
void CountryRecords(Io& io, Game& game) {
    const int countries = std::min<int>(game.Player.CountryCountField, CountryCount);
    for (int number = 1; number <= countries; ++number) {
        auto& country = game.Countries[number];
        if (!io.Next("country", number)) return;
        PackedField(io, 0, country, &CountryRec::PoliticalStatus, {0, StatusWar});
        PackedField(io, 1, country, &CountryRec::StatusWord);
        PackedField(io, 2, country, &CountryRec::StationSlot, StationSlotOrNone);
        PackedField(io, 3, country, &CountryRec::StationType, StationTypeOrNone);
        PackedField(io, 4, country, &CountryRec::CompanyStatus, {-100, 100});
        PackedField(io, 5, country, &CountryRec::PriceTrend, {-3, 3});
        PackedField(io, 6, country, &CountryRec::Opponent, CountryOrNone);
        io.Byte1(country.StatusFlag, Flag);
        io.Check(3, (country.StationSlot == 0) == (country.StationType == 0), [] {
            return std::string("and value 2 disagree: a station needs both its slot and its type");
        });
    }
}

template <typename Io, typename Game>
void UnitRecords(Io& io, Game& game) {
    for (int slot = 0; slot < SavedUnitRecords; ++slot) {
        auto& unit = game.CompanyUnits[slot];
        if (!io.Next("company unit", slot)) return;
        io.Field(0, unit.Tag);
        io.CatalogId(1, unit.CatalogId);
        for (int type = 0; type < StrengthFieldCount; ++type)
            io.Field(2 + type, unit.Strength[type]);
        io.Field(7, unit.Extra);
        io.Field(8, unit.Group, GroupOrNone);
        io.Field(9, unit.Subtype, SubtypeOrNone);
        if (unit.CatalogId != 0) {
            const auto& entry = game.UnitCatalog[unit.CatalogId];
            io.Check(8, unit.Group == entry.Group && unit.Subtype == entry.Subtype, [&] {
                return "and value 9 do not hold the group and subtype of catalog entry " +
                       std::to_string(unit.CatalogId);
            });
        }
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
        if (!io.Next("cargo", record)) return;
        for (int k = 0; k < 4; ++k) {
            const int number = 4 * record + k;
            auto& line = game.CargoHold[number];
            if (number == 0)
                PackedField(io, 0, line, &CatalogRec::Id, {0, CargoLotRoom});
            else
                io.CargoLine(4 * k, game, line);
            PackedField(io, 4 * k + 1, line, &CatalogRec::Price);
            PackedField(io, 4 * k + 2, line, &CatalogRec::ListAmount);
            PackedField(io, 4 * k + 3, line, &CatalogRec::Quantity);
        }
    }
}

// The record number (from 1) of a country's record and of a station's record.
size_t CountryRecordNumber(int country) {
    return 2 + size_t(country);
}
size_t StationRecordNumber(int slot) {
    return 2 + CountryCount + SavedUnitRecords + SavedCargoRecords + size_t(slot);
}

// A station in use names a country whose record points back at it with the same type.
template <typename Io>
void CheckStationNamesItsCountry(Io& io, const GameState& game, int slot) {
    const StationRec& station = game.Stations[slot];
    io.Check(1, (station.Country == 0) == (station.Type == 0), [] {
        return std::string("and value 0 disagree: a station needs both its country and its type");
    });
    if (station.Country == 0) return;
    const CountryRec& country = game.Countries[station.Country];
    io.Check(0, country.StationSlot == slot && country.StationType == station.Type, [&] {
        return "names country " + std::to_string(station.Country) +
               ", whose record does not name this station and its type";
    });
}

// A country with a station points at a station record that names it back.
template <typename Io>
void CheckCountriesNameTheirStations(Io& io, const GameState& game) {
    for (int number = 1; number <= CountryCount; ++number) {
        const int slot = game.Countries[number].StationSlot;
        if (slot == 0) continue;
        if (game.Stations[slot].Country == number) continue;
        io.CheckEarlier("country " + std::to_string(number), CountryRecordNumber(number), 2, false,
                        [&] {
                            return "points at station " + std::to_string(slot) +
                                   ", which is not that country's (record number " +
                                   std::to_string(StationRecordNumber(slot)) + ")";
                        });
    }
}

template <typename Io, typename Game>
void StationRecords(Io& io, Game& game) {
    for (int slot = 1; slot <= MaxStations; ++slot) {
        auto& station = game.Stations[slot];
        if (!io.Next("station", slot)) return;
        io.Field(0, station.Country, CountryOrNone);
        io.Field(1, station.Type, StationTypeOrNone);
        io.Field(2, station.Spare);
        for (int type = 0; type < StrengthFieldCount; ++type) {
            io.Field(3 + type, station.MaxStrength[type]);
            io.Field(8 + type, station.CurStrength[type]);
        }
        if constexpr (Io::Reading) CheckStationNamesItsCountry(io, game, slot);
    }
    if constexpr (Io::Reading) CheckCountriesNameTheirStations(io, game);
}

template <typename Io, typename Game>
void EnemyGroupRecords(Io& io, Game& game) {
    for (int index = 1; index <= MaxEnemyGroups; ++index) {
        auto& group = game.EnemyGroups[index];
        if (!io.Next("enemy group", index)) return;
        io.OneOf(0, group.Kind, EnemyGroupKindValues);
        io.CatalogId(1, group.LeaderId);
        io.Field(2, group.Country, CountryOrNone);
        for (int m = 0; m < EnemyGroupMembers; ++m) {
            auto& member = group.Members[m];
            const int first = 3 + 5 * m;
            io.Field(first, member.Count);
            io.Field(first + 1, member.Group, GroupOrNone);
            io.Field(first + 2, member.Subtype, SubtypeOrNone);
            io.Field(first + 3, member.Spare);
            io.CatalogId(first + 4, member.CatalogId);
            if (member.CatalogId != 0) {
                const auto& entry = game.UnitCatalog[member.CatalogId];
                io.Check(first + 4, entry.Group == member.Group && entry.Subtype == member.Subtype,
                         [&] {
                             return "names catalog entry " + std::to_string(member.CatalogId) +
                                    ", which is not of the member's group and subtype";
                         });
            }
        }
        io.Field(18, group.HomePlace);
        io.Byte1(group.Flags, Flag);
        io.Byte2(group.Active, Flag);
    }
}

template <typename Io, typename Game>
void CatalogRecords(Io& io, Game& game) {
    if (!io.Next("catalog count")) return;
    io.Field(0, game.CatalogCount, Range{1, CatalogSize - 1});
    for (int id = 1; id <= game.CatalogCount; ++id) {
        auto& entry = game.UnitCatalog[id];
        if (entry.Id == 0) continue;
        if (!io.Next("catalog entry", id)) return;
        for (int k = 0; k < 5; ++k) io.Field(k, entry.FurtherOrigins[k], CountryOrNone);
        io.OneOf(5, entry.Availability, AvailabilityValues);
        io.Byte1(entry.Unique, {0, 1});
    }
}

template <typename Io, typename Game>
void EventLogRecords(Io& io, Game& game) {
    for (int record = 0; record < SavedEventRecords; ++record) {
        if (!io.Next("event log", record)) return;
        for (int k = 0; k < 9; ++k) {
            auto& entry = game.EventLog[9 * record + k];
            io.Field(2 * k, entry.Kind);
            if (record == 0 && k == 0)
                io.Field(1, entry.Value, Range{0, EventLogRoom});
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

constexpr size_t TextStart = 4 * SaveRecordSlots;

// Reads the record in place: every value sits at a fixed offset, and the caller has checked that
// the whole record is there. The texts stay in the file's bytes until a field takes them.
bool ReadRecord(std::span<const uint8_t> bytes, size_t at, RecordView& record) {
    const uint8_t* data = bytes.data() + at;
    std::memcpy(record.Slot.data(), data, sizeof record.Slot);
    if constexpr (std::endian::native == std::endian::big) {
        for (int32_t& value : record.Slot) {
            const uint32_t bits = static_cast<uint32_t>(value);
            value = static_cast<int32_t>((bits >> 24) | (bits >> 8 & 0xFF00) |
                                         (bits << 8 & 0xFF0000) | (bits << 24));
        }
    }
    record.TextTooLong = 0;
    for (int text = 0; text < 2; ++text) {
        const size_t offset = TextStart + size_t(text) * (1 + SaveTextWidth);
        const size_t length = data[offset];
        if (length > SaveTextWidth) {
            record.TextTooLong = text + 1;
            return false;
        }
        (text == 0 ? record.Text1 : record.Text2) =
            std::string_view(reinterpret_cast<const char*>(data + offset + 1), length);
    }
    record.Byte1 = data[SaveRecordSize - 2];
    record.Byte2 = data[SaveRecordSize - 1];
    return true;
}

// Where in the file the text lies that is too long.
size_t TextOffset(const RecordView& record, size_t at) {
    return at + TextStart + size_t(record.TextTooLong - 1) * (1 + SaveTextWidth);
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
    // The file is read into a copy of the game, which replaces the game only when all of it is
    // sound. The copy's room is kept from one load to the next: a fresh one every time would cost
    // more than reading the file.
    thread_local std::unique_ptr<GameState> loaded;
    if (!loaded)
        loaded = std::make_unique<GameState>(game);
    else
        *loaded = game;
    RecordReader recordReader(bytes, *loaded);
    GameRecords(recordReader, *loaded);
    const std::string error = recordReader.Finish();
    if (!error.empty()) return {"This saved game is damaged: " + error};
    game = *loaded;
    return {};
}

FileResult SaveGame(const GameState& game, const std::string& path, FileSteps& steps) {
    const std::vector<uint8_t> bytes = EncodeSaveFile(game);
    FileResult result = ReplaceFile(path, bytes, steps);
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

std::string AutosaveFileName(int number) {
    return "autosave-" + std::to_string(number) + ".sav";
}

FileResult Autosave(const GameState& game, const std::string& folder, FileSteps& steps) {
    auto pathOf = [&](int number) { return folder + "/" + AutosaveFileName(number); };
    const std::vector<uint8_t> bytes = EncodeSaveFile(game);
    std::string temporary;
    FileResult result = WriteFileBeside(pathOf(1), bytes, temporary, steps);
    // Oldest first, so that no autosave is overwritten before it has moved on. A missing one
    // (the first days of a game) is nothing to move; one that cannot move stops the rotation
    // before it could be overwritten.
    for (int number = AutosaveCount - 1; result.Ok() && number >= 1; --number) {
        if (steps.Rename(pathOf(number), pathOf(number + 1)) == 0 || errno == ENOENT) continue;
        result.Error = "Cannot move \"" + pathOf(number) + "\": " + std::strerror(errno);
        steps.Remove(temporary);
    }
    if (result.Ok()) result = CommitFile(temporary, pathOf(1), steps);
    if (!result.Ok()) result.Error = "The game was not saved automatically. " + result.Error;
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
