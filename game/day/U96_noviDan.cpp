// The daily report and the screens of the end of day.
#include "game/day/U96_noviDan.h"

#include "game/combat/RunEncounter.h"
#include "game/day/rules/EndOfDay.h"
#include "game/map/MapPainter.h"
#include "game/missions/rules/MissionTexts.h"
#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitPictures.h"
#include "game/state/Country.h"
#include "game/state/Format.h"
#include "game/state/GameState.h"
#include "game/state/Stations.h"
#include "platform/Application.h"

namespace marrowby {

// The report screen. While it is unset, ShowDailyReport returns at once and the end of day runs on
// without a report.
ScreenPointer<TF_noviDan> F_noviDan;

namespace {

// The report's client size, and the anchors of its three blocks. The profit table sits right of
// the divider at x 317. World news and enemy activity share the left column.
constexpr int ReportWidth = 515, ReportHeight = 348;
constexpr int TableLeft = 320, TableTop = 30;
constexpr int TypeNameLeft = 335, LocationLeft = 380, ProfitRight = 505, TotalLeft = 405;
constexpr int NewsLeft = 20, NewsTextLeft = 104, NewsLineRight = 300, NewsStep = 14;
constexpr int ActivityTop = 215, ActivityLine = 12, ActivityLeft = 10, PortraitSize = 22;

// The report's lines run on after a name, so a blank the table keeps after one is dropped.
std::string TrimmedCountryName(const GameState& game, int country) {
    std::string name = CountryName(game, country);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// The text ends at `right`. For example, a width of 40 at right 505 starts at x 465.
void TextRightAligned(Canvas& canvas, int right, int y, const std::string& text) {
    canvas.TextOut(right - canvas.TextWidth(text), y, text);
}

// The political word on its status colour.
void DrawStatusLabel(Canvas& canvas, int x, int y, int status) {
    const std::string word = PoliticalStatusText(status);
    SetArialFont(canvas, 7, true, status >= 4 ? Colors::White : Colors::Black);
    canvas.Brush = Brush{PoliticalColour(status), BrushStyle::Solid};
    canvas.FillRect(Rect::FromSize(x, y, 80, 12));
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(x + 2, y, word);
}

// The end of day as the player meets it: the report, and every battle on the combat screen.
class EndOfDayOnScreen final : public EndOfDayScreens {
  public:
    // The day count goes into Tag, which DrawStationProfit prints as the multiplier before the
    // daily total. ShowModal returns once a click closes the report.
    void ShowDailyReport(GameState&, int days) override {
        if (!F_noviDan) return;
        F_noviDan->Tag = days;
        F_noviDan->ShowModal();
    }
    // RunEncounter fights whatever the combat record holds, so the state argument is not passed
    // on.
    void FightPreparedBattle(GameState&) override { RunEncounter(); }
    // The map refreshes its buttons when the sequence returns.
    void CompanyMustLeave(GameState&) override {}
};

}  // namespace

// The partner is the opponent listed on the item's own country. It is only used for sanctions,
// cold war and war. For example, sanctions on A by B read "in A by B".
std::string NewsText(const GameState& game, const NewsItem& item) {
    const std::string country = TrimmedCountryName(game, item.Country);
    const std::string partner = TrimmedCountryName(game, game.Country(item.Country).Opponent);
    switch (item.NewStatus) {
        case StatusNormal:
            return "situation restored in " + country;
        case StatusSanctions:
            return "in " + country + " by " + partner;
        case StatusColdWar:
        case StatusWar:
            return "among " + country + " & " + partner;
        default:
            return "in " + country;
    }
}

// A borderless, centred, silver form whose client area is ReportWidth by ReportHeight.
TF_noviDan::TF_noviDan() : Form("TF_noviDan") {
    Caption = "Daily Report";
    Border = BorderStyle::None;
    Position = FormPosition::ScreenCenter;
    Color = Colors::Silver;
    SetClientSize(ReportWidth, ReportHeight);
}

// The frame and objective are drawn first so the blocks paint over the plain background. The
// default pen is set again before the divider because DrawStationProfit's pen carries over. The
// divider runs from y 15 to 322, just above the objective band.
void TF_noviDan::FormPaint() {
    Canvas& canvas = GetCanvas();
    DrawFrameAndObjective(canvas);
    DrawStationProfit(canvas);
    canvas.Pen = Pen{};
    canvas.Line(317, 15, 317, 322);
    DrawWorldNews(canvas);
    DrawEnemyActivity(canvas);
}

// The frame has one-pixel lines on the top and left edges and three-pixel black strips on the
// bottom and right. The blue band covers the bottom 25 pixels. The objective is centred in yellow
// at y 324, inside that band. The heading numbers the day one below Player.Day: Day 5 reads "End
// of Day 4".
void TF_noviDan::DrawFrameAndObjective(Canvas& canvas) {
    const GameState& game = Game();
    const PlayerState& player = game.Player;
    const int w = ClientWidth(), h = ClientHeight();
    canvas.Pen = Pen{};
    canvas.Line(0, 0, w, 0);
    canvas.Line(0, 0, 0, h);
    canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
    canvas.FillRect(Rect{0, h - 3, w, h});
    canvas.FillRect(Rect{w - 3, 0, w, h});
    canvas.Brush.Color = marrowby::Color{0, 0, 255};
    canvas.FillRect(Rect{1, h - 25, w - 2, h - 2});

    SetArialFont(canvas, 11, true, Colors::Yellow);
    const std::string objective =
        "Mission Objective: " + ObjectiveText(game, player.MissionType, player.MissionTarget,
                                              player.MissionAmount, player.MissionDeadline, true);
    canvas.TextOut((w - canvas.TextWidth(objective)) / 2, 324, objective);

    SetArialFont(canvas, 12, true, Colors::Black);
    canvas.TextOut(20, 5, "End of Day " + std::to_string(int(player.Day) - 1));
    canvas.TextOut(20, 20, "Daily Report");
}

// Row k is drawn one row height per row below the header at TableTop. For example, 20 stations
// give 13 pixels, so the last row is at 30 + 20×13 = 290 and the total at 30 + 21×13 = 303. The
// total line, its rule and the dollar picture only appear when the sum is positive. So an empty
// table or a net loss shows no total. A Tag of 2 reads "2x " before the daily sum.
void TF_noviDan::DrawStationProfit(Canvas& canvas) {
    const GameState& game = Game();
    const std::vector<StationProfitRow> rows = StationProfitRows(game);
    const int rowHeight = ProfitRowHeight(int(rows.size()));
    SetArialFont(canvas, 8, true, Colors::Black);
    canvas.TextOut(TableLeft, 15, "Profit for Company Stations");
    SetArialFont(canvas, 8, false, Colors::Black);
    canvas.TextOut(TableLeft, TableTop, "Type");
    canvas.TextOut(LocationLeft, TableTop, "Location");
    canvas.TextOut(455, TableTop, "Daily profit");
    canvas.Pen = Pen{};
    canvas.Line(20, 43, 515, 43);

    int32_t sum = 0;
    for (size_t k = 1; k <= rows.size(); ++k) {
        const StationProfitRow& row = rows[k - 1];
        const int y = TableTop + int(k) * rowHeight;
        DrawStationIcon(canvas, TableLeft - 1, y, row.Type);
        canvas.TextOut(TypeNameLeft, y, StationTypeName(game, row.Type));
        canvas.TextOut(LocationLeft, y, TrimmedCountryName(game, row.Country));
        TextRightAligned(canvas, ProfitRight, y, FormatMoney(row.Profit));
        sum += row.Profit;
    }
    if (sum <= 0) return;
    const int y = TableTop + int(rows.size() + 1) * rowHeight;
    SetArialFont(canvas, 8, true, Colors::Black);
    canvas.TextOut(TotalLeft, y, "Total:");
    TextRightAligned(canvas, ProfitRight, y, std::to_string(Tag) + "x " + FormatMoney(sum));
    canvas.Line(TableLeft, y, 515, y);
    const Bitmap& dollar = KeptTransparentPicture("\\SLI\\SCR\\LOV\\GREENdolarM.BMP");
    if (!dollar.Empty()) canvas.Draw(366, y + 5, dollar);
}

// At most ShownNewsItems items are shown. Item k puts its label at 50 + 14k, its text at 48 + 14k
// and a grey rule at 61 + 14k. The tenth item's rule lands at 201, above the activity block at
// 215.
void TF_noviDan::DrawWorldNews(Canvas& canvas) {
    const GameState& game = Game();
    const NewsList& news = game.Scenario.News;
    SetArialFont(canvas, 10, true, Colors::Black);
    canvas.TextOut(NewsLeft, 48, "World News:");
    if (news.Count == 0) {
        SetArialFont(canvas, 8, false, Colors::Black);
        canvas.TextOut(NewsLeft, 63, "None");
        return;
    }
    const int shown = std::min<int>(news.Count, ShownNewsItems);
    for (int k = 1; k <= shown; ++k) {
        const NewsItem& item = news.Items[k - 1];
        canvas.Pen = Pen{Colors::Gray, 1};
        canvas.Line(NewsLeft, 61 + NewsStep * k, NewsLineRight, 61 + NewsStep * k);
        DrawStatusLabel(canvas, NewsLeft, 50 + NewsStep * k, item.NewStatus);
        SetArialFont(canvas, 8, false, Colors::Black);
        canvas.TextOut(NewsTextLeft, 48 + NewsStep * k, NewsText(game, item));
    }
}

void TF_noviDan::DrawEnemyActivity(Canvas& canvas) {
    const GameState& game = Game();
    const MovementList& moves = game.Scenario.Movements;
    SetArialFont(canvas, 10, true, Colors::Black);
    canvas.TextOut(NewsLeft, ActivityTop, "Enemy Activity:");
    SetArialFont(canvas, 8, false, Colors::Black);
    if (moves.Count == 0) {
        canvas.TextOut(NewsLeft, ActivityTop + ActivityLine + 3, "None");
        return;
    }
    int line = 1;
    for (int i = 0; i < moves.Count && ActivityTop + (line + 1) * ActivityLine < 318; ++i) {
        const GroupMovement& move = moves.Entries[i];
        if (move.Sighting == SightingNone) continue;
        const int leader = game.EnemyGroups[move.Group].LeaderId;
        const int y = ActivityTop + line * ActivityLine + 3;
        if (IsCatalogId(leader)) {
            const Bitmap& portrait = UnitPicture(leader);
            if (!portrait.Empty())
                canvas.StretchDraw(Rect::FromSize(ActivityLeft, y, PortraitSize, PortraitSize),
                                   portrait);
        }
        const std::string observer = TrimmedCountryName(game, move.Observer);
        // An observer that is not a country is given station type 0.
        const int observerType =
            IsCountry(move.Observer) ? game.Country(move.Observer).StationType : 0;
        canvas.TextOut(ActivityLeft + PortraitSize + 4, y,
                       "From " + observer + " " + StationTypeName(game, observerType) + ":");
        const std::string leaderName = IsCatalogId(leader) ? game.Entry(leader).Name.Str() : "";
        // A departure names the country left. Every other sighting kind names the country reached.
        const std::string what =
            move.Sighting == SightingDeparture
                ? leaderName + " has left " + TrimmedCountryName(game, move.From)
                : leaderName + " arrived in " + TrimmedCountryName(game, move.To);
        canvas.TextOut(ActivityLeft + PortraitSize + 24, y + ActivityLine, what);
        line += 2;
    }
    if (line == 1)
        canvas.TextOut(NewsLeft, ActivityTop + ActivityLine + 3, "No recorded enemy movement");
}

// Any click ends the modal report.
void TF_noviDan::FormClick() {
    Close();
}

// The screens drive the shared game state. The result is EndTheDay's flag for changed politics.
bool RunEndOfDaySequence() {
    EndOfDayOnScreen screens;
    return EndTheDay(Game(), screens);
}

}  // namespace marrowby
