// A timer: calls OnTimer on the main thread from the message loop, once per interval while
// enabled. A late loop fires it once, not once per missed interval.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace marrowby {

class Timer {
  public:
    explicit Timer(std::string name = {}, int intervalMs = 1000, bool enabled = true);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& Name() const { return name_; }
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

    // The message loop's side.
    uint64_t Due() const { return due_; }
    bool Armed() const { return enabled_ && interval_ > 0 && OnTimer != nullptr; }
    void Fire(uint64_t now);

    static const std::vector<Timer*>& All();
    // Starts the interval anew from the current clock (after the clock was replaced).
    void Restart();

  private:
    std::string name_;
    int interval_;
    bool enabled_;
    uint64_t due_ = 0;
};

}  // namespace marrowby
