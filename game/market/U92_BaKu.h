// The station purchase dialog TF_BaKu: the five station types in a row, the details of the one
// chosen, and establishing or improving the current country's station.
#pragma once

#include <array>

#include "game/shell/ScreenPointer.h"
#include "platform/Bitmap.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace marrowby {

class TF_BaKu : public Form {
  public:
    TF_BaKu();

    Label lbNaslov{*this, "lbNaslov"};
    Button btBUY{*this, "btBUY"};
    Button btCANCEL{*this, "btCANCEL"};

    void FormShow() override;
    void FormPaint() override;
    void FormMouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void btBUYClick();
    void btCANCELClick();

    int OwnedType() const { return owned_; }
    int SelectedType() const { return selected_; }

  private:
    void DrawTypePictures(Canvas& canvas);
    void DrawDetails(Canvas& canvas);

    int owned_ = 0;
    int selected_ = 1;
};

extern ScreenPointer<TF_BaKu> F_BaKu;

// Shows the purchase dialog for the current country; true after a purchase.
bool OpenStationPurchase();

// The kinds of units a station type keeps, as the purchase dialog words it.
const char* StationUnitsNote(int type);

}  // namespace marrowby
