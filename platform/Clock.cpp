// The system clock and the process-wide choice of clock.
#include "platform/Clock.h"

#include <SDL.h>

#include <chrono>
#include <ctime>

namespace marrowby {

uint64_t SystemClock::TickCount() {
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

uint32_t SystemClock::TimeOfDayMs() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return static_cast<uint32_t>((local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 1000 +
                                 millis);
}

void SystemClock::Sleep(uint32_t ms) {
    // Sleep in slices and let SDL collect window events meanwhile, so the window stays
    // responsive; the events wait in the queue until the game processes messages again.
    uint64_t end = TickCount() + ms;
    for (uint64_t now = TickCount(); now < end; now = TickCount()) {
        SDL_Delay(static_cast<uint32_t>(std::min<uint64_t>(end - now, 10)));
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_PumpEvents();
    }
}

namespace {
Clock*& InstalledClock() {
    static Clock* clock = nullptr;
    return clock;
}
}  // namespace

Clock& CurrentClock() {
    static SystemClock system;
    Clock* installed = InstalledClock();
    return installed ? *installed : system;
}

void InstallClock(Clock* clock) {
    InstalledClock() = clock;
}

}  // namespace marrowby
