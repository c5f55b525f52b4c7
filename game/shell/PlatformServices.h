// The rules' clock, chance and user interface, served by the platform: its clock, the
// system random function, sound effects and the in-window message box.
#pragma once

#include "game/state/Services.h"

namespace marrowby {

class PlatformServices : public ClockAndChance, public GameUi {
  public:
    uint32_t TickCount() override;
    uint32_t TimeOfDayMs() override;
    int SystemRandom(int range) override;
    void PlaySound(const std::string& path) override;
    void ShowMessage(const std::string& text) override;
};

}  // namespace marrowby
