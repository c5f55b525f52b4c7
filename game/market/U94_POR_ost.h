// The developer's station damage report TF_POR_ost: kept at its place among the screens, never
// opened in play.
#pragma once

#include "game/shell/ScreenPointer.h"
#include "platform/Form.h"

namespace marrowby {

class TF_POR_ost : public Form {
  public:
    TF_POR_ost() : Form("TF_POR_ost") { Border = BorderStyle::None; }
};

extern ScreenPointer<TF_POR_ost> F_POR_ost;

}  // namespace marrowby
