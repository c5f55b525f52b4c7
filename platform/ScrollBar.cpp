// Scroll bar drawing and scrolling arithmetic.
#include "platform/ScrollBar.h"

#include <algorithm>

#include "platform/Bevel.h"

namespace marrowby {

void DrawVerticalScrollBar(Canvas& canvas, const Rect& area, int first, int visible, int total) {
    canvas.Brush = Brush{Colors::ButtonFace, BrushStyle::Solid};
    canvas.FillRect(area);
    // With nothing to scroll, only the background is drawn.
    if (total <= 0 || visible >= total) return;
    int track = area.Height();
    // The thumb is at least 12 pixels high: a track of 200, visible 10 and total 40 give 50, and
    // first 15 puts its top 150*15/30 = 75 below the track's top.
    int thumbHeight = std::max(12, track * visible / total);
    int thumbTop = area.Top + (track - thumbHeight) * first / std::max(1, total - visible);
    Rect thumb{area.Left + 1, thumbTop, area.Right - 1, thumbTop + thumbHeight};
    canvas.Brush.Color = Colors::Silver;
    canvas.FillRect(thumb);
    DrawBevel(canvas, thumb, true);
}

int ScrollToShow(int first, int row, int visible) {
    if (row < first) return row;
    // A row below the window becomes its last visible row.
    if (visible > 0 && row >= first + visible) return row - visible + 1;
    return first;
}

int ClampFirstRow(int first, int visible, int total) {
    // When all rows fit, total-visible is negative and the result is 0.
    return std::max(0, std::min(first, total - visible));
}

}  // namespace marrowby
