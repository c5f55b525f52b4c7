// The screens' common controls.
#include "game/shell/ScreenControls.h"

namespace marrowby {

// The Rect is handed on as left, top, width and height; the handler is moved into the button, and
// the size goes through SetSize like the other screens' nominal sizes.
void SetUpBoldButton(SpeedButton& button, const char* caption, const Rect& bounds, double size,
                     std::function<void()> onClick) {
    button.Caption = caption;
    button.SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    button.Font.Name = "ARIAL";
    button.Font.SetSize(size);
    button.Font.Bold = true;
    button.OnClick = std::move(onClick);
}

void SetUpMinimizeButton(Button& button, std::function<void()> onClick) {
    button.Caption = "_";
    // A fixed place whatever the window's size: x from 772 to 796, y from 2 to 22.
    button.SetBounds(772, 2, 24, 20);
    button.OnClick = std::move(onClick);
}

}  // namespace marrowby
