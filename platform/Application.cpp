// The application: start-up, the message loop and modal loops, form stack, Delay, presenting.
#include "platform/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/Display.h"
#include "platform/InputRouter.h"
#include "platform/PlayerKeys.h"
#include "platform/PngWriter.h"
#include "platform/ScriptRecorder.h"
#include "platform/Sound.h"
#include "platform/SystemRandom.h"
#include "platform/Timer.h"

namespace marrowby {

namespace {
Application* running = nullptr;
constexpr uint64_t Never = std::numeric_limits<uint64_t>::max();

ShiftState MouseShift(uint32_t buttons) {
    SDL_Keymod mods = SDL_GetModState();
    ShiftState shift;
    shift.Shift = mods & KMOD_SHIFT;
    shift.Ctrl = mods & KMOD_CTRL;
    shift.Alt = mods & KMOD_ALT;
    shift.Left = buttons & SDL_BUTTON_LMASK;
    shift.Right = buttons & SDL_BUTTON_RMASK;
    shift.Middle = buttons & SDL_BUTTON_MMASK;
    return shift;
}

MouseButton ButtonOf(uint8_t button) {
    if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return MouseButton::Left;
}
}  // namespace

Application::Application(const ApplicationOptions& options)
    : options_(options) {
    if (options_.Headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (options_.Headless || options_.Recording) {
        virtualClock_ = std::make_unique<VirtualClock>(options_.VirtualClockStart);
        InstallClock(virtualClock_.get());
    }
    clock_ = &CurrentClock();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "Cannot start SDL: %s\n", SDL_GetError());
    }
    for (Timer* timer : Timer::All()) timer->Restart();
    SeedSystemRandom(clock_->TickCount() * 1000003u + clock_->TimeOfDayMs());
    if (!options_.Headless) {
        display_ = std::make_unique<Display>(options_.Title, ScreenWidth, ScreenHeight);
    }
    SDL_StartTextInput();
    input_ = std::make_unique<InputRouter>(*this);
    running = this;
}

Application::~Application() {
    for (Form* form : std::vector<Form*>(shown_)) HideForm(*form);
    running = nullptr;
    CloseSound();
    display_.reset();
    if (virtualClock_) InstallClock(nullptr);
    SDL_Quit();
}

Application& Application::Instance() {
    if (!running) {
        std::fprintf(stderr, "The application has not been started.\n");
        std::abort();
    }
    return *running;
}

bool Application::Exists() {
    return running != nullptr;
}

void Application::Run(Form& mainForm) {
    mainForm_ = &mainForm;
    mainForm.Show();
    while (!terminated_) {
        if (!HandleOneMessage()) Idle();
    }
}

void Application::ProcessMessages() {
    if (options_.Recording) DropWaitingInput();
    while (!terminated_ && HandleOneMessage()) {
    }
    if (dirty_) Present();
}

void Application::Terminate(int exitCode) {
    if (!terminated_) exitCode_ = exitCode;
    terminated_ = true;
}

void Application::Minimize() {
    if (display_) display_->Minimize();
}

void Application::ToggleFullscreen() {
    if (display_) display_->ToggleFullscreen();
    dirty_ = true;
}

// Input waits in the queue until the animation is over, but the window keeps answering the
// desktop: an uncovered window is shown again and a request to close is taken at once (the
// rest of the animation then runs without waiting).
void Application::Delay(int ms) {
    Present();
    if (ms <= 0 || terminated_) return;
    AnswerWindowManager();
    if (!clock_->IsVirtual()) {
        SleepAnsweringWindowManager(*clock_, ms);
        return;
    }
    // A recorded run shows the animation in real time; its virtual clock moves by exactly the
    // delay, as in the replay, and the real time slept is not counted again.
    if (options_.Recording) {
        uint64_t start = realClock_.TickCount();
        SleepAnsweringWindowManager(realClock_, ms);
        lastRealMs_ += realClock_.TickCount() - start;
    }
    if (!terminated_) clock_->Sleep(static_cast<uint32_t>(ms));
}

void Application::SleepAnsweringWindowManager(Clock& clock, int ms) {
    constexpr uint64_t Slice = 10;
    const uint64_t end = clock.TickCount() + static_cast<uint64_t>(ms);
    for (uint64_t now = clock.TickCount(); now < end && !terminated_; now = clock.TickCount()) {
        AnswerWindowManager();
        clock.Sleep(static_cast<uint32_t>(std::min(Slice, end - now)));
    }
}

