// The developer's repair service TF2_SERVIS: kept at its place among the screens, never opened in
// play.
#pragma once

#include "game/shell/ScreenPointer.h"
#include "platform/Form.h"

namespace marrowby {

class TF2_SERVIS : public Form {
  public:
    TF2_SERVIS() : Form("TF2_SERVIS") { Border = BorderStyle::None; }
};

extern ScreenPointer<TF2_SERVIS> F2_SERVIS;

}  // namespace marrowby
