// The screen-size switch TF0_KARA: checks the desktop size the first time the menu is shown
// and starts the launcher script that switches it to 800x600, and back at exit.
#pragma once

#include <functional>

#include "game/shell/ScreenPointer.h"
#include "platform/Form.h"
#include "platform/ScreenDevice.h"
#include "platform/Timer.h"

namespace marrowby {

class TF0_KARA : public Form {
  public:
    TF0_KARA();

    Timer Timer1{"Timer1", 1000, false};

    // The screen device the switch asks; tests put a fake one here.
    std::function<ScreenInfo()> ScreenDevice = QueryScreenDevice;

    void FormShow() override;
    void FormActivate() override;
    void FormPaint() override {}
    void Timer1Timer();

  private:
    void SwitchTo800x600(int bits);
    void GiveUp();

    // Activation comes again when a message box over the screen closes; the switch runs once
    // per showing.
    bool switchedThisShowing_ = false;
};

extern ScreenPointer<TF0_KARA> F0_KARA;

// Large fonts (more than 96 and at most 120 pixels per inch) scale every font down to 96
// pixels per inch; anything else keeps the designed sizes.
double FontFactorForPixelsPerInch(int pixelsPerInch);

// Starts the launcher script with the mode to set. On failure says so in a message box and
// answers false.
bool RunModeSwitch(int width, int height, int bits);

// The menu's Exit: puts back the desktop size the switch changed, if it changed it.
void RestoreDesktopSize();

}  // namespace marrowby
