// A label: a caption in its font, on its colour unless Transparent. With AutoSize it takes
// the size of its text.
#pragma once

#include "platform/Control.h"

namespace marrowby {

enum class Alignment { Left, Center, Right };

class Label : public Control {
  public:
    Label(Container& parent, std::string name);

    bool Transparent = false;
    bool AutoSize = true;
    bool WordWrap = false;
    marrowby::Alignment Alignment = Alignment::Left;

    void Paint(Canvas& canvas) override;
    void CollectTexts(std::vector<std::string>& texts) const override;
    // Sets the caption and, with AutoSize, the size.
    void SetCaption(std::string caption);
};

// Splits text into lines at line breaks and, when `width` > 0, at blanks to fit the width.
std::vector<std::string> WrapText(Canvas& canvas, std::string_view text, int width);

}  // namespace marrowby
