// The station screens as a player uses them: buying and improving a station, moving units
// between the escort and the station, and the list of all stations.
#include "game/state/Stations.h"

#include <algorithm>

#include "game/market/rules/StationDeals.h"
#include "market/MarketScreenFixture.h"

namespace marrowby::testing {
namespace {

// The station type number of an Office, as passed to CreateStation and stored in StationType.
constexpr int Office = 1;

// The middle of place `place` (1-based) of a column of two places to a row.
std::string ClickOnPlace(int columnLeft, int place) {
    // Places are 84 pixels apart, two to a row, with rows starting at y 150. For escort place 3, x
    // = 340 + 0 + 37 = 377 and y = 150 + 84 + 37 = 271.
    const int x = columnLeft + ((place - 1) % 2) * 84 + 37;
    const int y = 150 + ((place - 1) / 2) * 84 + 37;
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
std::string ClickOnEscortPlace(int place) {
    return ClickOnPlace(340, place);
}
std::string ClickOnStationPlace(int place) {
    return ClickOnPlace(560, place);
}

class StationScreen : public MarketScreenTest {
  protected:
    // ASSERT_TRUE in a helper returns only from the helper. If CreateStation fails, the test is
    // marked failed but the caller carries on.
    void BuildOffice() { ASSERT_TRUE(CreateStation(Game(), Portugal, Office, false)); }
    // The escort column place of company unit `slot`.
    int EscortPlaceOf(int slot) const {
        // EscortPlace gives the slot shown at a place. EscortPlaceOf returns 0 when the unit is
        // not in the escort column.
        for (int place = 1; place <= TF_BAZA::EscortPlaceCount; ++place)
            if (station->EscortPlace(place) == slot) return place;
        return 0;
    }
};

// Moving the unit in sets its Location to Portugal, puts it in station place 1, empties its escort
// place, frees its weight of cargo space and clears the selection. Selecting it in the station
// turns the button into Move to escort. Moving it back restores Location 0, the same escort place
// and the cargo space.
TEST_F(StationScreen, MovingAPersonIntoTheStationAndBackRedrawsBothColumns) {
    BuildOffice();
    station->PrepareStationScreen();
    const int person = SlotOf("Katja Drummond-Hale");
    const int place = EscortPlaceOf(person);
    ASSERT_NE(place, 0);
    const int32_t freeCargo = Game().Player.FreeCargo;
    const int32_t weight = Game().Entry(Game().CompanyUnits[person].CatalogId).Weight;

    Run(*station, "click sbtTransferUnits\n" + ClickOnEscortPlace(place) + "click btMOVE\n");
    EXPECT_EQ(Game().CompanyUnits[person].Location, Portugal);
    EXPECT_EQ(station->StationPlace(1), person);
    EXPECT_EQ(station->EscortPlace(place), 0);
    EXPECT_EQ(Game().Player.FreeCargo, freeCargo + weight);
    EXPECT_EQ(station->SelectedEscortPlace(), 0);

    Run(*station, ClickOnStationPlace(1));
    EXPECT_EQ(station->SelectedStationPlace(), 1);
    EXPECT_EQ(station->btMOVE.Caption, "Move to escort");
    Run(*station, "click btMOVE\n");
    EXPECT_EQ(Game().CompanyUnits[person].Location, 0);
    EXPECT_EQ(station->EscortPlace(place), person);
    EXPECT_EQ(station->StationPlace(1), 0);
    EXPECT_EQ(Game().Player.FreeCargo, freeCargo);
}

// The Corporal and the Cobra are placed in the station by setting their Location directly, without
// the screen, so the Office already holds two units. The Hummer is refused as an Army unit and
// Katja for capacity. Each refusal leaves the unit's Location, escort place and free cargo
// unchanged.
TEST_F(StationScreen, AnOfficeRefusesArmyAndAirUnitsAndAThirdUnit) {
    BuildOffice();
    const int corporal = SlotOf("Corporal II");
    Game().CompanyUnits[corporal].Location = Portugal;
    Game().CompanyUnits[SlotOf("Cobra AH-1F")].Location = Portugal;  // kept there before
    struct Case {
        const char* Unit;
        const char* Refusal;
    };
    for (const Case& c : {Case{"Hummer", "You can`t have Army unit in Office"},
                          Case{"Katja Drummond-Hale", "Maximum capacity for Officeis 2"}}) {
        SCOPED_TRACE(c.Unit);
        station->PrepareStationScreen();
        const int slot = SlotOf(c.Unit);
        const int32_t freeCargo = Game().Player.FreeCargo;
        Run(*station, "click sbtTransferUnits\n" + ClickOnEscortPlace(EscortPlaceOf(slot)) +
                          "click btMOVE\nexpect-message " + c.Refusal + "\nclick btOK\n");
        EXPECT_EQ(Game().CompanyUnits[slot].Location, 0);
        EXPECT_EQ(station->EscortPlace(EscortPlaceOf(slot)), slot);
        EXPECT_EQ(Game().Player.FreeCargo, freeCargo);
    }
}

TEST_F(StationScreen, AircraftAreRefusedByAnOffice) {
    BuildOffice();
    station->PrepareStationScreen();
    const int cobra = SlotOf("Cobra AH-1F");
    Run(*station,
        "click sbtTransferUnits\n" + ClickOnEscortPlace(EscortPlaceOf(cobra)) +
            "click btMOVE\nexpect-message You can`t have Air unit in Office\nclick btOK\n");
    EXPECT_EQ(Game().CompanyUnits[cobra].Location, 0);
}

// The Hummer is checked as well, so an empty escort column cannot pass the test.
TEST_F(StationScreen, CargoPlanesAreNotListedForTransfer) {
    BuildOffice();
    station->PrepareStationScreen();
    EXPECT_EQ(EscortPlaceOf(SlotOf("AS400")), 0);
    EXPECT_NE(EscortPlaceOf(SlotOf("Hummer")), 0);
}

// The cash is one short of the price. The refusal keeps TF_BaKu open, Tag stays 0 and Portugal
// still has no station.
TEST_F(StationScreen, PurchaseWithoutTheMoneyKeepsTheDialogOpenAndBuysNothing) {
    Game().Player.Cash = 299999;  // an Office in a level-3 country costs 300,000
    Run(*purchase,
        "expect-message Establish Company Station\nclick btBUY\n"
        "expect-message Not enough money\nclick btOK\nexpect-form TF_BaKu\n");
    EXPECT_EQ(purchase->Tag, 0);
    EXPECT_EQ(Game().Country(Portugal).StationType, 0);
    EXPECT_EQ(Game().Player.Cash, 299999);
}

// Buying spends exactly the 300,000 given and sets Tag to 1. At 599,999 the improvement is
// refused, type 2 stays chosen and the station stays an Office. At 600,000 it becomes type 2, and
// 300,000 is left.
TEST_F(StationScreen, BuyingAnOfficeThenImprovingNeedsTheFullPriceInCash) {
    Game().Player.Cash = 300000;
    Run(*purchase, "click BUY\n");
    EXPECT_EQ(purchase->Tag, 1);
    EXPECT_EQ(Game().Country(Portugal).StationType, Office);
    EXPECT_EQ(Game().Player.Cash, 0);

    // A Building costs 600,000: the improvement pays 300,000 but needs the whole price.
    Game().Player.Cash = 599999;
    Run(*purchase,
        "expect-message Improve Company Station\nclick IMPROVE\n"
        "expect-message Not enough money\nclick btOK\n");
    EXPECT_EQ(purchase->SelectedType(), 2);
    EXPECT_EQ(Game().Country(Portugal).StationType, Office);
    Game().Player.Cash = 600000;
    Run(*purchase, "click IMPROVE\n");
    EXPECT_EQ(Game().Country(Portugal).StationType, 2);
    EXPECT_EQ(Game().Player.Cash, 300000);
}

TEST_F(StationScreen, OnlyTypesNotYetOwnedCanBePicked) {
    BuildOffice();
    // The dialog is centred: its pictures stand at y 140..190 of the screen, the first at x 226,
    // 70 pixels apart.
    const auto clickOnType = [](int type) {
        // Type 1 is clicked at x 251 and type 4 at x 461, 25 pixels past each picture's left edge.
        // y 165 is halfway down 140..190.
        return "click " + std::to_string(190 + 36 + (type - 1) * 70 + 25) + " 165\n";
    };
    // Picking type 4 and then the owned type 1 leaves type 4 selected. Cancelling leaves Tag at 0
    // and the Office unchanged.
    Run(*purchase, clickOnType(4) + clickOnType(1) + "click btCANCEL\n");
    EXPECT_EQ(purchase->SelectedType(), 4);
    EXPECT_EQ(purchase->Tag, 0);
    EXPECT_EQ(Game().Country(Portugal).StationType, Office);
}

TEST(StationsList, DailyProfitsArePaddedToLineUp) {
    // Each amount is padded on the left to eight characters, the width of 840,000$.
    EXPECT_EQ(PaddedDailyProfit(9000), "  9,000$");
    EXPECT_EQ(PaddedDailyProfit(30000), " 30,000$");
    EXPECT_EQ(PaddedDailyProfit(840000), "840,000$");
}

TEST_F(StationScreen, ListShowsAtMostTwentyTwoStationsInTighterRows) {
    // All station records are unlinked first, so the list holds only the 23 Offices made here.
    for (int record = 1; record <= MaxStations; ++record) ClearStationLink(Game(), record);
    for (int country = 1; country <= 23; ++country)
        ASSERT_TRUE(CreateStation(Game(), country, Office, true));
    // The row pitch shrinks as the list grows: 26 pixels for 18 stations and 22 for 23.
    EXPECT_EQ(StationRowPitch(23), 22);
    EXPECT_EQ(StationRowPitch(18), 26);
    const std::string twentySecond = Game().Country(22).Name.Str();
    const std::string twentyThird = Game().Country(23).Name.Str();
    // The 22nd country's name must appear, and the 23rd's must be missing from every text the list
    // shows.
    Run(*stations,
        "expect-message Company Stations Worldwide\nexpect-message " + twentySecond + "\n");
    const std::vector<std::string> texts = stations->ShownTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), twentyThird), 0);
}

}  // namespace
}  // namespace marrowby::testing
