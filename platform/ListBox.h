// A list box: one line per item, a click or the arrow keys select (and run OnClick), a double
// click runs OnDblClick, the wheel scrolls.
#pragma once

#include "platform/Control.h"

namespace marrowby {

class ListBox : public Control {
  public:
    ListBox(Container& parent, std::string name);

    std::vector<std::string> Items;
    int ItemIndex = -1;
    int TopIndex = 0;

    int ItemHeight();
    int VisibleRows();
    // Where an item is drawn, relative to the list; empty when it is scrolled out of view.
    Rect ItemRect(int index);
    int FindItem(std::string_view text) const;
    void SetItemIndex(int index);

    void Paint(Canvas& canvas) override;
    void MouseDown(MouseButton button, ShiftState shift, int x, int y, int clicks) override;
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    bool MouseWheel(int steps) override;
    bool KeyDown(KeyCode key, ShiftState shift) override;
    bool CanFocus() const override { return true; }
    void CollectTexts(std::vector<std::string>& texts) const override;

  private:
    void Choose(int index);
};

}  // namespace marrowby
