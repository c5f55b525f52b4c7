// The font scale factor and point-to-pixel conversion.
#include "platform/Font.h"

#include <cmath>

namespace marrowby {

namespace {
double scaleFactor = 1.0;
}

void SetFontScaleFactor(double factor) {
    scaleFactor = factor;
}
double FontScaleFactor() {
    return scaleFactor;
}

int RoundNearest(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// Points are 1/72 inch; the logical screen has 96 pixels per inch.
int Font::PixelSize() const {
    return std::max(1, RoundNearest(points_ * 96.0 / 72.0));
}

}  // namespace marrowby
