// Image controls.
#include "platform/Image.h"

namespace marrowby {

// The control starts out 105 by 105.
Image::Image(Container& parent, std::string name) : Control(parent, std::move(name)) {
    Width = 105;
    Height = 105;
}

// Stretch wins when both flags are set; centring a larger picture gives negative offsets (a
// 205-wide picture in 105 starts at x -50).
void Image::Paint(Canvas& canvas) {
    if (Picture.Empty()) return;
    if (Stretch) {
        canvas.StretchDraw(Rect{0, 0, Width, Height}, Picture);
    } else if (Center) {
        canvas.Draw((Width - Picture.Width()) / 2, (Height - Picture.Height()) / 2, Picture);
    } else {
        canvas.Draw(0, 0, Picture);
    }
}

}  // namespace marrowby
