// Buying and hiring market items for the company's own forces.
#include "game/market/rules/CompanyPurchase.h"

#include <gtest/gtest.h>

#include "game/market/rules/GoodsLists.h"
#include "game/market/rules/Market.h"
#include "game/state/CompanyUnits.h"
#include "market/rules/MarketFixture.h"

namespace marrowby {
namespace {

using namespace testing;  // the countries of the market tests

// Catalog ids start at 300 and are defined by hand in SetUp. The two cargo planes differ in
// capacity and speed so that the speed test can tell which one sets the convoy's pace.
constexpr int CargoPlane = 300;  // 20 t at 300 mph
constexpr int SlowPlane = 301;   // 10 t at 180 mph
constexpr int Fighter = 302;
constexpr int Helicopter = 303;  // an attack helicopter rides in the cargo
constexpr int Tank = 304;
constexpr int Lawyer = 305;
constexpr int Rifle = 306;

// Every test runs on a market built from these seven entries. Each line is stocked with three
// pieces in both the view and the offer, so a purchase shows as 3 going to 2 and a refusal as 3
// left unchanged.
class CompanyPurchaseTest : public testing::MarketFixture {
  protected:
    // The order matters here. The catalog has to be filled before BuildMarket. FillMarketView has
    // to come after it, so the view is taken from the built offer. The quantities are then written
    // into both lists so that they agree.
    void SetUp() override {
        MarketFixture::SetUp();
        testing::DefineCargoPlane(*game, CargoPlane, 20, 300).Origin = Portugal;
        testing::DefineCargoPlane(*game, SlowPlane, 10, 180).Origin = Portugal;
        Good(Fighter, GroupAirForce, 5, 1, Portugal, 9000000, 9000);
        Good(Helicopter, GroupAirForce, SubtypeAttackHelicopter, 1, Portugal, 4000000, 6000);
        Good(Tank, GroupArmy, 6, 1, Portugal, 2000000, 40000);
        Person(Lawyer, GroupHirelings, 3, Portugal, 50000);
        Good(Rifle, GroupSmallArms, 2, 1, Portugal, 1000);
        // 50,000,000 covers any single item here. Speed starts at SpeedWithoutCargoPlane so the
        // first plane's effect on it can be seen.
        game->Player.Cash = 50000000;
        game->Player.Speed = SpeedWithoutCargoPlane;
        BuildMarket(*game);
        FillMarketView(*game, MarketGroupAll);
        // Market lists are 1-based, so the loop runs from 1 through ListCount inclusive.
        for (int line = 1; line <= ListCount(game->MarketView); ++line) {
            game->MarketView[line].Quantity = 3;
            game->MarketOffer[line].Quantity = 3;
        }
    }

