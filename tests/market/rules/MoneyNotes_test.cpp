// The banknotes the money animation shows for a profit.
#include "game/market/rules/MoneyNotes.h"

#include <gtest/gtest.h>

namespace marrowby {
namespace {

struct NotesCase {
    int32_t Amount;
    const char* FirstNote;
    int FirstCount;
    const char* SecondNote;  // "" = no second row
    int SecondCount;
    int Spacing;
};

class MoneyNotesTest : public ::testing::TestWithParam<NotesCase> {};

TEST_P(MoneyNotesTest, RowsOfNotesMatchTheProfit) {
    const NotesCase& c = GetParam();
    const MoneyNotes notes = ChooseMoneyNotes(c.Amount);
    EXPECT_EQ(notes.First.Note, c.FirstNote);
    EXPECT_EQ(notes.First.Count, c.FirstCount);
    EXPECT_EQ(notes.Second.Count, c.SecondCount);
    if (c.SecondCount > 0) {
        EXPECT_EQ(notes.Second.Note, c.SecondNote);
    }
    EXPECT_EQ(notes.Spacing, c.Spacing);
}

INSTANTIATE_TEST_SUITE_P(Amounts, MoneyNotesTest,
                         ::testing::Values(
                             // 45 dollars: four tens, no second row.
                             NotesCase{45, "DOL10", 4, "", 0, 30},
                             // Two thousands and five hundreds.
                             NotesCase{2500, "DOL1000", 2, "DOL100", 5, 30},
                             // No hundred fits into 40: four tens take their place.
                             NotesCase{3040, "DOL1000", 3, "DOL10", 4, 30},
                             // Hundreds have no third choice: an even 700 shows one row.
                             NotesCase{700, "DOL100", 7, "", 0, 30},
                             NotesCase{730, "DOL100", 7, "DOL10", 3, 30},
                             NotesCase{100, "DOL10", 10, "", 0, 30},
                             NotesCase{100000, "DOL10000", 10, "", 0, 30},
                             NotesCase{1000000, "DOL100000", 10, "", 0, 30},
                             NotesCase{350500, "DOL100000", 3, "DOL10000", 5, 30},
                             NotesCase{300500, "DOL100000", 3, "DOL1000", 0, 30},
                             NotesCase{1050000, "DOL100000", 10, "DOL10000", 5, 27},
                             // Ten big notes at the narrower spacing and two more below.
                             NotesCase{1250000, "DOL100000", 10, "DOL100000", 2, 27},
                             NotesCase{2000000, "DOL100000", 10, "DOL100000", 10, 27},
                             NotesCase{250000000, "DOL100000", 10, "DOL100000", 10, 27}));

TEST(MoneyNotes, LessThanTenDollarsShowsNoNotes) {
    EXPECT_EQ(ChooseMoneyNotes(9).First.Count, 0);
    EXPECT_EQ(ChooseMoneyNotes(0).First.Count, 0);
    EXPECT_EQ(ChooseMoneyNotes(-500).First.Count, 0);
}

}  // namespace
}  // namespace marrowby
