// The base of all controls and of the things that hold them (forms and panels). A control is
// created as a member of its form or panel and registers itself there; declare a panel before
// the controls inside it. Controls are drawn over their form's canvas each time the screen is
// put together, so changing a property shows on the next present.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bevel.h"
#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Input.h"

namespace marrowby {

class Control;
class Form;

class Container {
  public:
    virtual ~Container() = default;
    const std::vector<Control*>& Children() const { return children_; }
    // Where this container's (0, 0) lies on the logical screen.
    virtual Point ScreenOrigin() const = 0;
    virtual Form& OwnerForm() = 0;
    // Whether this container and everything around it is shown.
    virtual bool IsShowing() const = 0;

    // The control called `name` anywhere inside, or null.
    Control* FindControl(std::string_view name) const;

  private:
    friend class Control;
    std::vector<Control*> children_;
};

class Control {
  public:
    Control(Container& parent, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    Container& Parent() const { return parent_; }
    Form& OwnerForm() const { return parent_.OwnerForm(); }

    int Left = 0, Top = 0, Width = 75, Height = 25;
    bool Visible = true;
    bool Enabled = true;
    std::string Caption;
    std::string Hint;
    bool ShowHint = false;
    marrowby::Font Font;
    marrowby::Color Color = Colors::ButtonFace;
    CursorKind Cursor = CursorKind::Default;
    bool TabStop = false;
    int TabOrder = 0;
    int Tag = 0;

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseDown;
    std::function<void(ShiftState, int x, int y)> OnMouseMove;
    std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseUp;

    void SetBounds(int left, int top, int width, int height);
    Rect BoundsRect() const { return Rect::FromSize(Left, Top, Width, Height); }
    Rect ScreenRect() const;
    // Visible, and its panel and form are shown.
    bool IsShowing() const { return Visible && parent_.IsShowing(); }
    bool IsEnabled() const;
    void Show() { Visible = true; }
    void Hide() { Visible = false; }

    bool Focused() const;
    void SetFocus();
    virtual bool CanFocus() const { return TabStop; }

    // Fires OnClick (what a mouse click on the control does).
    virtual void Click();

    // The toolkit's hooks. Coordinates are relative to the control.
    virtual void Paint(Canvas& canvas);
    // Drawn above every control of the form (an open drop-down list); screen coordinates.
    virtual void PaintOverlay(Canvas&) {}
    virtual bool OverlayContains(int, int) const { return false; }
    virtual void MouseDown(MouseButton button, ShiftState shift, int x, int y, int clicks);
    virtual void MouseMove(ShiftState shift, int x, int y);
    virtual void MouseUp(MouseButton button, ShiftState shift, int x, int y);
    // True when the control scrolled (or could have); false hands the wheel to the form.
    virtual bool MouseWheel(int) { return false; }
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    virtual void FocusGained() {}
    virtual void FocusLost() {}
    // Closes an open drop-down list (a click elsewhere).
    virtual void CloseOverlay() {}
    // Return true when the key or text was used.
    virtual bool KeyDown(KeyCode, ShiftState) { return false; }
    virtual bool TextInput(std::string_view) { return false; }
    // Texts the control shows, for reading a dialog back (labels, memo lines).
    virtual void CollectTexts(std::vector<std::string>&) const {}

    // A button that Enter or Esc presses when the form has no better use for the key.
    virtual bool IsDefaultButton() const { return false; }
    virtual bool IsCancelButton() const { return false; }

    bool Hovered() const { return hovered_; }
    bool Pressed() const { return pressed_; }

  protected:
    static void DrawFocusRect(Canvas& canvas, const Rect& r);
    // Caption centred in `area` in the control's font (greyed when disabled).
    void DrawCenteredCaption(Canvas& canvas, const Rect& area, std::string_view text);

  private:
    friend class InputRouter;
    Container& parent_;
    std::string name_;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace marrowby
