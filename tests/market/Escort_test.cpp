// The escort screen as a player uses it: picking a unit, selling it, the cargo planes that may
// not be sold, and repairs.
#include "game/market/rules/Escort.h"

#include <algorithm>

#include "game/state/CompanyUnits.h"
#include "game/state/Format.h"
#include "market/MarketScreenFixture.h"

namespace marrowby::testing {
namespace {

// ClickOnUnit finds where a unit's card is drawn, using the same list the screen shows.
class EscortScreen : public MarketScreenTest {
  protected:
    // A click on the card of company unit `slot` in the escort grid.
    std::string ClickOnUnit(int slot) {
        // The card's place follows the unit's index in EscortUnits, so it is looked up from the
        // game as it is when the script is built. EXPECT_NE is used rather than ASSERT_NE because
        // gtest's ASSERT macros need a void function, and this one returns the script line.
        const std::vector<int> shown = EscortUnits(Game());
        const auto found = std::find(shown.begin(), shown.end(), slot);
        EXPECT_NE(found, shown.end());
        // EscortCellPlace takes a 1-based index, so the first listed unit maps to cell 1. The
        // click lands 37 pixels right of and below the returned point.
        const Point at = EscortCellPlace(int(found - shown.begin()) + 1, 0);
        return "click " + std::to_string(at.X + 37) + " " + std::to_string(at.Y + 37) + "\n";
    }
    // Open only prepares the screen, and nothing shows until Run. Tests therefore change the game
    // before Open and read results after Run.
    void Open() { escort->PrepareEscortScreen(); }
};

TEST_F(EscortScreen, ListsTheUnitsTravellingWithTheCompanyButNotThoseInAStation) {
    const int hummer = SlotOf("Hummer");
    ASSERT_NE(hummer, 0);
    // A unit's Location is 0 while it travels with the company. A country number keeps it at that
    // country's station, and the list must leave it out.
    Game().CompanyUnits[hummer].Location = Portugal;
    Open();
    Run(*escort, "expect-form TF_pratnja\n");
    const EscortList& shown = escort->Entries();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), hummer), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), SlotOf("AS400")), 1);
}

// The sale pays price * 7 / 10 in integer arithmetic, and the expected message and cash use the
// same expression. A price of 45,000 pays 31,500, and a price of 15 pays 10. BT1 answers yes. The
// sold slot's CatalogId then becomes 0, the list drops it and no unit stays selected.
TEST_F(EscortScreen, SellingAUnitPaysSeventyPercentAndBlanksItsCell) {
    const int hummer = SlotOf("Hummer");
    const int32_t price = Game().Entry(Game().CompanyUnits[hummer].CatalogId).Price;
    const int32_t cash = Game().Player.Cash;
    Open();
    Run(*escort, ClickOnUnit(hummer) + "click sbtProdaj\nexpect-message Do you want to sell\n" +
                     "expect-message for  " + FormatMoney(price * 7 / 10) + "\nclick BT1\n" +
                     "expect-form TF_pratnja\n");
    EXPECT_EQ(Game().Player.Cash, cash + price * 7 / 10);
    EXPECT_EQ(Game().CompanyUnits[hummer].CatalogId, 0);
    EXPECT_EQ(std::count(escort->Entries().begin(), escort->Entries().end(), hummer), 0);
    EXPECT_EQ(escort->SelectedUnit(), 0);
}

TEST_F(EscortScreen, AnsweringNoKeepsTheUnit) {
    const int hummer = SlotOf("Hummer");
    const int32_t cash = Game().Player.Cash;
    Open();
    // The question appears as the TF_PORraz form. BT2 answers no and returns to the escort screen.
    Run(*escort, ClickOnUnit(hummer) +
                     "click sbtProdaj\nexpect-form TF_PORraz\nclick BT2\nexpect-form TF_pratnja\n");
    EXPECT_EQ(Game().Player.Cash, cash);
    EXPECT_NE(Game().CompanyUnits[hummer].CatalogId, 0);
}

