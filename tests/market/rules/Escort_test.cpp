// The escort: which units travel with the company, repairing them and selling them.
#include "game/market/rules/Escort.h"

#include <gtest/gtest.h>

#include "game/state/CompanyUnits.h"
#include "game/state/GameCodes.h"
#include "market/rules/MarketFixture.h"

namespace marrowby {
namespace {

using namespace testing;  // the countries of the market tests

constexpr int CargoPlane = 300;  // 20 t
// The tank's strengths add up to 30 points, the denominator of the repair cost.
constexpr int Tank = 301;        // 30 strength points, 100000$
constexpr int Lawyer = 302;

class EscortTest : public testing::MarketFixture {
  protected:
    void SetUp() override {
        MarketFixture::SetUp();
        // The name is set because the refusal texts for selling a cargo plane embed it.
        testing::DefineCargoPlane(*game, CargoPlane, 20, 300).Name = "C-130E";
        CatalogRec& tank = Good(Tank, GroupArmy, 6, 1, Portugal, 100000, 30000);
        tank.Strength = {0, 0, 12, 10, 8};
        // The price of 50,001 makes 70% come to 35,000.7, which shows the rounding of the sale
        // price.
        Person(Lawyer, GroupHirelings, 3, Portugal, 50001);
        // The sale tests add to this 1,000 of cash.
        game->Player.Cash = 1000;
        game->Player.Speed = SpeedWithoutCargoPlane;
    }

