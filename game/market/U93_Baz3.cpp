// The stations list TF_Baza3.
#include "game/market/U93_Baz3.h"

#include "game/market/MarketScreens.h"
#include "game/shell/TheGame.h"
#include "game/state/Format.h"
#include "game/state/Stations.h"
#include "platform/Application.h"

namespace marrowby {

TF_Baza3* F_Baza3 = nullptr;

namespace {
constexpr int MaxRows = 22;
constexpr int ListTop = 76;
constexpr int TypeLeft = 8, LocationLeft = 130, ProfitLeft = 270, StrengthLeft = 370,
              UnitsLeft = 530;
constexpr int StrengthStep = 37;
constexpr int FlagWidth = 20, FlagHeight = 13;
constexpr int StrengthBarMaximum = 6;

int CountStations(const GameState& game) {
    int count = 0;
    for (int record = 1; record <= MaxStations; ++record)
        if (game.Stations[record].Type != 0) ++count;
    return count;
}
}  // namespace

std::string PaddedDailyProfit(int32_t profit) {
    const std::string padding = profit < 10000 ? "  " : profit < 100000 ? " " : "";
    return padding + FormatMoney(profit);
}

int StationRowPitch(int stations) {
    return stations > 18 ? 22 : 26;
}

TF_Baza3::TF_Baza3() : Form("TF_Baza3") {
    Caption = "Company Stations Worldwide";
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    Color = Colors::Black;
    btClose.Caption = "CLOSE";
    btClose.SetBounds(690, 566, 100, 26);
    btClose.Font.Bold = true;
    btClose.Cancel = true;
    btClose.OnClick = [this] { btCloseClick(); };
    btMINIMIZE.Caption = "_";
    btMINIMIZE.SetBounds(776, 2, 20, 18);
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
}

void TF_Baza3::FormCreate() {
    background_ = LoadScreenPicture("\\SLI\\SCR\\BAZA1.JPG");
    flags_ = LoadScreenPicture("\\SLI\\POM\\FLAGS.BMP");
}

void TF_Baza3::FormPaint() {
    Canvas& canvas = GetCanvas();
    const GameState& game = Game();
    DrawIfLoaded(canvas, 0, 0, background_);
    SetArial(canvas, 16, true, Colors::Yellow);
    DrawShadowText(canvas, 5, 5, "Company Stations Worldwide", Colors::Yellow);

    SetArial(canvas, 9, true, Colors::White);
    const int headTop = 40;
    DrawShadowText(canvas, TypeLeft, headTop, "Station Type", Colors::White);
    DrawShadowText(canvas, LocationLeft, headTop, "Location", Colors::White);
    DrawShadowText(canvas, ProfitLeft, headTop, "Daily Profit", Colors::White);
    DrawShadowText(canvas, StrengthLeft, headTop, "Station Stength", Colors::White);
    DrawShadowText(canvas, UnitsLeft, headTop, "Units in station", Colors::White);
    SetArial(canvas, 7, false, Colors::Silver);
    for (int i = 0; i < 4; ++i)
        DrawShadowText(canvas, StrengthLeft + i * StrengthStep, headTop + 16,
                       StationStrengthLines[i].Label, Colors::Silver);

    const int pitch = StationRowPitch(CountStations(game));
    int rows = 0;
    for (int record = 1; record <= MaxStations && rows < MaxRows; ++record) {
        if (game.Stations[record].Type == 0) continue;
        DrawStationRow(canvas, record, ListTop + rows * pitch);
        ++rows;
    }
}

void TF_Baza3::DrawStationRow(Canvas& canvas, int record, int y) {
    const GameState& game = Game();
    const StationRec& station = game.Stations[record];
    const CountryRec& country = game.Country(station.Country);
    const Bitmap picture =
        LoadScreenPicture("\\SLI\\SCR\\BAZ\\B" + std::to_string(station.Type) + ".JPG");
    if (!picture.Empty()) canvas.StretchDraw(Rect::FromSize(TypeLeft, y, 20, 20), picture);
    SetArial(canvas, 9, true, Colors::Yellow);
    DrawShadowText(canvas, TypeLeft + 26, y + 3, game.StationTypes[station.Type].Name.Str(),
                   Colors::Yellow);

    if (!flags_.Empty() && country.FlagIndex > 0)
        canvas.DrawPart(
            LocationLeft, y + 4, flags_,
            Rect::FromSize((country.FlagIndex - 1) * FlagWidth, 0, FlagWidth, FlagHeight));
    SetArial(canvas, 9, false, Colors::White);
    DrawShadowText(canvas, LocationLeft + FlagWidth + 6, y + 3, country.Name.Str(), Colors::White);

    canvas.Font = marrowby::Font{};
    canvas.Font.Name = "COURIER NEW";
    canvas.Font.SetSize(9);
    canvas.Font.Bold = true;
    DrawShadowText(canvas, ProfitLeft, y + 3,
                   PaddedDailyProfit(StationPrice(game, station.Country, station.Type, true)),
                   Colors::Lime);

    for (int i = 0; i < 4; ++i) {
        const StrengthLine& column = StationStrengthLines[i];
        const int x = StrengthLeft + i * StrengthStep;
        DrawValueBar(canvas, x, y + 5, 30, 4, station.CurStrength[column.CombatType - 1],
                     StrengthBarMaximum, column.Colour);
        DrawValueBar(canvas, x, y + 10, 30, 4, station.MaxStrength[column.CombatType - 1],
                     StrengthBarMaximum, Colors::Yellow);
    }
}

void TF_Baza3::btCloseClick() {
    Close();
}

void TF_Baza3::btMINIMIZEClick() {
    Application::Instance().Minimize();
}

void OpenStationsList() {
    if (F_Baza3 == nullptr || CountStations(Game()) == 0) return;
    PlayClick();
    F_Baza3->ShowModal();
}

}  // namespace marrowby
