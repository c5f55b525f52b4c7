// Speed buttons.
#include "platform/SpeedButton.h"

#include "platform/BitmapButton.h"

namespace marrowby {

SpeedButton::SpeedButton(Container& parent, std::string name) : Control(parent, std::move(name)) {
    Font.Name = "MS Sans Serif";
}

// Only a button with a nonzero GroupIndex latches. A down one with AllowAllUp goes up; otherwise
// every other SpeedButton among the parent's children with the same GroupIndex goes up and this
// one goes down, so a click leaves at most one of the group down.
void SpeedButton::Click() {
    if (GroupIndex != 0) {
        if (Down && AllowAllUp) {
            Down = false;
        } else {
            for (Control* sibling : Parent().Children()) {
                auto* other = dynamic_cast<SpeedButton*>(sibling);
                if (other && other != this && other->GroupIndex == GroupIndex) other->Down = false;
            }
            Down = true;
        }
    }
    Control::Click();
}

void SpeedButton::Paint(Canvas& canvas) {
    Rect r{0, 0, Width, Height};
    // Sunk while latched down, or while held with the mouse still over it.
    bool sunk = Down || (Pressed() && Hovered());
    if (!Flat) {
        canvas.Brush = Brush{Color, BrushStyle::Solid};
        canvas.FillRect(r);
    }
    if (sunk) {
        DrawBevel(canvas, r, false);
    } else if (!Flat || (Hovered() && IsEnabled())) {
        DrawBevel(canvas, r, true);
    }
    // The sunk face moves the glyph and caption by one pixel on each axis.
    Rect area = sunk ? r.Offset(1, 1) : r;
    DrawGlyphAndCaption(canvas, area, Glyph, Caption, Font, IsEnabled());
}

}  // namespace marrowby
