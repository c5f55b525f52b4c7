// The clock panel.
#include "game/shell/ClockPanel.h"

#include <string>

#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitPictures.h"
#include "game/state/Calendar.h"

namespace marrowby {

namespace {

// Draws the running game's day and time at a given spot: the frame picture when it loads, then
// "Day" with the day number in small green text, and FormatClock's time in larger green text below
// it.
const Bitmap& ClockFrame() {
    return KeptPicture("\\SLI\\SCR\\TRAM.bmp");
}

constexpr Color DisplayGreen{120, 255, 120};

}  // namespace

void DrawClockPanel(Canvas& canvas, int x, int y) {
    if (!ClockFrame().Empty()) canvas.Draw(x, y, ClockFrame());
    SetArialFont(canvas, 8, true, DisplayGreen);
    DrawTextTwice(canvas, x + 9, y + 6, "Day " + std::to_string(Game().Player.Day), DisplayGreen);
    SetArialFont(canvas, 10, true, DisplayGreen);
    DrawTextTwice(canvas, x + 9, y + 20, FormatClock(Game()), DisplayGreen);
}

}  // namespace marrowby
