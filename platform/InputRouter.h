// Routes mouse and keyboard input on the logical screen to forms and controls: hit testing,
// mouse capture while a button is held, hovering, focus, Tab, Enter and Esc. Forms below the
// topmost modal form get no input.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Form.h"
#include "platform/Input.h"

namespace marrowby {

class Application;

class InputRouter {
  public:
    explicit InputRouter(Application& app) : app_(app) {}

    void MouseMove(Point screen, ShiftState shift);
    void MouseDown(MouseButton button, Point screen, ShiftState shift, int clicks);
    void MouseUp(MouseButton button, Point screen, ShiftState shift);
    void MouseWheel(int steps);
    void KeyDown(KeyCode key, ShiftState shift);
    void TextInput(std::string_view text);

    void Forget(Control* control);
    void FormHidden(Form& form);
    void FocusNext(Form& form, bool backwards);

    CursorKind Cursor() const;
    // The control whose hint is due, and since when the mouse rests on it.
    Control* HintControl() const;
    uint64_t HintDue() const;
    Point MousePosition() const { return mouse_; }

  private:
    Form* FormAt(Point screen) const;
    Control* ControlAt(Form& form, Point screen) const;
    void SetHovered(Control* control);
    void PressButton(Form& form, bool defaultButton);

    Application& app_;
    Point mouse_{-1, -1};
    Control* captured_ = nullptr;
    Form* capturedForm_ = nullptr;
    Control* hovered_ = nullptr;
    Form* hoveredForm_ = nullptr;
    uint64_t hoverSince_ = 0;
};

}  // namespace marrowby
