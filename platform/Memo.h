// A read-only memo: lines of text wrapped to its width, scrolled with the wheel or the keys.
#pragma once

#include "platform/Control.h"

namespace marrowby {

class Memo : public Control {
  public:
    Memo(Container& parent, std::string name);

    std::vector<std::string> Lines;
    bool WordWrap = true;
    int TopLine = 0;

    void Paint(Canvas& canvas) override;
    bool MouseWheel(int steps) override;
    bool KeyDown(KeyCode key, ShiftState shift) override;
    bool CanFocus() const override { return TabStop; }
    void CollectTexts(std::vector<std::string>& texts) const override;

  private:
    int shownLines_ = 0, visibleLines_ = 1;
};

}  // namespace marrowby
