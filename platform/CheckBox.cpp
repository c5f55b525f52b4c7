// Check boxes.
#include "platform/CheckBox.h"

namespace marrowby {

CheckBox::CheckBox(Container& parent, std::string name) : Control(parent, std::move(name)) {
    TabStop = true;
    Width = 97;
    Height = 17;
    Font.Name = "MS Sans Serif";
}

void CheckBox::Click() {
    // Checked flips before the base click runs, so anything that click triggers already sees the
    // new state.
    Checked = !Checked;
    Control::Click();
}

void CheckBox::Paint(Canvas& canvas) {
    canvas.Brush = Brush{Color, BrushStyle::Solid};
    canvas.FillRect(Rect{0, 0, Width, Height});
    // The 13-pixel box is centred vertically: at the default height of 17 its top is (17 - 13) / 2
    // = 2.
    Rect box = Rect::FromSize(0, (Height - 13) / 2, 13, 13);
    canvas.Brush.Color = IsEnabled() ? Colors::Window : Colors::ButtonFace;
    canvas.FillRect(box);
    DrawBevel(canvas, box, false);
    if (Checked) {
        canvas.Pen = Pen{};
        canvas.Pen.Width = 2;
        // The tick is a 2-pixel-wide stroke from (3, 6) down to (5, 9), and LineTo carries on from
        // there up to (10, 3).
        canvas.Line(box.Left + 3, box.Top + 6, box.Left + 5, box.Top + 9);
        canvas.LineTo(box.Left + 10, box.Top + 3);
    }
    canvas.Font = Font;
    // A clear brush keeps TextOut from filling a rectangle behind the caption.
    canvas.Brush.Style = BrushStyle::Clear;
    if (!IsEnabled()) canvas.Font.Color = Colors::ButtonShadow;
    int y = (Height - canvas.TextHeight(Caption)) / 2;
    canvas.TextOut(18, y, Caption);
    // The focus rectangle starts 2 pixels left of the caption at x 18 and is 4 wider, leaving a
    // 2-pixel margin on each side.
    if (Focused())
        DrawFocusRect(canvas, Rect::FromSize(16, y, canvas.TextWidth(Caption) + 4,
                                             canvas.TextHeight(Caption)));
}

bool CheckBox::KeyDown(KeyCode key, ShiftState) {
    // Only Space toggles; returning false for any other key leaves it unhandled.
    if (key != Keys::Space) return false;
    Click();
    return true;
}

void CheckBox::CollectTexts(std::vector<std::string>& texts) const {
    if (!Caption.empty()) texts.push_back(Caption);
}

}  // namespace marrowby
