// Mouse and keyboard routing to forms and controls.
#include "platform/InputRouter.h"

#include <algorithm>
#include <limits>

#include "platform/Application.h"

namespace marrowby {

namespace {
// The control's screen top left is subtracted, giving coordinates in the control's own space.
Point Local(const Control& control, Point screen) {
    Rect r = control.ScreenRect();
    return Point{screen.X - r.Left, screen.Y - r.Top};
}

// The offset is taken from the form's client screen rectangle, not its outer rectangle.
Point ClientPoint(const Form& form, Point screen) {
    Rect r = form.ClientScreenRect();
    return Point{screen.X - r.Left, screen.Y - r.Top};
}

// The topmost showing control at a screen point inside `container`, looking into panels.
Control* ControlIn(const Container& container, Point screen) {
    // Children are tried from last to first, so later children win where they overlap. When a
    // container is hit, its inner controls are searched, and the container itself is returned if
    // none of them is under the point.
    const auto& children = container.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Control* child = *it;
        if (!child->Visible || !child->ScreenRect().Contains(screen.X, screen.Y)) continue;
        if (auto* inner = dynamic_cast<Container*>(child)) {
            if (Control* found = ControlIn(*inner, screen)) return found;
        }
        return child;
    }
    return nullptr;
}

// The parent's bounds are not checked here, so an overlay that reaches outside its container is
// still found; ControlAt asks this before the ordinary hit test.
Control* OverlayIn(const Container& container, Point screen) {
    for (Control* child : container.Children()) {
        if (!child->IsShowing()) continue;
        if (child->OverlayContains(screen.X, screen.Y)) return child;
        if (auto* inner = dynamic_cast<Container*>(child)) {
            if (Control* found = OverlayIn(*inner, screen)) return found;
        }
    }
    return nullptr;
}

// The walk is depth first, and a focusable container comes before its own children. A hidden or
// disabled container keeps its whole subtree out.
void CollectFocusable(const Container& container, std::vector<Control*>& out) {
    for (Control* child : container.Children()) {
        if (!child->IsShowing() || !child->IsEnabled()) continue;
        if (child->CanFocus()) out.push_back(child);
        if (auto* inner = dynamic_cast<Container*>(child)) CollectFocusable(*inner, out);
    }
}

// The first showing, enabled default (or cancel) button is returned, in the same depth-first
// order.
Control* FindButton(const Container& container, bool defaultButton) {
    for (Control* child : container.Children()) {
        if (!child->IsShowing() || !child->IsEnabled()) continue;
        if (defaultButton ? child->IsDefaultButton() : child->IsCancelButton()) return child;
        if (auto* inner = dynamic_cast<Container*>(child)) {
            if (Control* found = FindButton(*inner, defaultButton)) return found;
        }
    }
    return nullptr;
}
}  // namespace

Form* InputRouter::FormAt(Point screen) const {
    const auto& shown = app_.ShownForms();
    // Input stops at the topmost modal form.
    size_t lowest = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i]->IsModal()) lowest = i;
    // `i-- > lowest` compares before decrementing, so the loop visits size-1 down to `lowest`
    // inclusive.
    for (size_t i = shown.size(); i-- > lowest;) {
        if (shown[i]->ScreenRect().Contains(screen.X, screen.Y)) return shown[i];
    }
    return nullptr;
}

Control* InputRouter::ControlAt(Form& form, Point screen) const {
    if (Control* overlay = OverlayIn(form, screen)) return overlay;
    return ControlIn(form, screen);
}

// The old control gets MouseLeave before the new one gets MouseEnter. The hover clock restarts
// here, and HintDue counts from it.
void InputRouter::SetHovered(Control* control) {
    if (control == hovered_) return;
    if (hovered_) {
        hovered_->hovered_ = false;
        hovered_->MouseLeave();
    }
    hovered_ = control;
    hoverSince_ = app_.GetClock().TickCount();
    if (hovered_) {
        hovered_->hovered_ = true;
        hovered_->MouseEnter();
    }
}

