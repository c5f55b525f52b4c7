// Establishing and improving company stations, and moving units between the escort and a station.
#include "game/market/rules/StationDeals.h"

#include <gtest/gtest.h>

#include "game/state/CompanyUnits.h"
#include "game/state/Stations.h"
#include "market/rules/MarketFixture.h"

namespace marrowby {
namespace {

using namespace testing;  // the countries of the market tests

constexpr int Lawyer = 300;
constexpr int Jeep = 301;        // an army vehicle, 3 t
constexpr int Fighter = 302;     // flies itself
constexpr int Helicopter = 303;  // an attack helicopter rides in the cargo, 6 t
constexpr int CargoPlane = 304;

class StationDealsTest : public testing::MarketFixture {
  protected:
    // Cash of 10,000,000 and free cargo of 100,000 keep purchases and moves from being refused for
    // money or room unless a test lowers them.
    void SetUp() override {
        MarketFixture::SetUp();
        Good(Lawyer, GroupHirelings, 3, 1, Portugal, 50000, 80);
        Good(Jeep, GroupArmy, 4, 1, Portugal, 300000, 3000);
        Good(Fighter, GroupAirForce, 5, 1, Portugal, 9000000, 9000);
        Good(Helicopter, GroupAirForce, SubtypeAttackHelicopter, 1, Portugal, 4000000, 6000);
        testing::DefineCargoPlane(*game, CargoPlane, 20, 300);
        game->Player.Cash = 10000000;
        game->Player.FreeCargo = 100000;
    }

