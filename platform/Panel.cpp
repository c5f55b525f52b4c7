// Panels.
#include "platform/Panel.h"

namespace marrowby {

Panel::Panel(Container& parent, std::string name) : Control(parent, std::move(name)) {
    Font.Name = "MS Sans Serif";
}

Point Panel::ScreenOrigin() const {
    // The panel's top-left on screen is the origin that child controls are placed from.
    Rect r = ScreenRect();
    return Point{r.Left, r.Top};
}

void Panel::Paint(Canvas& canvas) {
    // A ParentBackground panel returns before any fill, bevel or caption, so only its children
    // appear.
    if (ParentBackground) return;
    Rect r{0, 0, Width, Height};
    canvas.Brush = Brush{Color, BrushStyle::Solid};
    canvas.FillRect(r);
    if (BevelOuter != Bevel::None) DrawBevel(canvas, r, BevelOuter == Bevel::Raised);
    if (!Caption.empty()) DrawCenteredCaption(canvas, r, Caption);
}

void Panel::CollectTexts(std::vector<std::string>& texts) const {
    // An empty caption adds nothing.
    if (!Caption.empty()) texts.push_back(Caption);
}

}  // namespace marrowby
