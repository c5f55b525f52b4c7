// The mission result TF_pobeda: the whole report of a mission (its goal, the company's money,
// stations and units, the profit, the enemy destroyed) and its score. Tag 0 is the final screen
// after a mission was won or lost; tag 1 the statistics during play.
#pragma once

#include "game/shell/ScreenPointer.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/SpeedButton.h"

namespace marrowby {

struct MissionReport;

inline constexpr int ResultFinal = 0;
inline constexpr int ResultStatistics = 1;

class TF_pobeda : public Form {
  public:
    TF_pobeda();

    Label lbPOBEDA{*this, "lbPOBEDA"};
    Button btClose{*this, "btClose"};
    Button btMINIMIZE{*this, "btMINIMIZE"};
    SpeedButton sbtHelp{*this, "sbtHelp"};

    void FormActivate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;
    void btCloseClick();
    void btMINIMIZEClick();
    void sbtHelpClick();

  private:
    void DrawMission(Canvas& canvas);
    void DrawMoney(Canvas& canvas, const MissionReport& report);
    void DrawStations(Canvas& canvas, const MissionReport& report);
    void DrawUnits(Canvas& canvas, const MissionReport& report);
    void DrawProfit(Canvas& canvas, const MissionReport& report);
    void DrawDestroyed(Canvas& canvas, const MissionReport& report);
    void DrawScore(Canvas& canvas, const MissionReport& report);
};

extern ScreenPointer<TF_pobeda> F_pobeda;

// The final screen of a mission that was won or lost.
void ShowMissionResult();
// The statistics view during play.
void ShowStatistics();

}  // namespace marrowby
