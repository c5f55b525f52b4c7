// The mission briefing TF_misija: the mission, its objective and time, the company's units
// and stations, and the briefing lines. A click closes it.
#pragma once

#include <functional>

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

    // The tutorial's page for the briefing (stage 5), once the tutorial screen exists.
    std::function<void()> ShowTutorialPage;

  private:
    void DrawHeader(Canvas& canvas);
    void DrawBriefing(Canvas& canvas);
    void DrawForces(Canvas& canvas);
};

extern TF_misija* F_misija;

}  // namespace marrowby