TEST_F(EscortScreen, TheOnlyCargoPlaneCannotBeSold) {
    const int plane = SlotOf("AS400");
    ASSERT_NE(plane, 0);
    const int32_t cash = Game().Player.Cash;
    Open();
    // Selling the mission's only cargo aircraft is refused with a message that names it, and bt3
    // dismisses that message.
    Run(*escort, ClickOnUnit(plane) +
                     "click sbtProdaj\nexpect-message this is your ONLY cargo aircraft.\n"
                     "expect-message AS400 because\nclick bt3\nexpect-form TF_pratnja\n");
    EXPECT_EQ(Game().Player.Cash, cash);
    EXPECT_NE(Game().CompanyUnits[plane].CatalogId, 0);
}

// Zeroing the Hummer's strengths makes it the damaged unit, while the Cobra keeps its mission
// strength, so repair stays disabled for the Cobra. With no cash, the repair is refused and
// nothing changes. With ample cash, the full strengths return, some cash is spent and the button
// is disabled again.
TEST_F(EscortScreen, RepairIsOfferedOnlyForADamagedUnitAndRefusedWithoutTheMoney) {
    const int hummer = SlotOf("Hummer");
    const int cobra = SlotOf("Cobra AH-1F");
    CompanyUnitRec& damaged = Game().CompanyUnits[hummer];
    const Strengths full = damaged.Strength;
    damaged.Strength = Strengths{};
    Game().Player.Cash = 0;
    Open();
    Run(*escort, ClickOnUnit(cobra) + "expect-form TF_pratnja\n");
    EXPECT_FALSE(escort->sbtREPAIR.Enabled);
    Run(*escort, ClickOnUnit(hummer) + "click sbtREPAIR\nexpect-message Do you want to repair\n" +
                     "click BT1\nexpect-form MessageBox\nexpect-message NOT ENOUGH MONEY FOR "
                     "REPAIR\nclick btOK\n");
    EXPECT_EQ(Game().CompanyUnits[hummer].Strength, Strengths{});
    EXPECT_EQ(Game().Player.Cash, 0);

    Game().Player.Cash = 2000000000;
    Run(*escort, ClickOnUnit(hummer) + "click sbtREPAIR\nclick BT1\nexpect-form TF_pratnja\n");
    EXPECT_EQ(Game().CompanyUnits[hummer].Strength, full);
    EXPECT_LT(Game().Player.Cash, 2000000000);
    EXPECT_FALSE(escort->sbtREPAIR.Enabled);
}

// Up at scroll 0 does nothing, and one down gives 1. Of the next four downs only two move. At
// scroll 3, 3 + 5 = 8 equals 15 / 2 + 1 = 8, so the remaining presses are ignored.
TEST_F(EscortScreen, ScrollsOneRowAtATimeUntilTheLastRowIsShown) {
    // Five units of the mission and ten more: fifteen entries, eight rows of two.
    const int hummerId = Game().CompanyUnits[SlotOf("Hummer")].CatalogId;
    for (int i = 0; i < 10; ++i) ASSERT_NE(AddCompanyUnit(Game(), hummerId, 0, 0), 0);
    Open();
    Run(*escort, "click btGORE\nclick btDOLE\n");
    EXPECT_EQ(escort->Scroll(), 1);
    Run(*escort, "click btDOLE\nclick btDOLE\nclick btDOLE\nclick btDOLE\n");
    // Down stops once scroll + 5 reaches 15 / 2 + 1.
    EXPECT_EQ(escort->Scroll(), 3);
}

TEST_F(EscortScreen, TheWheelScrollsTheRowsLikeTheButtons) {
    const int hummerId = Game().CompanyUnits[SlotOf("Hummer")].CatalogId;
    for (int i = 0; i < 10; ++i) ASSERT_NE(AddCompanyUnit(Game(), hummerId, 0, 0), 0);
    Open();
    const Point cell = EscortCellPlace(1, 0);
    const std::string over = std::to_string(cell.X + 37) + " " + std::to_string(cell.Y + 37);
    // A negative count scrolls down. -2 moves two rows, -5 stops at the limit of 3, and 9 upward
    // stops at 0.
    Run(*escort, "wheel " + over + " -2\n");
    EXPECT_EQ(escort->Scroll(), 2);
    Run(*escort, "wheel " + over + " -5\n");
    EXPECT_EQ(escort->Scroll(), 3) << "the wheel stops at the last row too";
    Run(*escort, "wheel " + over + " 9\n");
    EXPECT_EQ(escort->Scroll(), 0);
}

}  // namespace
}  // namespace marrowby::testing
