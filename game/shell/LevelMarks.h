// Level marks: a row of small filled squares for ranks, country levels and strengths.
#pragma once

#include "platform/Canvas.h"
#include "platform/Color.h"

namespace marrowby {

// `count` marks of `size` x `height` pixels from (x, y), `gap` pixels apart, each with a
// one-pixel black shadow below and to the right.
void DrawLevelMarks(Canvas& canvas, int x, int y, int count, int size, int gap, int height,
                    Color color);

}  // namespace marrowby
