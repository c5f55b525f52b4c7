// Tests of the enemy groups' placement and daily moves, of what the company's stations see of
// them, and of the warning a station gives when a group approaches.
#include "game/day/rules/EnemyGroups.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "game/state/Stations.h"
#include "game/state/World.h"
#include "state/TestServices.h"

namespace marrowby {
namespace {

// Exercises enemy group movement through three routes. MoveEnemyGroup is sampled over many clock
// and minute values to collect a group's possible destinations; MoveEnemyGroups places unplaced
// groups and records the day's movement list; and SightMove decides which station sees a move. In
// these tests a HomePlace of 200 plus a region number keeps a group near home, while 0 lets it
// roam. RecordingWarnings stands in for the warning screen and copies the dialog parameters each
// time a station warns of an approaching group, so a test can check how many warnings came and
// what they named.
class RecordingWarnings final : public GroupWarningUi {
  public:
    // One copy of the four dialog parameters for each warning shown.
    std::vector<std::array<int32_t, 4>> Shown;
    void ShowApproachingGroupWarning(GameState& game) override {
        Shown.push_back(game.Player.DialogParams);
    }
};

class EnemyGroupsTest : public ::testing::Test {
  protected:
    void SetUp() override { PrepareWorld(*game); }

    EnemyGroupRec& Group(int group, int country, int homePlace = 0) {
        // The record is not reset, so only the leader, the activity flag, the country and the home
        // place are set here; other fields keep what earlier calls left.
        EnemyGroupRec& rec = game->EnemyGroups[group];
        rec.LeaderId = 21;
        rec.Active = 1;
        rec.Country = static_cast<uint8_t>(country);
        rec.HomePlace = static_cast<uint8_t>(homePlace);
        return rec;
    }

    // Where a group may go without leaving home: its neighbours and its region.
    std::set<int> NearCountries(int country) {
        // The set includes the country itself, since it shares its own region, so staying put
        // counts as near.
        std::set<int> near;
        for (uint8_t neighbour : game->Country(country).Neighbours)
            if (neighbour != 0) near.insert(neighbour);
        // Countries are numbered 1 to CountryCount, and a 0 in a neighbour list is an empty entry.
        for (int other = 1; other <= CountryCount; ++other)
            if (game->Country(other).Region == game->Country(country).Region) near.insert(other);
        return near;
    }

    void Station(int country, int type) { ASSERT_TRUE(CreateStation(*game, country, type, true)); }

    // The destinations of a group's moves from `country` under many clocks.
    std::set<int> Destinations(int group, int country) {
        std::set<int> seen;
        for (uint32_t tick = 0; tick < 400; ++tick) {
            // The clock tick and the minute vary together so that the move's random choices differ
            // between samples. The group is put back at `country` before each move, so every
            // sample starts from the same place, and no warning UI is passed.
            game.Clock.Tick = tick * 7;
            game->Player.Minute = static_cast<uint8_t>(tick % 60);
            game->EnemyGroups[group].Country = static_cast<uint8_t>(country);
            seen.insert(MoveEnemyGroup(*game, group, nullptr));
        }
        return seen;
    }

