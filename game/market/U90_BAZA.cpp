// The station screen TF_BAZA.
#include "game/market/U90_BAZA.h"

#include <algorithm>

#include "game/guide/U01_tut.h"
#include "game/guide/U97_Qhelp.h"
#include "game/market/StationStrengths.h"
#include "game/market/U92_BaKu.h"
#include "game/market/rules/StationDeals.h"
#include "game/shell/ProgramFlags.h"
#include "game/shell/ScreenActions.h"
#include "game/shell/ScreenText.h"
#include "game/shell/StatusPanel.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitCard.h"
#include "game/shell/UnitPictures.h"
#include "game/shell/UnitStats.h"
#include "game/state/Format.h"
#include "game/state/GameCodes.h"
#include "game/state/Stations.h"
#include "platform/Application.h"

namespace marrowby {

namespace {
// The tutorial page that Timer1Timer shows for the station.
constexpr int StationTourPage = 40;
}  // namespace

ScreenPointer<TF_BAZA> F_BAZA;

namespace {
constexpr int CellSize = 74;
constexpr int CellPitch = CellSize + 10;  // 74-pixel cells 10 pixels apart
constexpr int ColumnTop = 150;
constexpr int EscortColumnLeft = 340;
constexpr int EscortRowsShown = 4;
constexpr int StationColumnLeft = 560;
constexpr int CardLeft = 14, CardTop = 280;
constexpr int ScrollSteps = 3;
constexpr int ScrollStepMs = 100;
// The escort column's clip area is two cell pitches plus 4 pixels wide and EscortRowsShown pitches
// tall (4 × 84 = 336 pixels).
const Rect EscortColumnArea = Rect::FromSize(EscortColumnLeft - 4, ColumnTop - 4, 2 * CellPitch + 4,
                                             EscortRowsShown* CellPitch);
const Rect MovePanelCards = Rect::FromSize(CardLeft - 4, CardTop - 4, 184, 116);

// Places fill two to a row, left then right. For example, place 5 with firstRow 1 gives index 4,
// column 0 and row 2 - 1 = 1, so it is drawn at (left, 150 + 84 = 234). Places above firstRow get
// negative rows and land above ColumnTop.
Point PlaceAt(int left, int place, int firstRow) {
    const int index = place - 1;
    return Point{left + (index % 2) * CellPitch, ColumnTop + (index / 2 - firstRow) * CellPitch};
}

// The place (1-based) of a column under (x, y), or 0.
int PlaceUnder(int left, int x, int y, int rows, int firstRow) {
    // Clicks left of the column, right of its two cells, or above ColumnTop hit no place.
    if (x < left || x >= left + 2 * CellPitch || y < ColumnTop) return 0;
    const int row = (y - ColumnTop) / CellPitch;
    const int column = (x - left) / CellPitch;
    if (row >= rows || (x - left) % CellPitch >= CellSize ||
        (y - ColumnTop) % CellPitch >= CellSize)
        return 0;
    // For example, x = left + 90 and y = 150 + 100 with firstRow 0 give row 1 and column 1. Their
    // offsets, 6 and 16, both lie inside the 74-pixel cell, so the result is place 2 × 1 + 1 + 1 =
    // 4. A click in the 10-pixel gap returns 0.
    return 2 * (row + firstRow) + column + 1;
}

constexpr const char* StationHallPicture = "\\SLI\\SCR\\BAZA1.JPG";

// A unit's card in a column place; the places stand too close for its names.
void DrawCard(Canvas& canvas, Point at, int slot) {
    // Callers pass only non-zero slots taken from a place array.
    DrawUnitCard(canvas, at.X, at.Y, Game().CompanyUnits[slot].CatalogId, 0, slot, true, 0);
}

void DrawSelectionFrame(Canvas& canvas, Point at) {
    // The frame lies 3 pixels outside the cell and uses a clear brush, so the card under it stays
    // visible.
    canvas.Pen = Pen{Colors::Red, 3};
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Rectangle(at.X - 3, at.Y - 3, at.X + CellSize + 3, at.Y + CellSize + 3);
}

void SetUpSpeedButton(SpeedButton& button, const char* caption, int left, int top,
                      std::function<void()> action) {
    button.Caption = caption;
    button.SetBounds(left, top, 145, 26);
    button.Font.Name = "ARIAL";
    button.Font.SetSize(9);
    button.Font.Bold = true;
    button.OnClick = std::move(action);
}
}  // namespace

TF_BAZA::TF_BAZA() : Form("TF_BAZA") {
    Caption = "Company Station";
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    Color = Colors::Black;
    // The four buttons form two columns of 145-pixel buttons, at x 10 and 165.
    SetUpSpeedButton(sbtTransferUnits, "Transfer Units", 10, 206,
                     [this] { sbtTransferUnitsClick(); });
    SetUpSpeedButton(sbtImproveBase, "Improve Station", 165, 206,
                     [this] { sbtImproveBaseClick(); });
    SetUpSpeedButton(SpeedButton1, "Quick Help", 10, 238, [this] { SpeedButton1Click(); });
    SetUpSpeedButton(sbtClose, "Exit", 165, 238, [this] { sbtCloseClick(); });
    sbtClose.Cancel = true;
    pn0.ParentBackground = true;
    // The panel holding Up and Down sits right under the shown escort rows, at y = 150 + 4 × 84 =
    // 486.
    pn0.SetBounds(EscortColumnLeft - 6, ColumnTop + EscortRowsShown * CellPitch, 2 * CellPitch + 8,
                  32);
    BTgore.Caption = "Up";
    // Up and Down line up with the escort column's two cell columns, one CellPitch apart.
    BTgore.SetBounds(6, 4, CellSize, 24);
    BTgore.OnClick = [this] { BTgoreClick(); };
    BTdole.Caption = "Down";
    BTdole.SetBounds(6 + CellPitch, 4, CellSize, 24);
    BTdole.OnClick = [this] { BTdoleClick(); };
    pnTRANS.ParentBackground = true;
    pnTRANS.SetBounds(6, 270, 316, 130);
    btMOVE.SetBounds(196, 84, 116, 30);
    btMOVE.Font.Bold = true;
    btMOVE.Caption = "Move to station";
    btMOVE.OnClick = [this] { btMOVEClick(); };
    btMINIMIZE.Caption = "_";
    btMINIMIZE.SetBounds(776, 2, 20, 18);
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

// While the tour runs, the station is explained once the screen is up.
void TF_BAZA::FormShow() {
    // The timer runs only while the tutorial flag is set. Timer1Timer turns it off at its first
    // tick, so the page is offered once per showing.
    Timer1.SetEnabled(TutorialFlag);
}

void TF_BAZA::Timer1Timer() {
    Timer1.SetEnabled(false);
    // The page is shown only if the screen is still up and ScreenPageDue says the page is due at
    // this tutorial stage.
    if (Visible() && ScreenPageDue(TutorialStage(), StationTourPage))
        ShowTutorialStage(StationTourPage);
}

// This leaves transfer mode and hides both panels, but leaves the selection and the place arrays
// as they are.
void TF_BAZA::ShowTransferCaptionOnly() {
    transfer_ = false;
    pn0.Visible = false;
    pnTRANS.Visible = false;
    sbtTransferUnits.Caption = "Transfer Units";
    Invalidate();
}

void TF_BAZA::PrepareStationScreen() {
    const GameState& game = Game();
    transfer_ = false;
    pn0.Visible = false;
    pnTRANS.Visible = false;
    sbtTransferUnits.Caption = "Transfer Units";
    const int here = game.Player.CurrentCountry;
    stationRecord_ = 0;
    // The loop takes the first record, from 1 up to MaxStations, that has a non-zero type in the
    // current country. With none found, type_ and capacity_ become 0, and every station place is
    // drawn crossed out.
    for (int record = 1; record <= MaxStations && stationRecord_ == 0; ++record)
        if (game.Stations[record].Type != 0 && game.Stations[record].Country == here)
            stationRecord_ = record;
    type_ = stationRecord_ != 0 ? game.Stations[stationRecord_].Type : 0;
    // The capacity is capped at StationPlaceCount, so it never indexes past the station place
    // array.
    capacity_ =
        type_ != 0 ? std::min<int>(game.StationTypes[type_].Capacity, StationPlaceCount) : 0;
    escortScroll_ = 0;
    ClearSelection();
    escortPlaces_.fill(0);
    stationPlaces_.fill(0);
    const std::vector<int> escort = EscortColumnUnits(game);
    // Only the first EscortPlaceCount escort units and StationPlaceCount station units are copied
    // into the places.
    std::copy_n(escort.begin(), std::min<size_t>(escort.size(), EscortPlaceCount),
                escortPlaces_.begin());
    const std::vector<int> kept = StationColumnUnits(game);
    std::copy_n(kept.begin(), std::min<size_t>(kept.size(), StationPlaceCount),
                stationPlaces_.begin());
}

void TF_BAZA::ClearSelection() {
    selectedEscort_ = 0;
    selectedStation_ = 0;
}

void TF_BAZA::FormPaint() {
    Canvas& canvas = GetCanvas();
    canvas.Draw(0, 0, KeptBackground(*this, StationHallPicture));
    DrawStationInfo(canvas);
    DrawCompanyStatusPanel(canvas, 10, 410);
    DrawStationColumn(canvas);
    // The escort column and the move panel appear only in transfer mode, the same mode that shows
    // pn0 and pnTRANS.
    if (transfer_) {
        DrawEscortColumn(canvas, 0);
        DrawMovePanel(canvas);
    }
}

void TF_BAZA::DrawStationInfo(Canvas& canvas) {
    const GameState& game = Game();
    // With no station here, only the status panel and the station column are drawn.
    if (type_ == 0) return;
    const StationRec& station = game.Stations[stationRecord_];
    const StationTypeRec& type = game.StationTypes[type_];
    // The picture is chosen by the type number and is skipped when it is empty.
    const Bitmap& picture = KeptPicture("\\SLI\\SCR\\BAZ\\B" + std::to_string(type_) + ".JPG");
    if (!picture.Empty()) canvas.StretchDraw(Rect::FromSize(10, 10, 100, 100), picture);
    SetArialFont(canvas, 16, true, Colors::Yellow);
    DrawTextTwice(canvas, 120, 10, "Company " + type.Name.Str(), Colors::Yellow);
    SetArialFont(canvas, 10, true, Colors::White);
    DrawTextTwice(canvas, 120, 40, "Station No " + std::to_string(stationRecord_), Colors::White);
    const std::string profitCaption = "Profit per day:";
    DrawTextTwice(canvas, 120, 60, profitCaption, Colors::White);
    // The value is placed 6 pixels past the measured width of the caption.
    DrawTextTwice(canvas, 126 + canvas.TextWidth(profitCaption), 60,
                  FormatMoney(StationPrice(game, station.Country, type_, true)), Colors::Lime);
    DrawTextTwice(canvas, 120, 80,
                  type.Name.Str() + " Capacity: " + std::to_string(type.Capacity) + " Units",
                  Colors::White);
    DrawTextTwice(canvas, 10, 118, "Station Strength:", Colors::White);
    SetArialFont(canvas, 9, false, Colors::White);
    int y = 138;
    for (const StrengthLine& row : StationStrengthLines) {
        // CombatType is 1-based, so it is shifted to index the strength arrays.
        const int current = station.CurStrength[row.CombatType - 1];
        const int full = station.MaxStrength[row.CombatType - 1];
        DrawTextTwice(canvas, 20, y, std::string(row.Label) + ":", Colors::White);
        DrawTextTwice(canvas, 70, y, std::to_string(current) + "/" + std::to_string(full),
                      row.Colour);
        DrawStrengthMarks(canvas, 110, y + 2, current, full, row.Colour);
        y += 16;
    }
    SetArialFont(canvas, 10, true, Colors::Yellow);
    DrawTextTwice(canvas, StationColumnLeft, ColumnTop - 24, "Units in Station", Colors::Yellow);
}

void TF_BAZA::DrawStationColumn(Canvas& canvas) {
    for (int place = 1; place <= StationPlaceCount; ++place) {
        const Point at = PlaceAt(StationColumnLeft, place, 0);
        const Rect cell = Rect::FromSize(at.X, at.Y, CellSize, CellSize);
        // Places beyond capacity_ are filled grey and crossed. With capacity 0, every place is
        // crossed.
        if (place > capacity_) {
            // Beyond the station's capacity: crossed out.
            canvas.Brush = Brush{marrowby::Color{60, 60, 60}, BrushStyle::Solid};
            canvas.FillRect(cell);
            canvas.Pen = Pen{Colors::Gray, 2};
            canvas.Line(cell.Left, cell.Top, cell.Right, cell.Bottom);
            canvas.Line(cell.Right, cell.Top, cell.Left, cell.Bottom);
            continue;
        }
        canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
        canvas.Pen = Pen{Colors::Gray, 1};
        canvas.Rectangle(cell);
        if (stationPlaces_[place - 1] != 0) DrawCard(canvas, at, stationPlaces_[place - 1]);
        if (place == selectedStation_) DrawSelectionFrame(canvas, at);
    }
}

void TF_BAZA::DrawEscortColumn(Canvas& canvas, int pixelOffset) {
    // The clip is saved and restored, so redrawing the whole hall background only repaints the
    // column area and wipes the previous frame there.
    const Rect saved = canvas.ClipRect();
    canvas.SetClipRect(saved.Intersect(EscortColumnArea));
    canvas.Draw(0, 0, KeptBackground(*this, StationHallPicture));
    for (int place = 1; place <= EscortPlaceCount; ++place) {
        Point at = PlaceAt(EscortColumnLeft, place, escortScroll_);
        // A positive offset moves the cells up, a negative one moves them down. Cells wholly
        // outside the area are skipped.
        at.Y -= pixelOffset;
        if (at.Y + CellSize < EscortColumnArea.Top || at.Y > EscortColumnArea.Bottom) continue;
        canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
        canvas.Pen = Pen{Colors::Gray, 1};
        canvas.Rectangle(Rect::FromSize(at.X, at.Y, CellSize, CellSize));
        if (escortPlaces_[place - 1] != 0) DrawCard(canvas, at, escortPlaces_[place - 1]);
        // The selection frame is drawn only at rest, not during a slide.
        if (place == selectedEscort_ && pixelOffset == 0) DrawSelectionFrame(canvas, at);
    }
    canvas.SetClipRect(saved);
    SetArialFont(canvas, 10, true, Colors::Yellow);
    DrawTextTwice(canvas, EscortColumnLeft, ColumnTop - 24, "Company Escort", Colors::Yellow);
}

void TF_BAZA::DrawMovePanel(Canvas& canvas) {
    // The escort selection is checked first. FormMouseDown and ClearSelection keep at most one of
    // the two non-zero.
    const int slot = selectedEscort_ != 0    ? escortPlaces_[selectedEscort_ - 1]
                     : selectedStation_ != 0 ? stationPlaces_[selectedStation_ - 1]
                                             : 0;
    // Painting the panel is also what enables or disables Move.
    btMOVE.Enabled = slot != 0;
    if (slot == 0) return;
    const int id = Game().CompanyUnits[slot].CatalogId;
    DrawUnitCard(canvas, CardLeft, CardTop, id, 0, slot, false, 0);
    DrawUnitStats(canvas, CardLeft + CellPitch, CardTop, id, slot);
}

void TF_BAZA::FormMouseDown(MouseButton button, ShiftState, int x, int y) {
    // Clicks count only in transfer mode and only with the left button.
    if (button != MouseButton::Left || !transfer_) return;
    const int escort = PlaceUnder(EscortColumnLeft, x, y, EscortRowsShown, escortScroll_);
    // The station column has StationPlaceCount / 2 rows and never scrolls.
    const int station = PlaceUnder(StationColumnLeft, x, y, StationPlaceCount / 2, 0);
    // When scrolled, PlaceUnder can return a place past the array, so the escort place is also
    // checked against EscortPlaceCount. Empty places on either side are ignored without changing
    // the selection.
    if (escort != 0 && escort <= EscortPlaceCount && escortPlaces_[escort - 1] != 0) {
        selectedEscort_ = escort;
        selectedStation_ = 0;
        btMOVE.Caption = "Move to station";
    } else if (station != 0 && stationPlaces_[station - 1] != 0) {
        selectedStation_ = station;
        selectedEscort_ = 0;
        btMOVE.Caption = "Move to escort";
    } else {
        return;
    }
    Invalidate();
}

void TF_BAZA::sbtTransferUnitsClick() {
    PlayClick();
    transfer_ = !transfer_;
    pn0.Visible = transfer_;
    pnTRANS.Visible = transfer_;
    sbtTransferUnits.Caption = transfer_ ? "Done Transfer" : "Transfer Units";
    ClearSelection();
    Invalidate();
}

void TF_BAZA::btMOVEClick() {
    PlayClick();
    if (selectedEscort_ != 0)
        MoveToStation();
    else if (selectedStation_ != 0)
        MoveToEscort();
}

void TF_BAZA::MoveToStation() {
    const int slot = escortPlaces_[selectedEscort_ - 1];
    // The rule decides the move; the view changes only when the result is Done.
    const RuleOutcome result = MoveUnitToStation(Game(), slot);
    if (result.Refused()) ShowRefusal(result);
    if (!result.Done()) return;
    // The unit goes into the first empty station place within capacity_.
    auto free = std::find(stationPlaces_.begin(), stationPlaces_.begin() + capacity_, 0);
    if (free != stationPlaces_.begin() + capacity_) *free = slot;
    escortPlaces_[selectedEscort_ - 1] = 0;
    ClearSelection();
    Invalidate();
}

void TF_BAZA::MoveToEscort() {
    const int slot = stationPlaces_[selectedStation_ - 1];
    const RuleOutcome result = MoveUnitToEscort(Game(), slot);
    if (result.Refused()) ShowRefusal(result);
    if (!result.Done()) return;
    // The unit goes into the first empty escort place anywhere in the array, which may be below
    // the rows shown.
    auto free = std::find(escortPlaces_.begin(), escortPlaces_.end(), 0);
    if (free != escortPlaces_.end()) *free = slot;
    stationPlaces_[selectedStation_ - 1] = 0;
    ClearSelection();
    Invalidate();
}

// Returns the highest occupied place, or 0 when the column is empty.
int TF_BAZA::LastOccupiedEscortPlace() const {
    for (int place = EscortPlaceCount; place >= 1; --place)
        if (escortPlaces_[place - 1] != 0) return place;
    return 0;
}

// The column moves by one row in three steps.
void TF_BAZA::SlideEscortColumn(int direction) {
    for (int step = 1; step <= ScrollSteps; ++step) {
        // The offset grows by 28, 56, then 84 pixels (84 × step / 3), so the last step moves a
        // full row. A direction of -1 gives negative offsets.
        DrawEscortColumn(GetCanvas(), direction * CellPitch * step / ScrollSteps);
        Delay(ScrollStepMs);
    }
    // The scroll changes only after the slide; the repaint then shows the new row at rest.
    escortScroll_ += direction;
    Invalidate();
}

void TF_BAZA::BTgoreClick() {
    PlayClick();
    ScrollEscort(-1);
}

void TF_BAZA::BTdoleClick() {
    PlayClick();
    ScrollEscort(+1);
}

// The wheel moves the escort column as the Up and Down buttons do, without the click.
void TF_BAZA::FormMouseWheel(int steps) {
    for (int i = 0; i < std::abs(steps); ++i) ScrollEscort(steps > 0 ? -1 : +1);
}

void TF_BAZA::ScrollEscort(int direction) {
    if (direction < 0 && escortScroll_ > 0) SlideEscortColumn(-1);
    // Scrolling down is allowed while escortScroll_ × 2 < last occupied place − 8. For example,
    // with place 13 last: scroll 2 passes (4 < 5), but scroll 3 stops (6 < 5 fails). At scroll 3
    // the shown places are 7 to 14, which include 13.
    if (direction > 0 && escortScroll_ * 2 < LastOccupiedEscortPlace() - 8) SlideEscortColumn(+1);
}

void TF_BAZA::sbtImproveBaseClick() {
    PlayClick();
    // When OpenStationPurchase returns false, the screen stays as it was.
    if (!OpenStationPurchase()) return;
    // An improvement that reaches the mission's goal leaves the station for the map, which ends
    // the mission.
    if (MissionResults::IsDecided(Game().Player.MissionResult)) {
        Close();
        return;
    }
    // The screen is rebuilt so the station's type, capacity and units are read again after the
    // improvement.
    PrepareStationScreen();
    Invalidate();
}

void TF_BAZA::sbtCloseClick() {
    PlayClick();
    Close();
}

// The quick help pages are not part of the game yet.
void TF_BAZA::SpeedButton1Click() {
    ShowQuickHelp(QuickHelpTags::Station);
}

void TF_BAZA::btMINIMIZEClick() {
    Application::Instance().Minimize();
}

void OpenStationScreen() {
    // Nothing happens when the station screen has not been created; otherwise it is prepared
    // before ShowModal.
    if (F_BAZA == nullptr) return;
    F_BAZA->PrepareStationScreen();
    F_BAZA->ShowModal();
}

}  // namespace marrowby
