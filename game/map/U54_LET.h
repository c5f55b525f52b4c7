// The flight animation TF_LET: the company's aircraft crossing the sky, stopped by an
// interceptor, flying on or turning back. Its tag is kind x 10 + phase; it closes itself.
#pragma once

#include "game/shell/ScreenPointer.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "platform/Timer.h"

namespace marrowby {

class TF_LET : public Form {
  public:
    TF_LET();

    Timer Timer1{"Timer1", 50, false};

    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void Timer1Timer();

  private:
    void Animate(int kind, int phase);
    // Puts back what lay under the sprite, saves what lies under its new place, draws it.
    void MoveSprite(int fromX, int toX);
    void ShowInterceptor(int x);

    Bitmap sky_;
    Bitmap sprite_;
    Bitmap enemy_;
    Bitmap underSprite_;
};

extern ScreenPointer<TF_LET> F_LET;

// Shows the flight animation for a tag (kind x 10 + phase) until it has played.
void PlayFlightAnimation(int tag);

}  // namespace marrowby
