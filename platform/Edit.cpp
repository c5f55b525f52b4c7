// One-line edits.
#include "platform/Edit.h"

namespace marrowby {

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx. Every other byte starts a character, so
// Utf8Length counts those: the three bytes of "né" count as 2.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

int Utf8Length(std::string_view text) {
    int count = 0;
    for (char c : text)
        if (!IsContinuation(c)) ++count;
    return count;
}

Edit::Edit(Container& parent, std::string name) : Control(parent, std::move(name)) {
    TabStop = true;
    Color = Colors::Window;
    Width = 121;
    Height = 21;
    Font.Name = "MS Sans Serif";
    Cursor = CursorKind::IBeam;
}

// The caret goes to the end and the selection is dropped. A text set from code also fires
// OnChange.
void Edit::SetText(std::string text) {
    text_ = std::move(text);
    caret_ = static_cast<int>(text_.size());
    selectionLength_ = 0;
    Changed();
}

// Selection, caret and lengths are all byte offsets; the whole text is selected with the caret at
// its end.
void Edit::SelectAll() {
    selectionStart_ = 0;
    selectionLength_ = static_cast<int>(text_.size());
    caret_ = selectionLength_;
}

void Edit::Changed() {
    if (OnChange) OnChange();
}

void Edit::DeleteSelection() {
    if (selectionLength_ <= 0) return;
    text_.erase(selectionStart_, selectionLength_);
    caret_ = selectionStart_;
    selectionLength_ = 0;
}

// A read-only edit still reports the text as used, so it goes no further. The selection is removed
// first, so it frees room under MaxLength. A room of 1 << 30 stands for no limit when MaxLength is
// 0.
bool Edit::TextInput(std::string_view text) {
    if (ReadOnly) return true;
    DeleteSelection();
    std::string accepted;
    int room = MaxLength > 0 ? MaxLength - Utf8Length(text_) : 1 << 30;
    for (size_t i = 0; i < text.size() && room > 0;) {
        size_t length = 1;
        while (i + length < text.size() && IsContinuation(text[i + length])) ++length;
        // Each character is kept whole, lead byte plus continuations. One whose lead byte is below
        // 32, a control character, is dropped and uses no room. Example: MaxLength 5, text "abcd",
        // typed "xyz": room 1 keeps only "x". OnChange fires even when nothing was accepted.
        if (static_cast<unsigned char>(text[i]) >= 32) {
            accepted.append(text.substr(i, length));
            --room;
        }
        i += length;
    }
    text_.insert(caret_, accepted);
    caret_ += static_cast<int>(accepted.size());
    Changed();
    return true;
}

bool Edit::KeyDown(KeyCode key, ShiftState shift) {
    // These step over whole UTF-8 characters. With "é" as two bytes and the caret at 2, previous
    // steps to 1, a continuation byte, then to 0.
    auto previous = [&](int at) {
        do --at;
        while (at > 0 && IsContinuation(text_[at]));
        return std::max(at, 0);
    };
    auto next = [&](int at) {
        do ++at;
        while (at < int(text_.size()) && IsContinuation(text_[at]));
        return std::min(at, int(text_.size()));
    };
    if (shift.Ctrl && key == SDLK_a) {
        SelectAll();
        return true;
    }
    // With a selection, either key removes only the selection. At the text's edges nothing changes
    // and OnChange is not fired, but the key still counts as used.
    if (key == Keys::BackSpace || key == Keys::Delete) {
        if (ReadOnly) return true;
        if (selectionLength_ > 0) {
            DeleteSelection();
        } else if (key == Keys::BackSpace && caret_ > 0) {
            int from = previous(caret_);
            text_.erase(from, caret_ - from);
            caret_ = from;
        } else if (key == Keys::Delete && caret_ < int(text_.size())) {
            text_.erase(caret_, next(caret_) - caret_);
        } else {
            return true;
        }
        Changed();
        return true;
    }
    if (key == Keys::Left || key == Keys::Right || key == Keys::Home || key == Keys::End) {
        // Moving the caret drops the selection without jumping to either of its ends.
        selectionLength_ = 0;
        if (key == Keys::Left && caret_ > 0) caret_ = previous(caret_);
        if (key == Keys::Right && caret_ < int(text_.size())) caret_ = next(caret_);
        if (key == Keys::Home) caret_ = 0;
        if (key == Keys::End) caret_ = static_cast<int>(text_.size());
        return true;
    }
    // Keys left unused return false, so the form can still act on them (Enter, Esc).
    return false;
}

void Edit::Paint(Canvas& canvas) {
    Rect r{0, 0, Width, Height};
    // A disabled edit is filled with the button face instead of its Color.
    canvas.Brush = Brush{IsEnabled() ? Color : Colors::ButtonFace, BrushStyle::Solid};
    canvas.FillRect(r);
    DrawBevel(canvas, r, false);
    canvas.Font = Font;
    Rect inner = r.Inflate(-3, -2);
    int textHeight = canvas.TextHeight(text_);
    int y = (Height - textHeight) / 2;
    // Keep the caret in view: when the text is wider than the box, show its end.
    int caretX = canvas.TextWidth(std::string_view(text_).substr(0, caret_));
    int scroll = std::max(0, caretX - inner.Width() + 2);
    int x = inner.Left - scroll;
    canvas.Brush.Style = BrushStyle::Clear;
    // The selected range gets a highlight fill clipped to the inner box. After the whole text is
    // drawn, that substring is drawn again in HighlightText over it.
    if (Focused() && selectionLength_ > 0) {
        int from = canvas.TextWidth(std::string_view(text_).substr(0, selectionStart_));
        int width =
            canvas.TextWidth(std::string_view(text_).substr(selectionStart_, selectionLength_));
        canvas.Brush = Brush{Colors::Highlight, BrushStyle::Solid};
        canvas.FillRect(Rect::FromSize(x + from, y, width, textHeight).Intersect(inner));
        canvas.Brush.Style = BrushStyle::Clear;
    }
    canvas.TextRect(inner, x, y, text_);
    if (Focused() && selectionLength_ > 0) {
        canvas.Font.Color = Colors::HighlightText;
        int from = canvas.TextWidth(std::string_view(text_).substr(0, selectionStart_));
        canvas.TextRect(inner, x + from, y,
                        std::string_view(text_).substr(selectionStart_, selectionLength_));
    }
    // The caret line is shown only while focused and editable.
    if (Focused() && !ReadOnly) {
        canvas.Pen = Pen{};
        canvas.Line(x + caretX, y, x + caretX, y + textHeight);
    }
}

}  // namespace marrowby
