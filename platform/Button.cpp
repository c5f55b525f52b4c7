// Push buttons.
#include "platform/Button.h"

#include "platform/Form.h"

namespace marrowby {

Button::Button(Container& parent, std::string name) : Control(parent, std::move(name)) {
    TabStop = true;
    Font.Name = "MS Sans Serif";
}

void Button::Click() {
    Control::Click();
    // Only a modal owner form takes the result; on a form that is not modal, a button with a
    // ModalResult just clicks.
    if (ModalResult != 0 && OwnerForm().IsModal()) OwnerForm().SetModalResult(ModalResult);
}

Rect Button::PaintFace(Canvas& canvas) {
    Rect r{0, 0, Width, Height};
    canvas.Brush = Brush{Color, BrushStyle::Solid};
    canvas.FillRect(r);
    // The face looks down only while pressed with the pointer over it, so dragging off the button
    // shows it raised again.
    bool down = Pressed() && Hovered();
    // The default button, or the focused one, carries a black outer frame.
    if (Focused() || (Default && !Focused())) {
        canvas.Brush.Color = Colors::Black;
        canvas.FrameRect(r);
        // The black frame takes the outer pixel, so the bevel and focus mark are drawn one pixel
        // further in.
        r = r.Inflate(-1, -1);
    }
    if (down) {
        canvas.Brush.Color = Colors::ButtonShadow;
        canvas.FrameRect(r);
    } else {
        DrawBevel(canvas, r, true);
    }
    if (Focused()) DrawFocusRect(canvas, r.Inflate(-3, -3));
    // A pressed face moves its caption area one pixel down and right, without shrinking it.
    return down ? r.Offset(1, 1) : r;
}

void Button::Paint(Canvas& canvas) {
    Rect area = PaintFace(canvas);
    DrawCenteredCaption(canvas, area, Caption);
}

bool Button::KeyDown(KeyCode key, ShiftState) {
    // Keypad Enter counts the same as Return.
    if (key == Keys::Return || key == Keys::Space || key == SDLK_KP_ENTER) {
        Click();
        return true;
    }
    return false;
}

}  // namespace marrowby