    testing::TestGame game;
};

TEST_F(EnemyGroupsTest, AGroupThatKeepsNearHomeNeverJumpsAcrossTheWorld) {
    constexpr int Usa = 29, Germany = 6;
    for (int from : {Usa, Germany, 100, 75}) {
        // The home place is 200 plus the country's region, and every destination must lie among
        // the neighbours or in the region.
        Group(1, from, 200 + game->Country(from).Region);
        const std::set<int> near = NearCountries(from);
        for (int to : Destinations(1, from))
            EXPECT_EQ(near.count(to), 1u) << "from " << from << " to " << to;
    }
    // A group without a home does jump now and then.
    Group(1, Germany, 0);
    const std::set<int> near = NearCountries(Germany);
    int far = 0;
    for (int to : Destinations(1, Germany)) far += near.count(to) == 0;
    EXPECT_GT(far, 0);
}

TEST_F(EnemyGroupsTest, AGroupNeverJoinsAnotherNearBy) {
    constexpr int Germany = 6;
    Group(1, Germany, 201);
    // Other groups hold every neighbour of Germany but one.
    std::vector<int> neighbours;
    for (uint8_t n : game->Country(Germany).Neighbours)
        if (n != 0) neighbours.push_back(n);
    ASSERT_GE(neighbours.size(), 3u);
    // Groups 2 onward take every neighbour but the first, leaving one free. Requiring at least
    // three neighbours guarantees two blockers and one free country.
    for (size_t k = 1; k < neighbours.size(); ++k) Group(int(k) + 1, neighbours[k]);
    for (int to : Destinations(1, Germany)) {
        EXPECT_NE(to, Germany) << "it had somewhere to go";
        EXPECT_FALSE(CountryHoldsGroup(*game, to, 1)) << to;
    }
}

TEST_F(EnemyGroupsTest, AGroupHemmedInAtHomeStaysWhereItIs) {
    constexpr int Brazil = 51;
    Group(1, Brazil, 203);
    std::set<int> blocked = NearCountries(Brazil);
    blocked.erase(Brazil);
    // Groups numbered from 2 fill every near country other than Brazil, so no destination is left
    // open.
    ASSERT_LE(blocked.size(), 19u);
    int group = 2;
    for (int country : blocked) Group(group++, country);
    for (int to : Destinations(1, Brazil)) EXPECT_EQ(to, Brazil);
}

TEST_F(EnemyGroupsTest, PlacementPutsGroupsWhereNoStationOrGroupIs) {
    Station(29, 5);
    Group(1, 0);
    // Countries 0 and 250 both count as unplaced here. The value 202 is a region-only place that
    // is resolved inside region 2, while group 4 already stands in a real country.
    Group(2, 250);
    Group(3, 202, 202);  // somewhere in North America
    Group(4, 29, 202);   // already placed: moves at once
    MoveEnemyGroups(*game, true);

    const MovementList& moves = game->Scenario.Movements;
    for (int group : {1, 2}) {
        const int country = game->EnemyGroups[group].Country;
        EXPECT_TRUE(IsCountry(country));
        EXPECT_EQ(game->Country(country).StationType, 0);
        EXPECT_FALSE(CountryHoldsGroup(*game, country, group));
    }
    // Groups 1 and 2 are placed without a move entry, so only groups 3 and 4 are listed, in group
    // number order. Group 3's move starts from the country its region resolved to.
    ASSERT_EQ(moves.Count, 2) << "the groups placed today wait a day; the others move";
    EXPECT_EQ(moves.Entries[0].Group, 3);
    EXPECT_EQ(game->Country(moves.Entries[0].From).Region, 2) << "resolved in its region";
    EXPECT_NE(moves.Entries[0].From, 29) << "not where the company has its base";
    EXPECT_EQ(moves.Entries[1].Group, 4);
    EXPECT_EQ(moves.Entries[1].From, 29);
    EXPECT_EQ(game->EnemyGroups[4].Country, moves.Entries[1].To);
}

TEST_F(EnemyGroupsTest, PlacementGivesUpWhenNoCountryIsFree) {
    // Every country has a station: a group cannot be placed today and tries again tomorrow.
    for (int country = 1; country <= CountryCount; ++country)
        game->Country(country).StationType = 1;
    Group(1, 0);
    Group(2, 204);
    MoveEnemyGroups(*game, true);
    // With every country holding a station there is nowhere free, so group 1 stays at 0 and
    // neither group records a move.
    EXPECT_EQ(game->EnemyGroups[1].Country, 0);
    EXPECT_EQ(game->Scenario.Movements.Count, 0);
}

TEST_F(EnemyGroupsTest, StationsSeeMovesNearThem) {
    constexpr int France = 5, Germany = 6, Belgium = 7, Netherlands = 8, Spain = 11, Portugal = 12;
    Station(Germany, 1);  // an office sees only its own country
    Station(Spain, 4);    // a complex also sees its neighbours
    struct SightCase {
        int From, To, Kind, Observer;
    };
    // Germany's office sees only moves into or out of Germany, while Spain's complex also sees
    // Portugal and France, its neighbours. A move seen at both ends is SightingBoth, and Spain is
    // named as the observer in that case.
    const SightCase cases[] = {
        {Belgium, Netherlands, SightingNone, 0},
        {Germany, Belgium, SightingDeparture, Germany},
        {Belgium, Germany, SightingArrival, Germany},
        {Germany, Spain, SightingBoth, Spain},
        {Portugal, Belgium, SightingDeparture, Spain},
        {Belgium, Portugal, SightingArrival, Spain},
        {Netherlands, France, SightingArrival, Spain},
    };
    for (const SightCase& c : cases) {
        const Sighting sighting = SightMove(*game, c.From, c.To);
        EXPECT_EQ(sighting.Kind, c.Kind) << c.From << " to " << c.To;
        EXPECT_EQ(sighting.Observer, c.Observer) << c.From << " to " << c.To;
    }
}

TEST_F(EnemyGroupsTest, WithoutStationsNoMoveIsSeen) {
    for (int group = 1; group <= 6; ++group) Group(group, group * 17);
    for (uint32_t tick = 0; tick < 20; ++tick) {
        game.Clock.Tick = tick * 1000;
        MoveEnemyGroups(*game, false);
        const MovementList& moves = game->Scenario.Movements;
        // The list holds exactly one entry per group on every call, so it is rebuilt rather than
        // appended to.
        ASSERT_EQ(moves.Count, 6);
        for (int k = 0; k < moves.Count; ++k) {
            EXPECT_EQ(moves.Entries[k].Sighting, SightingNone);
            EXPECT_EQ(moves.Entries[k].Observer, 0);
        }
    }
}

TEST_F(EnemyGroupsTest, AStationWarnsOfAGroupComingItsWay) {
    constexpr int Germany = 6;
    Group(1, Germany, 201);
    RecordingWarnings warnings;
    // No station anywhere: no warning.
    for (uint32_t tick = 0; tick < 50; ++tick) {
        game.Clock.Tick = tick;
        MoveEnemyGroup(*game, 1, &warnings);
    }
    EXPECT_TRUE(warnings.Shown.empty());
    // A station in every country of Europe sees the group wherever it goes near home.
    for (int country = 1; country <= CountryCount && country <= 28; ++country)
        if (country != Germany) Station(country, 1);
    for (uint32_t tick = 0; tick < 50; ++tick) {
        game.Clock.Tick = tick;
        warnings.Shown.clear();
        const int to = MoveEnemyGroup(*game, 1, &warnings);
        // Unlike Destinations, this loop lets the group keep wandering from wherever it ended.
        // Moves that end outside region 1 are skipped.
        if (game->Country(to).Region != 1) continue;
        ASSERT_EQ(warnings.Shown.size(), 1u);
        // Each warning carries the approaching-enemy message code, with the destination country in
        // both of the next two parameters.
        EXPECT_EQ(warnings.Shown[0][0], MessageCodes::EnemyApproaching);
        EXPECT_EQ(warnings.Shown[0][1], to);
        EXPECT_EQ(warnings.Shown[0][2], to);
    }
}

}  // namespace
}  // namespace marrowby