void Application::AnswerWindowManager() {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0) {
        if (recorder_ && !terminated_) recorder_->Quit(clock_->TickCount());
        Terminate(0);
    }
    bool shown = false;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0)
        shown = true;
    if (shown && display_) display_->PresentAgain();
}

Bitmap& Application::SizedScreen() const {
    if (!screenSized_) screenSized_ = screen_.SetSize(ScreenWidth, ScreenHeight, Colors::Black);
    return screen_;
}

void Application::Compose() {
    ComposeOnto(SizedScreen());
}

void Application::ComposeOnto(Bitmap& screen) {
    SDL_FillRect(screen.Surface(), nullptr, Colors::Black.ToPixel());
    for (Form* form : shown_) {
        form->ComposeOnto(screen);
        form->ComposeOverlays(screen);
    }
    if (Control* hinted = input_->HintControl();
        hinted && clock_->TickCount() >= input_->HintDue()) {
        Canvas canvas(screen);
        canvas.Font = Font{};
        canvas.Font.Name = "MS Sans Serif";
        int width = canvas.TextWidth(hinted->Hint) + 8,
            height = canvas.TextHeight(hinted->Hint) + 4;
        Point mouse = input_->MousePosition();
        int x = std::clamp(mouse.X, 0, ScreenWidth - width);
        int y = mouse.Y + 20 + height <= ScreenHeight ? mouse.Y + 20 : mouse.Y - height - 4;
        canvas.Brush = Brush{Colors::InfoBackground, BrushStyle::Solid};
        canvas.Pen = Pen{};
        canvas.Rectangle(x, y, x + width, y + height);
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.TextOut(x + 4, y + 2, hinted->Hint);
    }
}

void Application::Present() {
    dirty_ = false;
    if (!display_) return;  // headless: the screen is put together only for screenshots
    display_->Present([this](Bitmap& frame) { ComposeOnto(frame); });
    display_->SetCursor(input_->Cursor());
}

bool Application::SaveScreenshot(const std::string& file, std::string* error) {
    Compose();
    // The picture is written without its alpha: the screen itself is written, not a copy.
    return WritePng(SizedScreen(), file, error);
}

uint64_t Application::NextTimerDue() const {
    uint64_t due = Never;
    for (const Timer* timer : Timer::All())
        if (timer->Armed()) due = std::min(due, timer->Due());
    return due;
}

Point Application::WindowToLogical(int x, int y) const {
    return display_ ? display_->ToLogical(x, y) : Point{x, y};
}

Point Application::LogicalToWindow(Point logical) const {
    return display_ ? display_->ToWindow(logical) : logical;
}

uint32_t Application::WindowId() const {
    return display_ ? display_->WindowId() : 0;
}

void Application::ShowForm(Form& form) {
    form.Create();
    if (form.Visible()) {
        std::erase(shown_, &form);
        shown_.push_back(&form);
    } else {
        form.FormShow();
        form.PlaceOnScreen();
        shown_.push_back(&form);
        form.SetVisibleFlag(true);
        std::printf("form: %s\n", form.Name().c_str());
        std::fflush(stdout);
        form.Invalidate();
    }
    activationPending_ = true;
    dirty_ = true;
}

void Application::HideForm(Form& form) {
    if (!form.Visible()) return;
    Rect area = form.ScreenRect();
    std::erase(shown_, &form);
    form.SetVisibleFlag(false);
    input_->FormHidden(form);
    if (activeForm_ == &form) {
        activeForm_ = nullptr;
        form.FormDeactivate();
    }
    form.FormHide();
    form.ReleaseCanvas();
    // The forms it covered are painted again where it was.
    for (Form* below : shown_) {
        Rect client = below->ClientScreenRect();
        Rect uncovered = area.Intersect(client);
        if (!uncovered.Empty()) below->Invalidate(uncovered.Offset(-client.Left, -client.Top));
    }
    activationPending_ = true;
    dirty_ = true;
}

void Application::ActivateTopForm() {
    activationPending_ = false;
    Form* top = TopForm();
    if (top == activeForm_) return;
    Form* previous = activeForm_;
    activeForm_ = top;
    dirty_ = true;
    if (previous && previous->Visible()) previous->FormDeactivate();
    if (!top) return;
    // Like a desktop dialog, a form comes up with its first control in tab order focused.
    if (!top->FocusedControl()) input_->FocusNext(*top, false);
    top->FormActivate();
}

