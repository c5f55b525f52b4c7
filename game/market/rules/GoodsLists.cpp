// Lines of the goods lists (cargo hold, market offer, market view): finding, appending and
// removing them within the lists' 250 lines.
#include "game/market/rules/GoodsLists.h"

#include <algorithm>

namespace marrowby {

namespace {
constexpr int LastLine = ListSize - 1;
}  // namespace

int LinesInUse(const GoodsList& list) {
    // Capping the stored count at LastLine keeps every loop bounded by it inside the list.
    return std::min<int>(ListCount(list), LastLine);
}

bool IsLineInUse(const GoodsList& list, int line) {
    return line >= 1 && line <= LinesInUse(list);
}

int FindLineWithId(const GoodsList& list, int id) {
    // Id 0 marks a blank line, so it is never searched for.
    if (id == 0) return 0;
    for (int line = 1; line <= LinesInUse(list); ++line)
        if (list[line].Id == id) return line;
    return 0;
}

bool IsListFull(const GoodsList& list) {
    return LinesInUse(list) >= LastLine;
}

int AppendLine(GoodsList& list, const CatalogRec& record) {
    if (IsListFull(list)) return 0;
    const int line = LinesInUse(list) + 1;
    list[line] = record;
    list[0].Id = static_cast<uint16_t>(line);
    return line;
}

void RemoveLine(GoodsList& list, int line) {
    const int count = LinesInUse(list);
    if (line < 1 || line > count) return;
    std::move(list.begin() + line + 1, list.begin() + count + 1, list.begin() + line);
    list[count] = CatalogRec{};
    list[0].Id = static_cast<uint16_t>(count - 1);
}

void TakeFromFirstLineWithId(GoodsList& list, int id, int count) {
    const int line = FindLineWithId(list, id);
    if (line == 0) return;
    uint8_t& pieces = list[line].Quantity;
    // Takes at most what is there: with 3 pieces, taking 5 leaves 0, and the line stays in the
    // list.
    pieces = static_cast<uint8_t>(pieces > count ? pieces - count : 0);
}

void ClearList(GoodsList& list) {
    list.fill(CatalogRec{});
}

}  // namespace marrowby
