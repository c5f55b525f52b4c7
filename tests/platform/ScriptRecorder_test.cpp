// Recording a played session: the lines the recorder writes for the input the loop hands on,
// the waits between them, and a recorded run on the real-time loop replaying to the same
// events at the same virtual times.
#include "platform/ScriptRecorder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "HeadlessApp.h"
#include "platform/Timer.h"

namespace marrowby {
namespace {

// Pieces are kept in memory. Setting failing makes every later write report "disk full", which
// exercises the recorder's error path.
class TextSink : public ScriptSink {
  public:
    bool Write(std::string_view piece, std::string& error) override {
        if (failing) {
            error = "disk full";
            return false;
        }
        text += piece;
        return true;
    }
    std::string text;
    bool failing = false;
};

TEST(ScriptRecorder, WritesEachEventAfterTheTimeSinceTheLoopFellIdle) {
    TextSink sink;
    ScriptRecorder recorder(sink);
    recorder.LoopIdle(1000);
    // The idle time stays at 1000, so the move at 1250 is written after "wait 250".
    recorder.LoopIdle(1100);  // still idle since 1000
    recorder.MouseMove(1250, Point{10, 20}, ShiftState{});
    // With no idle call since the move, the press gets no wait. A single left press writes neither
    // button nor count.
    recorder.MouseDown(1250, MouseButton::Left, Point{10, 20}, 1);  // no idle in between
    recorder.LoopIdle(1300);
    recorder.MouseUp(1300, MouseButton::Left, Point{11, 20});  // at once: no wait
    // Idle at 1300 and then the move at 1340 gives "wait 40". The events after it share that time
    // with no idle between, so no further waits appear.
    recorder.LoopIdle(1300);
    ShiftState dragging;
    dragging.Left = dragging.Right = true;
    recorder.MouseMove(1340, Point{-5, 700}, dragging);  // off the screen, in the bars
    // A count of 2 is written after the button name.
    recorder.MouseDown(1340, MouseButton::Right, Point{3, 4}, 2);
    recorder.MouseUp(1340, MouseButton::Middle, Point{3, 4});
    recorder.MouseWheel(1340, -2);
    // Modifiers are written Ctrl, Alt, Shift in that order, giving "Ctrl+Shift+A".
    recorder.KeyDown(1340, KeyChord{SDLK_a, true, false, true});
    recorder.KeyDown(1340, KeyChord{SDLK_KP_ENTER});
    recorder.TextInput(1340, "a");
    recorder.TextInput(1340, "a b#\\");
    recorder.Quit(1340);
    EXPECT_EQ(sink.text,
              "wait 250\n"
              "move 10 20\n"
              "press 10 20\n"
              "release 11 20\n"
              "wait 40\n"
              "move -5 700 left right\n"
              "press 3 4 right 2\n"
              "release 3 4 middle\n"
              "scroll -2\n"
              "keydown Ctrl+Shift+A\n"
              "keydown Keypad Enter\n"
              "type a\n"
              "text a\\x20b\\x23\\\\\n"
              "quit\n");
    EXPECT_FALSE(recorder.Failed());
}

TEST(ScriptRecorder, AFailedWriteIsReportedOnceAndTheGameGoesOn) {
    TextSink sink;
    ScriptRecorder recorder(sink);
    recorder.MouseWheel(0, 1);
    sink.failing = true;
    testing::internal::CaptureStderr();
    // The first failing write prints one line to stderr. The next failure prints nothing more, and
    // the sink keeps only the scroll written before failing was set.
    recorder.MouseWheel(0, 1);
    recorder.MouseWheel(0, 1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(recorder.Failed());
    EXPECT_EQ(said, "record: disk full; the rest of the game is not recorded\n");
    EXPECT_EQ(sink.text, "scroll 1\n");
}

TEST(ScriptRecorder, TheHeaderTellsTheReplayItsClockIntroAndSwitches) {
    // Only the clock start, intro flag and developer switch are read back. The header is all
    // comment lines, so parsing it yields no commands but fills Settings, and the date string just
    // appears in the text.
    std::string header = RecordingHeader(RecordingStart{123456, false, true, "2026-12-13 08:50"});
    ParsedScript parsed = ParseScript(header);
    ASSERT_EQ(parsed.Error, "");
    EXPECT_TRUE(parsed.Commands.empty());
    EXPECT_EQ(parsed.Settings.ClockStart, 123456u);
    EXPECT_EQ(parsed.Settings.IntroShown, false);
    EXPECT_TRUE(parsed.Settings.Developer);
    EXPECT_NE(header.find("2026-12-13 08:50"), std::string::npos);
    EXPECT_EQ(ParseScript(RecordingHeader(RecordingStart{5, true, false, ""})).Settings.IntroShown,
              true);
}

TEST(ScriptRecorder, AppendingFileAddsToWhatIsThereAndRefusesAMissingFile) {
    TemporaryFolder folder;
    // The file already holds a header line, and opening it must append after that line, not
    // truncate it.
    std::filesystem::path file = folder.Write("rec.script", "# clock: 1\n");
    std::string error;
    {
        auto out = AppendingFile::Open(file, error);
        ASSERT_TRUE(out) << error;
        ASSERT_TRUE(out->Write("quit\n", error)) << error;
        // Written at once: a crash now would keep the line.
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text, "# clock: 1\nquit\n");
    }
    // A missing folder makes Open fail, with the path named in the error.
    EXPECT_FALSE(AppendingFile::Open(folder.Path() / "no" / "such.script", error));
    EXPECT_NE(error.find("no/such.script"), std::string::npos) << error;
}

// A form that logs what reaches it with the virtual time, and animates a little on a click.
class LoggingForm : public Form {
  public:
    // Each event is logged with the virtual tick count. Timer ticks are logged too, so a replay
    // must reproduce when timers fire relative to the input.
    LoggingForm() : Form("TF_LOG") {
        State = WindowState::Maximized;
        Border = BorderStyle::None;
        ticker.OnTimer = [this] { Log("tick"); };
    }
    void FormMouseDown(MouseButton button, ShiftState, int x, int y) override {
        Log("down " + std::to_string(int(button)) + " " + std::to_string(x) + "," +
            std::to_string(y));
        Delay(30);  // an animation: the clock moves by exactly this much
        Log("animated");
    }
    void FormMouseUp(MouseButton, ShiftState, int, int) override { Log("up"); }
    void FormMouseMove(ShiftState, int x, int y) override {
        Log("move " + std::to_string(x) + "," + std::to_string(y));
    }
    void FormKeyDown(KeyCode& key, ShiftState shift) override {
        Log("key " + std::to_string(key) + (shift.Ctrl ? " ctrl" : ""));
    }
    void FormKeyPress(char& key) override { Log(std::string("typed ") + key); }
    void FormMouseWheel(int steps) override { Log("wheel " + std::to_string(steps)); }
    void Log(const std::string& what) {
        log.push_back(what + " @" + std::to_string(CurrentClock().TickCount()));
    }
    Timer ticker{"ticker", 70};
    std::vector<std::string> log;
};

// This runs on the player thread: it sleeps in real time, then pushes the event into SDL's queue.
void PushAfter(int ms, SDL_Event event) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    SDL_PushEvent(&event);
}

SDL_Event Button(uint32_t type, uint8_t button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    // The state must agree with the type, and clicks is 1, so each press counts as a single click.
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The player's input arrives on another thread at real times, as from a desktop.
void PlayAPlayer() {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 120;
    move.motion.y = 80;
    // The events come 90, 60, 0, 120, 0, 50 and 100 ms apart. The two zero gaps put a release
    // right after its press and a text right after its key.
    PushAfter(90, move);
    PushAfter(60, Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 120, 80));
    PushAfter(0, Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 120, 80));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_q;
    key.key.keysym.mod = KMOD_LCTRL;
    PushAfter(120, key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "#");
    PushAfter(0, text);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    PushAfter(50, wheel);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    PushAfter(100, quit);
}

