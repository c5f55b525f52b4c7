// The category table: the catalog groups and their subtypes with base weights, rank strengths and
// rank prices, and its builder.
#include "game/state/Catalog.h"
#include "game/state/Format.h"
#include "game/state/GameState.h"

namespace marrowby {

namespace {

// Entry group - 1 holds the name of catalog group `group`; BuildCategoryTable copies the entries
// into the category table in this order.
constexpr std::array<std::string_view, CategoryGroupCount> GroupNameTable = {
    "SMALL ARMS", "ARMY", "Air force", "Mercanerie", "Mecenairy hard", "", "DZOKERI",
};

// Strengths by combat type (women, legal, army, urban, air), each as the values for ranks 0..3.
using RankStrengths = std::array<std::array<uint8_t, RankCount>, StrengthFieldCount>;
using ByRank = std::array<uint8_t, RankCount>;
// A subtype gets this for every combat type it does not fight in, so that type has zero strength
// at all four ranks.
constexpr ByRank None = {0, 0, 0, 0};

// The argument order (women, legal, army, urban, air) must match the strength columns of
// SubtypeTable and the rows of RankStrengths. For example, the Hand Gun's army values {1, 1, 1, 1}
// become row 2 of its strengths.
constexpr RankStrengths ByType(ByRank women, ByRank legal, ByRank army, ByRank urban, ByRank air) {
    return {women, legal, army, urban, air};
}

// Only the rank-1 price is data; the other ranks are derived when the table is built.
// clang-format off
constexpr SubtypeRow SubtypeTable[] = {
    // group, subtype, name, base weight, strengths (women, legal, army, urban, air), param, price
    {1, 1, "Hand Gun",           100,   ByType(None, None, {1, 1, 1, 1},   {1, 1, 1, 1},    None),          0, 30000},
    {1, 2, "Rifle",              400,   ByType(None, None, {2, 2, 2, 2},   {1, 1, 1, 1},    None),          0, 40000},
    {1, 3, "Sniper Rifle",       400,   ByType(None, None, {2, 2, 2, 2},   {3, 3, 3, 3},    None),          0, 45000},
    {1, 4, "Assault Rifle",      500,   ByType(None, None, {2, 2, 2, 2},   {2, 2, 2, 2},    None),          0, 50000},
    {1, 5, "Sub Mashine Gun",    400,   ByType(None, None, {3, 3, 3, 3},   {2, 2, 2, 2},    None),          0, 50000},
    {1, 6, "Mashine Gun",        700,   ByType(None, None, {3, 3, 3, 3},   {3, 3, 3, 3},    None),          0, 200000},
    {1, 7, "Mortar",             5000,  ByType(None, None, {4, 4, 4, 4},   {2, 2, 2, 2},    None),          0, 300000},
    {1, 8, "Rocket Launcher",    1500,  ByType(None, None, {4, 4, 4, 4},   {3, 3, 3, 3},    None),          0, 300000},
    {2, 1, "Surface To Air",     4000,  ByType(None, None, {1, 1, 2, 2},   {1, 1, 1, 2},    {3, 4, 5, 6}),  12, 900000},
    {2, 2, "Light Artillery",    1000,  ByType(None, None, {5, 5, 5, 6},   {2, 3, 4, 4},    None),          12, 50000},
    {2, 3, "Heavy Artillery",    4000,  ByType(None, None, {7, 7, 8, 8},   {2, 3, 3, 4},    None),          12, 500000},
    {2, 4, "Lgt Arm.Vehicle",    5000,  ByType(None, None, {4, 5, 6, 6},   {4, 5, 5, 6},    None),          0, 400000},
    {2, 5, "Hvy Arm.Vehicle",    10000, ByType(None, None, {7, 8, 8, 8},   {5, 6, 7, 8},    None),          0, 800000},
    {2, 6, "Tank",               30000, ByType(None, None, {9, 10, 11, 12}, {8, 8, 8, 9},   None),          0, 2000000},
    {3, 1, "Transport helicop.", 10000, ByType(None, None, None,           None,            {0, 1, 2, 2}),  0, 1000000},
    {3, 2, "Cargo Plane",        20000, ByType(None, None, None,           None,            {1, 2, 3, 4}),  0, 5000000},
    {3, 3, "Recconsant",         15000, ByType(None, None, None,           None,            {1, 2, 3, 4}),  0, 1000000},
    {3, 4, "Attack helicop.",    5000,  ByType(None, None, {5, 6, 6, 7},   {6, 7, 8, 9},    {2, 3, 4, 5}),  12, 3000000},
    {3, 5, "Fighter",            7000,  ByType(None, None, {6, 7, 7, 7},   {5, 5, 6, 7},    {9, 10, 10, 11}), 12, 4500000},
    {3, 6, "Attacker",           9000,  ByType(None, None, {7, 8, 8, 9},   {7, 7, 8, 8},    {5, 6, 7, 8}),  12, 4200000},
    {3, 7, "Bomber",             12000, ByType(None, None, {9, 10, 10, 11}, {8, 9, 10, 10}, {3, 3, 4, 5}),  12, 5600000},
    {4, 1, "Secretary",          60,    ByType({1, 2, 3, 4}, None, None,   None,            None),          0, 100000},
    {4, 2, "Escort",             60,    ByType({2, 3, 4, 5}, None, None,   None,            None),          0, 100000},
    {4, 3, "Lawyer",             80,    ByType(None, {2, 3, 4, 5}, None,   None,            None),          0, 100000},
    {5, 1, "Bodyguard",          90,    ByType(None, None, {0, 1, 1, 2},   {1, 1, 2, 2},    None),          12, 30000},
    {5, 2, "Criminal",           80,    ByType(None, None, {0, 1, 1, 2},   {1, 1, 2, 2},    None),          12, 30000},
    {5, 3, "Police",             90,    ByType(None, None, {1, 1, 2, 2},   {1, 2, 2, 3},    None),          12, 50000},
    {5, 4, "Special Police",     90,    ByType(None, None, {1, 2, 2, 3},   {2, 2, 3, 3},    None),          12, 65000},
    {5, 5, "Soldier",            100,   ByType(None, None, {2, 2, 3, 3},   {1, 2, 2, 3},    None),          12, 65000},
    {5, 6, "Special soldier",    100,   ByType(None, None, {2, 3, 4, 4},   {3, 3, 3, 4},    None),          12, 70000},
    {5, 7, "Agent",              80,    ByType(None, None, {1, 2, 3, 4},   {4, 4, 5, 5},    None),          12, 100000},
    {5, 8, "Criminal Vehicle",   800,   ByType(None, None, {0, 1, 2, 2},   {3, 4, 4, 5},    None),          12, 70000},
    {5, 9, "Police Vehicle",     800,   ByType(None, None, {2, 2, 3, 3},   {3, 4, 4, 5},    None),          12, 80000},
    {6, 1, "Biological WMD",     1000,  ByType(None, None, {6, 7, 8, 9},   {9, 10, 10, 12}, None),          12, 400000},
    {6, 2, "Chemical WMD",       1000,  ByType(None, None, {9, 10, 10, 12}, {6, 7, 8, 9},   None),          12, 500000},
    {6, 3, "Nuclear WMD",        1,     ByType(None, None, {14, 14, 15, 15}, {12, 13, 14, 15}, None),       12, 1200000},
};
// clang-format on

int32_t Nearest32(double x) {
    // Rank prices are stored as whole numbers, so the scaled double is rounded with Nearest and
    // then narrowed. The largest result is 5,600,000 x 1.3 = 7,280,000, which fits easily in 32
    // bits.
    return static_cast<int32_t>(Nearest(x));
}

// Hirelings of group 5 get smaller steps between ranks than goods and the other people.
std::array<int32_t, RankCount> RankPricesFrom(int group, int32_t rankOnePrice) {
    // Only the group number picks the factor set; every other group, goods included, uses the
    // wider 0.8 / 1.15 / 1.3 steps.
    const bool hardMercenary = group == GroupHardMercenaries;
    // For a rank-1 price of 30000 in the hard-mercenary group this gives 25500 for rank 0. Another
    // group with 40000 gets 32000.
    const double lower = hardMercenary ? 0.85 : 0.8;
    // 30000 x 1.12 = 33600 for hard mercenaries, and 40000 x 1.15 = 46000 elsewhere. Products such
    // as these need not be exact in floating point, hence the rounding.
    const double higher = hardMercenary ? 1.12 : 1.15;
    // 30000 x 1.24 = 37200 for hard mercenaries, and 40000 x 1.3 = 52000 elsewhere.
    const double highest = hardMercenary ? 1.24 : 1.3;
    // The elements are ranks 0..3 in order, and rank 1 keeps the table price unchanged.
    return {Nearest32(rankOnePrice * lower), rankOnePrice, Nearest32(rankOnePrice * higher),
            Nearest32(rankOnePrice * highest)};
}

}  // namespace

// Gives read-only access to the rows in table order, which is sorted by group and then by subtype.
std::span<const SubtypeRow> SubtypeRows() {
    return SubtypeTable;
}

std::span<const std::string_view> GroupNames() {
    return GroupNameTable;
}

// Rebuilds the whole table from the built-in data, so calling it again gives the same result.
void BuildCategoryTable(GameState& game) {
    // The reset clears any earlier contents, so every subtype that no row names stays at its
    // default record.
    game.Categories = CategoryTable{};
    // Groups are numbered from 1 and stored from index 0.
    for (int group = 1; group <= CategoryGroupCount; ++group)
        game.Categories.Groups[group - 1].Name = GroupNameTable[group - 1];
    for (const SubtypeRow& row : SubtypeTable) {
        // Each row has a distinct (group, subtype) pair, so no row overwrites another.
        SubtypeRec& subtype = game.Categories.Subtype(row.Group, row.Subtype);
        subtype.Name = row.Name;
        subtype.BaseWeight = row.BaseWeight;
        subtype.RankStrength = row.RankStrength;
        subtype.SubtypeParam = row.SubtypeParam;
        // A zero rank-1 price leaves RankPrice at the default from the reset instead of deriving
        // four zero prices.
        if (row.RankOnePrice > 0) subtype.RankPrice = RankPricesFrom(row.Group, row.RankOnePrice);
    }
}

}  // namespace marrowby
