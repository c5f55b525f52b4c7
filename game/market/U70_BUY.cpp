// The country market TF_BUY.
#include "game/market/U70_BUY.h"

#include <algorithm>

#include "game/guide/U01_tut.h"
#include "game/guide/U97_Qhelp.h"
#include "game/market/U71_dolar.h"
#include "game/market/rules/CompanyPurchase.h"
#include "game/market/rules/GoodsLists.h"
#include "game/market/rules/Market.h"
#include "game/market/rules/MarketTrade.h"
#include "game/market/rules/WorldPrices.h"
#include "game/market/u72_kupiSebi.h"
#include "game/shell/LevelMarks.h"
#include "game/shell/ProgramFlags.h"
#include "game/shell/ScreenActions.h"
#include "game/shell/ScreenText.h"
#include "game/shell/StatusPanel.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitPictures.h"
#include "game/state/CompanyUnits.h"
#include "game/state/Country.h"
#include "game/state/Format.h"
#include "platform/Application.h"

namespace marrowby {

namespace {
// The tutorial page that explains the market; Timer1Timer opens it when it is due for the current
// stage.
constexpr int MarketTourPage = 30;
}  // namespace

// The market form; OpenMarket does nothing while it is null.
ScreenPointer<TF_BUY> F_BUY;

namespace {

constexpr int GridLeft = 8;
constexpr int GridWidth = 580;
constexpr int MarketGridTop = 106;
constexpr int CargoGridTop = 378;
constexpr int RowHeight = 18;
constexpr int CardLeft = 606;
// The world-price panel's place and size, right of the grids and below the item card.
constexpr int PanelLeft = 604, PanelTop = 180, PanelWidth = 195, PanelHeight = 230;
constexpr int StatusPanelLeft = 600, StatusPanelTop = 415;

// Column widths: the row marker, then "TYPE", "Name", "Rank", "PRICE"/"PAID", "Weight"/"Offers",
// "Qty" (the seventh column stays empty, as wide as the grid leaves it).
constexpr int ColumnWidths[] = {14, 112, 172, 40, 92, 96, 50, 0};

// The market grid's picture per group. Group 0 (All Items), group 5 and any other unlisted group
// fall back to alltank.BMP.
std::string GroupPicture(int group) {
    switch (group) {
        case 1:
            return "\\SLI\\SCR\\GUNS.BMP";
        case 2:
            return "\\SLI\\SCR\\Abrams2.BMP";
        case 3:
            return "\\SLI\\SCR\\avio1.BMP";
        case 4:
            return "\\SLI\\SCR\\avojnik.BMP";
        case 6:
            return "\\SLI\\SCR\\WMD.BMP";
        default:
            return "\\SLI\\SCR\\alltank.BMP";
    }
}

// Builds seven columns, with column 0 as the fixed marker column and row 0 as the header;
// headers[i] fills column i + 1. Two rows leave one data row until a fill sets the real count. The
// cells are painted by the grid's OnDrawCell.
void SetUpGrid(PictureGrid& grid, int top, int height, const char* const headers[6]) {
    grid.SetBounds(GridLeft, top, GridWidth, height);
    grid.DefaultRowHeight = RowHeight;
    grid.DefaultDrawing = false;
    grid.RowSelect = true;
    grid.FixedRows = 1;
    grid.FixedCols = 1;
    grid.Color = Colors::Black;
    grid.SetColCount(7);
    for (int col = 0; col < 7; ++col) grid.SetColWidth(col, ColumnWidths[col]);
    grid.SetRowCount(2);
    for (int col = 1; col < 7; ++col) grid.SetCell(col, 0, headers[col - 1]);
}

// Every button is 24 pixels tall, in bold 9-point Arial; the action is moved into OnClick.
void SetUpButton(Button& button, const char* caption, int left, int top, int width,
                 std::function<void()> action) {
    button.Caption = caption;
    button.SetBounds(left, top, width, 24);
    button.Font.Name = "ARIAL";
    button.Font.SetSize(9);
    button.Font.Bold = true;
    button.OnClick = std::move(action);
}

// Header cells get a dark-blue fill with yellow bold 8-point text, inset 3 and 2 pixels.
void DrawHeaderCell(Canvas& canvas, const Rect& r, const std::string& text) {
    canvas.Brush = Brush{Color{16, 24, 64}, BrushStyle::Solid};
    canvas.FillRect(r);
    SetArialFont(canvas, 8, true, Colors::Yellow);
    canvas.TextOut(r.Left + 3, r.Top + 2, text);
}

// A data cell: a dark-blue bar under the selected row, white text with a shadow.
void DrawDataCell(Canvas& canvas, const PictureGrid& grid, const Rect& r, const std::string& text,
                  bool selected, bool marker) {
    if (selected) {
        canvas.Brush = Brush{Colors::Highlight, BrushStyle::Solid};
        canvas.FillRect(r);
    } else {
        grid.DrawBackgroundPart(canvas, r);
    }
    SetArialFont(canvas, 8, false, Colors::White);
    // The marker column ignores its cell text and prints ">" only for the selected row.
    DrawTextTwice(canvas, r.Left + 3, r.Top + 2, marker ? (selected ? ">" : "") : text,
                  Colors::White);
}

}  // namespace

TF_BUY::TF_BUY() : Form("TF_BUY") {
    Caption = "Market";
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    Color = Colors::Black;
    // The group buttons share the row above the market grid, each as wide as its caption needs.
    struct GroupButton {
        Button* Control;
        const char* Caption;
        int Group;
        int Width;
    };
    // Buttons are laid left to right from the grid's edge, 4 pixels apart: All Items at x 8, Small
    // Arms at 102, Army at 198. Each lambda captures its group by value.
    const GroupButton groups[] = {
        {&BtALL0, "All Items", 0, 90},      {&BTmalo1, "Small Arms", 1, 92},
        {&BTarmy2, "Army", 2, 74},          {&btLJUDI, "Human", 4, 74},
        {&btAIRFORCE3, "Air Force", 3, 84}, {&btWMD, "Mass Destruction", 6, 146}};
    int left = GridLeft;
    for (const GroupButton& button : groups) {
        const int group = button.Group;
        SetUpButton(*button.Control, button.Caption, left, 62, button.Width,
                    [this, group] { GroupButtonClick(group); });
        left += button.Width + 4;
    }

    static const char* const marketHeaders[6] = {"TYPE", "Name", "Rank", "PRICE", "Weight", "Qty"};
    // The cargo grid differs only in showing what was paid and the offers, where the market grid
    // shows price and weight.
    static const char* const cargoHeaders[6] = {"TYPE", "Name", "Rank", "PAID", "Offers", "Qty"};
    SetUpGrid(DG2, MarketGridTop, 220, marketHeaders);
    SetUpGrid(dg1, CargoGridTop, 160, cargoHeaders);
    DG2.OnDrawCell = [this](Canvas& canvas, int col, int row, const Rect& r, GridDrawState s) {
        DrawMarketCell(canvas, col, row, r, s.Selected);
    };
    dg1.OnDrawCell = [this](Canvas& canvas, int col, int row, const Rect& r, GridDrawState s) {
        DrawCargoCell(canvas, col, row, r, s.Selected);
    };
    DG2.OnClick = [this] { DG2Click(); };
    dg1.OnClick = [this] { dg1Click(); };
    // A press on either grid ends any running money animation.
    DG2.OnMouseDown = [](MouseButton, ShiftState, int, int) { CloseMoneyAnimation(); };
    dg1.OnMouseDown = [](MouseButton, ShiftState, int, int) { CloseMoneyAnimation(); };

    // Button rows sit 4 pixels below each grid: the buy row at y 330 (106 + 224) and the sell row
    // at y 542 (378 + 164). CLOSE is right-aligned to the grid's edge.
    const int buyTop = MarketGridTop + 224;
    SetUpButton(btkupi, "BUY", GridLeft, buyTop, 90, [this] { btkupiClick(); });
    SetUpButton(btBuy10, "BUY 5", GridLeft + 94, buyTop, 90, [this] { btBuy10Click(); });
    SetUpButton(btKUPIsebi, "Buy for Company Forces", GridLeft + 188, buyTop, 190,
                [this] { btKUPIsebiClick(); });
    const int sellTop = CargoGridTop + 164;
    SetUpButton(btprodaj, "SELL", GridLeft, sellTop, 90, [this] { btprodajClick(); });
    SetUpButton(btProdajSve, "SELL ALL", GridLeft + 94, sellTop, 90,
                [this] { btProdajSveClick(); });
    SetUpButton(btCLOSE, "CLOSE", GridLeft + GridWidth - 100, sellTop, 100,
                [this] { btCLOSEClick(); });
    btCLOSE.Cancel = true;
    // The minimize and help buttons share the form's top-right corner and are 18 pixels tall.
    SetUpButton(btMINIMIZE, "_", 754, 2, 20, [this] { btMINIMIZEClick(); });
    btMINIMIZE.Height = 18;
    sbtHelp.Caption = "?";
    sbtHelp.SetBounds(777, 2, 20, 18);
    sbtHelp.OnClick = [this] { sbtHelpClick(); };
}

// While the tour runs, the market is explained once the screen is up.
void TF_BUY::FormShow() {
    // The timer runs only while the tutorial flag is set; each showing sets it again.
    Timer1.SetEnabled(TutorialFlag);
}

void TF_BUY::Timer1Timer() {
    // The timer switches itself off first, so each showing opens the tour page at most once. It
    // opens only if the form is still visible and the page is due.
    Timer1.SetEnabled(false);
    if (Visible() && ScreenPageDue(TutorialStage(), MarketTourPage))
        ShowTutorialStage(MarketTourPage);
}

void TF_BUY::FormCreate() {
    Timer1.OnTimer = [this] { Timer1Timer(); };
    // The cargo grid's picture never changes, so it is set once here. The market grid's picture
    // follows the group and is set in PrepareMarket and FillMarketView.
    dg1.Background = &KeptBackground(*this, "\\SLI\\SCR\\CARGOBUY.BMP");
}

void TF_BUY::PrepareMarket() {
    GameState& game = Game();
    group_ = PrepareMarketScreen(game);
    profitLine_.clear();
    DG2.Background = &KeptBackground(*this, GroupPicture(group_));
    FillMarketGrid();
    FillCargoGrid();
    BtALL0.Enabled = true;
    BTmalo1.Enabled = IsMarketGroupOffered(game, 1);
    BTarmy2.Enabled = IsMarketGroupOffered(game, 2);
    btLJUDI.Enabled = IsMarketGroupOffered(game, MarketGroupPeople);
    btAIRFORCE3.Enabled = IsMarketGroupOffered(game, 3);
    btWMD.Enabled = IsMarketGroupOffered(game, 6);
    SelectMarketLine(1);
}

void TF_BUY::FillMarketView(int group) {
    group_ = group;
    // Qualified so the call reaches the namespace-level function rather than recursing into this
    // member of the same name.
    marrowby::FillMarketView(Game(), group);
    DG2.Background = &KeptBackground(*this, GroupPicture(group));
    FillMarketGrid();
    SelectMarketLine(1);
}

void TF_BUY::FillMarketGrid() {
    const GameState& game = Game();
    const int lines = LinesInUse(game.MarketView);
    // One extra row keeps the header; with no lines in use the grid shows only the header.
    DG2.SetRowCount(1 + std::max(lines, 0));
    for (int line = 1; line <= lines; ++line) {
        const MarketRowText row = MarketViewRow(game, line);
        const std::string cells[6] = {row.Type,  row.Name,   row.Rank,
                                      row.Price, row.Weight, row.Quantity};
        for (int col = 1; col < 7; ++col) DG2.SetCell(col, line, cells[col - 1]);
    }
}

void TF_BUY::FillCargoGrid() {
    // The current row is remembered and clamped into the new row range: row 5 with 3 lots left
    // becomes row 3.
    const int keep = dg1.Row();
    const std::vector<CargoRowText> rows = CargoRows(Game());
    dg1.SetRowCount(1 + int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const CargoRowText& row = rows[i];
        const std::string cells[6] = {row.Type, row.Name,  row.Rank,
                                      row.Paid, row.Offer, row.Quantity};
        for (int col = 1; col < 7; ++col) dg1.SetCell(col, i + 1, cells[col - 1]);
    }
    dg1.Select(1, std::clamp(keep, 1, int(rows.size())));
}

int TF_BUY::SelectedCargoLot() const {
    // Cargo rows map one to one onto hold lines, so the grid row is the lot number; the result is
    // 0 when that line is not in use.
    const int lot = dg1.Row();
    return IsLineInUse(Game().CargoHold, lot) ? lot : 0;
}

void TF_BUY::SelectMarketLine(int line) {
    // The line is stored even when unused, so the buttons and the item card follow it; the grid
    // moves only onto a used line. Invalidate repaints the card and the world prices.
    selectedLine_ = line;
    if (IsLineInUse(Game().MarketView, line)) DG2.Select(1, line);
    UpdateRowButtons();
    Invalidate();
}

void TF_BUY::UpdateRowButtons() {
    // The three buy buttons follow the rules' verdict for the selected line.
    const MarketRowButtons buttons = ButtonsForMarketRow(Game(), selectedLine_);
    btkupi.Enabled = buttons.Buy;
    btBuy10.Enabled = buttons.BuyFive;
    btKUPIsebi.Enabled = buttons.BuyForCompany;
}

void TF_BUY::SetMarketQuantityCell(int line) {
    // Only the quantity column changes after a purchase, so just that cell is rewritten.
    if (IsLineInUse(Game().MarketView, line))
        DG2.SetCell(6, line, MarketViewRow(Game(), line).Quantity);
}

void TF_BUY::GroupButtonClick(int group) {
    PlayClick();
    CloseMoneyAnimation();
    FillMarketView(group);
}

void TF_BUY::DG2Click() {
    // Reselects only when the grid's row differs from the stored line.
    if (DG2.Row() != selectedLine_) SelectMarketLine(DG2.Row());
}

void TF_BUY::dg1Click() {}

void TF_BUY::FormClick() {
    CloseMoneyAnimation();
}

void TF_BUY::BuyGoods(int count) {
    // A refusal is shown first. Only a purchase the rules report as done refreshes the quantity
    // cell, the buttons and the cargo grid.
    const BuyGoodsResult result = marrowby::BuyGoods(Game(), selectedLine_, count);
    if (result.Refused()) ShowRefusal(result);
    if (!result.Done()) return;
    SetMarketQuantityCell(selectedLine_);
    UpdateRowButtons();
    FillCargoGrid();
    Invalidate();
}

void TF_BUY::btkupiClick() {
    BuyGoods(1);
}

void TF_BUY::btBuy10Click() {
    BuyGoods(5);
}

void TF_BUY::SellGoods(bool wholeLot) {
    PlayClick();
    GameState& game = Game();
    const int lot = SelectedCargoLot();
    // Nothing happens unless the cargo grid's cursor is on a lot in use.
    if (lot == 0) return;
    // Sells one item or the whole lot, passing the current group_ along with the lot.
    const SellGoodsResult result =
        wholeLot ? SellWholeLot(game, lot, group_) : marrowby::SellGoods(game, lot, 1, group_);
    if (result.Refused()) ShowRefusal(result);
    if (!result.Done()) return;
    // The market grid is refilled whole because a sale can change its lines; the old line is
    // reselected if it is still in use.
    FillMarketGrid();
    if (IsLineInUse(game.MarketView, selectedLine_)) DG2.Select(1, selectedLine_);
    UpdateRowButtons();
    FillCargoGrid();
    // FormPaint draws this line; it stays until the next sale or PrepareMarket replaces it.
    profitLine_ = result.ProfitLine;
    Invalidate();
    // The money animation plays only for a positive gain; a won mission closes it and then the
    // market.
    if (result.ProfitGain > 0) ShowMoneyAnimation(result.ProfitGain);
    if (result.MissionWon) {
        CloseMoneyAnimation();
        Close();
    }
}

void TF_BUY::btprodajClick() {
    SellGoods(false);
}

void TF_BUY::btProdajSveClick() {
    SellGoods(true);
}

void TF_BUY::btKUPIsebiClick() {
    PlayClick();
    // The rules check comes first. A refusal, or F_kupisebi being null, ends the click here. A
    // Confirm result of 0 means nothing was bought, so nothing is refreshed.
    const RuleOutcome check = CheckCompanyPurchase(Game(), selectedLine_);
    if (check.Refused()) ShowRefusal(check);
    if (!check.Done() || F_kupisebi == nullptr) return;
    if (F_kupisebi->Confirm(selectedLine_) == 0) return;
    SetMarketQuantityCell(selectedLine_);
    UpdateRowButtons();
    Invalidate();
}

void TF_BUY::btCLOSEClick() {
    PlayClick();
    CloseMoneyAnimation();
    Close();
}

void TF_BUY::btMINIMIZEClick() {
    Application::Instance().Minimize();
}

// The quick help pages are not part of the game yet.
void TF_BUY::sbtHelpClick() {
    ShowQuickHelp(QuickHelpTags::Market);
}

// Row 0 is the header. Other rows draw as selected when the grid reports so, or when they are the
// grid's current row.
void TF_BUY::DrawMarketCell(Canvas& canvas, int col, int row, const Rect& r, bool selected) {
    if (row == 0) {
        DrawHeaderCell(canvas, r, DG2.Cell(col, row));
        return;
    }
    // The marker column is fixed: it shows the selection of the row beside it.
    DrawDataCell(canvas, DG2, r, DG2.Cell(col, row), selected || row == DG2.Row(), col == 0);
    // Small arms are sold by the box of a hundred.
    if (col == 5 && group_ == 1) {
        // Group 1's Weight column carries a small, right-aligned "100x box" note.
        SetArialFont(canvas, 6, false, Colors::Silver);
        canvas.TextOut(r.Right - canvas.TextWidth("100x box") - 3, r.Top + 4, "100x box");
    }
}

void TF_BUY::DrawCargoCell(Canvas& canvas, int col, int row, const Rect& r, bool selected) {
    if (row == 0) {
        DrawHeaderCell(canvas, r, dg1.Cell(col, row));
        return;
    }
    // While the cursor is on no lot in the hold, no cargo row is highlighted.
    const bool empty = SelectedCargoLot() == 0;
    DrawDataCell(canvas, dg1, r, dg1.Cell(col, row), (selected || row == dg1.Row()) && !empty,
                 col == 0);
}

// Paints the country title, then its political status in aqua after the caption, a yellow rule at
// y 56 and the two grid captions. The item card, the world-price panel, the company status panel
// and the profit line follow, in that order.
void TF_BUY::FormPaint() {
    Canvas& canvas = GetCanvas();
    const GameState& game = Game();
    const CountryRec& country = game.Country(game.Player.CurrentCountry);
    SetArialFont(canvas, 16, true, Colors::Yellow);
    DrawTextTwice(canvas, GridLeft, 4, country.Name.Str() + " Market", Colors::Yellow);
    SetArialFont(canvas, 10, true, Colors::White);
    const std::string statusCaption = "Country Political Status:";
    DrawTextTwice(canvas, GridLeft, 34, statusCaption, Colors::White);
    DrawTextTwice(canvas, GridLeft + canvas.TextWidth(statusCaption) + 6, 34,
                  PoliticalStatusText(country.PoliticalStatus), Colors::Aqua);
    canvas.Pen = Pen{Colors::Yellow, 2};
    canvas.Line(GridLeft, 56, GridLeft + GridWidth, 56);

    SetArialFont(canvas, 10, true, Colors::White);
    DrawTextTwice(canvas, GridLeft, MarketGridTop - 16, "Country Market", Colors::White);
    DrawTextTwice(canvas, GridLeft, CargoGridTop - 16, "Your Company Cargo Load", Colors::White);

    ShowItemCard(canvas);
    // The world prices appear only while BUY is enabled, so they follow the same rule as the
    // button.
    if (btkupi.Enabled) ShowWorldPrices(canvas);
    DrawCompanyStatusPanel(canvas, StatusPanelLeft, StatusPanelTop);
    if (!profitLine_.empty()) {
        SetArialFont(canvas, 10, true, Colors::Yellow);
        const int width = canvas.TextWidth(profitLine_);
        canvas.Brush = Brush{Colors::Green, BrushStyle::Solid};
        // Right-aligned to end at the grids' right edge, x 588, with the green brush set.
        canvas.TextOut(GridLeft + GridWidth - width, 576, profitLine_);
    }
}

// The selected item: its picture, kind, name, rank, strengths and price.
void TF_BUY::ShowItemCard(Canvas& canvas) {
    const GameState& game = Game();
    // Nothing is drawn when the selected line is not in use.
    if (!IsLineInUse(game.MarketView, selectedLine_)) return;
    const CatalogRec& item = game.MarketView[selectedLine_];
    canvas.Pen = Pen{Colors::Silver, 1};
    canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
    canvas.Rectangle(CardLeft - 2, 22, CardLeft + 52, 76);
    DrawUnitPictureCentred(canvas, Rect::FromSize(CardLeft, 24, 50, 50), item.Id, 56);

    const int textLeft = CardLeft + 60;
    SetArialFont(canvas, 8, false, Colors::Silver);
    DrawTextTwice(canvas, textLeft, 22, SubtypeName(game, item.Group, item.Subtype),
                  Colors::Silver);
    SetArialFont(canvas, 9, true, Colors::Yellow);
    DrawTextTwice(canvas, textLeft, 38, item.Name.Str(), Colors::Yellow);
    SetArialFont(canvas, 12, true, Colors::Yellow);
    DrawTextTwice(canvas, textLeft, 54, RankStars(item.Rank), Colors::Yellow);

    // There is one bar per combat type 1 to 5, each reading Strength[type - 1], so Convert (type
    // 1) is index 0 and Air is index 4. Rows step 14 pixels from y 84, the last at y 140, above
    // the price line at 158.
    static const StrengthLine bars[] = {{"Army", 3, Colors::Lime},
                                        {"Urban", 4, Colors::Silver},
                                        {"A i r", 5, Colors::Aqua},
                                        {"Legal", 2, Colors::White},
                                        {"Convert", 1, Colors::Fuchsia}};
    int y = 84;
    for (const StrengthLine& bar : bars) {
        const int value = item.Strength[bar.CombatType - 1];
        SetArialFont(canvas, 8, false, Colors::White);
        DrawTextTwice(canvas, CardLeft, y, bar.Label, Colors::White);
        DrawTextTwice(canvas, CardLeft + 50, y, std::to_string(value), bar.Colour);
        DrawLevelMarks(canvas, CardLeft + 72, y + 3, value, 4, 1, 8, bar.Colour);
        y += 14;
    }
    SetArialFont(canvas, 9, true, Colors::White);
    DrawTextTwice(canvas, CardLeft, 158, "Price: " + FormatMoney(item.Price), Colors::Lime);
    // Only cargo planes show their speed.
    if (IsCargoPlane(item))
        DrawTextTwice(canvas, CardLeft + 110, 158,
                      "Speed: " + std::to_string(item.SpeedMph) + "mph", Colors::White);
}

// What the selected item fetches where the company has stations, dearest first.
void TF_BUY::ShowWorldPrices(Canvas& canvas) {
    const GameState& game = Game();
    if (!IsLineInUse(game.MarketView, selectedLine_)) return;
    const CatalogRec& item = game.MarketView[selectedLine_];
    const std::vector<WorldPrice> prices = WorldPrices(game, item.Id, item.Group, item.Subtype);
    // An empty list draws nothing, not even the panel's frame.
    if (prices.empty()) return;

    // The panel is built in an off-screen bitmap and copied onto the form in one draw at (604,
    // 180).
    Bitmap panel(PanelWidth, PanelHeight, marrowby::Color{10, 20, 40});
    Canvas& out = panel.GetCanvas();
    out.Pen = Pen{Colors::Silver, 1};
    out.Brush.Style = BrushStyle::Clear;
    out.Rectangle(0, 0, PanelWidth, PanelHeight);
    SetArialFont(out, 8, true, Colors::Yellow);
    out.TextRect(Rect{3, 2, PanelWidth - 3, 18}, 4, 3, WorldPricesTitle(game, item.Id));
    SetArialFont(out, 7, true, Colors::Aqua);
    // Prices right-align at x 128 and profits at x 190, the panel width less 5.
    const int priceRight = 128, profitRight = PanelWidth - 5;
    out.TextOut(4, 20, "Country:");
    out.TextOut(priceRight - out.TextWidth("Price:"), 20, "Price:");
    out.TextOut(profitRight - out.TextWidth("Profit:"), 20, "Profit:");
    SetArialFont(out, 7, false, Colors::White);
    int y = 34;
    for (const WorldPrice& entry : prices) {
        out.Font.Color = Colors::White;
        // Country names are clipped to x 4..74, short of the price column.
        out.TextRect(Rect{4, y, 74, y + 13}, 4, y, game.Country(entry.Country).Name.Str());
        // A price below 1 shows only the note. Profits are lime when positive and red for zero or
        // less.
        if (entry.Price < 1) {
            out.Font.Color = Colors::Silver;
            out.TextOut(profitRight - out.TextWidth("(Not interested)"), y, "(Not interested)");
        } else {
            const std::string price = FormatMoney(entry.Price);
            const std::string profit = FormatMoney(entry.Profit);
            out.TextOut(priceRight - out.TextWidth(price), y, price);
            out.Font.Color = entry.Profit > 0 ? Colors::Lime : Colors::Red;
            out.TextOut(profitRight - out.TextWidth(profit), y, profit);
        }
        y += 13;
    }
    canvas.Draw(PanelLeft, PanelTop, panel);
}

void OpenMarket() {
    // Does nothing while the form does not exist; otherwise prepares it before every modal
    // showing.
    if (F_BUY == nullptr) return;
    F_BUY->PrepareMarket();
    F_BUY->ShowModal();
}

}  // namespace marrowby
