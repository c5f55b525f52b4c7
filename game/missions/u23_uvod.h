// The mission briefing TF_misija: the mission, its objective and time, the company's units
// and stations, and the briefing lines. A click closes it.
#pragma once

#include "game/shell/ScreenPointer.h"
#include "platform/Form.h"
#include "platform/Timer.h"

namespace marrowby {

class TF_misija : public Form {
  public:
    TF_misija();

    Timer Timer1{"Timer1", 500, false};

    void FormShow() override;
    void FormPaint() override;
    void FormClick() override;
    void Timer1Timer();

  private:
    void DrawHeader(Canvas& canvas);
    void DrawBriefing(Canvas& canvas);
    void DrawForces(Canvas& canvas);
};

extern ScreenPointer<TF_misija> F_misija;

}  // namespace marrowby
