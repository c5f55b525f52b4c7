// The flight animation.
#include "game/map/U54_LET.h"

#include "game/map/rules/Travel.h"
#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/state/GameState.h"
#include "platform/Application.h"

namespace marrowby {

ScreenPointer<TF_LET> F_LET;

namespace {
// The sprite is a 110 x 140 box at y 20. It moves 10 px every 40 ms, starting from x 20.
constexpr int SpriteWidth = 110;
constexpr int SpriteHeight = 140;
constexpr int SpriteTop = 20;
constexpr int StepPixels = 10;
constexpr int StepMs = 40;
constexpr int StartX = 20;
constexpr int EnemyShowMs = 75;

// White pixels of the picture are drawn as transparent.
Bitmap LoadTransparent(const std::string& path) {
    Bitmap picture;
    picture.LoadFromFile(path);
    picture.Transparent = true;
    picture.SetTransparentColor(Colors::White);
    return picture;
}
}  // namespace

TF_LET::TF_LET() : Form("TF_LET") {
    GiveBackWhenHidden(sky_);
    Border = BorderStyle::None;
    Position = FormPosition::ScreenCenter;
    Color = Colors::Black;
    SetClientSize(451, 285);
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

// A missing sky leaves the form black; a missing sprite flies nothing.
void TF_LET::FormCreate() {
    sky_.LoadFromFile("\\SLI\\SCR\\NEBO.jpg");
}

void TF_LET::FormActivate() {
    // The animation starts on the first tick after the form becomes active, once it is on screen.
    Timer1.SetEnabled(true);
}

// The sky with a dark edge along the bottom and right sides, as on the travel dialog.
void TF_LET::FormPaint() {
    Canvas& canvas = GetCanvas();
    if (!sky_.Empty()) canvas.Draw(0, 0, sky_);
    canvas.Pen = Pen{};
    canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
    canvas.FillRect(Rect{0, ClientHeight() - 3, ClientWidth(), ClientHeight()});
    canvas.FillRect(Rect{ClientWidth() - 3, 0, ClientWidth(), ClientHeight()});
}

void TF_LET::Timer1Timer() {
    if (!Visible()) return;
    // Stops the timer first. The animation blocks with Delay, and further ticks must not start it
    // again.
    Timer1.SetEnabled(false);
    // Decodes the tag: 23 gives kind 2 and phase 3.
    Animate(Tag / 10, Tag % 10);
    // Closing ends the ShowModal in PlayFlightAnimation.
    Close();
}

void TF_LET::MoveSprite(int fromX, int toX) {
    Canvas& canvas = GetCanvas();
    // A negative fromX marks the first draw, when there is no saved background to put back.
    if (fromX >= 0) canvas.Draw(fromX, SpriteTop, underSprite_);
    // The background must be saved before the sprite is drawn there; otherwise the next step would
    // restore the sprite itself.
    underSprite_.GetCanvas().CopyRect(Rect{0, 0, SpriteWidth, SpriteHeight}, canvas,
                                      Rect::FromSize(toX, SpriteTop, SpriteWidth, SpriteHeight));
    if (!sprite_.Empty()) canvas.Draw(toX, SpriteTop, sprite_);
}

void TF_LET::ShowInterceptor(int x) {
    if (!enemy_.Empty()) GetCanvas().Draw(x, SpriteTop, enemy_);
    Delay(EnemyShowMs);
}

void TF_LET::Animate(int kind, int phase) {
    GameState& game = Game();
    sprite_ = LoadTransparent(FlightSpriteFile(game, kind));
    // SystemRandom(3) plus one picks which EN picture serves as the interceptor.
    enemy_ = LoadTransparent("\\SLI\\SCR\\LET\\EN" +
                             std::to_string(game.Clock->SystemRandom(3) + 1) + ".BMP");
    underSprite_.SetSize(SpriteWidth, SpriteHeight);
    // Paints the sky first, so the first saved background is sky.
    Repaint();
    const int steps = FlightSteps(phase);
    const bool flyingBack = kind == FlightBack;
    // Onward and return flights start further right: with 15 steps, x = 15 * 10 + 20 = 170. Other
    // kinds start at 20.
    const int start = (kind == FlightOnward || flyingBack) ? steps * StepPixels + StartX : StartX;
    const int direction = flyingBack ? -1 : 1;
    // Before a return flight, the interceptor appears 90 px right of the start, then the aircraft
    // moves left.
    if (flyingBack) ShowInterceptor(start + 90);
    int x = start;
    MoveSprite(-1, x);
    for (int step = 0; step < steps; ++step) {
        int next = x + direction * StepPixels;
        MoveSprite(x, next);
        x = next;
        Delay(StepMs);
    }
    if (kind == FlightIntercept) {
        // Puts the interceptor overlapping the aircraft's right edge. With start 20 and 15 steps:
        // 20 + 110 + 150 - 20 = 260.
        ShowInterceptor(start + SpriteWidth + steps * StepPixels - 20);
        Canvas& canvas = GetCanvas();
        SetArialFont(canvas, 12, true, Colors::Red);
        canvas.TextOut(160, 10, "INTERCEPT!");
        Delay(5);
        // Holds the "INTERCEPT!" text on screen for a moment before the form closes.
        Delay(1100);
    }
}

void PlayFlightAnimation(int tag) {
    // Without the form nothing plays. Otherwise this returns once Timer1Timer has closed the form.
    if (!F_LET) return;
    F_LET->Tag = tag;
    F_LET->ShowModal();
}

}  // namespace marrowby