int Application::RunModal(Form& form) {
    form.ResetModalResult();
    form.SetModalFlag(true);
    ShowForm(form);
    ActivateTopForm();
    while (true) {
        if (terminated_ && form.ModalResult() == ModalResults::None)
            form.SetModalResult(ModalResults::Cancel);
        if (form.ModalResult() != ModalResults::None) {
            CloseAction action = CloseAction::Hide;
            form.FormClose(action);
            if (action == CloseAction::None && !terminated_) {
                form.ResetModalResult();
                continue;
            }
            break;
        }
        if (!HandleOneMessage()) Idle();
    }
    int result = form.ModalResult();
    form.SetModalFlag(false);
    HideForm(form);
    return result;
}

// One message in the order a desktop delivers them: input, activation, painting, timers. A
// recorded run takes its input only when idle, one event at a time, as its replay gets it.
bool Application::HandleOneMessage() {
    SDL_Event event;
    if (!options_.Recording && SDL_PollEvent(&event)) {
        DispatchEvent(event);
        return true;
    }
    if (activationPending_) {
        ActivateTopForm();
        return true;
    }
    if (PaintOneForm()) return true;
    return FireDueTimer();
}

bool Application::PaintOneForm() {
    for (Form* form : shown_) {
        if (form->PaintPending()) {
            form->PaintNow();
            return true;
        }
    }
    return false;
}

bool Application::FireDueTimer() {
    uint64_t now = clock_->TickCount();
    for (Timer* timer : Timer::All()) {
        if (timer->Armed() && timer->Due() <= now) {
            timer->Fire(now);
            dirty_ = true;
            return true;
        }
    }
    return false;
}

void Application::Idle() {
    if (dirty_) Present();
    if (recorder_) recorder_->LoopIdle(clock_->TickCount());
    if (idleHandler_) {
        idleHandler_->OnIdle();
        return;
    }
    if (options_.Recording) {
        WaitForRecordedInput();
        return;
    }
    WaitForEvent();
}

// A recorded run's clock follows real time while the player plays, but stops at each timer's
// due time until the loop has fired it, as a replay's wait does; input is taken only after
// the timers due before it have fired.
void Application::WaitForRecordedInput() {
    // Whoever drives a recorded game (a test, say) acts once the form it expects waits.
    if (TopForm() != readyForm_ && TopForm()) {
        readyForm_ = TopForm();
        std::printf("ready: %s\n", readyForm_->Name().c_str());
        std::fflush(stdout);
    }
    if (!realTimeFollowed_) {
        // Starting up took real time the replay does not spend; the clock follows from here.
        realTimeFollowed_ = true;
        lastRealMs_ = realClock_.TickCount();
    }
    if (FollowRealTime()) return;
    uint64_t due = std::min(NextTimerDue(), input_->HintDue());
    int timeout = -1;
    if (due != Never) {
        uint64_t now = clock_->TickCount();
        timeout = due > now ? static_cast<int>(std::min<uint64_t>(due - now, 1000000)) : 0;
    }
    if (SDL_WaitEventTimeout(nullptr, timeout) == 0) {
        FollowRealTime();
        dirty_ = true;  // a hint may be due
        return;
    }
    if (FollowRealTime()) return;
    SDL_Event event;
    if (!SDL_PollEvent(&event)) return;
    // Moves queued one behind the other count as the last of them.
    SDL_Event next;
    while (event.type == SDL_MOUSEMOTION &&
           SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
           next.type == SDL_MOUSEMOTION)
        SDL_PollEvent(&event);
    DispatchEvent(event);
}

// Moves the virtual clock on by the real time passed since it last looked, but not past the
// next timer: true when it stopped there (the time beyond is dropped, as a late timer fires
// once).
bool Application::FollowRealTime() {
    uint64_t real = realClock_.TickCount();
    uint64_t elapsed = real > lastRealMs_ ? real - lastRealMs_ : 0;
    lastRealMs_ = real;
    uint64_t now = virtualClock_->TickCount();
    uint64_t timer = NextTimerDue();
    if (timer != Never && now + elapsed >= timer) {
        virtualClock_->AdvanceTo(timer);
        return true;
    }
    virtualClock_->AdvanceTo(now + elapsed);
    return false;
}

