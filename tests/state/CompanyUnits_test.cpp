// Hiring and dismissing company units, and the cargo room, capacity and speed they give.
#include "game/state/CompanyUnits.h"

#include <gtest/gtest.h>

#include "state/TestServices.h"

namespace marrowby {
namespace {

// Catalog numbers of the test entries. SetUp defines each of them, so any other number, such as
// 999 below, names an empty catalog record.
constexpr int SmallPlane = 200;  // 1 t at 200 mph
constexpr int BigPlane = 201;    // 85 t at 550 mph
constexpr int Tank = 202;
constexpr int Fighter = 203;
constexpr int Helicopter = 204;
constexpr int Agent = 205;

class CompanyUnitsTest : public ::testing::Test {
  protected:
    // Speed is set to 1 before any plane joins, so the first test can show that a joining plane
    // replaces it with 550.
    void SetUp() override {
        BuildCountryTable(*game);
        game->Player.Speed = 1;
        testing::DefineCargoPlane(*game, SmallPlane, 1, 200);
        testing::DefineCargoPlane(*game, BigPlane, 85, 550);
        // Weights are in kilograms: the 85 t plane gives 85000 of room, and this tank takes 30000
        // of it.
        CatalogRec& tank = testing::DefineEntry(*game, Tank, GroupArmy, 6);
        tank.Weight = 30000;
        tank.Price = 2000000;
        tank.Strength = {0, 0, 10, 8, 0};
        testing::DefineEntry(*game, Fighter, GroupAirForce, 5).Weight = 7000;
        // An attack helicopter is an aircraft, but unlike the fighter it rides in the cargo and
        // takes its 5000 kg.
        testing::DefineEntry(*game, Helicopter, GroupAirForce, SubtypeAttackHelicopter).Weight =
            5000;
        CatalogRec& agent = testing::DefineEntry(*game, Agent, GroupHardMercenaries, 7);
        agent.Weight = 80;
        // Unique makes the entry's Availability and Origin follow the person into the company and
        // back out.
        agent.Unique = 1;
    }

