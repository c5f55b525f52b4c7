// The game's random generator: known sequences and the bounds of RandomRange.
#include "game/state/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace marrowby {
namespace {

struct KnownSequence {
    int32_t Seed;
    std::array<uint32_t, 5> FirstWords;  // x0 after each of the first five draws
};

// Written down from the generator as built; a change here changes every game's luck.
constexpr KnownSequence KnownSequences[] = {
    {0, {3269468041u, 3008959775u, 841307454u, 3286111305u, 3803965736u}},
    {1, {806909100u, 404163808u, 448132079u, 136163972u, 2166720181u}},
    {-1, {3269468041u, 3008959775u, 841307454u, 3286111305u, 3803965736u}},
    {123456789, {438623355u, 724256503u, 3613781885u, 2906247958u, 565908387u}},
};

TEST(RandomTest, KnownSeedsGiveTheirRecordedSequences) {
    for (const KnownSequence& known : KnownSequences) {
        RandomState state;
        Randomize(state, known.Seed);
        for (size_t i = 0; i < known.FirstWords.size(); ++i) {
            const double value = Random(state);
            EXPECT_EQ(state.X0, known.FirstWords[i]) << "seed " << known.Seed << " draw " << i;
            EXPECT_DOUBLE_EQ(value, known.FirstWords[i] / 4294967296.0);
        }
    }
}

TEST(RandomTest, SeedZeroActsLikeMinusOne) {
    RandomState zero, minusOne;
    Randomize(zero, 0);
    Randomize(minusOne, -1);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random(zero), Random(minusOne));
}

TEST(RandomTest, ValuesStayInsideZeroToOne) {
    RandomState state;
    Randomize(state, 42);
    for (int i = 0; i < 10000; ++i) {
        const double value = Random(state);
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
}

struct RangeCase {
    int32_t Lo;
    int32_t Hi;
    int32_t Lowest;   // expected smallest value seen
    int32_t Highest;  // expected largest value seen
};

TEST(RandomTest, RandomRangeCoversExactlyItsBounds) {
    const RangeCase cases[] = {
        {1, 101, 1, 100},  // a percentage roll
        {0, 7, 0, 6},      // a price trend before the -3
        {1, 118, 1, 117},  // any country
        {5, 5, 5, 5},      // an empty range gives lo
        {5, 2, 3, 5},      // a reversed range truncates towards zero: 5, 4, 3
    };
    for (const RangeCase& range : cases) {
        std::set<int32_t> seen;
        for (int32_t seed = 1; seed <= 5000; ++seed) {
            RandomState state;
            Randomize(state, seed);
            seen.insert(RandomRange(state, range.Lo, range.Hi));
        }
        EXPECT_EQ(*seen.begin(), range.Lowest) << range.Lo << ".." << range.Hi;
        EXPECT_EQ(*seen.rbegin(), range.Highest) << range.Lo << ".." << range.Hi;
        EXPECT_EQ(seen.size(), size_t(range.Highest - range.Lowest + 1));
    }
}

TEST(RandomTest, RandomRangeSurvivesTheWidestSpan) {
    RandomState state;
    Randomize(state, 7);
    for (int i = 0; i < 1000; ++i) {
        const int32_t value = RandomRange(state, INT32_MIN, INT32_MAX);
        EXPECT_LT(value, INT32_MAX);
    }
}

}  // namespace
}  // namespace marrowby
