// The developer's catalog overview TF_ALL: every catalog entry of a chosen group in columns,
// with its picture, name and origins. Only the map's "SVI" button opens it, and the map shows
// that button only when the game was started with --developer.
#pragma once

#include <vector>

#include "game/shell/ScreenPointer.h"
#include "platform/Button.h"
#include "platform/Form.h"

namespace marrowby {

// Which entries a button lists: a catalog group, and a subtype or 0 for all.
struct CatalogSelection {
    int Group = 0;
    int Subtype = 0;
};

class TF_ALL : public Form {
  public:
    TF_ALL();

    Button btArmy{*this, "btArmy"};
    Button btAir{*this, "btAir"};
    Button btSec{*this, "btSec"};
    Button btPol{*this, "btPol"};
    Button btBIO{*this, "btBIO"};
    Button btLaw{*this, "btLaw"};
    Button btKri{*this, "btKri"};
    Button btVOJ{*this, "btVOJ"};
    Button btClose{*this, "btClose"};

    void FormPaint() override;
    void Select(CatalogSelection selection);

  private:
    CatalogSelection selection_{2, 0};
};

extern ScreenPointer<TF_ALL> F_ALL;

// The catalog ids of a selection in id order.
std::vector<int> CatalogEntriesOf(CatalogSelection selection);

}  // namespace marrowby
