// Which banknotes the money animation lays down for a profit, and how many in each row.
#include "game/market/rules/MoneyNotes.h"

namespace marrowby {

namespace {

constexpr int32_t OneMillion = 1000000;
constexpr int WideSpacing = 30;
constexpr int NarrowSpacing = 27;  // ten notes of a million and more sit closer together
constexpr int FullRow = 10;

std::string NoteName(int32_t value) {
    return "DOL" + std::to_string(value);
}

// The note of the first row for amounts up to a million: the largest below the amount.
int32_t FirstRowUnit(int32_t rounded) {
    int32_t unit = 10;
    while (unit < 100000 && rounded > unit * 10) unit *= 10;
    return unit;
}

MoneyNotes NotesUpToAMillion(int32_t rounded) {
    MoneyNotes notes;
    notes.Spacing = WideSpacing;
    const int32_t unit = FirstRowUnit(rounded);
    const int count = static_cast<int>(rounded / unit);
    notes.First = {NoteName(unit), count};
    if (rounded <= 100) return notes;
    const int32_t rest = rounded - count * unit;
    const int32_t second = unit / 10;
    if (rest / second > 0) {
        notes.Second = {NoteName(second), static_cast<int>(rest / second)};
    } else if (unit >= 1000) {
        // No note of the second kind fits: the next smaller one takes its place.
        const int32_t third = unit / 100;
        notes.Second = {NoteName(third), static_cast<int>(rest / third)};
    }
    return notes;
}

}  // namespace

MoneyNotes ChooseMoneyNotes(int32_t amount) {
    const int32_t rounded = amount - amount % 10;
    if (rounded <= 0) return {};
    if (rounded <= OneMillion) return NotesUpToAMillion(rounded);

    MoneyNotes notes;
    notes.Spacing = NarrowSpacing;
    notes.First = {NoteName(100000), FullRow};
    if (rounded < 1100000)
        notes.Second = {NoteName(10000), static_cast<int>((rounded - OneMillion) / 10000)};
    else if (rounded < 2000000)
        notes.Second = {NoteName(100000), static_cast<int>((rounded - OneMillion) / 100000)};
    else
        notes.Second = {NoteName(100000), FullRow};
    return notes;
}

}  // namespace marrowby
