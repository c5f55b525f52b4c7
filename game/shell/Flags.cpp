// Country flags: one row of cells in "\SLI\POM\FLAGS.BMP", flag i at x = (i - 1) x 20.
#include "game/shell/Flags.h"

#include "game/shell/TheGame.h"
#include "game/shell/UnitPictures.h"

namespace marrowby {

namespace {

const Bitmap& FlagList() {
    return KeptPicture("\\SLI\\POM\\FLAGS.BMP");
}

}  // namespace

void DrawFlag(Canvas& canvas, int x, int y, int flagIndex) {
    const Bitmap& list = FlagList();
    Rect cell = Rect::FromSize((flagIndex - 1) * FlagWidth, 0, FlagWidth, FlagHeight);
    if (flagIndex < 1 || cell.Right > list.Width()) return;
    canvas.DrawPart(x, y, list, cell);
}

void DrawCountryFlag(Canvas& canvas, int x, int y, int country) {
    if (!IsCountry(country)) return;
    DrawFlag(canvas, x, y, Game().Country(country).FlagIndex);
}

}  // namespace marrowby
