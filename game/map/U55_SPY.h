// The developer's spy list TF_SPY: kept at its place among the screens, never opened in play.
#pragma once

#include "game/shell/ScreenPointer.h"
#include "platform/Form.h"

namespace marrowby {

class TF_SPY : public Form {
  public:
    TF_SPY() : Form("TF_SPY") { Border = BorderStyle::None; }
};

extern ScreenPointer<TF_SPY> F_SPY;

}  // namespace marrowby
