// The message loop: nested modal forms, timers on the virtual clock, Delay, painting.
#include "platform/Application.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "HeadlessApp.h"
#include "platform/Button.h"
#include "platform/InputInjector.h"
#include "platform/Timer.h"

namespace marrowby {
namespace {

// A form with one button that runs `action`.
class ButtonForm : public Form {
  public:
    ButtonForm(std::string name, std::string buttonName)
        : Form(std::move(name)), button(*this, std::move(buttonName)) {
        Position = FormPosition::ScreenCenter;
        SetClientSize(200, 100);
        button.SetBounds(10, 10, 80, 25);
        button.OnClick = [this] {
            if (action) action();
        };
    }
    Button button;
    std::function<void()> action;
};

// Asks the inner dialog as soon as it becomes active the first time.
class AskingForm : public ButtonForm {
  public:
    AskingForm(Form& inner) : ButtonForm("Outer", "btDone"), inner_(inner) {}
    void FormActivate() override {
        ++activations;
        if (activations > 1) return;
        innerResult = inner_.ShowModal();
        innerTag = inner_.Tag;
    }
    int activations = 0, innerResult = -1, innerTag = -1;

  private:
    Form& inner_;
};

TEST_F(HeadlessTest, AModalDialogInsideAModalFormReturnsItsTag) {
    ButtonForm main("Main", "btOpen"), inner("Inner", "btAnswer");
    AskingForm outer(inner);
    int outerResult = -1;
    inner.action = [&] {
        inner.Tag = 42;
        inner.Close();
    };
    outer.action = [&] { outer.SetModalResult(ModalResults::Ok); };
    main.action = [&] { outerResult = outer.ShowModal(); };
    RunScript(main,
              "click btOpen\n"
              "expect-form Inner\n"
              "click btAnswer\n"
              "expect-form Outer\n"
              "click btDone\n"
              "expect-form Main\n");
    EXPECT_EQ(outer.innerTag, 42);
    EXPECT_EQ(outer.innerResult, ModalResults::Cancel);  // closed, not given a result
    EXPECT_EQ(outer.activations, 2);  // shown, and again when the inner dialog went
    EXPECT_EQ(outerResult, ModalResults::Ok);
    EXPECT_FALSE(inner.Visible());
    EXPECT_FALSE(outer.Visible());
}

// Counts activations and paints, and takes typed characters.
class RecordingForm : public Form {
  public:
    RecordingForm() : Form("Recording") {
        State = WindowState::Maximized;
        Border = BorderStyle::None;
    }
    void FormActivate() override { ++activations; }
    void FormPaint() override {
        ++paints;
        GetCanvas().Brush.Color = Colors::Blue;
        GetCanvas().FillRect(Rect{300, 250, 500, 350});
    }
    void FormKeyPress(char& key) override { typed += key; }
    int activations = 0, paints = 0;
    std::string typed;
};

TEST_F(HeadlessTest, ATimerFiresOncePerIntervalOnTheVirtualClock) {
    RecordingForm form;
    Timer fast("fast", 100), slow("slow", 300), off("off", 10, false);
    int fastTicks = 0, slowTicks = 0, offTicks = 0;
    std::vector<uint64_t> fastTimes;
    fast.OnTimer = [&] {
        ++fastTicks;
        fastTimes.push_back(app.GetClock().TickCount());
    };
    slow.OnTimer = [&] { ++slowTicks; };
    off.OnTimer = [&] { ++offTicks; };
    RunScript(form, "wait 1000\n");
    EXPECT_EQ(fastTicks, 10);
    EXPECT_EQ(slowTicks, 3);
    EXPECT_EQ(offTicks, 0);
    EXPECT_EQ(fastTimes.front(), 1000100u);
    EXPECT_EQ(fastTimes.back(), 1001000u);
}

TEST_F(HeadlessTest, ALateLoopFiresATimerOnceNotOncePerMissedInterval) {
    RecordingForm form;
    form.Show();
    Timer timer("timer", 100);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    app.Delay(1000);
    app.ProcessMessages();
    EXPECT_EQ(ticks, 1);
}

TEST_F(HeadlessTest, DelayAdvancesTheVirtualClockAndHandlesNoInput) {
    RecordingForm form;
    form.Show();
    app.ProcessMessages();
    InputInjector input(app);
    input.TypeText("x");
    uint64_t before = app.GetClock().TickCount();
    app.Delay(100);
    EXPECT_EQ(app.GetClock().TickCount(), before + 100);
    EXPECT_EQ(form.typed, "");
    app.ProcessMessages();
    EXPECT_EQ(form.typed, "x");
}

// An animation does not freeze the window: a request to close is taken during the wait (and the
// rest of the animation does not wait any more), while the player's keys wait for its end.
TEST_F(HeadlessTest, DelayTakesACloseRequestButLeavesKeysForLater) {
    RecordingForm form;
    form.Show();
    app.ProcessMessages();
    InputInjector input(app);
    input.TypeText("x");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    app.Delay(100);
    EXPECT_TRUE(app.Terminated());
    const uint64_t after = app.GetClock().TickCount();
    app.Delay(5000);
    EXPECT_EQ(app.GetClock().TickCount(), after);
    EXPECT_EQ(form.typed, "");
    SDL_Event waiting[8];
    EXPECT_GT(SDL_PeepEvents(waiting, 8, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT), 0);
}

TEST_F(HeadlessTest, AFormIsRepaintedWhereACoveringFormWent) {
    RecordingForm form;
    ButtonForm dialog("Dialog", "btClose");
    dialog.action = [&] { dialog.Close(); };
    form.Show();
    app.ProcessMessages();
    EXPECT_EQ(form.activations, 1);
    EXPECT_EQ(form.paints, 1);
    // Drawn outside FormPaint, away from the dialog: it shows and survives the repaint.
    form.GetCanvas().SetPixel(5, 5, Colors::Red);
    app.Compose();
    EXPECT_EQ(Color::FromPixel(app.Screen().RawPixel(5, 5)), Colors::Red);
    // Drawn where the dialog will be: erased by the repaint of the uncovered area.
    form.GetCanvas().SetPixel(400, 300, Colors::Red);
    dialog.Show();
    app.ProcessMessages();
    dialog.Close();
    app.ProcessMessages();
    EXPECT_EQ(form.paints, 2);
    EXPECT_EQ(form.activations, 2);  // active again once the dialog is gone
    EXPECT_EQ(form.GetCanvas().Pixel(5, 5), Colors::Red);
    EXPECT_EQ(form.GetCanvas().Pixel(400, 300), Colors::Blue);
}

TEST_F(HeadlessTest, ClosingTheMainFormEndsTheProgram) {
    ButtonForm main("Main", "btExit");
    main.action = [&] { main.Close(); };
    RunScript(main, "click btExit\nexpect-form Nothing\n");
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(app.ExitCode(), 0);
}

TEST_F(HeadlessTest, ClicksOutsideTheScreenOrOnDisabledControlsDoNothing) {
    ButtonForm main("Main", "btCount");
    int clicks = 0;
    main.action = [&] {
        ++clicks;
        main.button.Enabled = false;
    };
    main.PlaceOnScreen();
    Rect button = main.button.ScreenRect();
    std::string at = std::to_string(button.Left + 5) + " " + std::to_string(button.Top + 5);
    RunScript(main, "click " + at + "\nclick " + at + "\nclick -10 -10\nclick 900 700\n");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace marrowby
