// The developer's headquarters TF_HQ: kept at its place among the screens, never opened in play.
#include "game/shell/U_HQ.h"

namespace marrowby {

TF_HQ* F_HQ = nullptr;

}  // namespace marrowby
