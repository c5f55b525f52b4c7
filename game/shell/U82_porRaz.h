// The general message dialog TF_PORraz: up to five centred lines chosen by a message code in
// DialogParams, with a YES/NO pair or a single OK; the answer comes back in the tag.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/shell/ScreenPointer.h"
#include "game/state/GameCodes.h"
#include "platform/Bitmap.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Memo.h"

namespace marrowby {

struct GameState;

// The answers in the dialog's tag.
namespace DialogAnswers {
inline constexpr int Ok = 0;
inline constexpr int Yes = 1;
inline constexpr int No = 2;
}  // namespace DialogAnswers

// The five lines of a message; an unknown code leaves them all empty.
using DialogLines = std::array<std::string, 5>;
DialogLines MessageDialogLines(const GameState& game, int code, int32_t first, int32_t second);
// Whether a code is a notice answered with OK rather than a YES/NO question.
bool IsOkNotice(int code);

class TF_PORraz : public Form {
  public:
    TF_PORraz();

    Label LB1{*this, "LB1"};
    Label LB2{*this, "LB2"};
    Label LB3{*this, "LB3"};
    Label LB4{*this, "LB4"};
    Label LB5{*this, "LB5"};
    Label LB6{*this, "LB6"};
    Button BT1{*this, "BT1"};
    Button BT2{*this, "BT2"};
    Button bt3{*this, "bt3"};
    Memo Memo1{*this, "Memo1"};

    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;

    void BT1Click();
    void BT2Click();
    void bt3Click();

  private:
    void Answer(int tag);

    Bitmap sky_;
};

extern ScreenPointer<TF_PORraz> F_PORraz;

// Fills DialogParams with the code and its two parameters, shows the dialog modally and
// returns its tag (DialogAnswers); without the dialog, the answer is NO.
int ShowMessageDialog(int code, int32_t first = 0, int32_t second = 0);

}  // namespace marrowby
