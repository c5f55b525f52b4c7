// Level marks.
#include "game/shell/LevelMarks.h"

namespace marrowby {

// Each mark is filled black at (1, 1) first and then in its colour on top, leaving only a
// one-pixel shadow edge. Marks step size + gap, for example 9 + 3 = 12 pixels, and a count of zero
// or less draws nothing.
void DrawLevelMarks(Canvas& canvas, int x, int y, int count, int size, int gap, int height,
                    Color color) {
    for (int i = 0; i < count; ++i) {
        int left = x + i * (size + gap);
        canvas.Brush.Style = BrushStyle::Solid;
        canvas.Brush.Color = Colors::Black;
        canvas.FillRect(Rect::FromSize(left + 1, y + 1, size, height));
        canvas.Brush.Color = color;
        canvas.FillRect(Rect::FromSize(left, y, size, height));
    }
}

}  // namespace marrowby
