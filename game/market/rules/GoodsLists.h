// Lines of the goods lists (cargo hold, market offer, market view): finding, appending and
// removing them within the lists' 250 lines.
#pragma once

#include "game/state/GameState.h"

namespace marrowby {

// The number of lines in use, never beyond the list's room.
int LinesInUse(const GoodsList& list);
// Whether a line number names a line in use.
bool IsLineInUse(const GoodsList& list, int line);
// The first line holding catalog entry `id`; 0 when none.
int FindLineWithId(const GoodsList& list, int id);
// Whether every line of the list is taken.
bool IsListFull(const GoodsList& list);
// Appends a copy of `record` and returns its line; 0, changing nothing, when the list is full.
int AppendLine(GoodsList& list, const CatalogRec& record);
// Removes a line; the later lines move up one place.
void RemoveLine(GoodsList& list, int line);
// The first line holding `id` loses `count` pieces (never going below none).
void TakeFromFirstLineWithId(GoodsList& list, int id, int count);
// Blanks every line and the count.
void ClearList(GoodsList& list);

}  // namespace marrowby
