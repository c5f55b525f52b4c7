// The control base: registration with its container, geometry, focus and default drawing.
#include "platform/Control.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/InputRouter.h"

namespace marrowby {

// The search is depth-first in registration order, and each child's own name is checked before its
// insides. A direct child therefore wins over a deeper control with the same name, and the first
// one registered wins among equals.
Control* Container::FindControl(std::string_view name) const {
    for (Control* child : children_) {
        if (child->Name() == name) return child;
        if (auto* inner = dynamic_cast<Container*>(child)) {
            if (Control* found = inner->FindControl(name)) return found;
        }
    }
    return nullptr;
}

// Registration happens in the constructor, so a parent's children are listed in construction
// order, which for members is declaration order. The parent must already be constructed at this
// point.
Control::Control(Container& parent, std::string name) : parent_(parent), name_(std::move(name)) {
    parent_.children_.push_back(this);
}

// Undoes everything that refers to this control. It leaves its parent's list, clears the form's
// focus if the focus is here, and has the input router drop it, so no later event reaches a
// destroyed control. The Exists check allows destruction when no Application is around.
Control::~Control() {
    std::erase(parent_.children_, this);
    Form& form = parent_.OwnerForm();
    if (form.FocusedControl() == this) form.SetFocusedControl(nullptr);
    if (Application::Exists()) Application::Instance().Input().Forget(this);
}

void Control::SetBounds(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

Rect Control::ScreenRect() const {
    Point origin = parent_.ScreenOrigin();
    return BoundsRect().Offset(origin.X, origin.Y);
}

// Enabled only when this control and every enclosing container that is also a Control are enabled.
// The walk ends at a container that is not a Control, such as a form.
bool Control::IsEnabled() const {
    if (!Enabled) return false;
    const auto* panel = dynamic_cast<const Control*>(&parent_);
    return panel ? panel->IsEnabled() : true;
}

bool Control::Focused() const {
    return parent_.OwnerForm().FocusedControl() == this;
}

void Control::SetFocus() {
    parent_.OwnerForm().SetFocusedControl(this);
}

void Control::Click() {
    if (OnClick) OnClick();
}

// Coordinates are control-relative, so the fill starts at 0,0 and covers Width by Height.
void Control::Paint(Canvas& canvas) {
    canvas.Brush.Color = Color;
    canvas.FillRect(Rect{0, 0, Width, Height});
}

// pressed_ remembers that this control saw the left press; MouseUp needs it to decide on a click.
void Control::MouseDown(MouseButton button, ShiftState shift, int x, int y, int clicks) {
    if (button == MouseButton::Left) pressed_ = true;
    if (OnMouseDown) OnMouseDown(button, shift, x, y);
    if (clicks == 2 && button == MouseButton::Left && OnDblClick) OnDblClick();
}

void Control::MouseMove(ShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(shift, x, y);
}

void Control::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    bool wasPressed = pressed_;
    if (button == MouseButton::Left) pressed_ = false;
    // A click needs a left release inside the control's own rectangle after this control saw the
    // left press, with the control and its panels enabled. Click runs before OnMouseUp.
    if (button == MouseButton::Left && wasPressed && Rect{0, 0, Width, Height}.Contains(x, y) &&
        IsEnabled())
        Click();
    if (OnMouseUp) OnMouseUp(button, shift, x, y);
}

// Draws a dotted outline, every second pixel. Right and Bottom are exclusive, so the far edges are
// drawn at Right-1 and Bottom-1.
void Control::DrawFocusRect(Canvas& canvas, const Rect& r) {
    for (int x = r.Left; x < r.Right; x += 2) {
        canvas.SetPixel(x, r.Top, Colors::Black);
        canvas.SetPixel(x, r.Bottom - 1, Colors::Black);
    }
    for (int y = r.Top; y < r.Bottom; y += 2) {
        canvas.SetPixel(r.Left, y, Colors::Black);
        canvas.SetPixel(r.Right - 1, y, Colors::Black);
    }
}

void Control::DrawCenteredCaption(Canvas& canvas, const Rect& area, std::string_view text) {
    canvas.Font = Font;
    canvas.Brush.Style = BrushStyle::Clear;
    // For example, a 75-wide area with 40-wide text gives x = Left + 17, using integer division.
    int x = area.Left + (area.Width() - canvas.TextWidth(text)) / 2;
    int y = area.Top + (area.Height() - canvas.TextHeight(text)) / 2;
    // Disabled text is embossed: a highlight copy is drawn one pixel down and right, then the text
    // in the shadow colour over it.
    if (!IsEnabled()) {
        canvas.Font.Color = Colors::ButtonHighlight;
        canvas.TextOut(x + 1, y + 1, text);
        canvas.Font.Color = Colors::ButtonShadow;
    }
    canvas.TextOut(x, y, text);
}

}  // namespace marrowby
