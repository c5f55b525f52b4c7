// Drop-down lists.
#include "platform/ComboBox.h"

#include "platform/Application.h"
#include "platform/ScrollBar.h"

namespace marrowby {

ComboBox::ComboBox(Container& parent, std::string name) : Control(parent, std::move(name)) {
    TabStop = true;
    Color = Colors::Window;
    Width = 145;
    Height = 21;
    Font.Name = "MS Sans Serif";
}

void ComboBox::SetItemIndex(int index) {
    // An out-of-range index, including any negative one, leaves nothing chosen (-1).
    itemIndex_ = (index >= 0 && index < int(Items.size())) ? index : -1;
}

std::string ComboBox::Text() const {
    return itemIndex_ >= 0 ? Items[itemIndex_] : std::string();
}

int ComboBox::FindItem(std::string_view text) const {
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i] == text) return static_cast<int>(i);
    return -1;
}

int ComboBox::RowHeight() const {
    // The row height is measured on a throwaway 1x1 bitmap. TextHeight returns the font height
    // whatever the text, plus 1 pixel of spacing. A new bitmap is built on every call, and
    // ListRect and ItemAt call this often.
    Bitmap scratch(1, 1);
    Canvas canvas(scratch);
    canvas.Font = Font;
    return canvas.TextHeight("Wg") + 1;
}

int ComboBox::VisibleRows() const {
    // The rows shown are the item count capped by DropDownCount, but never fewer than 1. With 20
    // items and DropDownCount 8 that gives 8; with 3 items it gives 3.
    return std::max(1, std::min(DropDownCount, static_cast<int>(Items.size())));
}

Rect ComboBox::ListRect() const {
    Rect self = ScreenRect();
    // The extra 2 pixels are the one-pixel frame at the top and bottom; PaintOverlay starts its
    // items at Top + 1.
    int height = VisibleRows() * RowHeight() + 2;
    // The list opens above only when it would run past the screen's bottom and also fits above.
    // Otherwise it opens below, even if it overflows.
    if (self.Bottom + height > ScreenHeight && self.Top - height >= 0)
        return Rect{self.Left, self.Top - height, self.Right, self.Top};
    return Rect{self.Left, self.Bottom, self.Right, self.Bottom + height};
}

void ComboBox::SetDroppedDown(bool dropped) {
    // An empty list never opens.
    dropped_ = dropped && !Items.empty();
    if (!dropped_) return;
    highlight_ = itemIndex_;
    // The first row is worked out from row 0 and the chosen item, or item 0 when nothing is
    // chosen. It is then clamped against the item count.
    firstRow_ = ClampFirstRow(ScrollToShow(0, std::max(itemIndex_, 0), VisibleRows()),
                              VisibleRows(), static_cast<int>(Items.size()));
}

bool ComboBox::OverlayContains(int x, int y) const {
    return dropped_ && ListRect().Contains(x, y);
}

int ComboBox::ItemAt(int screenY) const {
    Rect list = ListRect();
    // The 1 is the top frame pixel. With a row height of 14 and firstRow_ 3, a point 30 pixels
    // below the list's top gives 3 + 29 / 14 = 5.
    int index = firstRow_ + (screenY - list.Top - 1) / RowHeight();
    return (index >= 0 && index < int(Items.size())) ? index : -1;
}

void ComboBox::Choose(int index) {
    // Every choice closes the list, even an invalid index. OnChange runs only when the index
    // actually differs.
    dropped_ = false;
    if (index < 0 || index >= int(Items.size())) return;
    bool changed = index != itemIndex_;
    itemIndex_ = index;
    if (changed && OnChange) OnChange();
}

void ComboBox::Paint(Canvas& canvas) {
    Rect r{0, 0, Width, Height};
    canvas.Brush = Brush{IsEnabled() ? Color : Colors::ButtonFace, BrushStyle::Solid};
    canvas.FillRect(r);
    DrawBevel(canvas, r, false);
    // The arrow button is 16 pixels wide, inset 2 pixels from the edge.
    Rect button{Width - 18, 2, Width - 2, Height - 2};
    canvas.Brush.Color = Colors::ButtonFace;
    canvas.FillRect(button);
    DrawBevel(canvas, button, true);
    canvas.Brush.Color = IsEnabled() ? Colors::Black : Colors::ButtonShadow;
    int cx = (button.Left + button.Right) / 2, cy = (button.Top + button.Bottom) / 2;
    canvas.Pen = Pen{};
    canvas.Pen.Color = canvas.Brush.Color;
    // The triangle points downward and is 7 pixels wide; the pen is given the brush colour, so its
    // fill and outline match.
    canvas.Polygon({{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx, cy + 2}});
    Rect text{3, 3, button.Left - 1, Height - 3};
    canvas.Font = Font;
    // While the list is open, the highlight moves into the list and leaves the text field.
    if (Focused() && !dropped_) {
        canvas.Brush = Brush{Colors::Highlight, BrushStyle::Solid};
        canvas.FillRect(text);
        canvas.Font.Color = Colors::HighlightText;
    }
    canvas.Brush.Style = BrushStyle::Clear;
    // TextRect clips the item to the text field, so long items stop short of the button.
    canvas.TextRect(text, text.Left + 1, (Height - canvas.TextHeight("Wg")) / 2, Text());
}

