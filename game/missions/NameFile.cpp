// Reading and writing the name file.
#include "game/missions/NameFile.h"

#include <vector>

namespace marrowby {

namespace {
// The file is exactly two records of NameRecordSize bytes, 38 in all.
constexpr size_t NameFileSize = 2 * NameRecordSize;

// UTF-8 continuation bytes have the form 10xxxxxx.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::string CutName(std::string_view name, size_t limit) {
    if (name.size() <= limit) return std::string(name);
    // The cut steps back from the first dropped byte. Example: limit 18, with a two-byte character
    // at bytes 17 and 18, gives 17 bytes.
    size_t end = limit;
    while (end > 0 && IsContinuationByte(name[end])) --end;
    return std::string(name.substr(0, end));
}

PlayerNames ReadNameFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, NameFileSize, bytes).Ok()) return {};
    return DecodeNameFile(bytes);
}

PlayerNames DecodeNameFile(std::span<const uint8_t> bytes) {
    // Any other length is not a name file. A failed read of either record also gives both
    // defaults, never one name alone.
    if (bytes.size() != NameFileSize) return {};
    BinaryReader reader(bytes);
    PlayerNames names;
    names.Player = reader.ShortText(NameLength);
    names.Company = reader.ShortText(NameLength);
    if (!reader.Ok()) return {};
    return names;
}

FileResult WriteNameFile(const std::string& path, const PlayerNames& names, FileSteps& steps) {
    BinaryWriter writer(NameFileSize);
    writer.ShortText(CutName(names.Player), NameLength);
    writer.ShortText(CutName(names.Company), NameLength);
    return ReplaceFile(path, writer.Data(), steps);
}

}  // namespace marrowby
