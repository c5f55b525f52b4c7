// The developer's spy list TF_SPY: kept at its place among the screens, never opened in play.
#include "game/map/U55_SPY.h"

namespace marrowby {

ScreenPointer<TF_SPY> F_SPY;

}  // namespace marrowby
