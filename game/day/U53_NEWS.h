// The developer's news list TF_NEWS: kept at its place among the screens, never opened in play.
#pragma once

#include "game/shell/ScreenPointer.h"
#include "platform/Form.h"

namespace marrowby {

class TF_NEWS : public Form {
  public:
    TF_NEWS() : Form("TF_NEWS") { Border = BorderStyle::None; }
};

extern ScreenPointer<TF_NEWS> F_NEWS;

}  // namespace marrowby