    // FreeCargo is credited with the unit's weight before the unit is added, so a later sale that
    // returns the weight can be checked against it. Location 0 means travelling with the company,
    // and a country id parks the unit there.
    int Hire(int id, int location = 0) {
        game->Player.FreeCargo += game->Entry(id).Weight;
        return AddCompanyUnit(*game, id, 0, location);
    }
};

TEST_F(EscortTest, TheEscortListsEveryUnitTravellingWithTheCompanyInRecordOrder) {
    const int plane = Hire(CargoPlane);
    Hire(Tank, Portugal);
    const int lawyer = Hire(Lawyer);
    // The tank parked in Portugal is left out. The other two come in record order.
    EXPECT_EQ(EscortUnits(*game), (std::vector<int>{plane, lawyer}));
}

TEST_F(EscortTest, RepairCostsTheShareOfLostStrengthOfTheCatalogPrice) {
    const int tank = Hire(Tank);
    struct Case {
        Strengths Current;
        int32_t Cost;
    };
    // The cost is the catalog price times lost points over 30. Losing 3 points costs 100,000 × 3 /
    // 30 = 10,000. Losing 1 point gives 3,333.3, which becomes 3,333, and losing 5 gives 16,666.7,
    // which becomes 16,667. At full strength the cost is 0 and NeedsRepair is false.
    const Case cases[] = {
        {{0, 0, 12, 10, 8}, 0},     {{0, 0, 11, 9, 7}, 10000},  // 3 of 30 points
        {{0, 0, 0, 0, 0}, 100000},  {{0, 0, 12, 10, 7}, 3333},  // 3333.3
        {{0, 0, 12, 10, 3}, 16667},                             // 16666.7
    };
    for (const Case& c : cases) {
        game->CompanyUnits[tank].Strength = c.Current;
        EXPECT_EQ(RepairCost(*game, tank), c.Cost) << c.Cost;
        EXPECT_EQ(NeedsRepair(*game, tank), c.Cost > 0) << c.Cost;
    }
}

TEST_F(EscortTest, ARepairRestoresFullStrengthForItsCost) {
    const int tank = Hire(Tank);
    game->CompanyUnits[tank].Strength = {0, 0, 11, 9, 7};
    // 9,999 is one short of the 10,000 repair. The refusal must leave both cash and strength as
    // they were.
    game->Player.Cash = 9999;
    const RepairResult refused = RepairUnit(*game, tank);
    EXPECT_EQ(refused.Refusal, NotEnoughMoneyForRepairText);
    EXPECT_EQ(game->Player.Cash, 9999);
    EXPECT_EQ(game->CompanyUnits[tank].Strength, (Strengths{0, 0, 11, 9, 7}));

    game->Player.Cash = 10000;
    const RepairResult repaired = RepairUnit(*game, tank);
    ASSERT_TRUE(repaired.Done());
    EXPECT_EQ(repaired.Cost, 10000);
    EXPECT_EQ(game->Player.Cash, 0);
    EXPECT_EQ(game->CompanyUnits[tank].Strength, (Strengths{0, 0, 12, 10, 8}));
    // A repair at full strength gives Nothing rather than a Done that costs zero.
    EXPECT_EQ(RepairUnit(*game, tank).Kind, OutcomeKind::Nothing) << "nothing left to repair";
}

TEST_F(EscortTest, AUnitSellsForSeventyPercentOfItsCatalogPriceWhateverWasPaid) {
    const int tank = Hire(Tank);
    // Value is set well above the catalog price to show that the sale ignores it: 100,000 × 0.7 =
    // 70,000, and cash goes from 1,000 to 71,000.
    game->CompanyUnits[tank].Value = 250000;
    const int lawyer = Hire(Lawyer);
    EXPECT_EQ(UnitSalePrice(*game, lawyer), 35001) << "35000.7";
    const int32_t freeBefore = game->Player.FreeCargo;
    const UnitSaleResult sold = SellUnit(*game, tank);
    ASSERT_TRUE(sold.Done());
    EXPECT_EQ(sold.Price, 70000);
    EXPECT_EQ(game->Player.Cash, 71000);
    // A CatalogId of 0 marks the slot as free again.
    EXPECT_EQ(game->CompanyUnits[tank].CatalogId, 0);
    EXPECT_EQ(game->Player.FreeCargo, freeBefore + 30000) << "its cargo room comes back";
}

TEST_F(EscortTest, ASoldPersonIsFreeAgainSomewhereInTheWorld) {
    const int lawyer = Hire(Lawyer);
    ASSERT_EQ(game->Entry(Lawyer).Availability, AvailableInCompany);
    ASSERT_TRUE(SellUnit(*game, lawyer).Done());
    EXPECT_EQ(game->Entry(Lawyer).Availability, AvailableFree);
    // The sold person must get a real country as their Origin.
    EXPECT_TRUE(IsCountry(game->Entry(Lawyer).Origin));
}

TEST_F(EscortTest, TheLastCargoPlaneIsKeptAndAnotherGoesOnlyIfItsCargoFitsTheRest) {
    const int first = Hire(CargoPlane);
    // CheckUnitSale refuses to sell the only cargo plane, and the refusal text carries the plane's
    // name.
    const UnitSaleResult only = CheckUnitSale(*game, first);
    EXPECT_EQ(only.Notice, MessageCodes::OnlyCargoPlane);
    EXPECT_EQ(only.Refusal,
              "At this moment you CAN`T sell\nC-130E because\nthis is your ONLY cargo "
              "aircraft.\nTry to buy additional plane\nand then sell this one.");

    const int second = Hire(CargoPlane);
    // Selling a plane needs free room of at least its 20,000 kg on the remaining plane. 19,999
    // free is refused, and 20,000 is accepted and leaves 0 free.
    game->Player.FreeCargo = 19999;
    const UnitSaleResult full = SellUnit(*game, second);
    EXPECT_EQ(full.Notice, MessageCodes::NoCargoRoomForSale);
    EXPECT_EQ(full.Refusal,
              "At this moment you can not sell\nC-130E because\nthere isn`t enough free cargo "
              "space\nin other planes.\nTry to increase free cargo space.");
    EXPECT_EQ(game->CompanyUnits[second].CatalogId, CargoPlane);
    EXPECT_EQ(game->Player.Cash, 1000);

    game->Player.FreeCargo = 20000;
    ASSERT_TRUE(SellUnit(*game, second).Done());
    EXPECT_EQ(game->Player.MaxCargo, 20000);
    EXPECT_EQ(game->Player.FreeCargo, 0);
    // MissionResult stays 0 because one cargo plane remains.
    EXPECT_EQ(game->Player.MissionResult, 0) << "one plane is left";
}

TEST_F(EscortTest, NothingHappensForAFreeRecordOrThePlayersOwnCharacter) {
    // The player's own character is put in slot 0 so the loop can confirm it is left alone.
    AddCompanyUnit(*game, Lawyer, PlayerCharacterMarker, 0);
    // Slot 0 holds the character, slot 5 is empty, and MaxCompanyUnits + 1 lies past the last
    // slot. Each of them must give Nothing and a zero repair cost.
    for (int slot : {0, 5, MaxCompanyUnits + 1}) {
        EXPECT_EQ(SellUnit(*game, slot).Kind, OutcomeKind::Nothing) << slot;
        EXPECT_EQ(RepairUnit(*game, slot).Kind, OutcomeKind::Nothing) << slot;
        EXPECT_EQ(RepairCost(*game, slot), 0) << slot;
    }
    EXPECT_EQ(game->CompanyUnits[0].CatalogId, Lawyer);
}

}  // namespace
}  // namespace marrowby
