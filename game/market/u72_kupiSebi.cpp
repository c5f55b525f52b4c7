// The dialog TF_kupisebi.
#include "game/market/u72_kupiSebi.h"

#include "game/shell/ScreenActions.h"
#include "game/market/rules/CompanyPurchase.h"
#include "game/market/rules/GoodsLists.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitCard.h"
#include "game/shell/UnitPictures.h"
#include "game/shell/UnitStats.h"
#include "game/state/Format.h"

namespace marrowby {

ScreenPointer<TF_kupisebi> F_kupisebi;

namespace {
// Every line spans the dialog's width less 4 pixels on each side (4 + 284 + 4 = 292) and centres
// its text.
void SetUpLine(Label& label, int top, int size, bool bold, marrowby::Color colour) {
    label.AutoSize = false;
    label.Transparent = true;
    label.Alignment = Alignment::Center;
    label.SetBounds(4, top, 284, 18);
    label.Font.Name = "ARIAL";
    label.Font.SetSize(size);
    label.Font.Bold = bold;
    label.Font.Color = colour;
}
}  // namespace

TF_kupisebi::TF_kupisebi() : Form("TF_kupisebi") {
    Caption = "Buy for Company Forces";
    Border = BorderStyle::None;
    Position = FormPosition::ScreenCenter;
    Color = Colors::Black;
    SetClientSize(292, 237);
    SetUpLine(lb01, 138, 10, true, Colors::Navy);
    SetUpLine(LB02, 156, 10, true, Colors::Navy);
    SetUpLine(LB03, 175, 10, true, Colors::Maroon);
    SetUpLine(lbCancel, 223, 7, false, Colors::Navy);
    lbCancel.SetCaption("Click to cancel");
    lbCancel.OnClick = [this] { btCancelClick(); };
    btKUPI.Caption = "Buy";
    btKUPI.SetBounds(50, 196, 90, 24);
    btKUPI.Default = true;
    btKUPI.OnClick = [this] { btKUPIClick(); };
    btCancel.Caption = "Cancel";
    btCancel.SetBounds(152, 196, 90, 24);
    btCancel.Cancel = true;
    btCancel.OnClick = [this] { btCancelClick(); };
}

// Returns 0 without showing anything when the line is not in use.
int TF_kupisebi::Confirm(int line) {
    const GameState& game = Game();
    if (!IsLineInUse(game.MarketView, line)) return 0;
    const CatalogRec& row = game.MarketView[line];
    // The line is kept for btKUPIClick. The tag holds the catalog number so FormPaint can draw the
    // card while the dialog is up.
    line_ = line;
    Tag = row.Id;
    lb01.SetCaption("You want to buy " + row.Name.Str());
    LB02.SetCaption("for company forces?");
    LB03.SetCaption("Unit price: " + FormatMoney(row.Price));
    // The button handlers overwrite the tag before closing, so after ShowModal it holds the
    // result.
    ShowModal();
    return Tag;
}

void TF_kupisebi::FormActivate() {}

void TF_kupisebi::FormPaint() {
    Canvas& canvas = GetCanvas();
    canvas.Draw(0, 0, KeptBackground(*this, "\\SLI\\SCR\\FULL\\NEBO1.JPG"));
    // While the dialog is up its tag holds the item's catalog number.
    DrawUnitCard(canvas, 50, 25, Tag, 0, 0, false, 0);
    DrawUnitStats(canvas, 126, 25, Tag, 0);
    // A 3-pixel black line, 2 pixels in from the bottom and right edges, frames the borderless
    // dialog.
    canvas.Pen = Pen{Colors::Black, 3};
    canvas.Line(0, ClientHeight() - 2, ClientWidth(), ClientHeight() - 2);
    canvas.Line(ClientWidth() - 2, 0, ClientWidth() - 2, ClientHeight());
}

void TF_kupisebi::btKUPIClick() {
    PlayClick();
    // The purchase is of the line chosen in Confirm, and a refusal is shown before the dialog
    // closes.
    const CompanyPurchaseResult result = BuyForCompany(Game(), line_);
    if (result.Refused()) ShowRefusal(result);
    // A refusal and a nothing-happened result both leave 0, so the caller sees only whether a unit
    // joined.
    Tag = result.Done() ? result.Slot : 0;
    Close();
}

void TF_kupisebi::btCancelClick() {
    // Zero tells Confirm's caller that nothing was bought.
    Tag = 0;
    Close();
}

// A click anywhere but on "Buy" cancels.
void TF_kupisebi::FormClick() {
    btCancelClick();
}

}  // namespace marrowby
