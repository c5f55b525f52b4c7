// The message box, drawn in the game window as the form "MessageBox" with the buttons btYes,
// btNo, btOK and btCancel and an icon. Each one shown prints "message: TEXT" (lines joined by
// " / ") on standard output.
#pragma once

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Form.h"

namespace marrowby {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };

// Shows the box modally; returns ModalResults::Ok, Cancel, Yes or No. The caption defaults to
// the application's title.
int ShowMessageBox(const std::string& text, const std::string& caption = {},
                   MessageButtons buttons = MessageButtons::Ok,
                   MessageIcon icon = MessageIcon::None);
// A box with the text and an OK button.
void ShowMessage(const std::string& text);

// Lines of a message: split at "\r\n", "\r" and "\n".
std::vector<std::string> MessageLines(const std::string& text);

class MessageBoxForm : public Form {
  public:
    MessageBoxForm(const std::string& text, const std::string& caption, MessageButtons buttons,
                   MessageIcon icon);

    Button btYes{*this, "btYes"};
    Button btNo{*this, "btNo"};
    Button btOK{*this, "btOK"};
    Button btCancel{*this, "btCancel"};

    void FormPaint() override;
    void FormActivate() override;

  private:
    void DrawIcon(Canvas& canvas, int x, int y) const;
    std::vector<std::string> lines_;
    MessageIcon icon_;
    std::vector<Button*> shownButtons_;
};

}  // namespace marrowby
