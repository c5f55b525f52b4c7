// The developer's headquarters TF_HQ: kept at its place among the screens, never opened in play.
#include "game/shell/U_HQ.h"

namespace marrowby {

ScreenPointer<TF_HQ> F_HQ;

}  // namespace marrowby
