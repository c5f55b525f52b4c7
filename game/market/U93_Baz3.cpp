// The stations list TF_Baza3.
#include "game/market/U93_Baz3.h"

#include "game/market/StationStrengths.h"
#include "game/shell/ScreenActions.h"
#include "game/shell/Flags.h"
#include "game/shell/ScreenText.h"
#include "game/shell/StatusPanel.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitPictures.h"
#include "game/shell/UnitsAt.h"
#include "game/state/Format.h"
#include "game/state/Stations.h"
#include "platform/Application.h"

namespace marrowby {

// A maximized list with one row per company station. Each row shows the station's picture and type
// name, its country flag and name, the padded daily profit, four strength marks and the units kept
// there. The company status panel and the escort row are drawn below the list. Rows come from
// scanning station records 1..MaxStations for a nonzero Type, and the row pitch depends on how
// many stations exist. OpenStationsList shows the list modally only when at least one station
// exists.
ScreenPointer<TF_Baza3> F_Baza3;

namespace {
// Stations past the 22nd drawn row are not listed, even when more records are in use.
constexpr int MaxRows = 22;
constexpr int ListTop = 76;
constexpr int TypeLeft = 8, LocationLeft = 130, ProfitLeft = 270, StrengthLeft = 370,
              UnitsLeft = 515;
constexpr int StrengthStep = 37;
constexpr int StatusPanelLeft = 600, StatusPanelTop = 415;
constexpr int EscortRowTop = 565;

// A record with Type 0 is a free station record and is not counted.
int CountStations(const GameState& game) {
    int count = 0;
    for (int record = 1; record <= MaxStations; ++record)
        if (game.Stations[record].Type != 0) ++count;
    return count;
}
}  // namespace

// Amounts below 10,000 get two leading spaces, amounts below 100,000 get one, and larger amounts
// get none. For example, 9,500 gets two spaces and 250,000 gets none.
std::string PaddedDailyProfit(int32_t profit) {
    const std::string padding = profit < 10000 ? "  " : profit < 100000 ? " " : "";
    return padding + FormatMoney(profit);
}

// With 18 stations at pitch 26, the last row starts at 76 + 17 * 26 = 518. With 22 rows at pitch
// 22, the last starts at 76 + 21 * 22 = 538, so the list stays above the escort row at 565.
int StationRowPitch(int stations) {
    return stations > 18 ? 22 : 26;
}

TF_Baza3::TF_Baza3() : Form("TF_Baza3") {
    Caption = "Company Stations Worldwide";
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    Color = Colors::Black;
    btClose.Caption = "CLOSE";
    btClose.SetBounds(690, 30, 100, 26);
    btClose.Font.Bold = true;
    btClose.Cancel = true;
    btClose.OnClick = [this] { btCloseClick(); };
    btMINIMIZE.Caption = "_";
    btMINIMIZE.SetBounds(776, 2, 20, 18);
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
}

void TF_Baza3::FormPaint() {
    Canvas& canvas = GetCanvas();
    const GameState& game = Game();
    canvas.Draw(0, 0, KeptBackground(*this, "\\SLI\\SCR\\BAZA1.JPG"));
    DrawCompanyStatusPanel(canvas, StatusPanelLeft, StatusPanelTop);
    // The units at location 0, the value EscortUnits treats as the escort, are drawn along the
    // bottom.
    DrawUnitsAt(canvas, 0, EscortRowTop, 0);
    SetArialFont(canvas, 16, true, Colors::Yellow);
    DrawTextTwice(canvas, 5, 5, "Company Stations Worldwide", Colors::Yellow);

    SetArialFont(canvas, 9, true, Colors::White);
    const int headTop = 40;
    DrawTextTwice(canvas, TypeLeft, headTop, "Station Type", Colors::White);
    DrawTextTwice(canvas, LocationLeft, headTop, "Location", Colors::White);
    DrawTextTwice(canvas, ProfitLeft, headTop, "Daily Profit", Colors::White);
    DrawTextTwice(canvas, StrengthLeft, headTop, "Station Stength", Colors::White);
    DrawTextTwice(canvas, UnitsLeft, headTop, "Units in station", Colors::White);
    SetArialFont(canvas, 7, false, Colors::Silver);
    // The four sub-headings come from the first four StationStrengthLines, matching the four mark
    // columns drawn in every row.
    for (int i = 0; i < 4; ++i)
        DrawTextTwice(canvas, StrengthLeft + i * StrengthStep, headTop + 16,
                      StationStrengthLines[i].Label, Colors::Silver);

    // The pitch is chosen from the total station count, not from the capped number of rows drawn.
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
    const Bitmap& picture =
        KeptPicture("\\SLI\\SCR\\BAZ\\B" + std::to_string(station.Type) + ".JPG");
    // When a type has no picture, the picture is skipped but the type name is still drawn.
    if (!picture.Empty()) canvas.StretchDraw(Rect::FromSize(TypeLeft, y, 20, 20), picture);
    SetArialFont(canvas, 9, true, Colors::Yellow);
    DrawTextTwice(canvas, TypeLeft + 26, y + 3, game.StationTypes[station.Type].Name.Str(),
                  Colors::Yellow);

    DrawCountryFlag(canvas, LocationLeft, y + 4, station.Country);
    SetArialFont(canvas, 9, false, Colors::White);
    DrawTextTwice(canvas, LocationLeft + FlagWidth + 6, y + 3, country.Name.Str(), Colors::White);

    // The font is reset first so that no setting from the earlier Arial text carries over to the
    // Courier amounts.
    canvas.Font = marrowby::Font{};
    canvas.Font.Name = "COURIER NEW";
    canvas.Font.SetSize(9);
    canvas.Font.Bold = true;
    DrawTextTwice(canvas, ProfitLeft, y + 3,
                  PaddedDailyProfit(StationPrice(game, station.Country, station.Type, true)),
                  Colors::Lime);

    for (int i = 0; i < 4; ++i) {
        const StrengthLine& column = StationStrengthLines[i];
        const int x = StrengthLeft + i * StrengthStep;
        // Each column shows the station's current strength against its maximum for that combat
        // type, with the combat type counted from 1.
        DrawStrengthMarks(canvas, x, y + 5, station.CurStrength[column.CombatType - 1],
                          station.MaxStrength[column.CombatType - 1], column.Colour);
    }
    // The units kept in the station are found through the station's country.
    DrawUnitsAt(canvas, UnitsLeft, y, station.Country);
}

void TF_Baza3::btCloseClick() {
    Close();
}

void TF_Baza3::btMINIMIZEClick() {
    Application::Instance().Minimize();
}

void OpenStationsList() {
    // With no form or no station, the function returns before the click sound plays.
    if (F_Baza3 == nullptr || CountStations(Game()) == 0) return;
    PlayClick();
    F_Baza3->ShowModal();
}

}  // namespace marrowby
