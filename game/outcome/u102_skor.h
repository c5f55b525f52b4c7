// The score tables TF_SKOR: one mission's ten best results at a time, chosen in the combo box.
// Opened from the menu (tag 101) it shows mission 1's table; after a won mission it shows that
// mission's table with the new result entered.
#pragma once

#include <string>

#include "game/outcome/rules/ScoreTables.h"
#include "game/shell/ScreenPointer.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Form.h"
#include "platform/SpeedButton.h"

namespace marrowby {

inline constexpr int ScoreFromMenu = 101;
inline constexpr int ScoreAfterMission = 1;

class TF_SKOR : public Form {
  public:
    TF_SKOR();

    ComboBox CBLISTA{*this, "CBLISTA"};
    SpeedButton sbtClose{*this, "sbtClose"};
    Button btMINIMIZE{*this, "btMINIMIZE"};
    SpeedButton sbtSubmit{*this, "sbtSubmit"};

    void FormShow() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;
    void CBLISTAChange();
    void sbtCloseClick();
    void btMINIMIZEClick();
    void sbtSubmitClick();

    // The table on show: its number and rows.
    int TableNumber() const { return table_; }
    const ScoreTable& Rows() const { return rows_; }

  private:
    void ShowTable(int mission);
    void FillMissionList();

    int table_ = FirstScoreTable;
    std::string missionName_;
    ScoreTable rows_{};
    std::string pendingMessage_;
};

extern ScreenPointer<TF_SKOR> F_SKOR;

// The real file of a score table, through the game's path resolver.
std::string ScoreFilePath(int table);

// The mission names as the combo boxes list them, after "Select score table".
std::vector<std::string> ScoreTableChoices();

}  // namespace marrowby
