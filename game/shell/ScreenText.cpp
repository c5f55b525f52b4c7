// Texts drawn with a shadow.
#include "game/shell/ScreenText.h"

namespace marrowby {

void SetArialFont(Canvas& canvas, double nominalSize, bool bold, Color color) {
    // A fresh Font first, so nothing an earlier drawing left in the canvas font carries over; only
    // name, size, boldness and colour below apply.
    canvas.Font = marrowby::Font{};
    canvas.Font.Name = "ARIAL";
    canvas.Font.SetSize(nominalSize);
    canvas.Font.Bold = bold;
    canvas.Font.Color = color;
    canvas.Brush.Style = BrushStyle::Clear;
}

void DrawTextTwice(Canvas& canvas, int x, int y, std::string_view text, Color color, Color shadow,
                   int offset) {
    // Without the clear brush each pass would paint a box behind its letters and the text would
    // cover its shadow's surroundings; the font colour ends as `color`.
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Font.Color = shadow;
    canvas.TextOut(x + offset, y + offset, text);
    canvas.Font.Color = color;
    canvas.TextOut(x, y, text);
}

}  // namespace marrowby