void ComboBox::PaintOverlay(Canvas& screen) {
    if (!dropped_) return;
    Rect list = ListRect();
    screen.Brush = Brush{Colors::Window, BrushStyle::Solid};
    screen.Pen = Pen{};
    screen.Rectangle(list);
    screen.Font = Font;
    int rowHeight = RowHeight();
    // The scroll bar appears only when items outnumber the visible rows, and then each row narrows
    // by ScrollBarWidth.
    bool scrolling = int(Items.size()) > VisibleRows();
    int right = list.Right - 1 - (scrolling ? ScrollBarWidth : 0);
    for (int row = 0; row < VisibleRows(); ++row) {
        int index = firstRow_ + row;
        if (index >= int(Items.size())) break;
        Rect item{list.Left + 1, list.Top + 1 + row * rowHeight, right,
                  list.Top + 1 + (row + 1) * rowHeight};
        bool lit = index == highlight_;
        screen.Brush = Brush{lit ? Colors::Highlight : Colors::Window, BrushStyle::Solid};
        screen.FillRect(item);
        screen.Font.Color = lit ? Colors::HighlightText : Font.Color;
        screen.Brush.Style = BrushStyle::Clear;
        screen.TextRect(item, item.Left + 2, item.Top, Items[index]);
    }
    if (scrolling) {
        DrawVerticalScrollBar(screen, Rect{right, list.Top + 1, list.Right - 1, list.Bottom - 1},
                              firstRow_, VisibleRows(), static_cast<int>(Items.size()));
    }
}

void ComboBox::MouseDown(MouseButton button, ShiftState shift, int x, int y, int clicks) {
    // A left click inside the box toggles the list; the base handling runs for every button.
    if (button == MouseButton::Left && Rect{0, 0, Width, Height}.Contains(x, y)) {
        SetDroppedDown(!dropped_);
    }
    Control::MouseDown(button, shift, x, y, clicks);
}

void ComboBox::MouseMove(ShiftState shift, int x, int y) {
    Rect self = ScreenRect();
    // Coordinates arrive relative to the control, but the list lies outside it, so they are moved
    // to the screen by adding ScreenRect's origin.
    if (dropped_ && ListRect().Contains(self.Left + x, self.Top + y))
        highlight_ = ItemAt(self.Top + y);
    Control::MouseMove(shift, x, y);
}

void ComboBox::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    Rect self = ScreenRect();
    int screenX = self.Left + x, screenY = self.Top + y;
    if (dropped_ && button == MouseButton::Left && ListRect().Contains(screenX, screenY)) {
        bool onScrollBar =
            int(Items.size()) > VisibleRows() && screenX >= ListRect().Right - 1 - ScrollBarWidth;
        if (onScrollBar) {
            MouseWheel(screenY < (ListRect().Top + ListRect().Bottom) / 2 ? 1 : -1);
        } else {
            Choose(ItemAt(screenY));
        }
    }
    // OnMouseUp runs for any button and position, after any choice is made.
    if (OnMouseUp) OnMouseUp(button, shift, x, y);
}

// A closed box leaves the wheel to its form, so a wheel over it cannot change a choice unseen.
bool ComboBox::MouseWheel(int steps) {
    if (!dropped_) return false;
    // Each wheel step moves 3 rows, and positive steps move toward the top: with firstRow_ 5 and
    // steps 1 the list lands at row 2, before clamping.
    firstRow_ = ClampFirstRow(firstRow_ - steps * 3, VisibleRows(), static_cast<int>(Items.size()));
    return true;
}

bool ComboBox::KeyDown(KeyCode key, ShiftState) {
    int count = static_cast<int>(Items.size());
    if (count == 0) return false;
    if (dropped_) {
        if (key == Keys::Down || key == Keys::Up) {
            // The arrows stop at the ends rather than wrapping; nothing is chosen until Enter.
            highlight_ = std::clamp(highlight_ + (key == Keys::Down ? 1 : -1), 0, count - 1);
            firstRow_ = ClampFirstRow(ScrollToShow(firstRow_, highlight_, VisibleRows()),
                                      VisibleRows(), count);
            return true;
        }
        // If nothing was chosen when the list opened and no arrow was pressed, highlight_ is -1.
        // Choose then only closes the list.
        if (key == Keys::Return || key == SDLK_KP_ENTER) {
            Choose(highlight_);
            return true;
        }
        // Escape closes the list and keeps the previous choice.
        if (key == Keys::Escape) {
            dropped_ = false;
            return true;
        }
        return false;
    }
    if (key == Keys::Down || key == Keys::Up) {
        // With nothing chosen (-1), Down gives 0 and Up clamps -2 to 0. Either key therefore picks
        // the first item and runs OnChange.
        Choose(std::clamp(itemIndex_ + (key == Keys::Down ? 1 : -1), 0, count - 1));
        return true;
    }
    return false;
}

}  // namespace marrowby