// Input waiting while the game asks for everything waiting to be handled (after a flight, for
// instance) is dropped in a recorded run: its replay could not deliver it at that point. A
// button's release is kept, so no control stays pressed.
void Application::DropWaitingInput() {
    SDL_PumpEvents();
    std::vector<SDL_Event> releases;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_MOUSEWHEEL) > 0)
        if (event.type == SDL_MOUSEBUTTONUP) releases.push_back(event);
    if (!releases.empty())
        SDL_PeepEvents(releases.data(), static_cast<int>(releases.size()), SDL_ADDEVENT, 0, 0);
}

// Sleeps until input arrives or the next timer or hint is due: an idle window costs nothing.
void Application::WaitForEvent() {
    uint64_t due = std::min(NextTimerDue(), input_->HintDue());
    if (virtualClock_) {
        if (NextTimerDue() == Never) {
            std::fprintf(stderr, "Nothing can happen any more on the virtual clock.\n");
            Terminate(4);
            return;
        }
        virtualClock_->AdvanceTo(NextTimerDue());
        return;
    }
    SDL_Event event;
    bool got;
    if (due == Never) {
        got = SDL_WaitEvent(&event);
    } else {
        uint64_t now = clock_->TickCount();
        int timeout = due > now ? static_cast<int>(std::min<uint64_t>(due - now, 1000000)) : 0;
        got = SDL_WaitEventTimeout(&event, timeout);
        if (!got) dirty_ = true;  // a hint may be due
    }
    if (got) DispatchEvent(event);
}

bool Application::DispatchEvent(const SDL_Event& event) {
    dirty_ = true;
    switch (event.type) {
        case SDL_QUIT:
            if (recorder_ && !terminated_) recorder_->Quit(clock_->TickCount());
            Terminate(0);
            return true;
        case SDL_MOUSEMOTION: {
            Point p = WindowToLogical(event.motion.x, event.motion.y);
            ShiftState shift = MouseShift(event.motion.state);
            if (recorder_) recorder_->MouseMove(clock_->TickCount(), p, shift);
            input_->MouseMove(p, shift);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            Point p = WindowToLogical(event.button.x, event.button.y);
            ShiftState shift = MouseShift(SDL_GetMouseState(nullptr, nullptr));
            MouseButton button = ButtonOf(event.button.button);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                if (recorder_)
                    recorder_->MouseDown(clock_->TickCount(), button, p, event.button.clicks);
                input_->MouseDown(button, p, shift, event.button.clicks);
            } else {
                if (recorder_) recorder_->MouseUp(clock_->TickCount(), button, p);
                input_->MouseUp(button, p, shift);
            }
            return true;
        }
        case SDL_MOUSEWHEEL: {
            // Natural scrolling reports the wheel flipped; the screens want the hand's direction.
            int steps =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            if (recorder_) recorder_->MouseWheel(clock_->TickCount(), steps);
            input_->MouseWheel(steps);
            return true;
        }
        case SDL_KEYDOWN: {
            SDL_Keycode key = event.key.keysym.sym;
            uint16_t mods = event.key.keysym.mod;
            if (recorder_) RecordKey(event.key);
            if (HandlePlayerKey(*this, key, mods)) return true;
            ShiftState shift;
            shift.Shift = mods & KMOD_SHIFT;
            shift.Ctrl = mods & KMOD_CTRL;
            shift.Alt = mods & KMOD_ALT;
            input_->KeyDown(key, shift);
            return true;
        }
        case SDL_TEXTINPUT:
            if (recorder_) recorder_->TextInput(clock_->TickCount(), event.text.text);
            input_->TextInput(event.text.text);
            return true;
        default:
            return false;
    }
}

void Application::RecordKey(const SDL_KeyboardEvent& key) {
    KeyChord chord;
    chord.Key = key.keysym.sym;
    chord.Ctrl = key.keysym.mod & KMOD_CTRL;
    chord.Alt = key.keysym.mod & KMOD_ALT;
    chord.Shift = key.keysym.mod & KMOD_SHIFT;
    recorder_->KeyDown(clock_->TickCount(), chord);
}

void Delay(int ms) {
    Application::Instance().Delay(ms);
}

}  // namespace marrowby
