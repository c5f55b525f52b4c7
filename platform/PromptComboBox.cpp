// The prompt of a drop-down list with nothing chosen.
#include "platform/PromptComboBox.h"

namespace marrowby {

void PromptComboBox::Paint(Canvas& canvas) {
    ComboBox::Paint(canvas);
    if (ItemIndex() >= 0 || Caption.empty()) return;
    canvas.Font = Font;
    canvas.Font.Color = Colors::ButtonShadow;
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextRect(Rect{2, 0, Width - 20, Height}, 4, (Height - canvas.TextHeight(Caption)) / 2,
                    Caption);
}

}  // namespace marrowby
