// Labels and text wrapping.
#include "platform/Label.h"

namespace marrowby {

// Text is split at CR, LF or CRLF, then each paragraph is split greedily at spaces so that each
// line fits `width`. A width of 0 or less keeps each paragraph as one line, and a word wider than
// `width` stays unbroken on its own line.
std::vector<std::string> WrapText(Canvas& canvas, std::string_view text, int width) {
    std::vector<std::string> lines;
    std::string paragraph;
    auto flush = [&] {
        if (width <= 0) {
            lines.push_back(paragraph);
            return;
        }
        std::string line;
        size_t start = 0;
        // `<=` with the npos break also handles an empty paragraph, which yields one empty word
        // and one empty line. Example: "a b" where only "a" fits gives the lines "a" and "b".
        while (start <= paragraph.size()) {
            size_t end = paragraph.find(' ', start);
            std::string word =
                paragraph.substr(start, end == std::string::npos ? std::string::npos : end - start);
            std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && canvas.TextWidth(candidate) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            if (end == std::string::npos) break;
            start = end + 1;
        }
        lines.push_back(line);
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            flush();
            paragraph.clear();
            // CRLF counts as one break, but "\n\r" or "\n\n" leave an empty line between.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            paragraph += c;
        }
    }
    flush();
    return lines;
}

Label::Label(Container& parent, std::string name) : Control(parent, std::move(name)) {
    Font.Name = "MS Sans Serif";
}

void Label::SetCaption(std::string caption) {
    Caption = std::move(caption);
    // Only an auto-sized, unwrapped label resizes: to its widest line, and to the height of "Wg"
    // times the number of lines, measured with its font on a 1 by 1 scratch canvas.
    if (!AutoSize || WordWrap) return;
    Bitmap scratch(1, 1);
    Canvas canvas(scratch);
    canvas.Font = Font;
    auto lines = WrapText(canvas, Caption, 0);
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, canvas.TextWidth(line));
    Width = width;
    Height = canvas.TextHeight("Wg") * static_cast<int>(lines.size());
}

void Label::Paint(Canvas& canvas) {
    // Resizing again on each paint picks up any font change made after SetCaption.
    if (AutoSize && !WordWrap) {
        std::string caption = Caption;
        SetCaption(caption);
    }
    if (!Transparent) {
        canvas.Brush = Brush{Color, BrushStyle::Solid};
        canvas.FillRect(Rect{0, 0, Width, Height});
    }
    canvas.Font = Font;
    canvas.Brush.Style = BrushStyle::Clear;
    // Disabled text is drawn in the button shadow colour.
    if (!IsEnabled()) canvas.Font.Color = Colors::ButtonShadow;
    int lineHeight = canvas.TextHeight("Wg");
    int y = 0;
    for (const std::string& line : WrapText(canvas, Caption, WordWrap ? Width : 0)) {
        int width = canvas.TextWidth(line);
        // Width 100 with a 40-wide line puts the line at 30 when centred and at 60 when right
        // aligned; a line wider than the label starts left of 0.
        int x = Alignment == Alignment::Left     ? 0
                : Alignment == Alignment::Center ? (Width - width) / 2
                                                 : Width - width;
        canvas.TextOut(x, y, line);
        y += lineHeight;
    }
}

void Label::CollectTexts(std::vector<std::string>& texts) const {
    // Empty captions contribute nothing.
    if (!Caption.empty()) texts.push_back(Caption);
}

}  // namespace marrowby
