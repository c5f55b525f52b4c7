// What the station screens share.
#include "game/market/StationStrengths.h"

#include "game/shell/LevelMarks.h"

namespace marrowby {

void DrawStrengthMarks(Canvas& canvas, int x, int y, int current, int full, Color colour) {
    DrawLevelMarks(canvas, x, y, current, 4, 1, 3, colour);
    DrawLevelMarks(canvas, x, y + 5, full, 4, 1, 3, Colors::Yellow);
}

}  // namespace marrowby
