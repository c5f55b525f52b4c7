// A push button: Enter presses the focused button, or the Default one; Esc the Cancel one.
// A button with a ModalResult ends its modal form with that result when clicked.
#pragma once

#include "platform/Control.h"

namespace marrowby {

class Button : public Control {
  public:
    Button(Container& parent, std::string name);

    bool Default = false;
    bool Cancel = false;
    int ModalResult = 0;

    void Click() override;
    void Paint(Canvas& canvas) override;
    bool KeyDown(KeyCode key, ShiftState shift) override;
    bool CanFocus() const override { return TabStop; }
    bool IsDefaultButton() const override { return Default; }
    bool IsCancelButton() const override { return Cancel; }

  protected:
    // The face, frame and focus mark; returns the area left for the caption and glyph.
    Rect PaintFace(Canvas& canvas);
};

}  // namespace marrowby
