// The stations list TF_Baza3: every company station in the world with its type, country, daily
// profit, strengths and the units it keeps.
#pragma once

#include <cstdint>
#include <string>

#include "game/shell/ScreenPointer.h"
#include "platform/Bitmap.h"
#include "platform/Button.h"
#include "platform/Form.h"

namespace marrowby {

class TF_Baza3 : public Form {
  public:
    TF_Baza3();

    Button btClose{*this, "btClose"};
    Button btMINIMIZE{*this, "btMINIMIZE"};

    void FormPaint() override;
    void btCloseClick();
    void btMINIMIZEClick();

  private:
    void DrawStationRow(Canvas& canvas, int record, int y);
};

extern ScreenPointer<TF_Baza3> F_Baza3;

// Shows the list when the company owns a station; does nothing otherwise.
void OpenStationsList();

// A daily profit padded on the left so that the amounts line up in a fixed-width font.
std::string PaddedDailyProfit(int32_t profit);
// The pixel pitch of the list's rows for a number of stations.
int StationRowPitch(int stations);

}  // namespace marrowby
