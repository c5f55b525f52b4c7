// A check box: a click or Space toggles Checked, then OnClick runs.
#pragma once

#include "platform/Control.h"

namespace marrowby {

class CheckBox : public Control {
  public:
    CheckBox(Container& parent, std::string name);

    bool Checked = false;

    void Click() override;
    void Paint(Canvas& canvas) override;
    bool KeyDown(KeyCode key, ShiftState shift) override;
    bool CanFocus() const override { return TabStop; }
    void CollectTexts(std::vector<std::string>& texts) const override;
};

}  // namespace marrowby
