// Screen device queries: the logical screen, or the desktop through SDL.
#include "platform/ScreenDevice.h"

#include <SDL.h>

#include <cmath>

namespace marrowby {

namespace {
// False until UseDesktopAsScreenDevice sets it, so queries report the fixed logical screen by
// default.
bool desktopDevice = false;
}

void UseDesktopAsScreenDevice(bool desktop) {
    desktopDevice = desktop;
}

ScreenInfo QueryScreenDevice() {
    ScreenInfo info;
    // Without the switch, or before SDL video is started, the defaults come back unchanged. Mode
    // and DPI are queried separately, and each keeps its default if its query fails.
    if (!desktopDevice || !SDL_WasInit(SDL_INIT_VIDEO)) return info;
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        info.Width = mode.w;
        info.Height = mode.h;
        info.BitsPerPixel = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
    }
    float horizontal = 0;
    if (SDL_GetDisplayDPI(0, nullptr, &horizontal, nullptr) == 0 && horizontal > 0) {
        info.PixelsPerInch = static_cast<int>(std::lround(horizontal));
    }
    return info;
}

}  // namespace marrowby
