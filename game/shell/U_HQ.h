// The developer's headquarters TF_HQ: kept at its place among the screens, never opened in play.
#pragma once

#include "game/shell/ScreenPointer.h"
#include "platform/Form.h"

namespace marrowby {

class TF_HQ : public Form {
  public:
    TF_HQ() : Form("TF_HQ") { Border = BorderStyle::None; }
};

extern ScreenPointer<TF_HQ> F_HQ;

}  // namespace marrowby
