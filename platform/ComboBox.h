// A drop-down list: a click opens the list below it (above it near the screen's bottom); a
// click on an item, or the arrow keys and Enter, choose. When closed, the arrow keys change
// the choice directly. Each change of choice runs OnChange.
#pragma once

#include "platform/Control.h"

namespace marrowby {

class ComboBox : public Control {
  public:
    ComboBox(Container& parent, std::string name);

    std::vector<std::string> Items;
    int DropDownCount = 8;
    std::function<void()> OnChange;

    int ItemIndex() const { return itemIndex_; }
    // Sets the choice without running OnChange (as a program does).
    void SetItemIndex(int index);
    std::string Text() const;
    int FindItem(std::string_view text) const;
    bool DroppedDown() const { return dropped_; }
    void SetDroppedDown(bool dropped);

    void Paint(Canvas& canvas) override;
    void PaintOverlay(Canvas& screen) override;
    bool OverlayContains(int x, int y) const override;
    void CloseOverlay() override { dropped_ = false; }
    void FocusLost() override { dropped_ = false; }
    void MouseDown(MouseButton button, ShiftState shift, int x, int y, int clicks) override;
    void MouseMove(ShiftState shift, int x, int y) override;
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    bool MouseWheel(int steps) override;
    bool KeyDown(KeyCode key, ShiftState shift) override;
    bool CanFocus() const override { return true; }

  private:
    Rect ListRect() const;  // screen coordinates
    int RowHeight() const;
    int VisibleRows() const;
    int ItemAt(int screenY) const;
    void Choose(int index);

    int itemIndex_ = -1;
    bool dropped_ = false;
    int highlight_ = -1;
    int firstRow_ = 0;
};

}  // namespace marrowby
