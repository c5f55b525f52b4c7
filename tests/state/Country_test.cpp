// Tests of the country table, the country groups and the country words.
#include "game/state/Country.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/state/GameState.h"

namespace marrowby {
namespace {

// A clock whose tick count the test sets, so every price roll can be repeated.
class SettableClock : public ClockAndChance {
  public:
    // The test sets Tick directly. TimeOfDayMs and SystemRandom always return 0, so the tick and
    // the minute are the only inputs that vary.
    uint32_t Tick = 0;
    uint32_t TickCount() override { return Tick; }
    uint32_t TimeOfDayMs() override { return 0; }
    int SystemRandom(int) override { return 0; }
};

class CountryTest : public ::testing::Test {
  protected:
    // The order matters: the table is built before its state is reset and before the groups are
    // built from it. The clock pointer is set first so that any roll can use it.
    void SetUp() override {
        game = std::make_unique<GameState>();
        game->Clock = &clock;
        BuildCountryTable(*game);
        ResetCountryState(*game);
        BuildCountryGroups(*game);
    }

    const CountryRec& Country(int number) const { return game->Countries[number]; }

    // Neighbours has 8 slots. The list ends at the first 0, or at the 8th entry when all slots are
    // used, as for Brazil.
    std::vector<int> NeighboursOf(int number) const {
        std::vector<int> list;
        for (uint8_t n : Country(number).Neighbours) {
            if (n == 0) break;
            list.push_back(n);
        }
        return list;
    }

    // Rolls the trends once and returns them in country order, so element k-1 belongs to country
    // k.
    std::vector<int> RolledTrends() {
        RollPriceTrends(*game);
        std::vector<int> trends;
        for (int k = 1; k <= CountryCount; ++k) trends.push_back(Country(k).PriceTrend);
        return trends;
    }

