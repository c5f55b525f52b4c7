// The market screen as a player uses it: buying and its refusals, selling with both grids and
// the cash following, buying for the company's forces and the money animation.
#include "game/market/rules/GoodsLists.h"
#include "game/state/Format.h"
#include "market/MarketScreenFixture.h"

namespace marrowby::testing {
namespace {

// Each test needs small arms and a hireling on offer. SetUp walks the countries in order,
// rebuilding the market for each, and stops at the first that has both. The company stays in that
// country rather than in the fixture's Portugal. If no country has both, the test fails.
class MarketScreen : public MarketScreenTest {
  protected:
    // Moves the company to the first country whose market has small arms and people for hire.
    void SetUp() override {
        // The base SetUp runs first because it makes the game, the market and the screens.
        MarketScreenTest::SetUp();
        GameState& game = Game();
        for (int country = 1; country <= CountryCount; ++country) {
            game.Player.CurrentCountry = static_cast<uint8_t>(country);
            BuildMarket(game);
            // The people's view must be filled before HirelingLine can search MarketView.
            FillMarketView(game, MarketGroupPeople);
            if (IsMarketGroupOffered(game, 1) && HirelingLine() != 0) return;
        }
        FAIL() << "no market offers small arms and people for hire";
    }
    // The first line of the people's view holding a person for hire (group 4).
    int HirelingLine() const {
        // View lines count from 1, while scripts select grid rows from 0, so callers pass line -
        // 1. Cell reads that same item at row line, because row 0 holds the headings.
        for (int line = 1; line <= ListCount(Game().MarketView); ++line)
            if (Game().MarketView[line].Group == GroupHirelings) return line;
        return 0;
    }
    std::string CountryName() const {
        return Game().Country(Game().Player.CurrentCountry).Name.Str();
    }
    // Opens the market on the small arms.
    std::string OpenOnSmallArms() {
        buy->PrepareMarket();
        return "click BTmalo1\nselect DG2 0\n";
    }
    const CatalogRec& FirstViewLine() const { return Game().MarketView[1]; }
};

TEST_F(MarketScreen, OpensOnThePeopleForHireWithTheCargoOffersOfThisCountry) {
    buy->PrepareMarket();
    EXPECT_EQ(buy->MarketGroup(), MarketGroupPeople);
    EXPECT_EQ(buy->dg1.Cell(2, 1), "EMPTY CARGO");
    EXPECT_EQ(buy->DG2.Cell(1, 0), "TYPE");
    EXPECT_EQ(buy->dg1.Cell(4, 0), "PAID");
    EXPECT_TRUE(buy->BtALL0.Enabled);
    // A hired person is never sold as goods, and never five at a time.
    Run(*buy, "select DG2 " + std::to_string(HirelingLine() - 1) + "\n");
    EXPECT_FALSE(buy->btkupi.Enabled);
    EXPECT_FALSE(buy->btBuy10.Enabled);
    EXPECT_TRUE(buy->btKUPIsebi.Enabled);
}

TEST_F(MarketScreen, RefusedPurchaseLeavesCashCargoAndStockAsTheyWere) {
    struct Case {
        int32_t Cash;
        int32_t FreeCargo;
        const char* Refusal;
    };
    // Each case keeps the other limit out of the way. The first has ten in cash against ample
    // cargo space, and the second has ample cash against no cargo space. After the refusal, the
    // cash, free cargo, hold, shown stock and empty cargo grid must all be unchanged.
    for (const Case& c : {Case{10, 1000000, "Not enough money"},
                          Case{2000000000, 0, "Not enough free cargo space"}}) {
        SCOPED_TRACE(c.Refusal);
        Game().Player.Cash = c.Cash;
        Game().Player.FreeCargo = c.FreeCargo;
        const std::string open = OpenOnSmallArms();
        Run(*buy, open + "click btkupi\nexpect-form MessageBox\nexpect-message " + c.Refusal +
                      "\nclick btOK\nexpect-form TF_BUY\n");
        EXPECT_EQ(Game().Player.Cash, c.Cash);
        EXPECT_EQ(Game().Player.FreeCargo, c.FreeCargo);
        EXPECT_EQ(ListCount(Game().CargoHold), 0);
        EXPECT_EQ(buy->DG2.Cell(6, 1), std::to_string(FirstViewLine().Quantity));
        EXPECT_EQ(buy->dg1.Cell(2, 1), "EMPTY CARGO");
    }
}

// Two buys of the same line at one price merge into a single hold line of quantity 2. The stock
// cell is compared with the view's quantity read after the run, so the grid must show the lowered
// stock.
TEST_F(MarketScreen, BuyingTwiceAtOnePriceFillsOneLotAndTheGridsFollow) {
    const std::string open = OpenOnSmallArms();
    Game().Player.Cash = 2000000000;
    Run(*buy, open + "click btkupi\nclick btkupi\n");
    const CatalogRec& line = FirstViewLine();
    ASSERT_EQ(ListCount(Game().CargoHold), 1);
    EXPECT_EQ(Game().CargoHold[1].Quantity, 2);
    EXPECT_EQ(buy->dg1.Cell(2, 1), line.Name.Str());
    EXPECT_EQ(buy->dg1.Cell(6, 1), "2");
    EXPECT_EQ(buy->DG2.Cell(6, 1), std::to_string(line.Quantity));
    EXPECT_EQ(Game().Player.Cash, 2000000000 - 2 * line.Price);
}

TEST_F(MarketScreen, SaleUpdatesBothGridsAndTheCash) {
    const std::string open = OpenOnSmallArms();
    Game().Player.Cash = 2000000000;
    Run(*buy, open + "click btkupi\nclick btkupi\n");
    const int stockAfterBuying = FirstViewLine().Quantity;
    // ListAmount is what this market pays for one item of the lot. It is read before selling,
    // because the hold line disappears once everything is sold.
    const int32_t offer = Game().CargoHold[1].ListAmount;
    const int32_t cash = Game().Player.Cash;

    // Selling one of two adds one offer to the cash, leaves 1 in the hold and puts 1 back into the
    // market's stock. Selling all then sells the last one.
    Run(*buy, "select dg1 0\nclick btprodaj\n");
    EXPECT_EQ(Game().Player.Cash, cash + offer);
    EXPECT_EQ(buy->dg1.Cell(6, 1), "1");
    EXPECT_EQ(buy->DG2.Cell(6, 1), std::to_string(stockAfterBuying + 1));

    Run(*buy, "select dg1 0\nclick btProdajSve\n");
    EXPECT_EQ(Game().Player.Cash, cash + 2 * offer);
    EXPECT_EQ(ListCount(Game().CargoHold), 0);
    EXPECT_EQ(buy->dg1.Cell(2, 1), "EMPTY CARGO");
    EXPECT_EQ(buy->DG2.Cell(6, 1), std::to_string(stockAfterBuying + 2));
}

// The lot is copied from this market's first offer and put straight into the hold. The market is
// then prepared again so the cargo grid lists it.
TEST_F(MarketScreen, UninterestedCountryRefusesTheSaleAndKeepsTheLot) {
    buy->PrepareMarket();
    CatalogRec lot = Game().MarketOffer[1];
    lot.Quantity = 3;
    AppendLine(Game().CargoHold, lot);
    buy->PrepareMarket();
    // The offer is zeroed after the second PrepareMarket. The profitable-sale tests read
    // ListAmount right after PrepareMarket, so a zero set earlier could be replaced.
    Game().CargoHold[1].ListAmount = 0;  // as a country that does not deal in the item
    const int32_t cash = Game().Player.Cash;
    Run(*buy, "select dg1 0\nclick btProdajSve\nexpect-message " + CountryName() +
                  " not interested for this item\nclick btOK\n");
    EXPECT_EQ(Game().Player.Cash, cash);
    EXPECT_EQ(Game().CargoHold[1].Quantity, 3);
    EXPECT_EQ(buy->dg1.Cell(6, 1), "3");
}

// Bought at 1, the lot gains offer - 1, and ASSERT_GT makes sure that gain is a profit. TF_DOLAR
// keeps the gain in Tag, is still shown after 6000 ms and has closed itself by 7500 ms.
TEST_F(MarketScreen, ProfitableSaleShowsTheGainInTheMoneyAnimationUntilItClosesItself) {
    buy->PrepareMarket();
    CatalogRec lot = Game().MarketOffer[1];
    lot.Quantity = 1;
    lot.Price = 1;  // bought very cheaply elsewhere
    AppendLine(Game().CargoHold, lot);
    buy->PrepareMarket();
    const int32_t offer = Game().CargoHold[1].ListAmount;
    ASSERT_GT(offer, 1);
    Run(*buy,
        "select dg1 0\nclick btprodaj\nexpect-form TF_DOLAR\nwait 6000\n"
        "expect-form TF_DOLAR\nwait 1500\nexpect-form TF_BUY\n");
    EXPECT_EQ(dolar->Tag, offer - 1);
    EXPECT_FALSE(dolar->Visible());
}

TEST_F(MarketScreen, ClickOnTheMarketClosesTheMoneyAnimation) {
    buy->PrepareMarket();
    CatalogRec lot = Game().MarketOffer[1];
    lot.Quantity = 1;
    lot.Price = 1;
    AppendLine(Game().CargoHold, lot);
    buy->PrepareMarket();
    Run(*buy,
        "select dg1 0\nclick btprodaj\nexpect-form TF_DOLAR\nclick 700 590\n"
        "expect-form TF_BUY\n");
    EXPECT_FALSE(dolar->Visible());
}

// Hiring for the company creates a company unit. TF_kupisebi's Tag holds its slot, which SlotOf
// must find by name, and the unit's Value is the price paid. The hireling's stock cell drops to 0,
// and the button is disabled.
TEST_F(MarketScreen, HiringAPersonForTheCompanyTakesItOffTheMarket) {
    buy->PrepareMarket();
    const int line = HirelingLine();
    const CatalogRec person = Game().MarketView[line];
    Game().Player.Cash = 2000000000;
    Run(*buy, "select DG2 " + std::to_string(line - 1) +
                  "\nclick btKUPIsebi\nexpect-form TF_kupisebi\nexpect-message You want to buy " +
                  person.Name.Str() + "\nexpect-message Unit price: " + FormatMoney(person.Price) +
                  "\nclick btKUPI\nexpect-form TF_BUY\n");
    EXPECT_EQ(kupisebi->Tag, SlotOf(person.Name.Str()));
    ASSERT_NE(kupisebi->Tag, 0);
    EXPECT_EQ(Game().CompanyUnits[kupisebi->Tag].Value, person.Price);
    EXPECT_EQ(Game().Player.Cash, 2000000000 - person.Price);
    EXPECT_EQ(buy->DG2.Cell(6, line), "0");
    EXPECT_FALSE(buy->btKUPIsebi.Enabled);
}

// Cancelling leaves Tag at 0, no unit with that name, the cash unchanged and the hireling's stock
// at 1.
TEST_F(MarketScreen, CancelledCompanyPurchaseChangesNothing) {
    buy->PrepareMarket();
    const int line = HirelingLine();
    const std::string name = Game().MarketView[line].Name.Str();
    const int32_t cash = Game().Player.Cash = 2000000000;
    Run(*buy, "select DG2 " + std::to_string(line - 1) +
                  "\nclick btKUPIsebi\nexpect-form TF_kupisebi\nclick btCancel\n"
                  "expect-form TF_BUY\n");
    EXPECT_EQ(kupisebi->Tag, 0);
    EXPECT_EQ(Game().Player.Cash, cash);
    EXPECT_EQ(SlotOf(name), 0);
    EXPECT_EQ(buy->DG2.Cell(6, line), "1");
}

// With no cash, the refusal comes before TF_kupisebi opens, so that form is never shown.
TEST_F(MarketScreen, CompanyPurchaseRefusedForWantOfMoneyShowsNoDialog) {
    buy->PrepareMarket();
    Game().Player.Cash = 0;
    Run(*buy, "select DG2 " + std::to_string(HirelingLine() - 1) +
                  "\nclick btKUPIsebi\nexpect-form MessageBox\nexpect-message Not enough money\n"
                  "click btOK\nexpect-form TF_BUY\n");
    EXPECT_FALSE(kupisebi->Visible());
    EXPECT_EQ(Game().Player.Cash, 0);
}

}  // namespace
}  // namespace marrowby::testing
