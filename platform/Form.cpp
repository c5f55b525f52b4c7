// Forms: showing, closing, painting into the persistent canvas and composing onto the screen.
#include "platform/Form.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Bevel.h"

namespace marrowby {

namespace {
std::vector<Form*>& Registry() {
    static std::vector<Form*> forms;
    return forms;
}

// Paints each visible child onto the screen with its origin at the child's top-left corner,
// clipped to the part that lies inside the parent's clip. It then recurses with that narrowed
// clip, so nested controls never draw past their container. Children paint in list order, so later
// ones land on top.
void PaintChildren(const Container& container, Bitmap& screen, const Rect& clip) {
    for (Control* child : container.Children()) {
        if (!child->Visible) continue;
        Rect area = child->ScreenRect();
        Rect visible = area.Intersect(clip);
        if (visible.Empty()) continue;
        Canvas canvas(screen);
        canvas.SetOrigin(Point{area.Left, area.Top});
        canvas.SetClipRect(visible);
        child->Paint(canvas);
        if (auto* inner = dynamic_cast<Container*>(child)) PaintChildren(*inner, screen, visible);
    }
}

// Overlays get no origin or clip, so they can draw anywhere on the screen. They are skipped using
// IsShowing rather than Visible, so a control shows no overlay while any container above it is
// hidden.
void PaintOverlays(const Container& container, Bitmap& screen) {
    for (Control* child : container.Children()) {
        if (!child->IsShowing()) continue;
        Canvas canvas(screen);
        child->PaintOverlay(canvas);
        if (auto* inner = dynamic_cast<Container*>(child)) PaintOverlays(*inner, screen);
    }
}
}  // namespace

Form::Form(std::string name) : name_(std::move(name)) {
    Registry().push_back(this);
    Caption = name_;
    // Every string drawn on the persistent canvas is recorded for ShownTexts. At the 400th entry
    // the oldest is dropped before the new one is added, so the list never holds more than 400.
    surface_.GetCanvas().SetTextObserver([this](const std::string& text) {
        // Screens that animate text outside their paint would grow this without end.
        if (drawnTexts_.size() >= 400) drawnTexts_.erase(drawnTexts_.begin());
        drawnTexts_.push_back(text);
    });
}

Form::~Form() {
    givenBack_.clear();  // the pictures were members of the form already gone
    // Hiding goes through Application only when the form is shown and the Application still
    // exists, because a form can be destroyed after the Application during shutdown.
    if (visible_ && Application::Exists()) Application::Instance().HideForm(*this);
    std::erase(Registry(), this);
}

const std::vector<Form*>& Form::AllForms() {
    return Registry();
}

Form* Form::Find(std::string_view name) {
    for (Form* form : Registry())
        if (form->Name() == name) return form;
    return nullptr;
}

void Form::SetClientSize(int width, int height) {
    // The unchanged check compares the requested sizes before clamping. A size below 1 is raised
    // to 1, so the surface never has a zero dimension while it is sized.
    if (width == clientWidth_ && height == clientHeight_) return;
    clientWidth_ = std::max(width, 1);
    clientHeight_ = std::max(height, 1);
    // The surface is resized only when it already holds memory; otherwise SizedSurface gives it
    // this size on first use.
    if (surfaceSized_) surface_.SetSize(clientWidth_, clientHeight_, Color);
    Invalidate();
}

Bitmap& Form::SizedSurface() {
    if (!surfaceSized_) {
        surface_.SetSize(clientWidth_, clientHeight_, Color);
        surfaceSized_ = true;
    }
    return surface_;
}

void Form::GiveBackWhenHidden(const Bitmap& picture) {
    // Only the pointer is kept and duplicates are ignored, which is why each picture must outlive
    // the form.
    if (std::find(givenBack_.begin(), givenBack_.end(), &picture) == givenBack_.end())
        givenBack_.push_back(&picture);
}

void Form::ReleaseCanvas() {
    // Release is refused while FormPaint runs, because FormPaint is drawing on the surface. The
    // pictures forget their pixels even when the surface was never sized.
    if (painting_) return;
    for (const Bitmap* picture : givenBack_) picture->ForgetPixels();
    if (!surfaceSized_) return;
    // A 0×0 size frees the pixels. Clearing the flag makes the next GetCanvas or ComposeOnto
    // allocate the surface at the client size again.
    surface_.SetSize(0, 0, Color);
    surfaceSized_ = false;
}

Rect Form::ScreenRect() const {
    // For a 320×240 client with a Dialog border, this gives 320+6 = 326 wide and 240+20+6 = 266
    // high.
    return Rect::FromSize(Left, Top, clientWidth_ + 2 * FrameWidth(),
                          clientHeight_ + CaptionHeight() + 2 * FrameWidth());
}

Rect Form::ClientScreenRect() const {
    return Rect::FromSize(Left + FrameWidth(), Top + FrameWidth() + CaptionHeight(), clientWidth_,
                          clientHeight_);
}

Point Form::ScreenOrigin() const {
    Rect client = ClientScreenRect();
    return Point{client.Left, client.Top};
}

void Form::Create() {
    if (created_) return;
    created_ = true;
    FormCreate();
}

void Form::Show() {
    Application::Instance().ShowForm(*this);
}

void Form::Hide() {
    if (Application::Exists()) Application::Instance().HideForm(*this);
}

void Form::Close() {
    // A modal form only gets a result here. FormClose does not run, and RunModal's loop notices
    // the non-zero result.
    if (modal_) {
        if (modalResult_ == ModalResults::None) modalResult_ = ModalResults::Cancel;
        return;
    }
    CloseAction action = CloseAction::Hide;
    FormClose(action);
    if (action == CloseAction::None) return;
    Hide();
    // Closing the main form ends the whole program.
    if (Application::Exists() && Application::Instance().MainForm() == this)
        Application::Instance().Terminate();
}

int Form::ShowModal() {
    return Application::Instance().RunModal(*this);
}

void Form::Invalidate() {
    Invalidate(Rect{0, 0, clientWidth_, clientHeight_});
}

void Form::Invalidate(const Rect& clientArea) {
    Rect area = clientArea.Intersect(Rect{0, 0, clientWidth_, clientHeight_});
    if (area.Empty()) return;
    // The invalid area grows to the bounding box of every area invalidated. For example,
    // (0,0,10,10) then (50,50,60,60) gives (0,0,60,60), so the gap between them is repainted too.
    if (invalid_.Empty()) {
        invalid_ = area;
    } else {
        invalid_ =
            Rect{std::min(invalid_.Left, area.Left), std::min(invalid_.Top, area.Top),
                 std::max(invalid_.Right, area.Right), std::max(invalid_.Bottom, area.Bottom)};
    }
    if (Application::Exists()) Application::Instance().FormChanged();
}

void Form::Repaint() {
    Invalidate();
    PaintNow();
}

void Form::BringToFront() {
    if (visible_) Show();
}

void Form::SetFocusedControl(Control* control) {
    if (focused_ == control) return;
    Control* old = focused_;
    focused_ = control;
    if (old) old->FocusLost();
    if (control) control->FocusGained();
}

// The invalid area is erased with the form colour and FormPaint draws into it; what lies
// outside the area stays as it was.
void Form::PaintNow() {
    // The painting_ flag stops re-entry when FormPaint calls Repaint. The area is cleared before
    // FormPaint runs, so an Invalidate made during the paint is kept for the next PaintNow.
    if (painting_ || invalid_.Empty()) return;
    painting_ = true;
    Rect area = invalid_;
    invalid_ = Rect{};
    // Recorded texts are dropped only on a whole-form paint, because a partial paint leaves
    // earlier text visible outside the area.
    if (area == Rect{0, 0, clientWidth_, clientHeight_}) drawnTexts_.clear();
    Canvas& canvas = GetCanvas();
    canvas.SetClipRect(area);
    // The brush is saved and restored, so FormPaint starts with whatever brush it left the last
    // time.
    Brush saved = canvas.Brush;
    canvas.Brush = Brush{Color, BrushStyle::Solid};
    canvas.FillRect(area);
    canvas.Brush = saved;
    FormPaint();
    canvas.ResetClip();
    painting_ = false;
    if (Application::Exists()) Application::Instance().FormChanged();
}

void Form::PlaceOnScreen() {
    if (State == WindowState::Maximized) {
        Left = 0;
        Top = 0;
        // The form fills the logical screen with its frame. If the screen were 640×480, a Dialog
        // border would leave a 634×454 client.
        SetClientSize(ScreenWidth - 2 * FrameWidth(),
                      ScreenHeight - CaptionHeight() - 2 * FrameWidth());
    } else if (Position == FormPosition::ScreenCenter) {
        Rect outer = ScreenRect();
        // Centring uses the outer rectangle, frame and caption included.
        Left = (ScreenWidth - outer.Width()) / 2;
        Top = (ScreenHeight - outer.Height()) / 2;
    }
}

void Form::DrawFrame(Canvas& screen) const {
    Rect outer = ScreenRect();
    screen.Brush = Brush{Colors::ButtonFace, BrushStyle::Solid};
    screen.FillRect(outer);
    DrawBevel(screen, outer, true);
    // The bar is 2 pixels shorter than the caption height, which leaves a strip of frame colour
    // above the client area.
    Rect bar = Rect::FromSize(outer.Left + FrameWidth(), outer.Top + FrameWidth(), clientWidth_,
                              CaptionHeight() - 2);
    screen.Brush.Color = Colors::Highlight;
    screen.FillRect(bar);
    screen.Font = marrowby::Font{};
    screen.Font.Name = "MS Sans Serif";
    screen.Font.Bold = true;
    screen.Font.SetPoints(8);
    screen.Font.Color = Colors::HighlightText;
    screen.Brush.Style = BrushStyle::Clear;
    // The caption sits 4 pixels in from the left, centred vertically, and TextRect clips it to the
    // bar.
    screen.TextRect(bar, bar.Left + 4, bar.Top + (bar.Height() - screen.TextHeight(Caption)) / 2,
                    Caption);
}

void Form::ComposeOnto(Bitmap& screen) {
    Canvas canvas(screen);
    if (Border != BorderStyle::None) DrawFrame(canvas);
    Rect client = ClientScreenRect();
    // SizedSurface re-creates a released surface, so composing never draws from an empty bitmap.
    canvas.Draw(client.Left, client.Top, SizedSurface());
    PaintChildren(*this, screen, client);
}

void Form::ComposeOverlays(Bitmap& screen) {
    PaintOverlays(*this, screen);
}

std::vector<std::string> Form::ShownTexts() const {
    std::vector<std::string> texts = drawnTexts_;
    // This is an iterative depth-first walk over every showing container. Canvas texts come first,
    // then each showing control's texts.
    std::vector<const Container*> pending{this};
    while (!pending.empty()) {
        const Container* container = pending.back();
        pending.pop_back();
        for (Control* child : container->Children()) {
            if (!child->IsShowing()) continue;
            child->CollectTexts(texts);
            if (auto* inner = dynamic_cast<Container*>(child)) pending.push_back(inner);
        }
    }
    return texts;
}

}  // namespace marrowby
