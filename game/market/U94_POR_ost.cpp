// The developer's station damage report TF_POR_ost: kept at its place among the screens, never
// opened in play.
#include "game/market/U94_POR_ost.h"

namespace marrowby {

ScreenPointer<TF_POR_ost> F_POR_ost;

}  // namespace marrowby
