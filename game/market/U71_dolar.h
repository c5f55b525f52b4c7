// The money animation TF_DOLAR: banknotes laid down one by one in two rows around the profit a
// sale made, shown over the market without waiting; it closes by itself or on a click.
#pragma once

#include <cstdint>

#include "game/shell/ScreenPointer.h"
#include "platform/Form.h"
#include "platform/Timer.h"

namespace marrowby {

class TF_DOLAR : public Form {
  public:
    TF_DOLAR();

    Timer Timer1{"Timer1", 7000, false};

    void FormCreate() override;
    void FormShow() override;
    void FormHide() override;
    void FormPaint() override;
    void FormClick() override;
    void Timer1Timer();

  private:
    void DrawNoteRow(const std::string& note, int count, int spacing, int y);
};

extern ScreenPointer<TF_DOLAR> F_DOLAR;

// Shows the animation for a gain of `amount` dollars without waiting (the tag holds it).
void ShowMoneyAnimation(int32_t amount);
// Closes the animation when it is open (a click on the market).
void CloseMoneyAnimation();

}  // namespace marrowby
