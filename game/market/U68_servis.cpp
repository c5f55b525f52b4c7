// The developer's repair service TF2_SERVIS: kept at its place among the screens, never opened in
// play.
#include "game/market/U68_servis.h"

namespace marrowby {

ScreenPointer<TF2_SERVIS> F2_SERVIS;

}  // namespace marrowby