void InputRouter::MouseMove(Point screen, ShiftState shift) {
    mouse_ = screen;
    // While a button is held, moves go to the capturing control or form even outside it, possibly
    // with negative coordinates, and hovering is not updated.
    if (captured_) {
        Point p = Local(*captured_, screen);
        captured_->MouseMove(shift, p.X, p.Y);
        return;
    }
    if (capturedForm_) {
        Point p = ClientPoint(*capturedForm_, screen);
        capturedForm_->FormMouseMove(shift, p.X, p.Y);
        return;
    }
    Form* form = FormAt(screen);
    hoveredForm_ = form;
    Control* control = form ? ControlAt(*form, screen) : nullptr;
    SetHovered(control);
    if (control) {
        Point p = Local(*control, screen);
        // A disabled control still becomes hovered, so its cursor and hint apply, but it gets no
        // MouseMove.
        if (control->IsEnabled()) control->MouseMove(shift, p.X, p.Y);
    } else if (form && form->ClientScreenRect().Contains(screen.X, screen.Y)) {
        Point p = ClientPoint(*form, screen);
        form->FormMouseMove(shift, p.X, p.Y);
    }
}

void InputRouter::MouseDown(MouseButton button, Point screen, ShiftState shift, int clicks) {
    mouse_ = screen;
    Form* form = FormAt(screen);
    if (!form) return;
    Control* control = ControlAt(*form, screen);
    // A press elsewhere closes the focused control's overlay. A press on that same control leaves
    // the overlay to the control.
    Control* focused = form->FocusedControl();
    if (focused && focused != control) focused->CloseOverlay();
    if (control) {
        // A disabled control swallows the press: no focus, no capture and no form event.
        if (!control->IsEnabled()) return;
        if (control->CanFocus()) control->SetFocus();
        // Capture is set before MouseDown runs, so the matching release reaches this control
        // wherever the mouse is by then.
        captured_ = control;
        Point p = Local(*control, screen);
        control->MouseDown(button, shift, p.X, p.Y, clicks);
        return;
    }
    // Presses on the form outside its client area, such as its frame, are dropped.
    if (!form->ClientScreenRect().Contains(screen.X, screen.Y)) return;
    capturedForm_ = form;
    Point p = ClientPoint(*form, screen);
    form->FormMouseDown(button, shift, p.X, p.Y);
    // On the second press of a left double click, FormDblClick follows FormMouseDown.
    if (clicks == 2 && button == MouseButton::Left) form->FormDblClick();
}

void InputRouter::MouseUp(MouseButton button, Point screen, ShiftState shift) {
    mouse_ = screen;
    // Capture is cleared before the handler runs, and the release goes to the control that took
    // the press.
    if (Control* control = captured_) {
        captured_ = nullptr;
        Point p = Local(*control, screen);
        control->MouseUp(button, shift, p.X, p.Y);
        return;
    }
    if (Form* form = capturedForm_) {
        capturedForm_ = nullptr;
        Point p = ClientPoint(*form, screen);
        bool inside = form->ClientScreenRect().Contains(screen.X, screen.Y);
        // FormClick fires only for a left release inside the client area, and it comes before
        // FormMouseUp.
        if (button == MouseButton::Left && inside) form->FormClick();
        form->FormMouseUp(button, shift, p.X, p.Y);
    }
}

void InputRouter::MouseWheel(int steps) {
    Form* top = app_.TopForm();
    if (!top) return;
    // What is under the mouse scrolls; the focused control only when the mouse is off the form.
    Control* target = nullptr;
    // The hovered control is used only when it belongs to the top form. The focused control is
    // used only when the mouse is outside that form. In every other case, and when the target
    // declines, the form scrolls.
    if (hovered_ && &hovered_->OwnerForm() == top)
        target = hovered_;
    else if (!top->ScreenRect().Contains(mouse_.X, mouse_.Y))
        target = top->FocusedControl();
    if (target && target->IsEnabled() && target->MouseWheel(steps)) return;
    top->FormMouseWheel(steps);
}

