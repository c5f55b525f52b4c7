// A push button with a picture (glyph) to the left of its caption.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Button.h"

namespace marrowby {

class BitmapButton : public Button {
  public:
    using Button::Button;

    // Drawn with its bottom-left pixel's colour left out, as glyphs are.
    Bitmap Glyph;

    void Paint(Canvas& canvas) override;
};

// Draws a glyph and a caption side by side, centred in `area` (shared with speed buttons).
void DrawGlyphAndCaption(Canvas& canvas, const Rect& area, Bitmap& glyph, std::string_view caption,
                         const Font& font, bool enabled);

}  // namespace marrowby
