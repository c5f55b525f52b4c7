// List boxes.
#include "platform/ListBox.h"

#include "platform/ScrollBar.h"

namespace marrowby {

ListBox::ListBox(Container& parent, std::string name) : Control(parent, std::move(name)) {
    TabStop = true;
    Color = Colors::Window;
    Width = 121;
    Height = 97;
    Font.Name = "MS Sans Serif";
}

// Measures on a throwaway 1×1 bitmap with the list's font. "Wg" spans both the tall capitals and
// the descenders, and the extra pixel separates rows. The bitmap is rebuilt on every call, so
// VisibleRows and ItemRect re-measure each time they run.
int ListBox::ItemHeight() {
    Bitmap scratch(1, 1);
    Canvas canvas(scratch);
    canvas.Font = Font;
    return canvas.TextHeight("Wg") + 1;
}

// The 4 pixels are the 2-pixel bevel at top and bottom. A list shorter than one row still counts
// one row. For example, Height 97 with ItemHeight 14 gives 93 / 14 = 6 rows.
int ListBox::VisibleRows() {
    return std::max(1, (Height - 4) / ItemHeight());
}

// Paint and MouseDown walk from TopIndex and stop at the first empty rect, so it marks the end of
// the visible rows. When there are more items than rows, the right edge leaves room for the scroll
// bar that Paint draws.
Rect ListBox::ItemRect(int index) {
    int row = index - TopIndex;
    if (index < 0 || index >= int(Items.size()) || row < 0 || row >= VisibleRows()) return Rect{};
    bool scrolling = int(Items.size()) > VisibleRows();
    int right = Width - 2 - (scrolling ? ScrollBarWidth : 0);
    return Rect{2, 2 + row * ItemHeight(), right, 2 + (row + 1) * ItemHeight()};
}

// Compares each item whole and case-sensitively, and returns the first match.
int ListBox::FindItem(std::string_view text) const {
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i] == text) return static_cast<int>(i);
    return -1;
}

// An out-of-range index, such as -2 or Items.size(), clears the selection instead of being
// clamped. ClampFirstRow runs whether or not an item is selected.
void ListBox::SetItemIndex(int index) {
    ItemIndex = (index >= 0 && index < int(Items.size())) ? index : -1;
    if (ItemIndex >= 0) TopIndex = ScrollToShow(TopIndex, ItemIndex, VisibleRows());
    TopIndex = ClampFirstRow(TopIndex, VisibleRows(), static_cast<int>(Items.size()));
}

// Clamping lets PageDown or End past the last item land on the last item. An empty list returns
// before SetItemIndex, so no Click runs. Otherwise Click runs even when the index is unchanged.
void ListBox::Choose(int index) {
    if (Items.empty()) return;
    index = std::clamp(index, 0, int(Items.size()) - 1);
    SetItemIndex(index);
    Click();
}

void ListBox::Paint(Canvas& canvas) {
    Rect r{0, 0, Width, Height};
    canvas.Brush = Brush{Color, BrushStyle::Solid};
    canvas.FillRect(r);
    DrawBevel(canvas, r, false);
    // Clamped here because Items or Height may have changed since the list was last scrolled.
    TopIndex = ClampFirstRow(TopIndex, VisibleRows(), static_cast<int>(Items.size()));
    canvas.Font = Font;
    for (int index = TopIndex; index < int(Items.size()); ++index) {
        Rect item = ItemRect(index);
        if (item.Empty()) break;
        bool selected = index == ItemIndex;
        canvas.Brush = Brush{selected ? Colors::Highlight : Color, BrushStyle::Solid};
        canvas.FillRect(item);
        canvas.Font.Color = selected ? Colors::HighlightText : Font.Color;
        // A clear brush keeps the text from painting over the highlight fill just drawn.
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.TextRect(item, item.Left + 2, item.Top, Items[index]);
        if (selected && Focused()) DrawFocusRect(canvas, item);
    }
    // Uses the same test as ItemRect, so the bar fills exactly the strip that the items leave
    // free.
    if (int(Items.size()) > VisibleRows()) {
        DrawVerticalScrollBar(canvas, Rect{Width - 2 - ScrollBarWidth, 2, Width - 2, Height - 2},
                              TopIndex, VisibleRows(), static_cast<int>(Items.size()));
    }
}

void ListBox::MouseDown(MouseButton button, ShiftState shift, int x, int y, int clicks) {
    if (button == MouseButton::Left && int(Items.size()) > VisibleRows() &&
        x >= Width - 2 - ScrollBarWidth) {
        // The scroll bar: a page up or down.
        TopIndex += y < Height / 2 ? -VisibleRows() : VisibleRows();
        TopIndex = ClampFirstRow(TopIndex, VisibleRows(), static_cast<int>(Items.size()));
        // The scroll bar press returns here without reaching Control::MouseDown.
        return;
    }
    if (button == MouseButton::Left) {
        // Each visible row is tested, and the row containing the point becomes the selection.
        for (int index = TopIndex; index < int(Items.size()); ++index) {
            Rect item = ItemRect(index);
            if (item.Empty()) break;
            if (item.Contains(x, y)) SetItemIndex(index);
        }
    }
    Control::MouseDown(button, shift, x, y, clicks);
}

// A click selects when the button goes down; OnClick runs on release when an item is chosen.
void ListBox::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    // Skips Control::MouseUp, so a release with nothing selected (for example after a press below
    // the last item) reaches OnMouseUp but not the click.
    if (ItemIndex < 0 && button == MouseButton::Left) {
        if (OnMouseUp) OnMouseUp(button, shift, x, y);
        return;
    }
    Control::MouseUp(button, shift, x, y);
}

bool ListBox::MouseWheel(int steps) {
    // Each wheel step moves three rows. Positive steps lower TopIndex, which scrolls toward the
    // top.
    TopIndex = ClampFirstRow(TopIndex - steps * 3, VisibleRows(), static_cast<int>(Items.size()));
    return true;
}

bool ListBox::KeyDown(KeyCode key, ShiftState) {
    int page = VisibleRows();
    // Down with no selection (-1) chooses item 0. Up and PageUp are floored at 0 before Choose,
    // while Choose clamps overshoot at the end. Other keys return false so they stay unhandled.
    if (key == Keys::Down)
        Choose(ItemIndex + 1);
    else if (key == Keys::Up)
        Choose(std::max(ItemIndex - 1, 0));
    else if (key == Keys::PageDown)
        Choose(ItemIndex + page);
    else if (key == Keys::PageUp)
        Choose(std::max(ItemIndex - page, 0));
    else if (key == Keys::Home)
        Choose(0);
    else if (key == Keys::End)
        Choose(static_cast<int>(Items.size()) - 1);
    else
        return false;
    return true;
}

void ListBox::CollectTexts(std::vector<std::string>& texts) const {
    // Appends the text of every item, whether or not it is selected or visible.
    texts.insert(texts.end(), Items.begin(), Items.end());
}

}  // namespace marrowby
