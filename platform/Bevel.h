// The 3D frame of buttons, panels, edits and scroll bar thumbs: light top-left and dark
// bottom-right when raised, the other way round when sunken.
#pragma once

#include "platform/Canvas.h"

namespace marrowby {

void DrawBevel(Canvas& canvas, const Rect& r, bool raised);

}  // namespace marrowby
