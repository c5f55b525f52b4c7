// The mission selection TF_SCEN: the list of missions and the details of the highlighted one;
// "Select" turns it into a fresh game and goes on to the character selection.
#pragma once

#include "game/missions/rules/MissionCatalog.h"
#include "game/shell/ScreenPointer.h"
#include "platform/Bitmap.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/SpeedButton.h"

namespace marrowby {

class TF_SCEN : public Form {
  public:
    TF_SCEN();

    Label lbSelectMission{*this, "lbSelectMission"};
    Grid DGsc1{*this, "DGsc1"};
    SpeedButton sbtSelect{*this, "sbtSelect"};
    Button btMINIMIZE{*this, "btMINIMIZE"};

    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;

    void DGsc1SelectCell(int col, int row, bool& canSelect);
    void sbtSelectClick();
    void btMINIMIZEClick();

    // The highlighted mission (1..31).
    int SelectedMission() const { return selectedRow_; }

  private:
    void FillMissionList();
    void DrawDetails(Canvas& canvas);
    void DrawMissionHeader(Canvas& canvas, const MissionRec& mission);
    void DrawForces(Canvas& canvas, const MissionRec& mission, int y);
    void DrawStations(Canvas& canvas, const MissionRec& mission, int y);
    void DrawEnemies(Canvas& canvas, const MissionRec& mission, int y);

    Bitmap background_;
    int selectedRow_ = 1;
};

extern ScreenPointer<TF_SCEN> F_SCEN;

// The time of a mission as the details panel shows it: "As soon as possible!" or "n Days".
std::string MissionTimeText(int days);

}  // namespace marrowby
