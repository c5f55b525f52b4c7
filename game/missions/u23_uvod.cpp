// The mission briefing.
#include "game/missions/u23_uvod.h"

#include <string>

#include "game/guide/U01_tut.h"
#include "game/missions/MissionPanels.h"
#include "game/missions/rules/BriefingText.h"
#include "game/missions/rules/MissionTexts.h"
#include "game/shell/ProgramFlags.h"
#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitCard.h"
#include "game/shell/UnitPictures.h"

namespace marrowby {

ScreenPointer<TF_misija> F_misija;

namespace {

// Layout in client pixels of the 800 by 600 form: the forces panel starts at x 440, and unit cards
// are 32 square on a 34 pixel pitch, ten to a row, so a full row spans 440 to 440 + 9 * 34 + 32 =
// 778.
constexpr int ForcesX = 440;
constexpr int SmallCard = 32;
constexpr int CardStep = 34;
constexpr int CardsPerRow = 10;
// Station icons are drawn 24 wide and 20 high, three to a row in 113 pixel columns, with rows 22
// pixels apart.
constexpr int StationIcon = 24;
constexpr int StationColumnWidth = 113;
constexpr int StationRowStep = 22;
constexpr const char* CreditLine = "Pictures: painted for Marrowby by its own art generator";

// Starts from a fresh Font so no size, style or colour from an earlier draw carries over, and the
// clear brush lets text sit on the background picture without a filled box behind it.
void SetFont(Canvas& canvas, const char* name, double size, bool bold) {
    canvas.Font = marrowby::Font{};
    canvas.Font.Name = name;
    canvas.Font.SetSize(size);
    canvas.Font.Bold = bold;
    canvas.Brush.Style = BrushStyle::Clear;
}

// Black one pixel down and right, then the text in `color`.
void DrawShadowed(Canvas& canvas, int x, int y, const std::string& text, Color color) {
    DrawTextTwice(canvas, x, y, text, color, Colors::Black, 1);
}

// The value under "Mission Time:". A Quick Profit has no deadline, Establish Base shows nothing,
// and every other type shows its deadline: 30 gives "30 days.".
std::string TimeValue(const PlayerState& player) {
    switch (player.MissionType) {
        case MissionQuickProfit:
            return "As soon as possible.";
        case MissionEstablishBase:
            return {};
        default:
            return std::to_string(player.MissionDeadline) + " days.";
    }
}

}  // namespace

// Borderless, maximized and black, so anything outside the 800 by 600 picture stays black. The
// timer is wired here, but it starts only in FormShow.
TF_misija::TF_misija() : Form("TF_misija") {
    Caption = "Mission";
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    Color = Colors::Black;
    SetClientSize(800, 600);
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

// The timer runs only in tutorial mode; otherwise Timer1Timer never fires for this showing.
void TF_misija::FormShow() {
    Timer1.SetEnabled(TutorialFlag);
}

void TF_misija::FormPaint() {
    Canvas& canvas = GetCanvas();
    // Find and Destroy missions have their own background, and every other type shares the second
    // one.
    const char* background = Game().Player.MissionType == MissionFindAndDestroy
                                 ? "\\SLI\\SCR\\FULL\\MISSION2.JPG"
                                 : "\\SLI\\SCR\\FULL\\MISSION1.JPG";
    // The picture is drawn only when it is not empty, so a missing file leaves the black form
    // colour behind the text.
    const Bitmap& picture = KeptBackground(*this, background);
    if (!picture.Empty()) canvas.Draw(0, 0, picture);
    // The header, briefing and forces all draw over the background, and the credit line goes last,
    // at y 587 near the bottom edge.
    DrawHeader(canvas);
    DrawBriefing(canvas);
    DrawForces(canvas);
    SetFont(canvas, "ARIAL", 7, false);
    canvas.Font.Color = Colors::Silver;
    // The credit sits in the left corner on the Find and Destroy background and toward the right
    // on the other.
    int creditX = Game().Player.MissionType == MissionFindAndDestroy ? 5 : 500;
    canvas.TextOut(creditX, 587, CreditLine);
}

void TF_misija::DrawHeader(Canvas& canvas) {
    const PlayerState& player = Game().Player;
    // The mission name in large red shadowed Courier, placed under the small "Mission:" caption
    // drawn next at y 2.
    SetFont(canvas, "COURIER NEW", 22, true);
    DrawShadowed(canvas, 5, 10, player.MissionName.Str(), Colors::Red);

    SetFont(canvas, "ARIAL", 10, false);
    canvas.Font.Color = Colors::Black;
    canvas.TextOut(5, 2, "Mission:");
    canvas.TextOut(5, 39, "Mission Objective:");
    canvas.TextOut(5, 73, "Mission Time:");
    // Only a Death Match lists enemy groups, so only it gets this red caption.
    if (player.MissionType == MissionDeathMatch) {
        canvas.Font.Color = Colors::Red;
        canvas.TextOut(5, 107, "Enemy groups to be eliminated:");
    }

    SetFont(canvas, "ARIAL", 11, true);
    DrawShadowed(canvas, 5, 86, TimeValue(player), Colors::Yellow);
    SetFont(canvas, "ARIAL", 10, true);
    DrawShadowed(canvas, 5, 53,
                 ObjectiveText(Game(), player.MissionType, player.MissionTarget,
                               player.MissionAmount, player.MissionDeadline, true),
                 Colors::Yellow);
    // Each enemy group with a leader gets a row, and groups without one leave no gap. With groups
    // 1 and 3 in play, the rows are drawn at y 123 and y 123 + EnemyRowHeight.
    if (player.MissionType != MissionDeathMatch) return;
    int row = 0;
    for (int group = 1; group <= MaxEnemyGroups; ++group) {
        const EnemyGroupRec& record = Game().EnemyGroups[group];
        if (record.LeaderId == 0) continue;
        DrawEnemyGroupRow(canvas, 5, 123 + EnemyRowHeight * row, record);
        ++row;
    }
}

void TF_misija::DrawBriefing(Canvas& canvas) {
    SetFont(canvas, "COURIER NEW", 13, true);
    DrawShadowed(canvas, 5, 264, "Mission Briefing", Colors::Yellow);
    BriefingLines lines = BriefingText(Game());
    for (int n = 1; n <= 8; ++n)
        DrawShadowed(canvas, 5, 310 + 23 * (n - 1), lines[n], Colors::Yellow);
    SetFont(canvas, "COURIER NEW", 10, false);
    for (int n = 9; n <= BriefingLineCount; ++n)
        DrawShadowed(canvas, 5, 310 + 20 * (n + 1), lines[n], Colors::Yellow);
}

void TF_misija::DrawForces(Canvas& canvas) {
    SetArialFont(canvas, 9, true, Colors::Yellow);
    DrawShadowed(canvas, ForcesX, 2, "YOUR AGENCY UNITS", Colors::Yellow);
    SetArialFont(canvas, 7, false, Colors::White);
    DrawShadowed(canvas, ForcesX, 16, "-serve for attack, personal protection and station defense",
                 Colors::White);
    DrawShadowed(canvas, ForcesX, 27,
                 "-units can be purchased/sold/repaired or transferred to stations", Colors::White);
    // Empty unit slots (catalog id 0) are skipped, and the rest fill the grid in order. The
    // eleventh card shown has shown = 10, so it wraps to column 0 of row 1 at y 42 + 34 = 76.
    int shown = 0;
    const auto& units = Game().CompanyUnits;
    for (int slot = 0; slot < int(units.size()); ++slot) {
        if (units[slot].CatalogId == 0) continue;
        const Bitmap& card = RenderUnitCard(units[slot].CatalogId, 0, slot, 0);
        int x = ForcesX + CardStep * (shown % CardsPerRow);
        int y = 42 + CardStep * (shown / CardsPerRow);
        canvas.StretchDraw(Rect::FromSize(x, y, SmallCard, SmallCard), card);
        ++shown;
    }

    SetArialFont(canvas, 9, true, Colors::Yellow);
    DrawShadowed(canvas, ForcesX, 112, "YOUR AGENCY STATIONS", Colors::Yellow);
    SetArialFont(canvas, 7, false, Colors::White);
    DrawShadowed(canvas, ForcesX, 125, "-inform about current market prices in country",
                 Colors::White);
    DrawShadowed(canvas, ForcesX, 136, "-detect enemy movement and earn daily profit",
                 Colors::White);
    // Stations pack the same way, three to a row from y 150. The fourth one drawn starts row 1 at
    // x 440, y 172.
    shown = 0;
    for (int slot = 1; slot <= MaxStations; ++slot) {
        const StationRec& station = Game().Stations[slot];
        if (station.Type == 0) continue;
        int x = ForcesX + StationColumnWidth * (shown % 3);
        int y = 150 + StationRowStep * (shown / 3);
        // The picture is chosen by the station's type number; when none loads, only the country
        // name is drawn.
        const Bitmap& picture =
            KeptPicture("\\SLI\\SCR\\BAZ\\B" + std::to_string(station.Type) + ".JPG");
        if (!picture.Empty())
            canvas.StretchDraw(Rect::FromSize(x, y, StationIcon, StationIcon - 4), picture);
        SetArialFont(canvas, 7, true, Colors::Yellow);
        DrawShadowed(canvas, x + StationIcon + 3, y + 3, PlaceText(Game(), station.Country),
                     Colors::Yellow);
        ++shown;
    }
}

// Closing ends the modal showing; the form hides with it.
void TF_misija::FormClick() {
    Close();
}

// The timer fires after the interval set in the header and switches itself off once it has run,
// whether or not the tour page opened.
void TF_misija::Timer1Timer() {
    if (!Visible()) return;
    // The tour opens on the briefing, once per showing.
    constexpr int BriefingTourPage = 5;
    // The page opens only when tutorial mode is on and ScreenPageDue agrees for the current
    // tutorial stage.
    if (TutorialFlag && ScreenPageDue(TutorialStage(), BriefingTourPage))
        ShowTutorialStage(BriefingTourPage);
    Timer1.SetEnabled(false);
}

}  // namespace marrowby
