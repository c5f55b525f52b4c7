// The mission selection.
#include "game/missions/U20_scen.h"

#include <string>

#include "game/missions/MissionPanels.h"
#include "game/missions/rules/MissionSetup.h"
#include "game/missions/rules/MissionTexts.h"
#include "game/missions/u22_igrac.h"
#include "game/shell/ProgramFlags.h"
#include "game/shell/ScreenControls.h"
#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitCard.h"
#include "game/shell/UnitPictures.h"
#include "game/state/Format.h"
#include "game/state/SoundEffects.h"
#include "platform/Application.h"

namespace marrowby {

ScreenPointer<TF_SCEN> F_SCEN;

namespace {

// This is the details panel's area on the screen; a new selection repaints only this rectangle.
constexpr int DetailsX = 372;
constexpr int DetailsY = 5;
constexpr int DetailsWidth = 420;
constexpr int DetailsHeight = 590;
constexpr int TutorialMission = 1;
constexpr int SmallCard = 50;  // the starting units' cards, shrunk to fit 8 in a row
constexpr int PerRow = 8;
// Cards sit 52 pixels apart, 2 more than their size, so 8 of them span 416 of the panel's 420
// pixels.
constexpr int Step = 52;

// The value has its own x, so values line up after labels of different widths.
void DrawLabelAndValue(Canvas& canvas, int x, int y, const std::string& label,
                       const std::string& value, int valueX) {
    SetArialFont(canvas, 9, true, Colors::White);
    DrawTextTwice(canvas, x, y, label, Colors::White);
    SetArialFont(canvas, 9, true, Colors::Yellow);
    DrawTextTwice(canvas, valueX, y, value, Colors::Yellow);
}

void DrawTitle(Canvas& canvas, int x, int y, const std::string& title) {
    SetArialFont(canvas, 9, true, Colors::Aqua);
    DrawTextTwice(canvas, x, y, title, Colors::Aqua);
}

}  // namespace

// 0 days is shown as "As soon as possible!", and 30 as "30 Days".
std::string MissionTimeText(int days) {
    return days == 0 ? "As soon as possible!" : std::to_string(days) + " Days";
}

TF_SCEN::TF_SCEN() : Form("TF_SCEN") {
    GiveBackWhenHidden(background_);
    Caption = "Select Mission";
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    Color = Colors::Black;
    SetClientSize(800, 600);

    lbSelectMission.Transparent = true;
    lbSelectMission.Font.Name = "ARIAL";
    lbSelectMission.Font.SetSize(16);
    lbSelectMission.Font.Bold = true;
    lbSelectMission.Font.Color = Colors::Yellow;
    lbSelectMission.SetCaption("Select Mission:");
    lbSelectMission.Left = 12;
    lbSelectMission.Top = 8;

    DGsc1.SetBounds(12, 44, 310, 482);
    DGsc1.FixedRows = 1;
    DGsc1.FixedCols = 1;
    DGsc1.RowSelect = true;
    DGsc1.DefaultRowHeight = 22;
    DGsc1.Font.Name = "ARIAL";
    DGsc1.Font.SetSize(9);
    DGsc1.Color = Colors::Navy;
    DGsc1.Font.Color = Colors::White;
    DGsc1.OnSelectCell = [this](int col, int row, bool& canSelect) {
        DGsc1SelectCell(col, row, canSelect);
    };
    // Cells outside the name column, and the header row, are left as the handler finds them.
    DGsc1.OnDrawCell = [this](Canvas& canvas, int col, int row, const Rect& r, GridDrawState) {
        // The mission names stand out in bold.
        if (col != 2 || row < DGsc1.FixedRows) return;
        canvas.Font.Bold = true;
        canvas.Brush.Style = BrushStyle::Solid;
        // The selected row gets the highlight colour and the others the grid's navy, before the
        // text is drawn over a clear brush.
        canvas.Brush.Color = row == DGsc1.Row() ? Colors::Highlight : DGsc1.Color;
        canvas.FillRect(r.Inflate(0, 0));
        canvas.Brush.Style = BrushStyle::Clear;
        // The text is centred vertically using the height of "Wg", which covers both tall and
        // hanging letters.
        canvas.TextOut(r.Left + 2, r.Top + (r.Height() - canvas.TextHeight("Wg")) / 2,
                       DGsc1.Cell(col, row));
    };

    SetUpBoldButton(sbtSelect, "Select", Rect::FromSize(12, 540, 150, 40), 14,
                    [this] { sbtSelectClick(); });
    SetUpMinimizeButton(btMINIMIZE, [this] { btMINIMIZEClick(); });
}

void TF_SCEN::FormCreate() {
    background_.LoadFromFile("\\SLI\\SCR\\FULL\\grad4.JPG");
}

void TF_SCEN::FillMissionList() {
    const MissionCatalog& catalog = Missions(Game());
    // Row 0 is the header, so mission n sits on row n, and the row number is passed on directly as
    // the mission number.
    DGsc1.SetColCount(4);
    DGsc1.SetRowCount(catalog.Count + 1);
    DGsc1.SetColWidth(0, 0);  // the hidden column
    DGsc1.SetCell(1, 0, "No");
    DGsc1.SetCell(2, 0, "Mission Name");
    DGsc1.SetCell(3, 0, "Mission Goal");
    for (int number = 1; number <= catalog.Count; ++number) {
        const MissionRec& mission = Mission(Game(), number);
        DGsc1.SetCell(1, number, std::to_string(number));
        DGsc1.SetCell(2, number, mission.Name.Str());
        DGsc1.SetCell(3, number, MissionTypeText(mission.Type));
    }
    DGsc1.SetColWidth(1, 44);
    DGsc1.SetColWidth(2, 135);
    DGsc1.SetColWidth(3, 108);
}

// Each activation rebuilds the list and goes back to the first mission, whatever was highlighted
// before.
void TF_SCEN::FormActivate() {
    FillMissionList();
    selectedRow_ = 1;
    DGsc1.Select(1, 1);
    DGsc1.SetTopRow(1);
    Invalidate();
}

void TF_SCEN::FormPaint() {
    Canvas& canvas = GetCanvas();
    if (!background_.Empty()) canvas.Draw(0, 0, background_);
    DrawDetails(canvas);
}

void TF_SCEN::DGsc1SelectCell(int, int row, bool&) {
    // The header row and rows past the catalog are ignored, which keeps selectedRow_ a valid
    // mission number.
    if (row < 1 || row > Missions(Game()).Count) return;
    selectedRow_ = row;
    Invalidate(Rect::FromSize(DetailsX, DetailsY, DetailsWidth, DetailsHeight));
}

// The panel of the highlighted mission, drawn in its own area of the screen.
void TF_SCEN::DrawDetails(Canvas& canvas) {
    // The origin is moved so each drawing helper works in coordinates inside the panel, and the
    // clip is narrowed to the panel within whatever clip was already set.
    Point origin = canvas.Origin();
    Rect clip = canvas.ClipRect();
    canvas.SetOrigin(Point{origin.X + DetailsX, origin.Y + DetailsY});
    canvas.SetClipRect(clip.Intersect(
        Rect::FromSize(origin.X + DetailsX, origin.Y + DetailsY, DetailsWidth, DetailsHeight)));
    // The sections are stacked at fixed heights: the header from 2, forces at 166, stations at 290
    // and enemies at 436.
    const MissionRec& mission = Mission(Game(), selectedRow_);
    DrawMissionHeader(canvas, mission);
    DrawForces(canvas, mission, 166);
    DrawStations(canvas, mission, 290);
    DrawEnemies(canvas, mission, 436);
    // Both are restored so any drawing after the panel uses the form's own coordinates again.
    canvas.SetOrigin(origin);
    canvas.SetClipRect(clip);
}

void TF_SCEN::DrawMissionHeader(Canvas& canvas, const MissionRec& mission) {
    SetArialFont(canvas, 14, true, Colors::Yellow);
    DrawTextTwice(canvas, 8, 2, mission.Name.View(), Colors::Yellow);
    SetArialFont(canvas, 9, true, Colors::White);
    DrawTextTwice(canvas, 8, 30, "Objective:", Colors::White);
    SetArialFont(canvas, 9, true, Colors::Yellow);
    DrawTextTwice(
        canvas, 8, 46,
        ObjectiveText(Game(), mission.Type, mission.Target, mission.Goal, mission.Days, true),
        Colors::Yellow);
    DrawLabelAndValue(canvas, 8, 68, "Time:", MissionTimeText(mission.Days), 50);
    DrawLabelAndValue(canvas, 8, 126,
                      "World Situation:", WorldSituationLabel(mission.WorldSituation), 120);
    DrawLabelAndValue(canvas, 8, 144,
                      "Company Status in The World:", StatusBiasLabel(mission.StatusBias), 200);

    SetArialFont(canvas, 9, true, Colors::White);
    DrawTextTwice(canvas, 240, 64, "Initial Cash:", Colors::White);
    const Bitmap& dollar = KeptPicture("\\SLI\\SCR\\lov\\greenDolar.BMP");
    if (!dollar.Empty()) canvas.Draw(240, 80, dollar);
    SetArialFont(canvas, 12, true, Colors::White);
    // The record keeps cash in thousands, so 250 is shown as the formatted 250000.
    std::string cash = FormatMoney(int32_t(mission.Cash) * 1000);
    // The figure is centred in a 170-pixel column that starts at x 240.
    DrawTextTwice(canvas, 240 + (170 - canvas.TextWidth(cash)) / 2, 92, cash, Colors::White);
}

void TF_SCEN::DrawForces(Canvas& canvas, const MissionRec& mission, int y) {
    DrawTitle(canvas, 8, y, "Initial Company Forces:");
    int shown = 0;
    for (const StartingUnitRec& unit : mission.Units) {
        // Empty entries leave no gap in the grid of cards.
        if (unit.CatalogId <= 0) continue;
        const Bitmap& card = RenderUnitCard(unit.CatalogId, 0, 0, 0);
        // Example: the ninth unit (shown 8) starts a new row at x 8, 52 pixels below the first
        // row.
        int x = 8 + Step * (shown % PerRow);
        int top = y + 18 + Step * (shown / PerRow);
        canvas.StretchDraw(Rect::FromSize(x, top, SmallCard, SmallCard), card);
        ++shown;
    }
}

void TF_SCEN::DrawStations(Canvas& canvas, const MissionRec& mission, int y) {
    DrawTitle(canvas, 8, y, "Initial Company Stations:");
    int shown = 0;
    for (const StartingStationRec& station : mission.Stations) {
        if (station.Type == 0) continue;
        int x = 8 + Step * (shown % PerRow);
        // Station rows are 66 pixels apart to leave room for the 50-pixel picture and its caption.
        int top = y + 18 + 66 * (shown / PerRow);
        DrawStationPicture(canvas, x, top, station.Type, PlaceText(Game(), station.Place));
        ++shown;
    }
}

void TF_SCEN::DrawEnemies(Canvas& canvas, const MissionRec& mission, int y) {
    // Mission types other than these two show no enemy section.
    if (mission.Type == MissionFindAndDestroy) {
        DrawTitle(canvas, 8, y, "Target");
        // Goal holds a 1-based group number here, hence the -1 when indexing Groups. A number
        // outside 1..MaxEnemyGroups draws only the title.
        int group = mission.Goal;
        if (group >= 1 && group <= MaxEnemyGroups)
            DrawEnemyGroupRow(canvas, 8, y + 18, mission.Groups[group - 1]);
    } else if (mission.Type == MissionDeathMatch) {
        DrawTitle(canvas, 8, y, "Enemy:");
        int row = 0;
        for (const EnemyGroupRec& group : mission.Groups) {
            // Groups without a leader are skipped and leave no empty row; rows are 35 pixels
            // apart.
            if (group.LeaderId == 0) continue;
            DrawEnemyGroupRow(canvas, 8, y + 18 + EnemyRowHeight * row, group);
            ++row;
        }
    }
}

void TF_SCEN::sbtSelectClick() {
    PlaySoundEffect(Game(), ClickSoundId);
    // Only mission 1 sets the tutorial flag; every other choice clears it.
    TutorialFlag = selectedRow_ == TutorialMission;
    // The mission is set up before this screen hides and before the player screen is shown, which
    // happens only when F_igrac is set.
    SetUpMission(Game(), selectedRow_);
    Hide();
    Close();
    if (F_igrac) F_igrac->Show();
}

void TF_SCEN::btMINIMIZEClick() {
    Application::Instance().Minimize();
}

}  // namespace marrowby
