// What the rules need from outside themselves: the clock and the system's random function, and a
// way to tell the player something. The program plugs in the platform's real ones; tests plug in
// fakes. The rules never include a platform header.
#pragma once

#include <cstdint>
#include <string>

namespace marrowby {

// Time and chance. The real service reads the system clock; the test one is virtual.
class ClockAndChance {
public:
    virtual ~ClockAndChance() = default;
    // Milliseconds since some fixed start, like GetTickCount.
    virtual uint32_t TickCount() = 0;
    // Milliseconds since midnight.
    virtual uint32_t TimeOfDayMs() = 0;
    // The system's plain random function: a whole number in 0..range-1 (0 when range <= 0).
    virtual int SystemRandom(int range) = 0;
};

// What a rule may ask the screens to do. Tests record the calls.
class GameUi {
public:
    virtual ~GameUi() = default;
    // Plays a sound file without waiting; `path` is a game-folder path such as "\EFF\1CLICK.wav".
    virtual void PlaySound(const std::string& path) = 0;
    // A message box with an OK button (the rules' refusals and diagnostics).
    virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace marrowby
