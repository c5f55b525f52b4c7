// Tests of the mission catalog: the missions' data against the catalog of units, the named
// targets, the clock-chosen home regions, the unit-request rule, and the mission texts.
#include "game/missions/rules/MissionCatalog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "game/missions/rules/MissionTexts.h"
#include "game/state/World.h"
#include "state/TestServices.h"

namespace marrowby {
namespace {

class MissionCatalogTest : public ::testing::Test {
  protected:
    // Every catalog test starts from a prepared world with the catalog built. Build returns how
    // many missions it filled, and that must be all of them.
    void SetUp() override {
        PrepareWorld(*game);
        ASSERT_EQ(BuildMissionCatalog(*game), MissionCount);
    }
    testing::TestGame game;
};

TEST_F(MissionCatalogTest, EveryNamedUnitPersonAndLeaderIsInTheCatalog) {
    for (const MissionSource& mission : MissionSources()) {
        SCOPED_TRACE(::testing::Message() << "mission " << int(mission.Number));
        std::set<int> persons;
        for (const StartingUnitSource& unit : mission.Units) {
            // Unnamed units are filled by kind at setup, so only named ones can be checked against
            // the catalog here.
            if (unit.Request.Name.empty()) continue;
            const int id = FindCatalogEntryByName(*game, unit.Request.Name);
            ASSERT_NE(id, 0) << unit.Request.Name;
            const CatalogRec& entry = game->Entry(id);
            // A nonzero Group marks a person slot. The person must be of that kind, never
            // playable, not held by an enemy group, and named at most once in the mission.
            if (unit.Request.Group != 0) {  // a person slot: the named person is of its kind
                EXPECT_EQ(entry.Group, unit.Request.Group) << unit.Request.Name;
                EXPECT_EQ(entry.Subtype, unit.Request.Subtype) << unit.Request.Name;
                // Never a character the player may be playing: he would serve himself.
                EXPECT_GT(id, PlayableCharacterCount) << unit.Request.Name;
                // Secretaries, lawyers and agents are persons of their own; special policemen
                // are not, for the only such persons are playable characters.
                if (entry.Group == GroupHirelings || entry.Subtype == 7) {
                    EXPECT_EQ(entry.Unique, 1) << unit.Request.Name;
                }
                EXPECT_NE(entry.Availability, AvailableHeldByEnemy) << unit.Request.Name;
                EXPECT_TRUE(persons.insert(id).second) << unit.Request.Name << " twice";
            }
            EXPECT_LE(unit.Station, mission.Stations.size()) << "a unit's station exists";
        }
        for (const EnemyGroupSource& group : mission.Groups) {
            const int leader = FindCatalogEntryByName(*game, group.Leader);
            ASSERT_NE(leader, 0) << group.Leader;
            // Group leaders are the opposite of person slots: each must be marked as held by the
            // enemy.
            EXPECT_EQ(game->Entry(leader).Availability, AvailableHeldByEnemy) << group.Leader;
        }
    }
}

TEST_F(MissionCatalogTest, HuntsNameTheirTargetAndItsGroup) {
    struct Hunt {
        int Mission;
        int Target;
        int Group;
    };
    // Each entry is a mission, its target's catalog id, and the number of the group the target
    // leads. Goal holds that group number, and Groups counts from 0, so group g is Groups[g - 1].
    constexpr Hunt hunts[] = {{3, 25, 1}, {12, 21, 4}, {17, 27, 1}, {22, 23, 5}, {27, 28, 1}};
    for (const Hunt& hunt : hunts) {
        const MissionRec& mission = Mission(*game, hunt.Mission);
        EXPECT_EQ(mission.Type, MissionFindAndDestroy);
        EXPECT_EQ(mission.Target, hunt.Target) << hunt.Mission;
        EXPECT_EQ(mission.Goal, hunt.Group) << hunt.Mission;
        EXPECT_EQ(mission.Groups[hunt.Group - 1].LeaderId, hunt.Target) << hunt.Mission;
    }
    // Two of them are known by their target's name.
    EXPECT_EQ(Mission(*game, 12).Name.View(), game->Entry(21).Name.View());
    EXPECT_EQ(Mission(*game, 22).Name.View(), game->Entry(23).Name.View());
    // This rules out the name check above passing because both names are empty.
    EXPECT_FALSE(Mission(*game, 12).Name.Empty());
    EXPECT_EQ(Mission(*game, 1).Name.View(), "Tutorial Mission");
    EXPECT_EQ(Mission(*game, 31).Name.View(), "Gulf War");
}

TEST_F(MissionCatalogTest, RecordsKeepTheirNumbersAndTheStatusBiasAsASignedByte) {
    // Every record keeps its own number, and NumberPlus100 as that number plus 100.
    for (int number = 1; number <= MissionCount; ++number) {
        EXPECT_EQ(Mission(*game, number).Number, number);
        EXPECT_EQ(Mission(*game, number).NumberPlus100, number + 100);
    }
    uint8_t bytes[sizeof(MissionRec)];
    // The raw bytes of mission 9's record are copied to see how the bias is stored. A bias of -10
    // read as an unsigned byte is 256 - 10 = 246.
    std::memcpy(bytes, &Mission(*game, 9), sizeof bytes);
    EXPECT_EQ(bytes[254], 246) << "a bias of -10 is stored as the byte 246";
    EXPECT_EQ(Mission(*game, 9).StatusBias, -10);
    // Numbers outside 1..MissionCount still return a record, one whose Number is 0.
    EXPECT_EQ(Mission(*game, 0).Number, 0);
    EXPECT_EQ(Mission(*game, 32).Number, 0);
}

TEST_F(MissionCatalogTest, DeathMatchGroupsLiveInRegionsChosenByTheClock) {
    struct ClockCase {
        uint32_t Second;
        std::array<uint8_t, 3> SpyCell;
        uint8_t Fugitives;
    };
    // Each case gives, for one second of the clock, the home places of mission 29's three groups
    // and the single place all of mission 30's groups share. Seconds 2 and 58 give the same
    // places, and so do 3 and 59.
    const ClockCase cases[] = {
        {0, {203, 204, 204}, 205}, {1, {202, 202, 204}, 201},  {2, {201, 201, 203}, 205},
        {3, {202, 203, 203}, 201}, {58, {201, 201, 203}, 205}, {59, {202, 203, 203}, 201},
    };
    for (const ClockCase& clock : cases) {
        // One hour plus the chosen second plus 999 milliseconds, so that only the second differs
        // between cases. For example, second 58 gives 3,658,999. The catalog is rebuilt after each
        // change because the places are drawn when it is built.
        game.Clock.TimeOfDay = (3600 + clock.Second) * 1000 + 999;
        BuildMissionCatalog(*game);
        for (int k = 0; k < 3; ++k) {
            const EnemyGroupRec& spy = Mission(*game, 29).Groups[k];
            EXPECT_EQ(spy.HomePlace, clock.SpyCell[k]) << "second " << clock.Second;
            EXPECT_EQ(spy.Country, clock.SpyCell[k]);
            EXPECT_EQ(Mission(*game, 30).Groups[k].HomePlace, clock.Fugitives);
        }
        // Gulf War's groups do not depend on the clock: all four live in place 204, and the fifth
        // slot has no leader.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(Mission(*game, 31).Groups[k].HomePlace, 204);
        EXPECT_EQ(Mission(*game, 31).Groups[4].LeaderId, 0) << "Gulf War has four groups";
    }
}

TEST_F(MissionCatalogTest, AUnitRequestTakesTheNameFirstAndTheKindOtherwise) {
    // The fields are name, group, subtype, origin and the lowest and highest rank. A name found in
    // the catalog decides the pick on its own.
    UnitRequest named{"T-72", GroupHardMercenaries, 5, 29, 1, 2};
    EXPECT_EQ(PickUnitForRequest(*game, named), FindCatalogEntryByName(*game, "T-72"));
    UnitRequest unknown{"No Such Tank", GroupHardMercenaries, 5, 29, 1, 2};
    // Fourteen draws, 0, 37, ... 481. Each one must come back to the requested kind: Group * 10 +
    // Subtype is 55 only for group 5 with subtype 5. Each draw must also fall within ranks 1 to 2.
    for (int random = 0; random < 500; random += 37) {
        game.Clock.NextSystemRandom = random;
        const CatalogRec& soldier = game->Entry(PickUnitForRequest(*game, unknown));
        EXPECT_EQ(soldier.Group * 10 + soldier.Subtype, 55);
        EXPECT_TRUE(soldier.Rank >= 1 && soldier.Rank <= 2) << soldier.Name.Str();
    }
}

TEST_F(MissionCatalogTest, CargoPlaneRequestsKeepToPayloadAndMaker) {
    struct PlaneCase {
        uint8_t Origin;
        uint8_t Lowest;
        uint8_t Highest;
    };
    const PlaneCase cases[] = {{29, 4, 6}, {29, 10, 14}, {26, 8, 12}, {29, 2, 2}};
    for (const PlaneCase& plane : cases) {
        // After origin and the ranks 0 to 3 come the lowest and highest cargo capacity. Every draw
        // must stay inside that range.
        UnitRequest request{{}, GroupAirForce, SubtypeCargoPlane, plane.Origin, 0,
                            3,  plane.Lowest,  plane.Highest};
        for (int random = 0; random < 500; random += 50) {
            game.Clock.NextSystemRandom = random;
            const CatalogRec& entry = game->Entry(PickUnitForRequest(*game, request));
            EXPECT_TRUE(entry.Group == GroupAirForce && entry.Subtype == SubtypeCargoPlane);
            EXPECT_TRUE(entry.CargoCapacity >= plane.Lowest && entry.CargoCapacity <= plane.Highest)
                << entry.Name.Str();
            // Origin 26 must give a plane made there, and origin 29 a plane made elsewhere.
            EXPECT_EQ(entry.Origin == 26, plane.Origin == 26) << entry.Name.Str();
        }
    }
}

TEST_F(MissionCatalogTest, ARequestWidensItsRanksAndGivesUpWhenNothingFits) {
    // A separate game holding only the twenty defined entries, ids 100 to 119, so every candidate
    // is known.
    testing::TestGame bare;
    for (int id = 100; id < 120; ++id) testing::DefineEntry(*bare, id, 5, 5, 0);
    // No soldier of rank 3 exists: the ranks widen to 0..3, and only the first 15 are drawn.
    UnitRequest request{{}, GroupHardMercenaries, 5, 29, 3, 3};
    for (int random = 0; random < 500; ++random) {
        bare.Clock.NextSystemRandom = random;
        const int id = PickUnitForRequest(*bare, request);
        EXPECT_TRUE(id >= 100 && id < 115) << id;
    }
    // No entry of subtype 9 exists, so the search must end and return 0.
    UnitRequest nothing{{}, GroupHardMercenaries, 9, 29, 0, 3};
    EXPECT_EQ(PickUnitForRequest(*bare, nothing), 0) << "no endless search for what is not there";
    // An entry already in the company is left out even for the draw at random 0.
    bare->Entry(100).Availability = AvailableInCompany;
    bare.Clock.NextSystemRandom = 0;
    EXPECT_NE(PickUnitForRequest(*bare, request), 100) << "a unit in the company is not offered";
}

TEST(MissionTextsTest, ObjectivesSayWhatToDoAndByWhen) {
    testing::TestGame game;
    PrepareWorld(*game);
    struct ObjectiveCase {
        int Type, Target, Goal, Days;
        std::string Main, Time;
    };
    // Each case gives type, target catalog id, goal, days, the main text and the time suffix. For
    // type 1 the goal counts thousands, so 2000 gives 2,000,000$. Type 1 says "as soon as
    // possible." whatever the days, even 30. Type 7 has no text at all.
    const ObjectiveCase cases[] = {
        {1, 0, 2000, 0, "Make profit of 2,000,000$", " as soon as possible."},
        {1, 0, 10000, 30, "Make profit of 10,000,000$", " as soon as possible."},
        {2, 25, 1, 7, "Eliminate " + game->Entry(25).Name.Str(), " in 7 days"},
        {3, 5, 3, 10, "Establish 3 Bases", " in 10 days"},
        {4, 9, 0, 15, "Rob the Bank of England", " in 15 days"},
        {5, 21, 0, 20, "Find and rescue " + game->Entry(21).Name.Str(), " in 20 days"},
        {6, 0, 0, 5, "Make maximum profit", " in 5 days."},
        {7, 0, 0, 5, "", ""},
        {8, 0, 0, 15, "Eliminate all enemy groups", " in 15 days"},
    };
    for (const ObjectiveCase& c : cases) {
        // The last argument decides whether the time suffix is appended to the main text.
        EXPECT_EQ(ObjectiveText(*game, c.Type, c.Target, c.Goal, c.Days, false), c.Main);
        EXPECT_EQ(ObjectiveText(*game, c.Type, c.Target, c.Goal, c.Days, true), c.Main + c.Time);
    }
}

TEST(MissionTextsTest, ListTextsAndLabels) {
    // Only types 1 to 8 have list texts, and 7 among them is empty.
    const std::pair<int, std::string> types[] = {{1, "Quick Profit"},
                                                 {2, "Find and Destroy"},
                                                 {3, "Establish base"},
                                                 {4, "Rob a Bank"},
                                                 {5, "Find & Rescue"},
                                                 {6, "Make Profit"},
                                                 {7, ""},
                                                 {8, "Death-Match"},
                                                 {0, ""},
                                                 {9, ""}};
    for (const auto& [type, text] : types) EXPECT_EQ(MissionTypeText(type), text) << type;

    // Codes 23, 25, 425 and 625 all read as Turbulent; a code with no label, such as 11, reads as
    // empty.
    const std::pair<int, std::string> worlds[] = {
        {5, "Peaceful"},   {10, "Normal"},     {20, "Violent"},    {23, "Turbulent"},
        {25, "Turbulent"}, {425, "Turbulent"}, {625, "Turbulent"}, {11, ""}};
    for (const auto& [code, label] : worlds) EXPECT_EQ(WorldSituationLabel(code), label) << code;

    // The pairs sit on each side of every boundary. -50 is still Hostile and -49 is Not Friendly.
    // -20 is Not Friendly and -19 is Normal. 20 is Normal and 21 is Friendly. 50 is Friendly and
    // 51 is Excellent.
    const std::pair<int, std::string> biases[] = {
        {-100, "Hostile"}, {-50, "Hostile"},  {-49, "Not Friendly"}, {-20, "Not Friendly"},
        {-19, "Normal"},   {0, "Normal"},     {20, "Normal"},        {21, "Friendly"},
        {50, "Friendly"},  {51, "Excellent"}, {100, "Excellent"}};
    for (const auto& [bias, label] : biases) EXPECT_EQ(StatusBiasLabel(bias), label) << bias;
}

}  // namespace
}  // namespace marrowby