TEST(RecordedRun, ReplaysToTheSameEventsAtTheSameVirtualTimes) {
    // Dummy drivers let the application run with no window or audio device.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TextSink sink;
    std::vector<std::string> played;
    {
        // The clock starts at 5000, as the Delay test below shows by reaching 5040 after 40 ms.
        Application app(ApplicationOptions{"Test", false, 5000, true});
        ScriptRecorder recorder(sink);
        // The recorder is attached before Run, so every input the loop hands on is written to
        // sink.
        app.SetRecorder(&recorder);
        LoggingForm form;
        std::thread player(PlayAPlayer);
        // Run loops on this thread while the player thread pushes events, until the pushed quit
        // ends it.
        app.Run(form);
        player.join();
        played = form.log;
        form.Hide();
    }
    ASSERT_NE(sink.text.find("press 120 80 right"), std::string::npos) << sink.text;
    ASSERT_NE(sink.text.find("quit"), std::string::npos) << sink.text;
    // Time passed while the player played, and the timer fired meanwhile.
    EXPECT_GE(std::count_if(played.begin(), played.end(),
                            [](const std::string& line) { return line.starts_with("tick"); }),
              2);

    std::vector<std::string> replayed;
    {
        // A fresh application starts at the same clock, 5000, and plays back the recorded text.
        Application app(ApplicationOptions{"Test", true, 5000});
        LoggingForm form;
        TemporaryFolder shots;
        RunScriptOn(app, form, sink.text, shots.Path());
        replayed = form.log;
        form.Hide();
    }
    // The logs must match string for string, including each @ virtual time, so waits and the
    // animation's delay replay exactly.
    EXPECT_EQ(replayed, played) << "recorded:\n" << sink.text;
}

// A recorded run on the real-time loop, with nothing shown.
class RecordedRunTest : public ::testing::Test {
  protected:
    RecordedRunTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        app = std::make_unique<Application>(ApplicationOptions{"Test", false, 5000, true});
    }
    std::unique_ptr<Application> app;
};

TEST_F(RecordedRunTest, DelayShowsTheAnimationInRealTimeAndMovesTheClockByExactlyTheDelay) {
    auto start = std::chrono::steady_clock::now();
    // Delay waits in real time on this loop, yet moves the virtual clock by exactly 40: 5000 + 40
    // is 5040.
    app->Delay(40);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
    EXPECT_EQ(app->GetClock().TickCount(), 5040u);
}

// The replay could not deliver input at the point where the game empties its queue itself
// (after a flight), so a recorded run drops it there; a release stays, so nothing stays pressed.
TEST_F(RecordedRunTest, InputWaitingWhenTheGameEmptiesItsQueueIsDroppedButReleasesStay) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_x;
    SDL_PushEvent(&key);
    SDL_Event press = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5);
    SDL_PushEvent(&press);
    SDL_Event release = Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5);
    SDL_PushEvent(&release);
    // The queue holds a key down, a press and a release when the loop empties it.
    app->ProcessMessages();
    SDL_Event left[4];
    // Peeking leaves events in the queue. The range from SDL_KEYDOWN to SDL_MOUSEWHEEL covers the
    // keyboard, text and mouse types, so only the release should remain.
    int count = SDL_PeepEvents(left, 4, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_MOUSEWHEEL);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(left[0].type, SDL_MOUSEBUTTONUP);
}

}  // namespace
}  // namespace marrowby
