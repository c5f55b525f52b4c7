// Money and weight texts and the rounding of derived amounts.
#include "game/state/Format.h"

#include <gtest/gtest.h>

#include <climits>

namespace marrowby {
namespace {

// Groups of three digits are separated by commas. The sign comes first and the dollar sign last.
TEST(FormatTest, MoneyHasThousandsSeparatorsAndADollarSign) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0$"},
        {999, "999$"},
        {1000, "1,000$"},
        {1234567, "1,234,567$"},
        {-5, "-5$"},
        {-1234567, "-1,234,567$"},
        {-100000, "-100,000$"},
        {INT_MAX, "2,147,483,647$"},
        // 15 characters with the sign and the dollar: cut after 14.
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(FormatMoney(amount), text) << amount;
}

// Below 500 kg the text is whole kilograms. From 500 on it is tonnes with at most one decimal:
// 1449 gives 1.4, 1450 gives 1.5, and 950 gives "1 T" with no ".0".
TEST(FormatTest, WeightIsKilogramsBelowHalfATonneAndTonnesFromThere) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0 kg"},       {499, "499 kg"},   {500, "0.5 T"},         {20000, "20 T"},
        {1449, "1.4 T"},   {1450, "1.5 T"},   {950, "1 T"},           {-300, "-300 kg"},
        {122000, "122 T"}, {85500, "85.5 T"}, {INT_MAX, "2147483.6"},  // cut after 9 characters
    };
    for (const auto& [kg, text] : cases) EXPECT_EQ(FormatWeight(kg), text) << kg;
}

// An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Anything
// off the half rounds normally.
TEST(FormatTest, NearestSendsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(Nearest(2.5), 2);
    EXPECT_EQ(Nearest(3.5), 4);
    EXPECT_EQ(Nearest(-2.5), -2);
    EXPECT_EQ(Nearest(2.4999), 2);
    EXPECT_EQ(Nearest(2.5001), 3);
}

}  // namespace
}  // namespace marrowby
