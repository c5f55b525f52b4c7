// 3D frames.
#include "platform/Bevel.h"

namespace marrowby {

void DrawBevel(Canvas& canvas, const Rect& r, bool raised) {
    canvas.Pen = Pen{};
    canvas.Pen.Color = raised ? Colors::ButtonHighlight : Colors::ButtonShadow;
    // LineTo leaves out its end point, so each corner takes the colour of the segment that starts
    // there: both left corners get the first colour, both right corners the second.
    canvas.Line(r.Left, r.Bottom - 1, r.Left, r.Top);
    canvas.LineTo(r.Right - 1, r.Top);
    canvas.Pen.Color = raised ? Colors::DarkShadow : Colors::ButtonHighlight;
    canvas.LineTo(r.Right - 1, r.Bottom - 1);
    canvas.LineTo(r.Left, r.Bottom - 1);
}

}  // namespace marrowby
