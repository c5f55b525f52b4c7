// The platform behind the rules' service interfaces.
#include "game/shell/PlatformServices.h"

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Sound.h"
#include "platform/SystemRandom.h"

namespace marrowby {

// The tick count wraps like the 32-bit millisecond counter the rules expect.
uint32_t PlatformServices::TickCount() {
    return static_cast<uint32_t>(CurrentClock().TickCount());
}

uint32_t PlatformServices::TimeOfDayMs() {
    return CurrentClock().TimeOfDayMs();
}

int PlatformServices::SystemRandom(int range) {
    return marrowby::SystemRandom(range);
}

void PlatformServices::PlaySound(const std::string& path) {
    marrowby::PlaySound(path);
}

void PlatformServices::ShowMessage(const std::string& text) {
    if (Application::Exists()) marrowby::ShowMessage(text);
}

}  // namespace marrowby
