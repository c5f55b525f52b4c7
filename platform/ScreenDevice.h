// The screen device the game asks about: size, colour depth and logical pixels per inch. By
// default it is the game's own 800x600 logical screen at 96 pixels per inch; with the classic
// display it is the real desktop.
#pragma once

namespace marrowby {

struct ScreenInfo {
    int Width = 800;
    int Height = 600;
    int BitsPerPixel = 32;
    int PixelsPerInch = 96;
};

void UseDesktopAsScreenDevice(bool desktop);
ScreenInfo QueryScreenDevice();

}  // namespace marrowby