    testing::TestGame game;
};

TEST_F(CompanyUnitsTest, ACargoPlaneJoiningAddsItsCapacityAndSetsTheSpeed) {
    // Record 0 is kept for the player's character, so the first ordinary unit lands in record 1.
    // The capacity of 85 t becomes 85000 kg of both maximum and free cargo.
    const int slot = AddCompanyUnit(*game, BigPlane, 0, 0);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(game->Player.MaxCargo, 85000);
    EXPECT_EQ(game->Player.FreeCargo, 85000);
    EXPECT_EQ(game->Player.Speed, 550);
    EXPECT_EQ(game->CompanyUnits[1].Capacity, 85);
    EXPECT_EQ(game->CompanyUnits[1].Value, 1000000);

    AddCompanyUnit(*game, SmallPlane, 0, 0);
    EXPECT_EQ(game->Player.MaxCargo, 86000);
    // The convoy speed is the lowest speed among its cargo planes: min(550, 200) = 200.
    EXPECT_EQ(game->Player.Speed, 200) << "the slowest plane sets the pace";

    // Removing record 2 takes its 1000 kg away again and recomputes the speed from the planes that
    // remain.
    RemoveCompanyUnit(*game, 2);
    EXPECT_EQ(game->Player.MaxCargo, 85000);
    EXPECT_EQ(game->Player.Speed, 550);
}

TEST_F(CompanyUnitsTest, ConvoySpeedIgnoresPlanesKeptAtStations) {
    AddCompanyUnit(*game, BigPlane, 0, 0);
    // A nonzero last argument places the unit at a station. Only units at location 0 travel with
    // the convoy.
    AddCompanyUnit(*game, SmallPlane, 0, 5);  // kept at the station in France
    EXPECT_EQ(ConvoySpeed(*game), 550);
    RemoveCompanyUnit(*game, 1);
    // With no cargo plane left in the convoy, the speed falls back to SpeedWithoutCargoPlane, even
    // though a plane still waits at a station.
    EXPECT_EQ(ConvoySpeed(*game), SpeedWithoutCargoPlane);
}

TEST_F(CompanyUnitsTest, RidingUnitsTakeTheirWeightButAircraftFlyThemselves) {
    AddCompanyUnit(*game, BigPlane, 0, 0);
    AddCompanyUnit(*game, Tank, 0, 0);
    EXPECT_EQ(game->Player.FreeCargo, 85000 - 30000);
    AddCompanyUnit(*game, Fighter, 0, 0);
    EXPECT_EQ(game->Player.FreeCargo, 55000) << "a fighter takes no cargo room";
    AddCompanyUnit(*game, Helicopter, 0, 0);
    EXPECT_EQ(game->Player.FreeCargo, 50000) << "an attack helicopter rides in the cargo";
    // Location 7 is a station, so this second tank is hired without touching FreeCargo.
    AddCompanyUnit(*game, Tank, 0, 7);
    EXPECT_EQ(game->Player.FreeCargo, 50000) << "a unit kept at a station takes no room";
    // Record 2 is the first tank. Its 30000 kg return (50000 + 30000), while the station tank
    // gives nothing back because it never took room.
    RemoveCompanyUnit(*game, 2);
    EXPECT_EQ(game->Player.FreeCargo, 80000);
}

TEST_F(CompanyUnitsTest, GoodsBoughtTakeRoomEvenWhenTheyAreAircraft) {
    game->Player.FreeCargo = 20000;
    // A slot of -1 means goods rather than a company record. Two fighters of 7000 kg each take
    // 14000: 20000 - 14000 = 6000.
    UpdateCargoForUnit(*game, -1, Fighter, false, false, 2);
    EXPECT_EQ(game->Player.FreeCargo, 6000);
}

TEST_F(CompanyUnitsTest, ANewUnitCopiesItsCatalogEntry) {
    const int slot = AddCompanyUnit(*game, Tank, 0, 7);
    const CompanyUnitRec& unit = game->CompanyUnits[slot];
    EXPECT_EQ(unit.CatalogId, Tank);
    EXPECT_EQ(unit.Strength, (Strengths{0, 0, 10, 8, 0}));
    EXPECT_EQ(unit.Group, GroupArmy);
    EXPECT_EQ(unit.Subtype, 6);
    EXPECT_EQ(unit.Location, 7);
    // Value is copied from the catalog Price set in SetUp, and Experience and Damage start at 0.
    EXPECT_EQ(unit.Value, 2000000);
    EXPECT_EQ(unit.Experience, 0);
    EXPECT_EQ(unit.Damage, 0);
}

TEST_F(CompanyUnitsTest, ThePlayersCharacterAlwaysTakesRecordZero) {
    // The tank is hired first and takes record 1. The character still goes to record 0 afterwards,
    // and marks its unique entry as in the company.
    AddCompanyUnit(*game, Tank, 0, 3);
    EXPECT_EQ(AddCompanyUnit(*game, Agent, PlayerCharacterMarker, 0), PlayerCharacterSlot);
    EXPECT_EQ(game->CompanyUnits[0].CatalogId, Agent);
    EXPECT_EQ(game->Entry(Agent).Availability, AvailableInCompany);
    EXPECT_EQ(game->CompanyUnits[1].CatalogId, Tank);
}

TEST_F(CompanyUnitsTest, AFullCompanyRefusesAnotherUnitAndKeepsThePlayersRecord) {
    AddCompanyUnit(*game, Agent, PlayerCharacterMarker, 0);
    // All records 1..MaxCompanyUnits are filled with tanks kept at station 9, so the cargo figures
    // stay unchanged while the company fills.
    for (int i = 1; i <= MaxCompanyUnits; ++i) ASSERT_EQ(AddCompanyUnit(*game, Tank, 0, 9), i);
    const int32_t freeCargo = game->Player.FreeCargo;
    // A return of 0 means the hire was refused. Record 0 is never handed to an ordinary unit, so 0
    // cannot be a real slot here.
    EXPECT_EQ(AddCompanyUnit(*game, Tank, 0, 0), 0);
    EXPECT_EQ(game->CompanyUnits[0].CatalogId, Agent);
    EXPECT_EQ(game->Player.FreeCargo, freeCargo);
    EXPECT_EQ(game->CompanyUnits[MaxCompanyUnits + 1].CatalogId, 0) << "no record past 239";
}

TEST_F(CompanyUnitsTest, AnEmptyCatalogRecordIsNeverHired) {
    // SetUp never defines 999, so its catalog record is empty and the hire returns 0 without
    // writing record 1.
    EXPECT_EQ(AddCompanyUnit(*game, 999, 0, 0), 0);
    EXPECT_EQ(game->CompanyUnits[1].CatalogId, 0);
}

TEST_F(CompanyUnitsTest, AUniquePersonMovesBetweenTheWorldTheCompanyAndTheEnemy) {
    // This is a reference, so the changes AddCompanyUnit and RemoveCompanyUnit make to the entry
    // show up here.
    CatalogRec& agent = game->Entry(Agent);
    agent.Origin = 40;
    int slot = AddCompanyUnit(*game, Agent, 0, 0);
    EXPECT_EQ(agent.Availability, AvailableInCompany);
    // A fixed tick makes the new origin rolled on release repeatable. The check only needs it to
    // fall within 1..CountryCount.
    game.Clock.Tick = 5555;
    RemoveCompanyUnit(*game, slot);
    EXPECT_EQ(agent.Availability, AvailableFree);
    EXPECT_GE(agent.Origin, 1);
    EXPECT_LE(agent.Origin, CountryCount);

    // Second case: a person taken from the enemy is marked AvailableInCompanyFromEnemy, and
    // releasing them returns them to the enemy.
    agent.Availability = AvailableHeldByEnemy;
    agent.Origin = 40;
    slot = AddCompanyUnit(*game, Agent, 0, 0);
    EXPECT_EQ(agent.Availability, AvailableInCompanyFromEnemy);
    RemoveCompanyUnit(*game, slot);
    EXPECT_EQ(agent.Availability, AvailableHeldByEnemy);
    EXPECT_EQ(agent.Origin, 40) << "a person going back to the enemy stays where the enemy is";
}

// A person already in the company, hired (10) or won over from an enemy (11), cannot join it again,
// whether bought, hired or converted in battle: nothing changes.
TEST_F(CompanyUnitsTest, APersonWhoExistsOnceCannotJoinTheCompanyTwice) {
    // Both starting states are run. SCOPED_TRACE tags any failure with the state that was tried.
    for (const uint8_t before : {AvailableFree, AvailableHeldByEnemy}) {
        SCOPED_TRACE(int(before));
        CatalogRec& agent = game->Entry(Agent);
        agent.Availability = before;
        const int first = AddCompanyUnit(*game, Agent, 0, 0);
        ASSERT_NE(first, 0);
        const int32_t freeCargo = game->Player.FreeCargo;
        // The state after the first hire is kept, to show that the refused hires leave it alone.
        const uint8_t inCompany = agent.Availability;

        EXPECT_EQ(AddCompanyUnit(*game, Agent, 0, 0), 0);
        EXPECT_EQ(AddCompanyUnit(*game, Agent, 0, 7), 0) << "not at a station either";
        // A refused hire writes nothing into the record after the first one.
        EXPECT_EQ(game->CompanyUnits[first + 1].CatalogId, 0);
        EXPECT_EQ(game->Player.FreeCargo, freeCargo);
        EXPECT_EQ(agent.Availability, inCompany);
        // Releasing the agent lets the next pass hire it again from its new starting state.
        RemoveCompanyUnit(*game, first);
    }
}

TEST_F(CompanyUnitsTest, ASecondCargoPlaneCountsWhereverItIs) {
    AddCompanyUnit(*game, BigPlane, 0, 0);
    // One plane is not yet a second cargo plane.
    EXPECT_FALSE(HasSecondCargoPlane(*game));
    // This plane waits at station 12, away from the convoy, yet it still counts as the second one.
    AddCompanyUnit(*game, SmallPlane, 0, 12);
    EXPECT_TRUE(HasSecondCargoPlane(*game));
}

TEST_F(CompanyUnitsTest, DiagnosticsShowTheFreeCargo) {
    // With the diagnostics flag on, each hire posts one UI message that includes the free cargo,
    // here 85000.
    game->Player.DiagnosticsFlag = 1;
    AddCompanyUnit(*game, BigPlane, 0, 0);
    ASSERT_EQ(game.Ui.Messages.size(), 1u);
    EXPECT_NE(game.Ui.Messages[0].find("85000"), std::string::npos);
}

}  // namespace
}  // namespace marrowby
