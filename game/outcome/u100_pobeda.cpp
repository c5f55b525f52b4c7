// The mission result and statistics screen.
#include "game/outcome/u100_pobeda.h"

#include <algorithm>

#include "game/guide/U97_Qhelp.h"
#include "game/missions/rules/MissionTexts.h"
#include "game/outcome/rules/MissionScore.h"
#include "game/outcome/u102_skor.h"
#include "game/shell/Flags.h"
#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/shell/U5_meni.h"
#include "game/shell/UnitCard.h"
#include "game/shell/UnitPictures.h"
#include "game/state/Format.h"
#include "game/state/GameCodes.h"
#include "game/state/GameState.h"
#include "platform/Application.h"

namespace marrowby {

// Paints a mission's report, laid out for an 800-by-600 client area, and ends the game or hands
// over to the score tables when the final screen closes. Each paint rebuilds a MissionReport from
// the game and passes it through the Draw helpers in turn, over the background. Tag chooses the
// mode: ShowMissionResult sets ResultFinal and ShowStatistics sets ResultStatistics before
// ShowModal, and the title, the scoring and FormClose all read it. DrawScore writes the computed
// score into the player's state, which FinishedMissionRow later reads when the score tables enter
// the result.
ScreenPointer<TF_pobeda> F_pobeda;

namespace {

// Left-column text starts at x 10, with its amounts right-aligned to 390; the right column starts
// at 410 and its amounts end at 790.
constexpr int LeftColumn = 10, AmountRight = 390;
constexpr int RightColumn = 410, RightEdge = 790;
// The grid sizes cap what is drawn: 9 x 3 = 27 stations, 9 x 6 = 54 units and 26 x 2 = 52
// destroyed enemy units.
constexpr int StationStep = 42, StationPicture = 36, StationsPerRow = 9, StationRows = 3;
constexpr int UnitCardSmall = 37, UnitStep = 41, UnitsPerRow = 9, UnitRows = 6;
constexpr int DestroyedCard = 28, DestroyedStep = 30, DestroyedPerRow = 26, DestroyedRows = 2;
constexpr int ProfitBarTop = 398;
constexpr int DestroyedTop = 430;
constexpr int TrophyTop = 520;
constexpr int ScoreLineTop = 580;

void Heading(Canvas& canvas, int x, int y, const std::string& text) {
    SetArialFont(canvas, 9, true, Colors::Yellow);
    DrawTextTwice(canvas, x, y, text, Colors::Yellow);
}

void Value(Canvas& canvas, int x, int y, const std::string& text) {
    SetArialFont(canvas, 9, true, Colors::White);
    DrawTextTwice(canvas, x, y, text, Colors::White);
}

void AmountAt(Canvas& canvas, int right, int y, int32_t amount) {
    SetArialFont(canvas, 9, true, Colors::White);
    const std::string text = FormatMoney(amount);
    // Right-aligns by measured width: an amount 60 pixels wide with right at 390 starts at x 330.
    DrawTextTwice(canvas, right - canvas.TextWidth(text), y, text, Colors::White);
}

// A unit's card shrunk to `size` pixels.
void SmallCard(Canvas& canvas, int x, int y, int unit, int rankSource, int side, int size) {
    const Bitmap& card = RenderUnitCard(unit, 0, rankSource, side);
    // A unit whose card comes back empty leaves its cell blank.
    if (!card.Empty()) canvas.StretchDraw(Rect::FromSize(x, y, size, size), card);
}

std::string FirstLetters(const GameState& game, int country) {
    if (!IsCountry(country)) return "";
    // Names shorter than three characters come back whole.
    return game.Country(country).Name.Str().substr(0, 3);
}

}  // namespace

TF_pobeda::TF_pobeda() : Form("TF_pobeda") {
    Caption = "Mission Result";
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    Color = Colors::Black;
    SetClientSize(800, 600);
    lbPOBEDA.Transparent = true;
    lbPOBEDA.Font.Name = "ARIAL";
    lbPOBEDA.Font.SetSize(19);
    lbPOBEDA.Font.Bold = true;
    lbPOBEDA.Font.Color = Colors::Yellow;
    lbPOBEDA.Top = 4;
    btClose.Caption = "Close";
    btClose.SetBounds(680, 6, 70, 24);
    btClose.Font.Bold = true;
    btClose.Cancel = true;
    btClose.OnClick = [this] { btCloseClick(); };
    sbtHelp.Caption = "?";
    sbtHelp.Hint = "Quick Help";
    sbtHelp.SetBounds(754, 6, 20, 24);
    sbtHelp.Font.Bold = true;
    sbtHelp.OnClick = [this] { sbtHelpClick(); };
    btMINIMIZE.Caption = "_";
    btMINIMIZE.SetBounds(778, 6, 18, 24);
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
}

void TF_pobeda::FormActivate() {
    lbPOBEDA.SetCaption(ResultTitle(Game(), Tag == ResultFinal));
    // Centres using the label's width read after the caption changed: a client width of 800 and a
    // label 300 wide give left 250.
    lbPOBEDA.Left = (ClientWidth() - lbPOBEDA.Width) / 2;
}

void TF_pobeda::FormPaint() {
    Canvas& canvas = GetCanvas();
    const Bitmap& background = KeptBackground(*this, "\\SLI\\SCR\\FULL\\grad3.JPG");
    if (!background.Empty()) canvas.Draw(0, 0, background);
    // The report is rebuilt from the game on every paint, so the screen follows the game's current
    // state.
    const MissionReport report = BuildMissionReport(Game());
    DrawMission(canvas);
    DrawMoney(canvas, report);
    DrawStations(canvas, report);
    DrawUnits(canvas, report);
    DrawProfit(canvas, report);
    DrawDestroyed(canvas, report);
    DrawScore(canvas, report);
}

void TF_pobeda::DrawMission(Canvas& canvas) {
    const GameState& game = Game();
    const PlayerState& player = game.Player;
    Heading(canvas, LeftColumn, 40, "Mission:");
    Value(canvas, LeftColumn + 130, 40, player.MissionName.Str());
    Heading(canvas, LeftColumn, 57, "Mission Objective:");
    Value(canvas, LeftColumn + 130, 57,
          ObjectiveText(game, player.MissionType, player.MissionTarget, player.MissionAmount,
                        player.MissionDeadline, false));
    Heading(canvas, LeftColumn, 74, "Mission Time:");
    Value(canvas, LeftColumn + 130, 74, MissionTimeText(game));
}

void TF_pobeda::DrawMoney(Canvas& canvas, const MissionReport& report) {
    Heading(canvas, LeftColumn, 100, "(ICC) Initial Company Capital:");
    SetArialFont(canvas, 7, false, Colors::Silver);
    DrawTextTwice(canvas, LeftColumn, 115, "(Cash + Units + Stations)", Colors::Silver);
    AmountAt(canvas, AmountRight, 100, report.InitialCapital);
    const bool gained = report.Profit >= 0;
    const Bitmap& dollar = KeptTransparentPicture(gained ? "\\SLI\\SCR\\LOV\\GREENdolarM.BMP"
                                                         : "\\SLI\\SCR\\LOV\\REDdolarM.BMP");
    if (!dollar.Empty()) canvas.Draw(LeftColumn + 215, 98, dollar);
    Heading(canvas, LeftColumn, 134, "(1) Company Cash:");
    AmountAt(canvas, AmountRight, 134, report.Cash);
    Heading(canvas, LeftColumn, 151, "(2) Company Cargo Value:");
    AmountAt(canvas, AmountRight, 151, report.CargoValue);
}

void TF_pobeda::DrawStations(Canvas& canvas, const MissionReport& report) {
    const GameState& game = Game();
    Heading(canvas, LeftColumn, 176, "Company Stations");
    int shown = 0;
    // Empty slots (Type 0) are skipped without taking a cell, so the drawn stations pack into the
    // grid in slot order.
    for (int slot = 1; slot <= MaxStations && shown < StationsPerRow * StationRows; ++slot) {
        const StationRec& station = game.Stations[slot];
        if (station.Type == 0) continue;
        const int x = LeftColumn + (shown % StationsPerRow) * StationStep;
        // Rows are 62 pixels apart: the 36-pixel picture, the flag one pixel below it, then the
        // three letters 13 pixels below the picture. The station drawn as shown 10 sits at x 52, y
        // 256.
        const int y = 194 + (shown / StationsPerRow) * (StationPicture + 26);
        const Bitmap& picture =
            KeptPicture("\\SLI\\SCR\\BAZ\\B" + std::to_string(station.Type) + ".JPG");
        if (!picture.Empty())
            canvas.StretchDraw(Rect::FromSize(x, y, StationPicture, StationPicture), picture);
        DrawCountryFlag(canvas, x, y + StationPicture + 1, station.Country);
        SetArialFont(canvas, 7, true, Colors::White);
        DrawTextTwice(canvas, x, y + StationPicture + 13, FirstLetters(game, station.Country),
                      Colors::White);
        ++shown;
    }
    Heading(canvas, LeftColumn, 378, "(3) Stations value:");
    AmountAt(canvas, AmountRight, 378, report.StationsValue);
}

void TF_pobeda::DrawUnits(Canvas& canvas, const MissionReport& report) {
    const GameState& game = Game();
    Heading(canvas, RightColumn, 40, "Company Units");
    int shown = 0;
    for (int slot = 1; slot <= MaxCompanyUnits && shown < UnitsPerRow * UnitRows; ++slot) {
        const CompanyUnitRec& unit = game.CompanyUnits[slot];
        if (unit.CatalogId == 0) continue;
        SmallCard(canvas, RightColumn + (shown % UnitsPerRow) * UnitStep,
                  58 + (shown / UnitsPerRow) * UnitStep, unit.CatalogId, slot, 0, UnitCardSmall);
        ++shown;
    }
    Heading(canvas, RightColumn, 378, "(4) Company Units value:");
    AmountAt(canvas, RightEdge, 378, report.UnitsValue);
}

void TF_pobeda::DrawProfit(Canvas& canvas, const MissionReport& report) {
    // The green bar is filled before the heading and the amount, so both are drawn on top of it;
    // it spans x 6 to 794 and y 395 to 417.
    canvas.Brush = Brush{marrowby::Color{0, 128, 0}, BrushStyle::Solid};
    canvas.FillRect(Rect{LeftColumn - 4, ProfitBarTop - 3, RightEdge + 4, ProfitBarTop + 19});
    Heading(canvas, LeftColumn, ProfitBarTop, "(5) Profit: (1+2+3+4-ICC)");
    AmountAt(canvas, RightEdge, ProfitBarTop, report.Profit);
}

void TF_pobeda::DrawDestroyed(Canvas& canvas, const MissionReport& report) {
    const GameState& game = Game();
    Heading(canvas, LeftColumn, DestroyedTop, "Enemy units destroyed");
    const int shown =
        std::min<int>(int(report.DestroyedUnits.size()), DestroyedPerRow * DestroyedRows);
    for (int i = 0; i < shown; ++i) {
        const int unit = report.DestroyedUnits[i];
        // An undefined entry is skipped but keeps its cell, because the position comes from i and
        // not from a count of drawn cards.
        if (!IsDefinedEntry(game, unit)) continue;
        SmallCard(canvas, LeftColumn + (i % DestroyedPerRow) * DestroyedStep,
                  DestroyedTop + 18 + (i / DestroyedPerRow) * DestroyedStep, unit, 240, 1,
                  DestroyedCard);
    }
    Heading(canvas, LeftColumn, 500, "(6) Value of destroyed units");
    // AmountAt takes an int32_t, so larger values are shown as INT32_MAX.
    AmountAt(canvas, AmountRight, 500,
             int32_t(std::min<int64_t>(report.DestroyedValue, INT32_MAX)));

    const bool deathMatch = game.Player.MissionType == MissionDeathMatch;
    Heading(canvas, RightColumn, 500, deathMatch ? "Enemy Groups eliminated:" : "Banks robbed:");
    const std::vector<int>& trophies = deathMatch ? report.GroupsEliminated : report.BanksRobbed;
    const Bitmap& bank = KeptPicture("\\SLI\\SCR\\LOV\\D100.JPG");
    // At most 12 trophies are drawn, 31 pixels apart. In a death match each entry is drawn as a
    // unit picture; otherwise the same bank picture appears once per robbed bank.
    for (size_t i = 0; i < trophies.size() && i < 12; ++i) {
        const Rect cell = Rect::FromSize(RightColumn + int(i) * 31, TrophyTop, 28, 28);
        if (deathMatch) {
            if (IsDefinedEntry(game, trophies[i]))
                DrawUnitPictureCentred(canvas, cell, trophies[i], 40);
        } else if (!bank.Empty()) {
            canvas.StretchDraw(cell, bank);
        }
    }
}

void TF_pobeda::DrawScore(Canvas& canvas, const MissionReport& report) {
    GameState& game = Game();
    const MissionScore score = ScoreMission(game, report, Tag == ResultFinal);
    // The score is stored back into the game here, during painting; FinishedMissionRow reads
    // player.Score when the score tables enter the result.
    game.Player.Score = score.Score;
    SetArialFont(canvas, 10, true, Colors::Yellow);
    const std::string line = ScoreLine(game, report, score);
    // Centred across the client width by the line's measured width.
    DrawTextTwice(canvas, (ClientWidth() - canvas.TextWidth(line)) / 2, ScoreLineTop, line,
                  Colors::Yellow);
}

// A won mission goes on to the score tables, where its score is entered; anything else ends the
// game for the menu. The statistics just close.
void TF_pobeda::FormClose(CloseAction&) {
    // The statistics view simply closes; only the final screen leads on.
    if (Tag != ResultFinal) return;
    Hide();
    // Only a won mission goes to the score tables. TF_SKOR, shown with ScoreAfterMission, enters
    // the score when it shows and leaves the game when it closes.
    if (Game().Player.MissionResult == MissionResults::Won && F_SKOR) {
        F_SKOR->Tag = ScoreAfterMission;
        F_SKOR->ShowModal();
        return;
    }
    // Any other end, or a missing score screen, leaves the game here and shows the menu if it
    // exists.
    LeaveGame();
    Application::Instance().ProcessMessages();
    if (F_MENI) F_MENI->Show();
}

void TF_pobeda::btCloseClick() {
    Close();
}

void TF_pobeda::btMINIMIZEClick() {
    Application::Instance().Minimize();
}

void TF_pobeda::sbtHelpClick() {
    ShowQuickHelp(QuickHelpTags::Statistics);
}

void ShowMissionResult() {
    if (!F_pobeda) return;
    // Tag is set before ShowModal because activation, painting and closing all read it.
    F_pobeda->Tag = ResultFinal;
    F_pobeda->ShowModal();
}

void ShowStatistics() {
    if (!F_pobeda) return;
    F_pobeda->Tag = ResultStatistics;
    F_pobeda->ShowModal();
}

}  // namespace marrowby
