// The application: one window showing the 800x600 logical screen, the stack of shown forms,
// the message loop with its nested modal loops, timers, Delay and screenshots. Headless runs
// use SDL's dummy drivers and a virtual clock and open no window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Form.h"

namespace marrowby {

class Display;
class InputRouter;
class ScriptRecorder;

inline constexpr int ScreenWidth = 800;
inline constexpr int ScreenHeight = 600;

struct ApplicationOptions {
    std::string Title;
    bool Headless = false;
    uint64_t VirtualClockStart = 1000000;
    // A recorded run: a window, on a virtual clock that follows real time (see Idle).
    bool Recording = false;
};

// Asked for something to do whenever the message queue is empty (the script driver, tests).
class IdleHandler {
  public:
    virtual ~IdleHandler() = default;
    virtual void OnIdle() = 0;
};

class Application {
  public:
    explicit Application(const ApplicationOptions& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Instance();
    static bool Exists();

    const std::string& Title() const { return options_.Title; }
    bool Headless() const { return options_.Headless; }
    Clock& GetClock() { return *clock_; }
    // The virtual clock of a headless or recorded run, or null.
    VirtualClock* GetVirtualClock() { return virtualClock_.get(); }

    // Shows the main form and runs the message loop until Terminate.
    void Run(Form& mainForm);
    Form* MainForm() const { return mainForm_; }
    // Handles everything waiting (input, activation, painting, due timers) and presents.
    void ProcessMessages();
    void Terminate(int exitCode = 0);
    bool Terminated() const { return terminated_; }
    int ExitCode() const { return exitCode_; }
    void Minimize();
    void ToggleFullscreen();

    // Presents the screen, then lets `ms` pass without handling any input; the window still
    // answers the desktop meanwhile (it is shown again when uncovered, and closes on request).
    void Delay(int ms);
    // Puts the forms together on the logical screen and shows it in the window.
    void Present();
    // The logical screen as last put together by Compose (Present draws straight into the
    // window).
    const Bitmap& Screen() const { return SizedScreen(); }
    void Compose();
    bool SaveScreenshot(const std::string& file, std::string* error);

    void SetIdleHandler(IdleHandler* handler) { idleHandler_ = handler; }
    // Hears every input event handed to the forms, and each time the loop falls idle.
    void SetRecorder(ScriptRecorder* recorder) { recorder_ = recorder; }
    // When the next timer is due (UINT64_MAX when none).
    uint64_t NextTimerDue() const;

    // The forms shown, bottom first; the last one is on top.
    const std::vector<Form*>& ShownForms() const { return shown_; }
    Form* TopForm() const { return shown_.empty() ? nullptr : shown_.back(); }

    // Window pixels <-> logical screen (injected input goes through the same mapping).
    Point WindowToLogical(int x, int y) const;
    Point LogicalToWindow(Point logical) const;
    uint32_t WindowId() const;

    // Used by Form.
    void ShowForm(Form& form);
    void HideForm(Form& form);
    int RunModal(Form& form);
    void FormChanged() { dirty_ = true; }
    void RequestActivationCheck() { activationPending_ = true; }
    void ActivateTopForm();
    InputRouter& Input() { return *input_; }

  private:
    bool HandleOneMessage();
    // Window and quit events only; input stays queued.
    void AnswerWindowManager();
    void Idle();
    void WaitForEvent();
    void WaitForRecordedInput();
    bool FollowRealTime();
    void DropWaitingInput();
    void SleepAnsweringWindowManager(Clock& clock, int ms);
    void RecordKey(const SDL_KeyboardEvent& key);
    bool DispatchEvent(const SDL_Event& event);
    bool PaintOneForm();
    bool FireDueTimer();

    ApplicationOptions options_;
    std::unique_ptr<VirtualClock> virtualClock_;
    Clock* clock_ = nullptr;
    std::unique_ptr<Display> display_;
    std::unique_ptr<InputRouter> input_;
    // The screen is put together straight into the window's frame when presented; this copy,
    // made at the first Compose, serves screenshots and headless runs.
    Bitmap& SizedScreen() const;
    void ComposeOnto(Bitmap& screen);
    mutable Bitmap screen_;
    mutable bool screenSized_ = false;
    std::vector<Form*> shown_;
    Form* mainForm_ = nullptr;
    Form* activeForm_ = nullptr;
    IdleHandler* idleHandler_ = nullptr;
    ScriptRecorder* recorder_ = nullptr;
    SystemClock realClock_;
    uint64_t lastRealMs_ = 0;  // when a recorded run's virtual clock last caught up
    bool realTimeFollowed_ = false;
    const Form* readyForm_ = nullptr;  // the form a recorded run last waited on
    bool terminated_ = false;
    int exitCode_ = 0;
    bool dirty_ = true;
    bool activationPending_ = false;
};

// Delay on the running application: present, then let `ms` pass without handling input.
void Delay(int ms);

}  // namespace marrowby
