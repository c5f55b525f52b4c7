// A grid drawn over a picture, as the market and the station screens show their lists.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"

namespace marrowby {

// The cells show the picture behind their text, and so does the room below the last row. The
// owner draws the cells (OnDrawCell) over the picture part.
class PictureGrid : public Grid {
  public:
    using Grid::Grid;

    const Bitmap* Background = nullptr;

    void Paint(Canvas& canvas) override;
    // Draws the background's part behind a cell.
    void DrawBackgroundPart(Canvas& canvas, const Rect& cell) const;
};

}  // namespace marrowby
