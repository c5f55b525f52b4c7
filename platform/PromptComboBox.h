// A drop-down list that shows its caption, greyed, as a prompt while nothing is chosen.
#pragma once

#include "platform/ComboBox.h"

namespace marrowby {

class PromptComboBox : public ComboBox {
  public:
    using ComboBox::ComboBox;

    void Paint(Canvas& canvas) override;
};

}  // namespace marrowby
