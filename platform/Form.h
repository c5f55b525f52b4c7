// A form: one screen or dialog of the game, drawn in the game window. It keeps a persistent
// canvas of its client size that it paints in FormPaint; drawing on it at other times shows on
// the next present. The form is repainted when shown and when a form above it goes away.
// FormActivate runs each time the form becomes the topmost form: when shown, and again when a
// form shown over it closes.
#pragma once

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Control.h"

namespace marrowby {

namespace ModalResults {
inline constexpr int None = 0;
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace ModalResults

enum class BorderStyle { None, Dialog };
enum class WindowState { Normal, Maximized };
enum class FormPosition { Designed, ScreenCenter };
enum class CloseAction { None, Hide };

class Form : public Container {
  public:
    explicit Form(std::string name);
    ~Form() override;

    const std::string& Name() const { return name_; }
    std::string Caption;
    marrowby::Color Color = Colors::ButtonFace;
    int Tag = 0;
    CursorKind Cursor = CursorKind::Default;
    marrowby::Font Font;

    BorderStyle Border = BorderStyle::Dialog;
    WindowState State = WindowState::Normal;
    FormPosition Position = FormPosition::Designed;
    int Left = 0, Top = 0;

    // Size of the area the form draws on; the canvas follows it.
    void SetClientSize(int width, int height);
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    // The form with its frame and caption bar, on the logical screen.
    Rect ScreenRect() const;
    Rect ClientScreenRect() const;

    // The canvas takes its memory when first drawn on or shown, not when the form is made:
    // most screens of the game are created at start and many are never shown in a session.
    Canvas& GetCanvas() { return SizedSurface().GetCanvas(); }
    Bitmap& Surface() { return SizedSurface(); }

    // Runs FormCreate once (the program does it at start; Show does it when not yet done).
    void Create();
    void Show();
    void Hide();
    // Runs FormClose; unless it answers CloseAction::None the form hides. A modal form ends its
    // modal loop with ModalResults::Cancel unless a result was set.
    void Close();
    int ShowModal();
    bool Visible() const { return visible_; }
    bool IsModal() const { return modal_; }
    int ModalResult() const { return modalResult_; }
    // A non-zero result ends the form's modal loop (the form then closes).
    void SetModalResult(int result) { modalResult_ = result; }

    // Invalidate repaints the whole form on the next present; Repaint does it now.
    void Invalidate();
    void Invalidate(const Rect& clientArea);
    void Repaint();
    void BringToFront();

    Control* FocusedControl() const { return focused_; }
    // Every text the form shows: its labels and memo lines and what it drew on its canvas
    // since it was last painted whole.
    std::vector<std::string> ShownTexts() const;

    // Container
    Point ScreenOrigin() const override;
    Form& OwnerForm() override { return *this; }
    bool IsShowing() const override { return visible_; }

    // The handlers a screen overrides.
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormHide() {}
    virtual void FormActivate() {}
    virtual void FormDeactivate() {}
    virtual void FormPaint() {}
    virtual void FormClick() {}
    virtual void FormDblClick() {}
    virtual void FormMouseDown(MouseButton, ShiftState, int /*x*/, int /*y*/) {}
    virtual void FormMouseMove(ShiftState, int /*x*/, int /*y*/) {}
    virtual void FormMouseUp(MouseButton, ShiftState, int /*x*/, int /*y*/) {}
    // A character typed while no control took it: printable characters, 13 for Enter, 27 for
    // Esc, 8 for BackSpace. Setting `key` to 0 swallows it.
    virtual void FormKeyPress(char& /*key*/) {}
    virtual void FormKeyDown(KeyCode& /*key*/, ShiftState) {}
    // The wheel over the form where no control scrolls: positive steps away from the player
    // (scroll up). Forms with their own scrolled lists turn it into their up and down buttons.
    virtual void FormMouseWheel(int /*steps*/) {}
    virtual void FormClose(CloseAction& /*action*/) {}

    // The toolkit's side.
    static const std::vector<Form*>& AllForms();
    static Form* Find(std::string_view name);
    void SetFocusedControl(Control* control);
    bool PaintPending() const { return !invalid_.Empty(); }
    void PaintNow();                   // erases the invalid area and runs FormPaint there
    void ComposeOnto(Bitmap& screen);  // the form, its frame and its controls
    void ComposeOverlays(Bitmap& screen);
    void PlaceOnScreen();  // applies State and Position
    // A hidden form gives its canvas's memory back: showing it again paints it whole anyway.
    // The pictures it gives back while hidden give back their pixels too.
    void ReleaseCanvas();
    void SetVisibleFlag(bool visible) { visible_ = visible; }
    void SetModalFlag(bool modal) { modal_ = modal; }
    void ResetModalResult() { modalResult_ = ModalResults::None; }
    int FrameWidth() const { return Border == BorderStyle::None ? 0 : 3; }
    int CaptionHeight() const { return Border == BorderStyle::None ? 0 : 20; }

    // A picture the form shows (a background) that gives back its decoded pixels while the
    // form is hidden; it is read again from its file when next drawn. It must live as long as
    // the form.
    void GiveBackWhenHidden(const Bitmap& picture);

  private:
    void DrawFrame(Canvas& screen) const;
    std::vector<const Bitmap*> givenBack_;
    Bitmap& SizedSurface();
    std::string name_;
    int clientWidth_ = 320, clientHeight_ = 240;
    Bitmap surface_;  // empty until SizedSurface gives it the client size
    bool surfaceSized_ = false;
    Rect invalid_;
    bool created_ = false;
    bool visible_ = false;
    bool modal_ = false;
    bool painting_ = false;
    int modalResult_ = ModalResults::None;
    Control* focused_ = nullptr;
    std::vector<std::string> drawnTexts_;
};

}  // namespace marrowby
