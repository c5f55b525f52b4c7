// The dialog TF_kupisebi that asks before a market item joins the company's own forces.
#pragma once

#include "game/shell/ScreenPointer.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace marrowby {

class TF_kupisebi : public Form {
  public:
    TF_kupisebi();

    Label lb01{*this, "lb01"};
    Label LB02{*this, "LB02"};
    Label LB03{*this, "LB03"};
    Label lbCancel{*this, "lbCancel"};
    Button btKUPI{*this, "btKUPI"};
    Button btCancel{*this, "btCancel"};

    void FormActivate() override;
    void FormPaint() override;
    void FormClick() override;
    void btKUPIClick();
    void btCancelClick();

    // Asks about market view line `line`; on "Buy" the unit joins the company. Returns the new
    // company unit's record, or 0 when nothing was bought (the tag says the same).
    int Confirm(int line);

  private:
    int line_ = 0;
};

extern ScreenPointer<TF_kupisebi> F_kupisebi;

}  // namespace marrowby
