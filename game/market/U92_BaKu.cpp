// The station purchase dialog TF_BaKu.
#include "game/market/U92_BaKu.h"

#include "game/market/StationStrengths.h"
#include "game/market/rules/StationDeals.h"
#include "game/shell/LevelMarks.h"
#include "game/shell/ScreenActions.h"
#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitPictures.h"
#include "game/state/Format.h"
#include "game/state/Stations.h"

namespace marrowby {

// A dialog for establishing or improving the current country's company station. It shows a row of
// station type pictures and the details of the selected type. FormShow reads the type already
// owned in the current country into owned_ and picks a starting selected_ through
// FirstOfferedStationType. FormPaint draws both the pictures and the details from those two
// fields. A click on a picture moves selected_, but only when CanPickStationType allows it. BUY
// passes selected_ to BuyStation and, on success, closes with Tag 1, which OpenStationPurchase
// reads after the modal show.
ScreenPointer<TF_BaKu> F_BaKu;

namespace {
// Pictures start at x 36 and sit 70 pixels apart, so type 3 covers x 176 to 225. The painter and
// the mouse hit test both use this arithmetic, so changing it moves both together.
constexpr int PictureTop = 30, PictureLeft = 36, PictureStep = 70, PictureSize = 50;
constexpr int TypeFrameWidth = 3;
constexpr int LabelLeft = 20, ValueLeft = 150;

// The file name carries the type number, so type 2 loads B2.JPG from that folder.
std::string TypePicturePath(int type) {
    return "\\SLI\\SCR\\BAZ\\B" + std::to_string(type) + ".JPG";
}

}  // namespace

// Any type outside the listed cases gets an empty note, and the details then draw a blank line.
const char* StationUnitsNote(int type) {
    switch (type) {
        case 1:
        case 2:
            return "(human units only)";
        case 3:
            return "(except aircraft/helicopter units)";
        case 4:
            return "(except aircraft units)";
        case 5:
            return "(all units)";
        default:
            return "";
    }
}

TF_BaKu::TF_BaKu() : Form("TF_BaKu") {
    Caption = "Company Station";
    Border = BorderStyle::None;
    Position = FormPosition::ScreenCenter;
    Color = Colors::Black;
    SetClientSize(420, 380);
    lbNaslov.Transparent = true;
    lbNaslov.AutoSize = false;
    lbNaslov.Alignment = Alignment::Center;
    lbNaslov.SetBounds(0, 6, 420, 20);
    lbNaslov.Font.Name = "ARIAL";
    lbNaslov.Font.SetSize(12);
    lbNaslov.Font.Bold = true;
    lbNaslov.Font.Color = Colors::Yellow;
    btBUY.SetBounds(100, 342, 100, 28);
    btBUY.Font.Bold = true;
    btBUY.OnClick = [this] { btBUYClick(); };
    btCANCEL.Caption = "CANCEL";
    btCANCEL.SetBounds(220, 342, 100, 28);
    btCANCEL.Font.Bold = true;
    btCANCEL.Cancel = true;
    // With Default on BUY and Cancel on CANCEL, the Enter and Escape keys reach the same handlers
    // as the buttons.
    btBUY.Default = true;
    btCANCEL.OnClick = [this] { btCANCELClick(); };
}

void TF_BaKu::FormShow() {
    const GameState& game = Game();
    // owned_ is 0 when the country has no station. That makes the dialog an establish dialog and
    // leaves no picture framed red.
    owned_ = game.Country(game.Player.CurrentCountry).StationType;
    selected_ = FirstOfferedStationType(game);
    // Tag starts at 0, so a dialog closed by any path other than a successful purchase reports no
    // purchase.
    Tag = 0;
    const bool improve = owned_ > 0;
    lbNaslov.SetCaption(improve ? "Improve Company Station" : "Establish Company Station");
    btBUY.Caption = improve ? "IMPROVE" : "BUY";
}

void TF_BaKu::FormPaint() {
    Canvas& canvas = GetCanvas();
    canvas.Draw(0, 0, KeptBackground(*this, "\\SLI\\SCR\\BAZA1.JPG"));
    // A frame keeps the dialog apart from the station screen under it.
    canvas.Pen = Pen{Colors::Silver, 2};
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Rectangle(1, 1, ClientWidth(), ClientHeight());
    DrawTypePictures(canvas);
    DrawDetails(canvas);
}

void TF_BaKu::DrawTypePictures(Canvas& canvas) {
    for (int type = 1; type <= StationTypeCount; ++type) {
        const int x = PictureLeft + (type - 1) * PictureStep;
        // Every type up to the owned one is framed red, the selected one lime and the rest silver.
        // The owned test comes first, so an owned type that is also selected stays red.
        const marrowby::Color frame = type <= owned_      ? Colors::Red
                                      : type == selected_ ? Colors::Lime
                                                          : Colors::Silver;
        canvas.Brush = Brush{frame, BrushStyle::Solid};
        // The frame is 3 pixels larger on each side, 56 by 56. The black fill and the picture then
        // cover its middle 50 by 50, leaving a 3-pixel coloured border.
        canvas.FillRect(Rect::FromSize(x - TypeFrameWidth, PictureTop - TypeFrameWidth,
                                       PictureSize + 2 * TypeFrameWidth,
                                       PictureSize + 2 * TypeFrameWidth));
        canvas.Brush.Color = Colors::Black;
        canvas.FillRect(Rect::FromSize(x, PictureTop, PictureSize, PictureSize));
        canvas.StretchDraw(Rect::FromSize(x, PictureTop, PictureSize, PictureSize),
                           KeptPicture(TypePicturePath(type)));
    }
}

void TF_BaKu::DrawDetails(Canvas& canvas) {
    const GameState& game = Game();
    // selected_ indexes StationTypes directly, so it has to hold a valid type whenever the dialog
    // paints.
    const StationTypeRec& type = game.StationTypes[selected_];
    int y = 92;
    SetArialFont(canvas, 10, true, Colors::White);
    DrawTextTwice(canvas, LabelLeft, y, "Station Type:", Colors::White);
    DrawTextTwice(canvas, ValueLeft, y, type.Name.Str(), Colors::Yellow);
    y += 20;
    SetArialFont(canvas, 9, false, Colors::White);
    DrawTextTwice(canvas, LabelLeft, y, "Capacity: " + std::to_string(type.Capacity) + " units",
                  Colors::White);
    DrawLevelMarks(canvas, ValueLeft, y + 4, type.Capacity, 6, 2, 8, Colors::Yellow);
    y += 16;
    DrawTextTwice(canvas, LabelLeft, y, StationUnitsNote(selected_), Colors::Silver);
    y += 22;
    SetArialFont(canvas, 10, true, Colors::White);
    DrawTextTwice(canvas, LabelLeft, y, "Station Strength:", Colors::White);
    y += 18;
    SetArialFont(canvas, 9, false, Colors::White);
    for (const StrengthLine& row : StationStrengthLines) {
        // Strength is indexed from zero while CombatType starts at 1, hence the minus one.
        const int value = type.Strength[row.CombatType - 1];
        DrawTextTwice(canvas, LabelLeft + 10, y, std::string(row.Label) + ":", Colors::White);
        DrawTextTwice(canvas, LabelLeft + 60, y, std::to_string(value), row.Colour);
        DrawLevelMarks(canvas, ValueLeft, y + 4, value, 6, 2, 8, row.Colour);
        y += 15;
    }
    y += 6;
    SetArialFont(canvas, 10, true, Colors::White);
    DrawTextTwice(canvas, LabelLeft, y, "Features:", Colors::White);
    SetArialFont(canvas, 9, false, Colors::White);
    DrawTextTwice(canvas, ValueLeft - 40, y, "- Show prices in country", Colors::White);
    y += 15;
    DrawTextTwice(canvas, ValueLeft - 40, y, "- Detect enemy units in country", Colors::White);
    // Only types 4 and above add the neighborhood detection line.
    if (selected_ >= 4) {
        y += 15;
        DrawTextTwice(canvas, ValueLeft - 40, y, "- Detect enemy units in neighborhood",
                      Colors::White);
    }
    const int here = game.Player.CurrentCountry;
    SetArialFont(canvas, 10, true, Colors::White);
    DrawTextTwice(canvas, LabelLeft, 290, "Profit per day:", Colors::White);
    // The profit line comes from StationPrice for this country and type, while the price line uses
    // StationPurchasePrice, so the two amounts are computed separately.
    DrawTextTwice(canvas, ValueLeft, 290, FormatMoney(StationPrice(game, here, selected_, true)),
                  Colors::Lime);
    DrawTextTwice(canvas, LabelLeft, 312, "PRICE:", Colors::White);
    DrawTextTwice(canvas, ValueLeft, 312, FormatMoney(StationPurchasePrice(game, selected_)),
                  Colors::Yellow);
}

void TF_BaKu::FormMouseDown(MouseButton button, ShiftState, int x, int y) {
    // Only left clicks inside the picture row count. A click in the 20-pixel gap between two
    // pictures matches no type and changes nothing.
    if (button != MouseButton::Left || y < PictureTop || y >= PictureTop + PictureSize) return;
    for (int type = 1; type <= StationTypeCount; ++type) {
        const int left = PictureLeft + (type - 1) * PictureStep;
        if (x < left || x >= left + PictureSize) continue;
        // A type that cannot be picked leaves the selection as it was and skips the repaint.
        if (!CanPickStationType(Game(), type)) return;
        selected_ = type;
        Invalidate();
        return;
    }
}

void TF_BaKu::btBUYClick() {
    PlayClick();
    // A refusal is shown to the player. Only a done result closes the dialog, and any other result
    // keeps it open for another choice.
    const StationPurchaseResult result = BuyStation(Game(), selected_);
    if (result.Refused()) ShowRefusal(result);
    if (!result.Done()) return;
    Tag = 1;
    Close();
}

void TF_BaKu::btCANCELClick() {
    Tag = 0;
    Close();
}

bool OpenStationPurchase() {
    // When the form does not exist, no purchase is reported.
    if (F_BaKu == nullptr) return false;
    F_BaKu->ShowModal();
    return F_BaKu->Tag == 1;
}

}  // namespace marrowby