void InputRouter::FocusNext(Form& form, bool backwards) {
    std::vector<Control*> order;
    CollectFocusable(form, order);
    if (order.empty()) return;
    // A stable sort keeps tree order among controls with equal TabOrder.
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->TabOrder < b->TabOrder; });
    auto current = std::find(order.begin(), order.end(), form.FocusedControl());
    // With no focused control in the list, the order starts at the first control, or the last when
    // going backwards. Otherwise it wraps: with 3 controls, going back from index 0 gives
    // (0+3-1)%3 = 2.
    size_t index = current == order.end() ? (backwards ? order.size() - 1 : 0)
                   : backwards ? (current - order.begin() + order.size() - 1) % order.size()
                               : (current - order.begin() + 1) % order.size();
    order[index]->SetFocus();
}

void InputRouter::PressButton(Form& form, bool defaultButton) {
    Control* button = FindButton(form, defaultButton);
    if (button) {
        button->Click();
        return;
    }
    // With no such button, the form gets Enter (13) or Esc (27) as a key press.
    char key = defaultButton ? 13 : 27;
    form.FormKeyPress(key);
}

void InputRouter::KeyDown(KeyCode key, ShiftState shift) {
    Form* form = app_.TopForm();
    if (!form) return;
    // The form sees every key before the focused control does. A key that is 0 after FormKeyDown
    // goes no further.
    form->FormKeyDown(key, shift);
    if (key == 0) return;
    Control* focused = form->FocusedControl();
    // A focused control that handles the key stops Tab, Enter, Esc and Backspace handling.
    if (focused && focused->IsShowing() && focused->IsEnabled() && focused->KeyDown(key, shift))
        return;
    if (key == Keys::Tab) {
        FocusNext(*form, shift.Shift);
    } else if (key == Keys::Return || key == SDLK_KP_ENTER) {
        PressButton(*form, true);
    } else if (key == Keys::Escape) {
        PressButton(*form, false);
    } else if (key == Keys::BackSpace) {
        // Backspace reaches the form as character 8 only when the focused control did not take it.
        char character = 8;
        form->FormKeyPress(character);
    }
}

void InputRouter::TextInput(std::string_view text) {
    Form* form = app_.TopForm();
    if (!form) return;
    Control* focused = form->FocusedControl();
    // Unhandled text reaches the form byte by byte, so a multi-byte UTF-8 character arrives as
    // several key presses.
    if (focused && focused->IsShowing() && focused->IsEnabled() && focused->TextInput(text)) return;
    for (char c : text) {
        char character = c;
        form->FormKeyPress(character);
    }
}

// The control's pointers are dropped so no later event reaches it. No MouseLeave is sent, unlike
// in FormHidden.
void InputRouter::Forget(Control* control) {
    if (captured_ == control) captured_ = nullptr;
    if (hovered_ == control) hovered_ = nullptr;
}

void InputRouter::FormHidden(Form& form) {
    if (captured_ && &captured_->OwnerForm() == &form) captured_ = nullptr;
    // SetHovered sends MouseLeave to the form's hovered control before clearing it.
    if (hovered_ && &hovered_->OwnerForm() == &form) SetHovered(nullptr);
    if (capturedForm_ == &form) capturedForm_ = nullptr;
    if (hoveredForm_ == &form) hoveredForm_ = nullptr;
}

CursorKind InputRouter::Cursor() const {
    // A showing hovered control's cursor comes first, then the visible hovered form's cursor, then
    // the default.
    if (hovered_ && hovered_->IsShowing()) return hovered_->Cursor;
    if (hoveredForm_ && hoveredForm_->Visible()) return hoveredForm_->Cursor;
    return CursorKind::Default;
}

Control* InputRouter::HintControl() const {
    if (!hovered_ || !hovered_->ShowHint || hovered_->Hint.empty() || !hovered_->IsShowing())
        return nullptr;
    // Hints show only for the top form, and never while a button is captured.
    if (&hovered_->OwnerForm() != app_.TopForm() || captured_) return nullptr;
    return hovered_;
}

uint64_t InputRouter::HintDue() const {
    // The hint is due 600 clock ticks after hovering began. The maximum value means never.
    return HintControl() ? hoverSince_ + 600 : std::numeric_limits<uint64_t>::max();
}

}  // namespace marrowby
