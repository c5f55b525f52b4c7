// The clock: a millisecond tick count, the time of day and sleeping. The system clock sleeps
// for real; the virtual clock (headless runs and tests) only moves when told to, so runs are
// deterministic and animations finish at once.
#pragma once

#include <cstdint>

namespace marrowby {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since a fixed start.
    virtual uint64_t TickCount() = 0;
    // Milliseconds since midnight.
    virtual uint32_t TimeOfDayMs() = 0;
    // Lets `ms` milliseconds pass (sleeps, or advances virtual time).
    virtual void Sleep(uint32_t ms) = 0;
    virtual bool IsVirtual() const = 0;
};

class SystemClock : public Clock {
  public:
    uint64_t TickCount() override;
    uint32_t TimeOfDayMs() override;
    void Sleep(uint32_t ms) override;
    bool IsVirtual() const override { return false; }
};

class VirtualClock : public Clock {
  public:
    explicit VirtualClock(uint64_t startMs = 1000000) : now_(startMs) {}
    uint64_t TickCount() override { return now_; }
    // The virtual tick count read as milliseconds after midnight (wrapping each day).
    uint32_t TimeOfDayMs() override { return static_cast<uint32_t>(now_ % 86400000u); }
    void Sleep(uint32_t ms) override { now_ += ms; }
    bool IsVirtual() const override { return true; }
    void AdvanceTo(uint64_t ms) {
        if (ms > now_) now_ = ms;
    }

  private:
    uint64_t now_;
};

// The clock of this run: the system clock unless another one was installed.
Clock& CurrentClock();
void InstallClock(Clock* clock);  // null restores the system clock

}  // namespace marrowby
