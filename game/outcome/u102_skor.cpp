// The score tables screen.
#include "game/outcome/u102_skor.h"

#include "game/missions/rules/MissionCatalog.h"
#include "game/outcome/U_SUBMIT.h"
#include "game/shell/ScreenControls.h"
#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/shell/U5_meni.h"
#include "game/shell/UnitPictures.h"
#include "game/state/GameState.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/PathResolver.h"

namespace marrowby {

// Shows one mission's score table at a time and, when opened after a mission, enters the finished
// result into it. ShowTable sets table_, missionName_ and rows_ for a mission and queues any read
// error in pendingMessage_, which FormActivate shows once in a message box. The combo box lists a
// prompt at index 0 and mission n at index n, so an index is the mission number. Closing with a
// positive Tag leaves the game and returns to the menu.
ScreenPointer<TF_SKOR> F_SKOR;

namespace {

constexpr const char* SelectTableText = "Select score table";
constexpr int HeadTop = 66;
constexpr int NumberLeft = 3, NameLeft = 40, CompanyLeft = 250, TimeLeft = 470, ScoreRight = 780;
constexpr int RowPitch = 34, RowTop = 68;

std::string MissionName(int mission) {
    const MissionCatalog& catalog = Missions(Game());
    // The catalog is indexed 1..Count; any mission outside that range gives an empty name.
    if (mission < 1 || mission > catalog.Count) return "";
    return catalog.Missions[mission].Name.Str();
}

}  // namespace

std::string ScoreFilePath(int table) {
    return ResolveGamePath(ScoreFileGamePath(table)).string();
}

std::vector<std::string> ScoreTableChoices() {
    // The prompt comes first, so that item n is mission n.
    std::vector<std::string> items{SelectTableText};
    const MissionCatalog& catalog = Missions(Game());
    for (int mission = 1; mission <= catalog.Count; ++mission)
        items.push_back(catalog.Missions[mission].Name.Str());
    return items;
}

TF_SKOR::TF_SKOR() : Form("TF_SKOR") {
    Caption = "Score Tables";
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    Color = Colors::Black;
    SetClientSize(800, 600);
    CBLISTA.SetBounds(10, 8, 260, 22);
    CBLISTA.DropDownCount = 16;
    CBLISTA.OnChange = [this] { CBLISTAChange(); };
    SetUpBoldButton(sbtSubmit, "Submit Your Score to the Web", Rect::FromSize(440, 6, 230, 26), 9,
                    [this] { sbtSubmitClick(); });
    SetUpBoldButton(sbtClose, "Close", Rect::FromSize(680, 6, 80, 26), 9,
                    [this] { sbtCloseClick(); });
    SetUpMinimizeButton(btMINIMIZE, [this] { btMINIMIZEClick(); });
}

void TF_SKOR::FillMissionList() {
    CBLISTA.Items = ScoreTableChoices();
    CBLISTA.SetItemIndex(0);
}

// From the menu mission 1's table; after a mission that mission's, with its result entered.
void TF_SKOR::FormShow() {
    FillMissionList();
    // Cleared before ShowTable, so only this showing's read error can be queued.
    pendingMessage_.clear();
    if (Tag == ScoreFromMenu) {
        ShowTable(1);
        return;
    }
    const GameState& game = Game();
    ShowTable(game.Player.MissionIndex);
    // ShowTable has already set table_, so the row goes into the file just loaded. rows_ then
    // takes the table after entry, or the table as read when the row did not get in. A write error
    // replaces any queued read message.
    EnterScoreResult entered = EnterScore(ScoreFilePath(table_), FinishedMissionRow(game));
    rows_ = entered.Rows;
    if (!entered.WriteError.empty())
        pendingMessage_ = "Your score could not be kept: " + entered.WriteError;
}

// What went wrong with a table's file is told once the screen is up.
void TF_SKOR::FormActivate() {
    if (pendingMessage_.empty()) return;
    // Copied and cleared before the box opens, so a later activation does not show it a second
    // time.
    const std::string message = pendingMessage_;
    pendingMessage_.clear();
    ShowMessageBox(message, "Score Tables", MessageButtons::Ok, MessageIcon::Warning);
}

void TF_SKOR::ShowTable(int mission) {
    table_ = ScoreTableOf(mission);
    missionName_ = MissionName(mission);
    ScoreTableRead read = LoadScoreTable(ScoreFilePath(table_));
    rows_ = read.Rows;
    if (!read.Error.empty()) pendingMessage_ = read.Error;
    // Invalidate makes the next paint draw the new rows and name.
    Invalidate();
}

void TF_SKOR::FormPaint() {
    Canvas& canvas = GetCanvas();
    const Bitmap& background = KeptBackground(*this, "\\SLI\\SCR\\full\\NEBO1.JPG");
    if (!background.Empty()) canvas.Draw(0, 0, background);
    SetArialFont(canvas, 16, true, Colors::Yellow);
    DrawTextTwice(canvas, NameLeft, 34, missionName_, Colors::Yellow);

    SetArialFont(canvas, 10, true, Colors::White);
    DrawTextTwice(canvas, NameLeft, HeadTop, "NAME", Colors::White);
    DrawTextTwice(canvas, CompanyLeft, HeadTop, "COMPANY", Colors::White);
    DrawTextTwice(canvas, TimeLeft, HeadTop, "TIME", Colors::White);
    const int scoreHead = ScoreRight - canvas.TextWidth("SCORE");
    DrawTextTwice(canvas, scoreHead, HeadTop, "SCORE", Colors::White);

    for (int n = 1; n <= ScoreRows; ++n) {
        // Row 1 sits at y 102 and row 10 at y 408, with rows 34 pixels apart.
        const int y = n * RowPitch + RowTop;
        SetArialFont(canvas, 12, true, Colors::Yellow);
        DrawTextTwice(canvas, NumberLeft, y, std::to_string(n), Colors::Yellow);
        const ScoreRow& row = rows_[n - 1];
        // Empty rows (score 0 or less) keep only their number.
        if (row.Score <= 0) continue;
        SetArialFont(canvas, 11, true, Colors::White);
        DrawTextTwice(canvas, NameLeft, y, row.Player, Colors::White);
        DrawTextTwice(canvas, CompanyLeft, y, row.Company, Colors::White);
        DrawTextTwice(
            canvas, TimeLeft, y,
            std::to_string(row.DaysUsed) + " Days  " + std::to_string(row.Hour) + " Hours",
            Colors::White);
        const std::string score = std::to_string(row.Score);
        DrawTextTwice(canvas, ScoreRight - canvas.TextWidth(score), y, score, Colors::Yellow);
    }
}

void TF_SKOR::CBLISTAChange() {
    const int mission = CBLISTA.ItemIndex();
    // Anything below 1, such as the prompt, loads no table.
    if (mission < 1) return;
    ShowTable(mission);
    // The box goes back to showing the prompt; the chosen mission's name appears in the painted
    // title instead.
    CBLISTA.SetItemIndex(0);
    // The form is already active, so FormActivate is called directly to show a read error now.
    if (!pendingMessage_.empty()) FormActivate();
}

// Whoever opened the tables, leaving them leaves the game: fresh data and the menu.
void TF_SKOR::FormClose(CloseAction&) {
    // ScoreFromMenu (101) and ScoreAfterMission (1) are both positive, so closing leaves the game
    // either way.
    if (Tag <= 0) return;
    LeaveGame();
    if (F_MENI) F_MENI->Hide();
    Application::Instance().ProcessMessages();
    if (F_MENI) F_MENI->Show();
}

void TF_SKOR::sbtCloseClick() {
    Close();
}

void TF_SKOR::btMINIMIZEClick() {
    Application::Instance().Minimize();
}

void TF_SKOR::sbtSubmitClick() {
    if (FSUBMIT) FSUBMIT->ShowModal();
}

}  // namespace marrowby
