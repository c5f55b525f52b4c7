// The travel dialog.
#include "game/map/U52_PUT.h"

#include "game/map/MapPainter.h"
#include "game/map/MapPanels.h"
#include "game/map/rules/Travel.h"
#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/state/Calendar.h"
#include "game/state/GameState.h"

namespace marrowby {

ScreenPointer<TF_PUT> F_PUT;

namespace {
// The tag carries the destination in. Only btTRAVELClick sets it to 0, so a tag still holding the
// destination after the dialog closes means the player cancelled.
constexpr int TravelPressed = 0;

}  // namespace

TF_PUT::TF_PUT() : Form("TF_PUT") {
    GiveBackWhenHidden(sky_);
    Border = BorderStyle::None;
    Position = FormPosition::ScreenCenter;
    SetClientSize(269, 250);
    btTRAVEL.Caption = "TRAVEL";
    btTRAVEL.SetBounds(84, 200, 100, 28);
    btTRAVEL.Font.Bold = true;
    btTRAVEL.Default = true;
    btTRAVEL.TabStop = true;
    btTRAVEL.OnClick = [this] { btTRAVELClick(); };
}

void TF_PUT::FormCreate() {
    sky_.LoadFromFile("\\SLI\\SCR\\FULL\\NEBO1.JPG");
}

void TF_PUT::FormActivate() {
    // Kept because btTRAVELClick sets Tag to 0 before closing; a paint after that reads the
    // destination from here.
    destination_ = Tag;
    // There is no trip to the country the company is already in, so the button is disabled for it.
    btTRAVEL.Enabled = destination_ != Game().Player.CurrentCountry;
    // Stores the flight time on activation, so the player's flight fields are set before any
    // paint.
    if (IsCountry(destination_)) StoreFlightTime(destination_);
}

// The trip reads the flight time the dialog showed.
Duration TF_PUT::StoreFlightTime(int destination) {
    GameState& game = Game();
    int distance = CountryDistance(game, game.Player.CurrentCountry, destination);
    Duration time = TravelTime(uint16_t(distance), game.Player.Speed);
    game.Player.FlightDays = time.Days;
    game.Player.FlightHours = time.Hours;
    game.Player.FlightMinutes = time.Minutes;
    return time;
}

void TF_PUT::DrawCentredLine(int y, const std::string& text) {
    Canvas& canvas = GetCanvas();
    // Centres by half widths: with a client width of 269 and text 100 wide, x = 134 - 50 = 84.
    canvas.TextOut(ClientWidth() / 2 - canvas.TextWidth(text) / 2, y, text);
}

// "Company station in country: " with the type's name and icon, or "None".
void TF_PUT::DrawStationLine(int destination) {
    GameState& game = Game();
    Canvas& canvas = GetCanvas();
    int type = game.Country(destination).StationType;
    std::string text = "Company station in country: " +
                       (type >= 1 && type <= 5 ? game.StationTypes[type].Name.Str() : "None");
    // Adds 14 px for the icon drawn after the text, so that text and icon are centred together.
    int width = canvas.TextWidth(text) + (type != 0 ? 14 : 0);
    int x = ClientWidth() / 2 - width / 2;
    canvas.TextOut(x, 150, text);
    // The icon sits 3 px after the text and 1 px lower.
    if (type != 0) DrawStationIcon(canvas, x + canvas.TextWidth(text) + 3, 151, type);
}

void TF_PUT::FormPaint() {
    GameState& game = Game();
    Canvas& canvas = GetCanvas();
    int destination = Tag != TravelPressed ? Tag : destination_;
    if (!sky_.Empty()) canvas.Draw(0, 0, sky_);
    canvas.Pen = Pen{};
    canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
    // Strips 3 px wide along the bottom and right edges give the dialog a dark border.
    canvas.FillRect(Rect{0, ClientHeight() - 3, ClientWidth(), ClientHeight()});
    canvas.FillRect(Rect{ClientWidth() - 3, 0, ClientWidth(), ClientHeight()});
    canvas.Line(10, 35, ClientWidth() - 10, 35);
    // With no country to show, only the sky, the border and the rule are painted.
    if (!IsCountry(destination)) return;
    DrawCountryCardAt(canvas, 50, 30, destination);

    SetArialFont(canvas, 8, false, Colors::Black);
    canvas.TextOut(ClientWidth() / 2 - 30, ClientHeight() - 15, "Click to cancel");
    DrawStationLine(destination);
    int distance = CountryDistance(game, game.Player.CurrentCountry, destination);
    DrawCentredLine(165, "Distance from " + game.Country(game.Player.CurrentCountry).Name.Str() +
                             ": " + std::to_string(distance) + " Miles");

    // Each paint stores the time again, so the player's flight fields match what the dialog shows.
    Duration time = StoreFlightTime(destination);
    SetArialFont(canvas, 9, true, Colors::Black);
    std::string line = FlightTimeText(time);
    int x = ClientWidth() / 2 - canvas.TextWidth(line) / 2;
    canvas.Font.Color = Colors::Yellow;
    // A yellow copy 1 px to the right, with black drawn over it, gives the line a shadow.
    canvas.TextOut(x + 1, 180, line);
    canvas.Font.Color = Colors::Black;
    canvas.TextOut(x, 180, line);
}

// A click anywhere but on "TRAVEL" cancels.
void TF_PUT::FormClick() {
    // Tag keeps the destination, so AskToTravel reports a cancel.
    Close();
}

void TF_PUT::FormKeyPress(char& key) {
    if (key == 27) Close();
}

void TF_PUT::btTRAVELClick() {
    Tag = TravelPressed;
    Close();
}

bool AskToTravel(int destination) {
    // Without a dialog or a real country, nothing is shown and no trip is made.
    if (!F_PUT || !IsCountry(destination)) return false;
    F_PUT->Tag = destination;
    F_PUT->ShowModal();
    return F_PUT->Tag == TravelPressed;
}

}  // namespace marrowby
