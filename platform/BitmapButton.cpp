// Bitmap buttons and the glyph-and-caption layout of buttons.
#include "platform/BitmapButton.h"

namespace marrowby {

void DrawGlyphAndCaption(Canvas& canvas, const Rect& area, Bitmap& glyph, std::string_view caption,
                         const Font& font, bool enabled) {
    canvas.Font = font;
    canvas.Brush.Style = BrushStyle::Clear;
    int textWidth = caption.empty() ? 0 : canvas.TextWidth(caption);
    // The four-pixel gap is there only when both a glyph and a caption are present, so either one
    // alone is centred exactly.
    int gap = (!glyph.Empty() && textWidth > 0) ? 4 : 0;
    int total = glyph.Width() + gap + textWidth;
    // Glyph and text are centred as one block; for example, area width 100, glyph 16 and text 40
    // give a total of 60, so x = Left + 20.
    int x = area.Left + (area.Width() - total) / 2;
    if (!glyph.Empty()) {
        // This sets the glyph's own flag, so its transparent colour stays left out in this draw
        // and in every later one.
        glyph.Transparent = true;
        canvas.Draw(x, area.Top + (area.Height() - glyph.Height()) / 2, glyph);
    }
    if (textWidth == 0) return;
    int textX = x + glyph.Width() + gap;
    int textY = area.Top + (area.Height() - canvas.TextHeight(caption)) / 2;
    // Disabled text is embossed: a highlight copy one pixel down and right, then the caption in
    // the shadow colour over it.
    if (!enabled) {
        canvas.Font.Color = Colors::ButtonHighlight;
        canvas.TextOut(textX + 1, textY + 1, caption);
        canvas.Font.Color = Colors::ButtonShadow;
    }
    canvas.TextOut(textX, textY, caption);
}

void BitmapButton::Paint(Canvas& canvas) {
    Rect area = PaintFace(canvas);
    DrawGlyphAndCaption(canvas, area, Glyph, Caption, Font, IsEnabled());
}

}  // namespace marrowby
