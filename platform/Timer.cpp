// Timers and the list the message loop checks.
#include "platform/Timer.h"

#include <algorithm>

#include "platform/Clock.h"

namespace marrowby {

namespace {
// A function-local static, so the list exists whenever a timer registers, even one built during
// static initialisation.
std::vector<Timer*>& Timers() {
    static std::vector<Timer*> timers;
    return timers;
}
}  // namespace

Timer::Timer(std::string name, int intervalMs, bool enabled)
    : name_(std::move(name)), interval_(intervalMs), enabled_(enabled) {
    Timers().push_back(this);
    Restart();
}

Timer::~Timer() {
    std::erase(Timers(), this);
}

const std::vector<Timer*>& Timer::All() {
    return Timers();
}

void Timer::Restart() {
    // A negative interval counts as 0 here, so the timer is due at once, but Armed still keeps
    // such a timer from firing.
    due_ = CurrentClock().TickCount() + static_cast<uint64_t>(std::max(interval_, 0));
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    Restart();
}

void Timer::SetEnabled(bool enabled) {
    // Enabling a timer that is already enabled keeps its due time.
    if (enabled && !enabled_) Restart();
    enabled_ = enabled;
}

void Timer::Fire(uint64_t now) {
    // The next due time counts from `now`, not from the missed one: interval 100, due 1000 and
    // fired at 1350 gives 1450.
    due_ = now + static_cast<uint64_t>(interval_);
    if (OnTimer) OnTimer();
}

}  // namespace marrowby
