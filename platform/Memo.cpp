// Read-only memos.
#include "platform/Memo.h"

#include "platform/Label.h"
#include "platform/ScrollBar.h"

namespace marrowby {

Memo::Memo(Container& parent, std::string name) : Control(parent, std::move(name)) {
    Color = Colors::Window;
    Width = 185;
    Height = 89;
    Font.Name = "MS Sans Serif";
}

// Paint is the only place that sets visibleLines_ and shownLines_, which MouseWheel and KeyDown
// clamp against. Before the first Paint they are 1 and 0.
void Memo::Paint(Canvas& canvas) {
    Rect r{0, 0, Width, Height};
    canvas.Brush = Brush{Color, BrushStyle::Solid};
    canvas.FillRect(r);
    DrawBevel(canvas, r, false);
    canvas.Font = Font;
    int lineHeight = canvas.TextHeight("Wg");
    visibleLines_ = std::max(1, (Height - 4) / lineHeight);
    // Space for the scroll bar is always reserved. A wrap width of 0 splits only at line breaks,
    // so with WordWrap off long lines are cut by TextRect instead.
    Rect text{3, 2, Width - 3 - ScrollBarWidth, Height - 2};
    std::vector<std::string> shown;
    for (const std::string& line : Lines) {
        for (std::string& piece : WrapText(canvas, line, WordWrap ? text.Width() : 0))
            shown.push_back(std::move(piece));
    }
    shownLines_ = static_cast<int>(shown.size());
    TopLine = ClampFirstRow(TopLine, visibleLines_, shownLines_);
    canvas.Brush.Style = BrushStyle::Clear;
    for (int i = 0; i < visibleLines_ && TopLine + i < shownLines_; ++i)
        canvas.TextRect(text, text.Left, text.Top + i * lineHeight, shown[TopLine + i]);
    // Unlike in ListBox, the bar is drawn even when every line fits.
    DrawVerticalScrollBar(canvas, Rect{Width - 2 - ScrollBarWidth, 2, Width - 2, Height - 2},
                          TopLine, visibleLines_, shownLines_);
}

bool Memo::MouseWheel(int steps) {
    TopLine = ClampFirstRow(TopLine - steps * 3, visibleLines_, shownLines_);
    return true;
}

bool Memo::KeyDown(KeyCode key, ShiftState) {
    // Moves by one line or one visible page, then clamps using the counts from the last Paint.
    if (key == Keys::Down)
        TopLine += 1;
    else if (key == Keys::Up)
        TopLine -= 1;
    else if (key == Keys::PageDown)
        TopLine += visibleLines_;
    else if (key == Keys::PageUp)
        TopLine -= visibleLines_;
    else
        return false;
    TopLine = ClampFirstRow(TopLine, visibleLines_, shownLines_);
    return true;
}

void Memo::CollectTexts(std::vector<std::string>& texts) const {
    texts.insert(texts.end(), Lines.begin(), Lines.end());
}

}  // namespace marrowby
