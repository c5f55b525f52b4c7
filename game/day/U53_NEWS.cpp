// The developer's news list TF_NEWS: kept at its place among the screens, never opened in play.
#include "game/day/U53_NEWS.h"

namespace marrowby {

ScreenPointer<TF_NEWS> F_NEWS;

}  // namespace marrowby
