// The escort screen TF_pratnja.
#include "game/market/U70_pratnja.h"

#include "game/market/rules/CompanyPurchase.h"
#include "game/market/rules/Escort.h"
#include "game/market/rules/Market.h"
#include "game/shell/ScreenActions.h"
#include "game/shell/StatusPanel.h"
#include "game/shell/TheGame.h"
#include "game/shell/U82_porRaz.h"
#include "game/shell/UnitCard.h"
#include "game/shell/UnitPictures.h"
#include "game/shell/UnitStats.h"
#include "game/state/Format.h"
#include "platform/Application.h"

namespace marrowby {

ScreenPointer<TF_pratnja> F_pratnja;

namespace {
// The selected unit's card is drawn at CardLeft/CardTop, with its stats 86 pixels to the right of
// that.
constexpr int CardLeft = 310, CardTop = 130;
constexpr int TitleLeft = 310;
constexpr int StatsLeft = CardLeft + 86;
// The card area is 200 by 120 pixels and starts 4 pixels above and left of the card. ClearCardArea
// fills it black before each card is drawn, so a previous unit's card never shows through.
const Rect CardArea = Rect::FromSize(CardLeft - 4, CardTop - 4, 200, 120);

// Every button gets the same 26-pixel height and bold 9-point Arial; only the caption, place,
// width and action differ.
void SetUpButton(Control& button, const char* caption, int left, int top, int width,
                 std::function<void()> action) {
    button.Caption = caption;
    button.SetBounds(left, top, width, 26);
    button.Font.Name = "ARIAL";
    button.Font.SetSize(9);
    button.Font.Bold = true;
    button.OnClick = std::move(action);
}
}  // namespace

TF_pratnja::TF_pratnja() : Form("TF_pratnja") {
    Caption = "Company Escort Units";
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    Color = Colors::Black;
    lbNaslov.Transparent = true;
    lbNaslov.Font.Name = "ARIAL";
    lbNaslov.Font.SetSize(16);
    lbNaslov.Font.Bold = true;
    lbNaslov.Font.Color = Colors::Yellow;
    lbNaslov.SetCaption("Company Escort Units");
    lbNaslov.Left = TitleLeft + 12;
    lbNaslov.Top = 22;
    // Up and Down start at 0,0. PrepareEscortScreen moves them beside the escort grid before the
    // screen is shown.
    SetUpButton(btGORE, "UP", 0, 0, 60, [this] { btGOREClick(); });
    SetUpButton(btDOLE, "Down", 0, 0, 60, [this] { btDOLEClick(); });
    SetUpButton(sbtREPAIR, "Repair Unit", CardLeft, 270, 120, [this] { sbtREPAIRClick(); });
    SetUpButton(sbtProdaj, "Sell Unit", CardLeft + 130, 270, 120, [this] { sbtProdajClick(); });
    SetUpButton(Button1, "Close", 480, 560, 100, [this] { Button1Click(); });
    Button1.Cancel = true;
    SetUpButton(btMINIMIZE, "_", 776, 2, 20, [this] { btMINIMIZEClick(); });
    btMINIMIZE.Height = 18;
}

void TF_pratnja::PrepareEscortScreen() {
    // Both buttons sit 14 pixels right of the grid. Up is 4 pixels below the grid's top, and Down
    // is 30 pixels above its bottom, so its 26-pixel height ends 4 pixels short of the bottom.
    btGORE.SetBounds(EscortGridLeft + EscortGridWidth + 14, EscortGridTop + 4, 60, 26);
    btDOLE.SetBounds(EscortGridLeft + EscortGridWidth + 14, EscortGridTop + EscortGridHeight - 30,
                     60, 26);
}

// The list is built when the screen opens: a sale leaves its cell blank until the next time.
void TF_pratnja::FormShow() {
    // Every opening starts at the first row with nothing selected. Repair stays disabled until a
    // unit that needs it is clicked.
    scroll_ = 0;
    entries_ = EscortUnits(Game());
    selectedEntry_ = 0;
    selectedSlot_ = 0;
    sbtREPAIR.Enabled = false;
}

void TF_pratnja::FormPaint() {
    Canvas& canvas = GetCanvas();
    // The order matters, because each drawing covers the one before: background, decorations,
    // grid, status panel, then the card.
    canvas.Draw(0, 0, KeptBackground(*this, "\\SLI\\SCR\\FULL\\GRAD2.JPG"));
    canvas.Draw(3, 3, KeptPicture("\\SLI\\SCR\\LABEL\\PRbox.BMP"));
    canvas.Draw(TitleLeft, 14, KeptPicture("\\SLI\\SCR\\LABEL\\LUK.BMP"));
    // The lamps and the bar are drawn without their white.
    canvas.Draw(TitleLeft - 10, 60,
                KeptTransparentPicture("\\SLI\\SCR\\LABEL\\lamH1.BMP", Colors::White));
    canvas.Draw(TitleLeft - 22, 40,
                KeptTransparentPicture("\\SLI\\SCR\\LABEL\\PRlamD.BMP", Colors::White));
    canvas.Draw(776, 40, KeptTransparentPicture("\\SLI\\SCR\\LABEL\\PRlamL.BMP", Colors::White));
    DrawEscortGrid(canvas, entries_, scroll_);
    DrawCompanyStatusPanel(canvas, 600, 415);
    // The area is cleared first, so when no unit is found at the selected slot it stays black.
    ClearCardArea(canvas);
    DrawSelectedCard(canvas);
}

void TF_pratnja::ClearCardArea(Canvas& canvas) {
    canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
    canvas.FillRect(CardArea);
}

void TF_pratnja::DrawSelectedCard(Canvas& canvas) {
    // Nothing is drawn when CompanyUnitAt finds no unit at the slot.
    if (CompanyUnitAt(Game(), selectedSlot_) == nullptr) return;
    const int id = Game().CompanyUnits[selectedSlot_].CatalogId;
    DrawUnitCard(canvas, CardLeft, CardTop, id, 0, selectedSlot_, false, 0);
    DrawUnitStats(canvas, StatsLeft, CardTop, id, selectedSlot_);
}

void TF_pratnja::FormMouseDown(MouseButton button, ShiftState, int x, int y) {
    if (button != MouseButton::Left) return;
    const int entry = EscortEntryAt(x, y, scroll_);
    // The entry is a 1-based position in entries_. Clicks outside the list, or on an entry set to
    // 0 by a sale, are ignored and leave the current selection as it was.
    if (entry < 1 || entry > int(entries_.size()) || entries_[entry - 1] == 0) return;
    selectedEntry_ = entry;
    selectedSlot_ = entries_[entry - 1];
    // Repair is enabled only for a unit that NeedsRepair reports as needing it.
    sbtREPAIR.Enabled = NeedsRepair(Game(), selectedSlot_);
    // Only the card area is redrawn here, straight onto the canvas, rather than repainting the
    // whole form.
    Canvas& canvas = GetCanvas();
    ClearCardArea(canvas);
    DrawSelectedCard(canvas);
}

void TF_pratnja::btGOREClick() {
    PlayClick();
    ScrollRows(-1);
}

void TF_pratnja::btDOLEClick() {
    PlayClick();
    ScrollRows(+1);
}

// The wheel moves the rows as the Up and Down buttons do, one row per notch, without the click.
void TF_pratnja::FormMouseWheel(int steps) {
    // A positive step count scrolls up. For example, steps = -3 makes three ScrollRows(+1) calls,
    // and each one stops by itself at the last row.
    for (int i = 0; i < std::abs(steps); ++i) ScrollRows(steps > 0 ? -1 : +1);
}

// One row up (-1) or down (+1), stopping at the first and the last row.
void TF_pratnja::ScrollRows(int direction) {
    if (direction < 0 && scroll_ <= 0) return;
    // Scrolling down stops once scroll_ plus the rows shown reaches half the list size plus one.
    // With 10 entries that limit is 6.
    if (direction > 0 && scroll_ + EscortRowsShown >= int(entries_.size()) / 2 + 1) return;
    // The slide is drawn from the old scroll_ before it changes; the repaint then draws the grid
    // at the new row.
    SlideEscortGrid(*this, entries_, scroll_, direction);
    scroll_ += direction;
    Invalidate();
}

void TF_pratnja::sbtREPAIRClick() {
    PlayClick();
    GameState& game = Game();
    const CompanyUnitRec* unit = CompanyUnitAt(game, selectedSlot_);
    // The unit and its need for repair are checked again here, and the method returns quietly if
    // either fails.
    if (unit == nullptr || !NeedsRepair(game, selectedSlot_)) return;
    // The question shows the unit's catalog id and RepairCost. Answering no changes nothing.
    if (!AskYesNo(MessageCodes::RepairUnit, unit->CatalogId, RepairCost(game, selectedSlot_)))
        return;
    const RepairResult result = RepairUnit(game, selectedSlot_);
    // A refused repair is shown to the player. Any result that is not Done returns before the
    // button is disabled.
    if (result.Refused()) ShowRefusal(result);
    if (!result.Done()) return;
    sbtREPAIR.Enabled = false;
    Invalidate();
}

void TF_pratnja::sbtProdajClick() {
    PlayClick();
    GameState& game = Game();
    const CompanyUnitRec* unit = CompanyUnitAt(game, selectedSlot_);
    if (unit == nullptr) return;
    // The sale is checked before the question, so the price the player agrees to is check.Price.
    const UnitSaleResult check = CheckUnitSale(game, selectedSlot_);
    if (check.Refused()) ShowRefusal(check, unit->CatalogId);
    if (!check.Done()) return;
    if (!AskYesNo(MessageCodes::SellUnit, unit->CatalogId, check.Price)) return;
    // SellUnit runs its own checks after the player agrees, and it can still refuse.
    const UnitSaleResult result = SellUnit(game, selectedSlot_);
    if (result.Refused()) ShowRefusal(result);
    if (!result.Done()) return;
    // The entry is set to 0 rather than removed, so the other entries and the scroll stay in
    // place. Clicks on it are then ignored.
    entries_[selectedEntry_ - 1] = 0;
    selectedEntry_ = 0;
    selectedSlot_ = 0;
    sbtREPAIR.Enabled = false;
    Invalidate();
    // When the sale wins the mission, the screen closes after asking for its repaint.
    if (result.MissionWon) Close();
}

void TF_pratnja::Button1Click() {
    PlayClick();
    Close();
}

void TF_pratnja::btMINIMIZEClick() {
    Application::Instance().Minimize();
}

void OpenEscort() {
    // Nothing happens when the escort screen has not been created.
    if (F_pratnja == nullptr) return;
    // The scroll buttons are placed before ShowModal, so they are in place for the first paint.
    F_pratnja->PrepareEscortScreen();
    F_pratnja->ShowModal();
}

}  // namespace marrowby
