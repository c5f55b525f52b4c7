// A one-line edit: typed text goes in at the caret, replacing the selection; MaxLength (when
// above 0) limits the number of characters. Gaining the focus selects all the text.
#pragma once

#include "platform/Control.h"

namespace marrowby {

class Edit : public Control {
  public:
    Edit(Container& parent, std::string name);

    int MaxLength = 0;
    bool ReadOnly = false;
    std::function<void()> OnChange;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    void SelectAll();
    int CaretPosition() const { return caret_; }
    bool HasSelection() const { return selectionLength_ > 0; }

    void Paint(Canvas& canvas) override;
    bool KeyDown(KeyCode key, ShiftState shift) override;
    bool TextInput(std::string_view text) override;
    void FocusGained() override { SelectAll(); }
    bool CanFocus() const override { return true; }

  private:
    void DeleteSelection();
    void Changed();
    std::string text_;
    int caret_ = 0;  // byte offset
    int selectionStart_ = 0, selectionLength_ = 0;
};

// Number of characters (not bytes) in UTF-8 text.
int Utf8Length(std::string_view text);

}  // namespace marrowby