    // Build puts a station of the given type in Portugal and stops the test if that fails.
    void Build(int type) { ASSERT_TRUE(CreateStation(*game, Portugal, type, true)); }
    // A unit travelling with the company.
    int Escort(int id) { return AddCompanyUnit(*game, id, 0, 0); }
};

TEST_F(StationDealsTest, TheDialogOffersTheNextTypeAndAsksForTheDifference) {
    struct Case {
        int Owned, Offered;
        int32_t Office, Building, Base;
    };
    // A level-3 country: Office 300,000, Building 600,000, Base 3,600,000.
    const Case cases[] = {
        {0, 1, 300000, 600000, 3600000},
        {1, 2, 0, 300000, 3300000},
        {2, 3, -300000, 0, 3000000},
        {5, 5, -3300000, -3000000, 0},
    };
    // Cases run in order on one game, so each Build raises Portugal's station to the listed type.
    // A price is the chosen type's full price less the owned one's: with a Building owned, an
    // Office is 300,000 - 600,000 = -300,000.
    for (const Case& c : cases) {
        if (c.Owned > 0) Build(c.Owned);
        EXPECT_EQ(FirstOfferedStationType(*game), c.Offered) << c.Owned;
        EXPECT_EQ(StationPurchasePrice(*game, 1), c.Office) << c.Owned;
        EXPECT_EQ(StationPurchasePrice(*game, 2), c.Building) << c.Owned;
        EXPECT_EQ(StationPurchasePrice(*game, 5), c.Base) << c.Owned;
        for (int type = 1; type <= 5; ++type)
            EXPECT_EQ(CanPickStationType(*game, type), type > c.Owned) << c.Owned << "/" << type;
    }
}

TEST_F(StationDealsTest, AnOfficeIsBoughtAndImprovedToABuildingForTheDifference) {
    game->Player.Cash = 300000;
    // With cash exactly at the price, the purchase goes through and leaves 0.
    const StationPurchaseResult office = BuyStation(*game, 1);
    ASSERT_TRUE(office.Done());
    EXPECT_EQ(office.Paid, 300000);
    EXPECT_EQ(game->Player.Cash, 0);
    EXPECT_EQ(game->Country(Portugal).StationType, 1);
    EXPECT_EQ(StationPrice(*game, Portugal, 1, true), 30000) << "profit per day";

    // The Building costs 600,000 in full; 599,999 is refused even though only the 300,000
    // difference would be paid, and nothing changes.
    game->Player.Cash = 599999;
    EXPECT_EQ(BuyStation(*game, 2).Refusal, NotEnoughMoneyText)
        << "the cash must cover the full price, not only the difference";
    EXPECT_EQ(game->Country(Portugal).StationType, 1);
    EXPECT_EQ(game->Player.Cash, 599999);

    game->Player.Cash = 600000;
    const StationPurchaseResult building = BuyStation(*game, 2);
    ASSERT_TRUE(building.Done());
    EXPECT_EQ(building.Paid, 300000);
    EXPECT_EQ(game->Player.Cash, 300000);
    // The station keeps its slot and the next slot stays empty, so no second record was made.
    const int slot = game->Country(Portugal).StationSlot;
    EXPECT_EQ(game->Stations[slot].Type, 2);
    EXPECT_EQ(game->Stations[slot + 1].Type, 0) << "the same station grew";
}

TEST_F(StationDealsTest, ImprovingABaseAgainCostsNothingAndRestoresItsStrength) {
    game->Player.CurrentCountry = France;
    ASSERT_TRUE(CreateStation(*game, France, 5, true));
    const int slot = game->Country(France).StationSlot;
    game->Stations[slot].CurStrength = {0, 1, 1, 1, 1};
    game->Player.Cash = 6000000;  // a Base in a level-5 country
    // A Base rebought at its own type costs nothing and restores the strengths, whose first entry
    // stays 0, but the cash must still cover its full 6,000,000.
    const StationPurchaseResult again = BuyStation(*game, 5);
    ASSERT_TRUE(again.Done());
    EXPECT_EQ(again.Paid, 0);
    EXPECT_EQ(game->Player.Cash, 6000000);
    EXPECT_EQ(game->Stations[slot].CurStrength, (Strengths{0, 4, 6, 5, 6}));
    game->Player.Cash = 5999999;
    EXPECT_EQ(BuyStation(*game, 5).Refusal, NotEnoughMoneyText);
}

TEST_F(StationDealsTest, StationsAreNeverReducedAndAThirtyFirstIsRefused) {
    Build(3);
    // Over a Depot, a lower type, the same type and a type past Base all do nothing.
    EXPECT_EQ(BuyStation(*game, 2).Kind, OutcomeKind::Nothing);
    EXPECT_EQ(BuyStation(*game, 3).Kind, OutcomeKind::Nothing);
    EXPECT_EQ(BuyStation(*game, 6).Kind, OutcomeKind::Nothing);

    // Together with Portugal's station these fill all MaxStations records, so a new station in
    // France is refused and the cash is untouched.
    for (int country = 20; country < 20 + MaxStations - 1; ++country)
        ASSERT_TRUE(CreateStation(*game, country, 1, true));
    game->Player.CurrentCountry = France;
    EXPECT_EQ(BuyStation(*game, 1).Refusal, StationsFullText);
    EXPECT_EQ(game->Player.Cash, 10000000);
    EXPECT_TRUE(BuyStation(*game, 1).Refused());
    game->Player.CurrentCountry = Portugal;
    // Portugal's Depot growing to type 4 reuses its record, so the full table does not block it.
    EXPECT_TRUE(BuyStation(*game, 4).Done()) << "an improvement needs no new record";
}

TEST_F(StationDealsTest, BuyingTheStationsTheMissionAsksForWinsIt) {
    // With target 2 and amount 1, buying the Office does not win the mission, and improving it to
    // type 2 does.
    game->Player.MissionType = MissionEstablishBase;
    game->Player.MissionTarget = 2;
    game->Player.MissionAmount = 1;
    EXPECT_FALSE(BuyStation(*game, 1).MissionWon);
    EXPECT_TRUE(BuyStation(*game, 2).MissionWon);
}

TEST_F(StationDealsTest, UnitsMoveIntoAStationByItsKindAndCapacity) {
    struct Case {
        int Type, Id;
        std::string Refusal;
    };
    // The Office takes neither air nor army units and the Depot takes no air unit; the Building
    // takes the jeep, and type 4 takes both aircraft.
    const Case cases[] = {
        {1, Fighter, "You can`t have Air unit in Office"},
        {3, Helicopter, "You can`t have Air unit in Depot"},
        {1, Jeep, "You can`t have Army unit in Office"},
        {2, Jeep, ""},  // the dialog says "human units only", yet an army vehicle fits
        {4, Fighter, ""},
        {4, Helicopter, ""},
        {1, Lawyer, ""},
    };
    for (const Case& c : cases) {
        // SetUp runs again so each case starts fresh instead of from the previous case's station
        // and units.
        SetUp();
        Build(c.Type);
        const int slot = Escort(c.Id);
        const int32_t freeCargo = game->Player.FreeCargo;
        const RuleOutcome moved = MoveUnitToStation(*game, slot);
        EXPECT_EQ(moved.Refusal, c.Refusal) << c.Type << "/" << c.Id;
        EXPECT_EQ(moved.Done(), c.Refusal.empty()) << c.Type << "/" << c.Id;
        // A unit moved in takes the station's country as its location; a refused one stays at 0,
        // with the escort.
        EXPECT_EQ(game->CompanyUnits[slot].Location, moved.Done() ? Portugal : 0);
        // Moving in frees the unit's weight in cargo, except for the fighter, which never took
        // cargo room.
        const int32_t freed = c.Id == Fighter || !moved.Done() ? 0 : game->Entry(c.Id).Weight;
        EXPECT_EQ(game->Player.FreeCargo, freeCargo + freed) << c.Type << "/" << c.Id;
    }
}

TEST_F(StationDealsTest, AnOfficeTakesTwoPeopleAndRefusesAThird) {
    Build(1);
    const int first = Escort(Lawyer), second = Escort(Lawyer), third = Escort(Lawyer);
    EXPECT_TRUE(MoveUnitToStation(*game, first).Done());
    EXPECT_TRUE(MoveUnitToStation(*game, second).Done());
    EXPECT_EQ(MoveUnitToStation(*game, third).Refusal, "Maximum capacity for Officeis 2");
    // StationColumnUnits lists the station's units by slot, without the refused third.
    EXPECT_EQ(StationColumnUnits(*game), (std::vector<int>{first, second}));
    EXPECT_EQ(game->CompanyUnits[third].Location, 0);
}

TEST_F(StationDealsTest, CargoPlanesNeverShowInTheEscortColumn) {
    Build(5);
    const int plane = Escort(CargoPlane);
    const int lawyer = Escort(Lawyer);
    // The cargo plane travels with the company yet is left out of the column, and moving it into
    // the Base does nothing.
    EXPECT_EQ(EscortColumnUnits(*game), (std::vector<int>{lawyer}));
    EXPECT_EQ(MoveUnitToStation(*game, plane).Kind, OutcomeKind::Nothing);
    EXPECT_EQ(game->CompanyUnits[plane].Location, 0);
}

TEST_F(StationDealsTest, AUnitComesBackOnlyWithCargoRoomAndAPlaceInTheEscort) {
    Build(5);
    const int helicopter = AddCompanyUnit(*game, Helicopter, 0, Portugal);
    const int fighter = AddCompanyUnit(*game, Fighter, 0, Portugal);
    // The helicopter weighs 6000 and needs that much free cargo to return; the fighter returns
    // without using any, and at exactly 6000 the helicopter's return uses all of it.
    game->Player.FreeCargo = 5999;
    EXPECT_EQ(MoveUnitToEscort(*game, helicopter).Refusal, NoFreeCargoSpaceText);
    EXPECT_EQ(game->CompanyUnits[helicopter].Location, Portugal);
    EXPECT_TRUE(MoveUnitToEscort(*game, fighter).Done()) << "a fighter flies itself";
    EXPECT_EQ(game->Player.FreeCargo, 5999);

    game->Player.FreeCargo = 6000;
    EXPECT_TRUE(MoveUnitToEscort(*game, helicopter).Done());
    EXPECT_EQ(game->Player.FreeCargo, 0);
    EXPECT_EQ(game->CompanyUnits[helicopter].Location, 0);

    // With the helicopter back in the station and lawyers filling every escort place, cargo room
    // is restored so the refusal can only come from the missing place.
    MoveUnitToStation(*game, helicopter);
    while (EscortColumnUnits(*game).size() < size_t(EscortColumnPlaces)) Escort(Lawyer);
    game->Player.FreeCargo = 100000;
    EXPECT_EQ(MoveUnitToEscort(*game, helicopter).Refusal, NoRoomInEscortText);
    EXPECT_EQ(game->CompanyUnits[helicopter].Location, Portugal);
}

TEST_F(StationDealsTest, NothingMovesWithoutAStationOrFromElsewhere) {
    const int lawyer = Escort(Lawyer);
    EXPECT_EQ(MoveUnitToStation(*game, lawyer).Kind, OutcomeKind::Nothing) << "no station here";
    Build(2);
    // A unit at France's station cannot be moved to the escort while the player is in Portugal.
    const int french = AddCompanyUnit(*game, Lawyer, 0, France);
    EXPECT_EQ(MoveUnitToEscort(*game, french).Kind, OutcomeKind::Nothing)
        << "a unit of another country's station";
    EXPECT_EQ(MoveUnitToEscort(*game, lawyer).Kind, OutcomeKind::Nothing) << "already in escort";
}

}  // namespace
}  // namespace marrowby