    // The clock is declared before game, so it is destroyed after game and outlives the pointer
    // game->Clock holds to it.
    SettableClock clock;
    std::unique_ptr<GameState> game;
};

struct ExpectedCountry {
    int Number;
    std::string Name;
    int Region;
    std::array<int, 6> Positions;  // map x, y, second map x, y, world x, y
    // A shorter braced list fills the rest of the 8 slots with 0, which is the expected list
    // terminator.
    std::array<uint8_t, 8> Neighbours;
    std::array<int, 3> Ratings;
    int Level;
    int Patron;
    int FlagIndex;
};

// Rows that show the table's quirks: the first and last country, a second map position, a full
// neighbour list without a terminating 0, a name with a trailing blank, odd spellings.
// clang-format off
const ExpectedCountry TellingRows[] = {
    {1, "Norway", 1, {286, 47, 0, 0, 295, 139}, {2, 4, 9}, {5, 3, 4}, 4, 29, 16},
    {8, "Netherlands", 1, {238, 236, 238, 219, 288, 181}, {6, 7, 9}, {5, 3, 3}, 4, 29, 15},
    {26, "Russia", 1, {564, 102, 0, 0, 485, 136}, {3, 24, 21, 22, 23}, {5, 5, 3}, 5, 26, 22},
    {27, "Chech Rep", 1, {386, 304, 0, 0, 317, 193}, {6, 28, 18, 19, 21}, {4, 2, 3}, 3, 26, 46},
    {46, "Guyana", 3, {365, 65, 360, 16, 170, 329}, {45, 47, 51}, {2, 1, 2}, 1, 5, 72},
    {48, "New Zealend", 3, {50, 484, 0, 0, 24, 479}, {54, 49, 50}, {5, 3, 4}, 4, 9, 17},
    {51, "Brazil", 3, {435, 213, 0, 0, 188, 371}, {44, 50, 55, 52, 53, 46, 45, 56}, {4, 5, 3}, 4, 29, 6},
    {72, "Kazakhstan", 4, {502, 22, 0, 0, 440, 194}, {70, 68, 69}, {1, 2, 2}, 3, 26, 86},
    {82, "Philipines", 5, {451, 268, 534, 282, 567, 303}, {81, 89}, {3, 3, 3}, 3, 29, 19},
    {106, "Nigeria ", 6, {227, 225, 0, 0, 293, 310}, {105, 99, 100, 107}, {2, 3, 2}, 3, 29, 110},
    {117, "Madagascar", 6, {512, 433, 0, 0, 389, 384}, {111, 110}, {2, 1, 1}, 1, 29, 118},
};
// clang-format on

TEST_F(CountryTest, TellingRowsMatchTheWorldData) {
    for (const ExpectedCountry& want : TellingRows) {
        SCOPED_TRACE("country " + std::to_string(want.Number));
        const CountryRec& got = Country(want.Number);
        // Str() is compared with the whole expected name, trailing blank included, so a trimmed
        // "Nigeria" would fail.
        EXPECT_EQ(got.Name.Str(), want.Name);
        EXPECT_EQ(got.Region, want.Region);
        const std::array<int, 6> positions = {got.MapX,  got.MapY,   got.MapX2,
                                              got.MapY2, got.WorldX, got.WorldY};
        EXPECT_EQ(positions, want.Positions);
        EXPECT_EQ(got.Neighbours, want.Neighbours);
        const std::array<int, 3> ratings = {got.Rating1, got.Rating2, got.Rating3};
        EXPECT_EQ(ratings, want.Ratings);
        EXPECT_EQ(got.Level, want.Level);
        EXPECT_EQ(got.Patron, want.Patron);
        EXPECT_EQ(got.FlagIndex, want.FlagIndex);
    }
}

TEST_F(CountryTest, NigeriaKeepsItsTrailingBlank) {
    // The length of 8 counts the trailing blank of "Nigeria ", which keeps it apart from "Niger",
    // country 99.
    EXPECT_EQ(Country(106).Name.Length, 8);
    EXPECT_EQ(Country(106).Name.View(), "Nigeria ");
    EXPECT_EQ(Country(99).Name.View(), "Niger");
}

TEST_F(CountryTest, WholeTableHoldsOnlyValidValues) {
    std::set<int> flags;
    for (int k = 1; k <= CountryCount; ++k) {
        SCOPED_TRACE("country " + std::to_string(k));
        const CountryRec& c = Country(k);
        EXPECT_GE(c.Name.Length, 1);
        EXPECT_NE(c.Name.View().front(), ' ');
        EXPECT_TRUE(c.Region >= 1 && c.Region <= 6);
        // The region check works both ways: every country 1..28 is region 1, and no other country
        // is.
        EXPECT_EQ(c.Region == 1, k <= 28) << "countries 1..28 are Europe, no other is";
        for (uint8_t rating : {c.Rating1, c.Rating2, c.Rating3}) {
            EXPECT_TRUE(rating >= 1 && rating <= 5);
        }
        EXPECT_TRUE(c.Level >= 1 && c.Level <= 5);
        // Every patron must be one of the PatronCountries.
        EXPECT_NE(std::find(PatronCountries.begin(), PatronCountries.end(), c.Patron),
                  PatronCountries.end());
        EXPECT_TRUE(c.FlagIndex >= 1 && c.FlagIndex <= 118);
        // set::insert returns false in second when the flag index is already present, which
        // catches a flag used by two countries.
        EXPECT_TRUE(flags.insert(c.FlagIndex).second) << "flag shared with another country";
        EXPECT_TRUE(c.MapX > 0 && c.MapY > 0 && c.WorldX > 0 && c.WorldY > 0);
        // MapX2 and MapY2 are either both 0, meaning no second position, or both set.
        EXPECT_EQ(c.MapX2 == 0, c.MapY2 == 0) << "a second position has both coordinates";

        const std::vector<int> neighbours = NeighboursOf(k);
        EXPECT_GE(neighbours.size(), 2u);
        // Every slot after the list's end must hold 0, so no stale neighbour can follow the
        // terminator.
        for (size_t i = neighbours.size(); i < c.Neighbours.size(); ++i) {
            EXPECT_EQ(c.Neighbours[i], 0) << "nothing after the ending 0";
        }
        for (int n : neighbours) {
            EXPECT_TRUE(n >= 1 && n <= CountryCount);
            EXPECT_NE(n, k);
        }
    }
}

TEST_F(CountryTest, PatronsAreTheFourGreatPowers) {
    EXPECT_EQ(Country(29).Name.View(), "United States");
    EXPECT_EQ(Country(26).Name.View(), "Russia");
    EXPECT_EQ(Country(9).Name.View(), "Great Britain");
    EXPECT_EQ(Country(5).Name.View(), "France");
}

TEST_F(CountryTest, BuildingTheTableSetsTheCountryCountAndPeacefulStart) {
    // The state is dirtied first, a stale 8th neighbour included, to prove the rebuild overwrites
    // every field and does not merely fill empty ones.
    game->Player.CountryCountField = 0;
    game->Countries[5].PoliticalStatus = StatusWar;
    game->Countries[5].Opponent = 6;
    game->Countries[5].StatusFlag = 0;
    game->Countries[5].Neighbours[7] = 99;

    BuildCountryTable(*game);

    EXPECT_EQ(game->Player.CountryCountField, 117);
    EXPECT_EQ(Country(5).PoliticalStatus, StatusNormal);
    EXPECT_EQ(Country(5).Opponent, 0);
    EXPECT_EQ(Country(5).StatusFlag, 1);
    // France's list is 11, 7, 13, 6 and then zeros.
    EXPECT_EQ(NeighboursOf(5), (std::vector<int>{11, 7, 13, 6}));
    EXPECT_EQ(Country(5).Neighbours[7], 0) << "a stale neighbour must not survive a rebuild";
}

TEST_F(CountryTest, ResetClearsPoliticsStationsAndTrendsButKeepsGeography) {
    // Every country gets nonzero politics, station and trend values, all of which the reset has to
    // clear.
    for (int k = 1; k <= CountryCount; ++k) {
        CountryRec& c = game->Countries[k];
        c.PoliticalStatus = StatusColdWar;
        c.StatusWord = 12;
        c.Opponent = 3;
        c.StationSlot = 4;
        c.StationType = 5;
        c.PriceTrend = -3;
    }
    game->Player.CountryCountField = 0;

    ResetCountryState(*game);

    for (int k = 1; k <= CountryCount; ++k) {
        SCOPED_TRACE("country " + std::to_string(k));
        const CountryRec& c = Country(k);
        EXPECT_EQ(c.PoliticalStatus, 0);
        EXPECT_EQ(c.StatusWord, 0);
        EXPECT_EQ(c.Opponent, 0);
        EXPECT_EQ(c.StationSlot, 0);
        EXPECT_EQ(c.StationType, 0);
        EXPECT_EQ(c.PriceTrend, 0);
    }
    // Reset also rewrites the country count to 117, while geography such as Brazil's name and
    // level stays as built.
    EXPECT_EQ(game->Player.CountryCountField, 117);
    EXPECT_EQ(Country(51).Name.View(), "Brazil");
    EXPECT_EQ(Country(51).Level, 4);
}

TEST_F(CountryTest, PriceTrendsStayWithinThreePercentAndUseTheWholeRange) {
    std::set<int> seen;
    // The ticks include 0 and the largest uint32_t, so the roll is also checked where the seed
    // arithmetic may wrap.
    for (uint32_t tick : {0u, 1u, 977u, 65535u, 123456789u, 4294967295u}) {
        for (int minute : {0, 17, 59}) {
            clock.Tick = tick;
            game->Player.Minute = minute;
            for (int trend : RolledTrends()) {
                EXPECT_TRUE(trend >= -3 && trend <= 3) << trend;
                seen.insert(trend);
            }
        }
    }
    // Across these 18 clock settings, every trend from -3 to 3 must turn up at least once.
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST_F(CountryTest, PriceTrendsRepeatForTheSameClockAndDifferPerCountry) {
    clock.Tick = 5000;
    game->Player.Minute = 30;
    const std::vector<int> first = RolledTrends();
    // A second roll with the same tick and minute must give the same list, so nothing outside the
    // clock feeds the roll.
    EXPECT_EQ(RolledTrends(), first);
    // More than one distinct value shows that the seed differs from country to country.
    EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 1u);
}

TEST_F(CountryTest, PriceTrendOfACountryIsSeededByTickCountryAndMinute) {
    // Country k is seeded with tick + 5k + 3 * minute: country 2 at tick 0 and country 1 at
    // tick 5 both get seed 13 at minute 1, so they draw the same trend.
    clock.Tick = 0;
    game->Player.Minute = 1;
    // Element 1 is country 2 and element 0 is country 1. With the seed rule above, both seeds
    // equal 13.
    const int countryTwo = RolledTrends()[1];
    clock.Tick = 5;
    const int countryOne = RolledTrends()[0];
    EXPECT_EQ(countryOne, countryTwo);
}

TEST_F(CountryTest, GroupsHoldTheirTabledMembers) {
    struct GroupCase {
        int Code;
        std::vector<int> Members;
    };
    // Group codes with their expected members in ascending order, the order in which the scan
    // below collects them.
    const GroupCase cases[] = {
        {151, {16, 17, 21, 22, 23, 24, 25, 27, 28}},
        {153, {6, 9, 11, 13}},
        {155, {68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 89, 90}},
        {161, {105, 106, 109, 110, 113, 117}},
        {163, {38, 57, 58, 61, 66, 83, 87, 95}},
    };
    for (const GroupCase& group : cases) {
        SCOPED_TRACE("group " + std::to_string(group.Code));
        std::vector<int> members;
        // All 256 numbers are scanned, country 0 and numbers past the table included, so a stray
        // member would show.
        for (int country = 0; country < 256; ++country) {
            if (CountryInGroup(*game, group.Code, country)) members.push_back(country);
        }
        EXPECT_EQ(members, group.Members);
    }
}

TEST_F(CountryTest, EveryGroupHoldsOnlyRealCountries) {
    for (int code = FirstCountryGroupCode; code <= LastCountryGroupCode; ++code) {
        int count = 0;
        for (int country = 0; country < 256; ++country) {
            if (!CountryInGroup(*game, code, country)) continue;
            ++count;
            EXPECT_TRUE(country >= 1 && country <= CountryCount) << code << ": " << country;
        }
        // Every group code from first to last must hold at least 4 real countries.
        EXPECT_GE(count, 4) << code;
    }
}

TEST_F(CountryTest, CodesOutsideTheGroupTableHoldNoCountry) {
    // Codes below, between and above the table's group codes hold no country, including 117, the
    // number of the last country.
    for (int code : {0, 1, 117, 150, 164, 170, 200, 201, 250}) {
        for (int country = 0; country <= CountryCount; ++country) {
            EXPECT_FALSE(CountryInGroup(*game, code, country)) << code << ": " << country;
        }
    }
}

TEST(CountryGroupSetTest, AddsAndFindsEveryBitAndIgnoresNumbersOutsideIt) {
    CountryGroupSet set;
    set.Add(0);
    set.Add(7);
    set.Add(8);
    set.Add(255);
    // 256 and -1 fall outside the 256 bits and are ignored, not stored.
    set.Add(256);
    set.Add(-1);
    for (int n = 0; n < 256; ++n) {
        EXPECT_EQ(set.Contains(n), n == 0 || n == 7 || n == 8 || n == 255) << n;
    }
    EXPECT_FALSE(set.Contains(256));
    EXPECT_FALSE(set.Contains(-1));
    // Byte 0 holds 0 and 7: 0x01 | 0x80 = 0x81. Byte 1 holds 8 as bit 0, and byte 31 holds 255 as
    // bit 7.
    EXPECT_EQ(set.Bits[0], 0x81);  // bit n of byte n / 8
    EXPECT_EQ(set.Bits[1], 0x01);
    EXPECT_EQ(set.Bits[31], 0x80);
}

TEST(CountryWordsTest, CompanyStatusBoundaries) {
    // The edges are -34/-33 and 33/34: the neutral band runs from -33 to 33 inclusive.
    const std::pair<int, const char*> cases[] = {
        {-100, "State Enemy"}, {-34, "State Enemy"}, {-33, "Neutral"}, {0, "Neutral"},
        {33, "Neutral"},       {34, "Ally"},         {100, "Ally"},
    };
    for (const auto& [status, word] : cases) {
        // StatusText with true must give the same words as CompanyStatusText at every value.
        EXPECT_EQ(StatusText(status, true), word) << status;
        EXPECT_EQ(CompanyStatusText(status), word) << status;
    }
}

TEST(CountryWordsTest, PoliticalStatusWordsAndNothingBeyondThem) {
    const char* words[] = {"Normal", "Disorder", "Sanctions", "Cold war", "Civil war", "War"};
    for (int status = 0; status <= 5; ++status) {
        EXPECT_EQ(StatusText(status, false), words[status]);
    }
    // Any status outside 0..5, negative or large, gives an empty word.
    EXPECT_EQ(StatusText(6, false), "");
    EXPECT_EQ(StatusText(-1, false), "");
    EXPECT_EQ(StatusText(255, false), "");
}

TEST(CountryWordsTest, RegionNamesInAndOutOfRange) {
    const char* names[] = {"",     "Europe", "N.America", "S.America", "Middle East",
                           "Asia", "Africa", ""};
    // Regions 1..6 have names. 0, 7, -1 and 206 all give an empty name.
    for (int region = 0; region <= 7; ++region) EXPECT_EQ(RegionName(region), names[region]);
    EXPECT_EQ(RegionName(-1), "");
    EXPECT_EQ(RegionName(206), "");
}

TEST(CountryWordsTest, RankRangePerLevel) {
    // Element level-1 holds the lowest and highest rank for that level.
    const std::array<std::pair<int, int>, 5> ranges = {{{0, 1}, {0, 1}, {1, 2}, {1, 2}, {1, 3}}};
    for (int level = 1; level <= 5; ++level) {
        const RankRange range = LevelRankRange(level);
        EXPECT_EQ(std::make_pair(range.Lowest, range.Highest), ranges[level - 1]) << level;
    }
    // Levels 0 and 6 lie outside 1..5 and give the range 0..0.
    for (int level : {0, 6}) {
        const RankRange range = LevelRankRange(level);
        EXPECT_EQ(std::make_pair(range.Lowest, range.Highest), std::make_pair(0, 0)) << level;
    }
}

TEST_F(CountryTest, BankNames) {
    // Most banks are "Central Bank of " plus the country name, Nigeria's trailing blank included.
    // A few countries have a bank name of their own.
    const std::pair<int, const char*> cases[] = {
        {1, "Norges Bank"},
        {3, "Central Bank of Finland"},
        {9, "Bank of England"},
        {10, "Central Bank of Ireland"},
        {13, "Banca d Italia"},
        {19, "Oesterreichische Nationalbank"},
        {20, "Schweizerische Nationalbank"},
        {29, "Central Bank of United States"},
        {106, "Central Bank of Nigeria "},
        {117, "Central Bank of Madagascar"},
    };
    for (const auto& [country, name] : cases) EXPECT_EQ(BankName(*game, country), name) << country;
}

TEST_F(CountryTest, NoBankForANumberThatIsNoCountry) {
    // 0, -1 and 118, one past the last country, get an empty name.
    EXPECT_EQ(BankName(*game, 0), "");
    EXPECT_EQ(BankName(*game, 118), "");
    EXPECT_EQ(BankName(*game, -1), "");
}

}  // namespace
}  // namespace marrowby