    // BuildMarket decides the line order, so tests look up the view line by catalog id instead of
    // assuming a position.
    int Line(int id) { return FindLineWithId(game->MarketView, id); }
};

TEST_F(CompanyPurchaseTest, AUnitJoinsTheCompanyAtTheMarketPrice) {
    const int32_t price = game->MarketView[Line(Tank)].Price;
    // The tank's base price is 2,000,000, it is made in Portugal and it is bought in Portugal at
    // status 0: 2,000,000 × 0.9 = 1,800,000.
    ASSERT_EQ(price, 1800000) << "a tenth off where it is made";
    // The tank weighs 40,000 kg, so 50,000 kg of room leaves the 10,000 kg checked below.
    game->Player.FreeCargo = 50000;
    const CompanyPurchaseResult bought = BuyForCompany(*game, Line(Tank));
    ASSERT_TRUE(bought.Done());
    EXPECT_EQ(bought.Slot, 1);
    EXPECT_EQ(bought.Paid, 1800000);
    const CompanyUnitRec& unit = game->CompanyUnits[1];
    EXPECT_EQ(unit.CatalogId, Tank);
    // Location 0 is the value the escort tests use for units travelling with the company.
    EXPECT_EQ(unit.Location, 0);
    EXPECT_EQ(unit.Value, 1800000) << "the unit is worth what was paid, not the catalog price";
    EXPECT_EQ(game->Player.Cash, 50000000 - 1800000);
    EXPECT_EQ(game->Player.FreeCargo, 10000);
    EXPECT_EQ(game->MarketView[Line(Tank)].Quantity, 2);
    // The offer loses a piece along with the view, so a rebuilt view still agrees with the stock.
    EXPECT_EQ(game->MarketOffer[FindLineWithId(game->MarketOffer, Tank)].Quantity, 2);
}

TEST_F(CompanyPurchaseTest, ACargoPlaneAddsItsCapacityAndMaySlowTheConvoy) {
    // Buying a 20 t plane adds 20,000 kg to both MaxCargo and FreeCargo, and the convoy takes the
    // plane's 300 mph.
    ASSERT_TRUE(BuyForCompany(*game, Line(CargoPlane)).Done());
    EXPECT_EQ(game->Player.MaxCargo, 20000);
    EXPECT_EQ(game->Player.FreeCargo, 20000);
    EXPECT_EQ(game->Player.Speed, 300);
    // The second plane raises capacity to 30,000 kg, and the speed drops to its lower 180 mph
    // rather than staying at 300.
    ASSERT_TRUE(BuyForCompany(*game, Line(SlowPlane)).Done());
    EXPECT_EQ(game->Player.MaxCargo, 30000);
    EXPECT_EQ(game->Player.Speed, 180);
}

TEST_F(CompanyPurchaseTest, HiringAPersonEmptiesTheRowAndTakesThemOffEveryMarket) {
    game->MarketView[Line(Lawyer)].Quantity = 1;  // a person always stands alone
    game->Player.FreeCargo = 1000;
    ASSERT_TRUE(BuyForCompany(*game, Line(Lawyer)).Done());
    // Availability becomes AvailableInCompany. That is the state which keeps a unique person out
    // of a rebuilt offer.
    EXPECT_EQ(game->Entry(Lawyer).Availability, AvailableInCompany);
    EXPECT_EQ(game->MarketView[Line(Lawyer)].Quantity, 0);
    // With the row at zero, none of the three buy buttons is shown.
    const MarketRowButtons buttons = ButtonsForMarketRow(*game, Line(Lawyer));
    EXPECT_FALSE(buttons.Buy || buttons.BuyFive || buttons.BuyForCompany);
    // After the rebuild FindLineWithId gives 0, meaning no line carries the hired person.
    BuildMarket(*game);
    EXPECT_EQ(FindLineWithId(game->MarketOffer, Lawyer), 0);
}

// The cases follow the order in which the checks run. The cargo-plane limit comes before money,
// even at zero cash, and money comes before cargo room. The fighter's price is 9,000,000 × 0.9 =
// 8,100,000, so 8,099,999 is refused. The fighter needs no cargo room, while the attack helicopter
// and the tank need their full weight free. A small-arms line gives Nothing rather than a refusal.
TEST_F(CompanyPurchaseTest, PurchasesAreRefusedInTheirOrder) {
    struct Case {
        const char* What;
        int Id, CargoPlanes;
        int32_t Cash, FreeCargo;
        OutcomeKind Kind;
        std::string_view Refusal;
    };
    const Case cases[] = {
        {"an eleventh cargo plane, whatever the cash", CargoPlane, 10, 0, 0, OutcomeKind::Refused,
         MaximumCargoPlanesText},
        {"a tenth cargo plane", CargoPlane, 9, 50000000, 0, OutcomeKind::Done, ""},
        {"a dollar short", Fighter, 0, 8099999, 0, OutcomeKind::Refused, NotEnoughMoneyText},
        {"a fighter flies itself", Fighter, 0, 8100000, 0, OutcomeKind::Done, ""},
        {"an attack helicopter needs cargo room", Helicopter, 0, 50000000, 5999,
         OutcomeKind::Refused, NotEnoughCargoSpaceText},
        {"an attack helicopter with just the room", Helicopter, 0, 50000000, 6000,
         OutcomeKind::Done, ""},
        {"a tank without the room", Tank, 0, 50000000, 39999, OutcomeKind::Refused,
         NotEnoughCargoSpaceText},
        {"small arms are goods only", Rifle, 0, 50000000, 50000, OutcomeKind::Nothing, ""},
    };
    for (const Case& c : cases) {
        // Each case calls SetUp again to rebuild the whole world, because a Done case has spent
        // cash and stock.
        SetUp();
        // These planes are added directly at a country location. They count toward the ten-plane
        // limit without travelling with the company.
        for (int plane = 0; plane < c.CargoPlanes; ++plane)
            AddCompanyUnit(*game, CargoPlane, 0, testing::Portugal);  // kept in a station
        game->Player.Cash = c.Cash;
        game->Player.FreeCargo = c.FreeCargo;
        const CompanyPurchaseResult result = BuyForCompany(*game, Line(c.Id));
        EXPECT_EQ(result.Kind, c.Kind) << c.What;
        EXPECT_EQ(result.Refusal, c.Refusal) << c.What;
        // Only cases that did not complete are checked for leaving the world unchanged.
        if (result.Done()) continue;
        // CheckCompanyPurchase must give the same refusal as the purchase itself, without buying
        // anything.
        EXPECT_EQ(CheckCompanyPurchase(*game, Line(c.Id)).Refusal, c.Refusal) << c.What;
        EXPECT_EQ(game->Player.Cash, c.Cash) << c.What;
        EXPECT_EQ(game->MarketView[Line(c.Id)].Quantity, 3) << c.What;
        EXPECT_EQ(CountCargoPlanes(*game), c.CargoPlanes) << c.What;
    }
}

TEST_F(CompanyPurchaseTest, AFullCompanyTakesNoMoreUnits) {
    // AddCompanyUnit returns 0 when it finds no free slot. Here every slot from 1 to
    // MaxCompanyUnits must be filled.
    for (int slot = 1; slot <= MaxCompanyUnits; ++slot)
        ASSERT_NE(AddCompanyUnit(*game, Tank, 0, testing::Portugal), 0);
    game->Player.FreeCargo = 50000;
    const CompanyPurchaseResult result = BuyForCompany(*game, Line(Tank));
    // A full company is refused even though cash and cargo room are both enough.
    EXPECT_EQ(result.Refusal, CompanyFullText);
    EXPECT_EQ(game->Player.Cash, 50000000);
    EXPECT_EQ(game->MarketView[Line(Tank)].Quantity, 3);
}

}  // namespace
}  // namespace marrowby
