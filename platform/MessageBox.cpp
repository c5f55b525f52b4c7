// The in-window message box.
#include "platform/MessageBox.h"

#include <algorithm>
#include <cstdio>

#include "platform/Application.h"

namespace marrowby {

namespace {
constexpr int IconSize = 32;
// Layout sizes in pixels.
constexpr int ButtonWidth = 75, ButtonHeight = 23, ButtonGap = 8, Margin = 12;

Font MessageFont() {
    Font font;
    font.Name = "MS Sans Serif";
    font.SetPoints(8);
    return font;
}
}  // namespace

// "\r\n" counts as one break, and a trailing break yields an empty last line. For example,
// "a\r\nb\n" gives "a", "b", "" and empty text gives one empty line.
std::vector<std::string> MessageLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(line);
            line.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += text[i];
        }
    }
    lines.push_back(line);
    return lines;
}

MessageBoxForm::MessageBoxForm(const std::string& text, const std::string& caption,
                               MessageButtons buttons, MessageIcon icon)
    : Form("MessageBox"), lines_(MessageLines(text)), icon_(icon) {
    Caption = caption;
    Position = FormPosition::ScreenCenter;
    Font = MessageFont();
    btYes.Caption = "&Yes";
    btNo.Caption = "&No";
    btOK.Caption = "OK";
    btCancel.Caption = "Cancel";
    btYes.ModalResult = ModalResults::Yes;
    btNo.ModalResult = ModalResults::No;
    btOK.ModalResult = ModalResults::Ok;
    btCancel.ModalResult = ModalResults::Cancel;
    // Each button starts hidden, and any '&' is stripped so "&Yes" shows as "Yes".
    for (Button* button : {&btYes, &btNo, &btOK, &btCancel}) {
        button->Visible = false;
        button->Caption.erase(std::remove(button->Caption.begin(), button->Caption.end(), '&'),
                              button->Caption.end());
    }
    // Every MessageButtons value fills shownButtons_, so front() and back() below have a button.
    // With Ok alone, OK is both Default and Cancel.
    switch (buttons) {
        case MessageButtons::Ok:
            shownButtons_ = {&btOK};
            break;
        case MessageButtons::OkCancel:
            shownButtons_ = {&btOK, &btCancel};
            break;
        case MessageButtons::YesNo:
            shownButtons_ = {&btYes, &btNo};
            break;
        case MessageButtons::YesNoCancel:
            shownButtons_ = {&btYes, &btNo, &btCancel};
            break;
    }
    shownButtons_.front()->Default = true;
    shownButtons_.back()->Cancel = true;

    Bitmap scratch(1, 1);
    Canvas measure(scratch);
    measure.Font = Font;
    int textWidth = 0;
    for (const std::string& line : lines_) textWidth = std::max(textWidth, measure.TextWidth(line));
    int lineHeight = measure.TextHeight("Wg");
    int iconWidth = icon_ == MessageIcon::None ? 0 : IconSize + Margin;
    int textHeight = lineHeight * static_cast<int>(lines_.size());
    int buttonsWidth =
        static_cast<int>(shownButtons_.size()) * (ButtonWidth + ButtonGap) - ButtonGap;
    // For example, OK only (buttonsWidth 75) with 200-pixel text and no icon gives max(200, 75,
    // 120) + 24 = 224.
    int width = std::max({iconWidth + textWidth, buttonsWidth, 120}) + 2 * Margin;
    int body = std::max(textHeight, icon_ == MessageIcon::None ? 0 : IconSize);
    // The height holds the body plus one button row, with margins above, between and below. The
    // width is capped to fit the screen.
    SetClientSize(std::min(width, ScreenWidth - 10), body + ButtonHeight + 3 * Margin);
    // Centres the button row in the client width, placed one margin below the body.
    int x = (ClientWidth() - buttonsWidth) / 2;
    for (Button* button : shownButtons_) {
        button->Visible = true;
        button->SetBounds(x, body + 2 * Margin, ButtonWidth, ButtonHeight);
        x += ButtonWidth + ButtonGap;
    }
}

void MessageBoxForm::FormActivate() {
    // The first button shown takes the focus.
    shownButtons_.front()->SetFocus();
}

// The icon is drawn on its own bitmap, so its letter is not taken for a line of the message.
void MessageBoxForm::DrawIcon(Canvas& canvas, int x, int y) const {
    if (icon_ == MessageIcon::None) return;
    const marrowby::Color key = Colors::Fuchsia;
    // The key colour fills the bitmap and is made transparent before drawing, so only the shape
    // reaches the form. A warning draws a yellow triangle with a black mark, and any other icon
    // draws a circle with a white mark.
    Bitmap icon(IconSize, IconSize, key);
    Canvas draw(icon);
    draw.Font = MessageFont();
    draw.Font.Bold = true;
    draw.Font.SetPoints(16);
    draw.Font.Color = Colors::White;
    const marrowby::Color face = icon_ == MessageIcon::Error     ? Colors::Red
                                 : icon_ == MessageIcon::Warning ? Colors::Yellow
                                                                 : Colors::Blue;
    draw.Brush = Brush{face, BrushStyle::Solid};
    if (icon_ == MessageIcon::Warning) {
        draw.Polygon({{IconSize / 2, 0}, {IconSize - 1, IconSize - 1}, {0, IconSize - 1}});
        draw.Font.Color = Colors::Black;
    } else {
        draw.Ellipse(0, 0, IconSize, IconSize);
    }
    const char* mark = icon_ == MessageIcon::Information ? "i"
                       : icon_ == MessageIcon::Question  ? "?"
                       : icon_ == MessageIcon::Error     ? "X"
                                                         : "!";
    draw.Brush.Style = BrushStyle::Clear;
    draw.TextOut((IconSize - draw.TextWidth(mark)) / 2, (IconSize - draw.TextHeight(mark)) / 2 + 2,
                 mark);
    icon.Transparent = true;
    icon.SetTransparentColor(key);
    canvas.Draw(x, y, icon);
}

void MessageBoxForm::FormPaint() {
    Canvas& canvas = GetCanvas();
    DrawIcon(canvas, Margin, Margin);
    canvas.Font = Font;
    canvas.Brush.Style = BrushStyle::Clear;
    // Text starts after the icon column when there is one.
    int x = Margin + (icon_ == MessageIcon::None ? 0 : IconSize + Margin);
    int lineHeight = canvas.TextHeight("Wg");
    for (size_t i = 0; i < lines_.size(); ++i)
        canvas.TextOut(x, Margin + static_cast<int>(i) * lineHeight, lines_[i]);
}

int ShowMessageBox(const std::string& text, const std::string& caption, MessageButtons buttons,
                   MessageIcon icon) {
    Application& app = Application::Instance();
    // An empty caption takes the application's title.
    MessageBoxForm box(text, caption.empty() ? app.Title() : caption, buttons, icon);
    std::string joined;
    // Every box shown is logged as one line on standard output before it opens modally.
    for (const std::string& line : MessageLines(text))
        joined += (joined.empty() ? "" : " / ") + line;
    std::printf("message: %s\n", joined.c_str());
    std::fflush(stdout);
    return box.ShowModal();
}

void ShowMessage(const std::string& text) {
    ShowMessageBox(text);
}

}  // namespace marrowby
