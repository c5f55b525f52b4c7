// Which banknotes the money animation lays down for a profit, and how many in each row.
#pragma once

#include <cstdint>
#include <string>

namespace marrowby {

// One row of equal banknotes; Count 0 = the row is not drawn.
struct NoteRow {
    std::string Note;  // "DOL10" ... "DOL100000"
    int Count = 0;
};

// The notes of the animation: the first row, the second row and the distance between notes.
struct MoneyNotes {
    NoteRow First;
    NoteRow Second;
    int Spacing = 30;
};

// The notes for a profit of `amount` dollars (whole tens count; below 10 dollars gives none).
// Ten big notes in each row stand for any amount of two million and more.
MoneyNotes ChooseMoneyNotes(int32_t amount);

}  // namespace marrowby
