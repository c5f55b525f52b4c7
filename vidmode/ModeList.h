// The list of display modes as vidmode shows it: sorted, one line per mode.
#pragma once

#include <string>
#include <vector>

namespace vidmode {

struct DisplayMode {
    int Width = 0;
    int Height = 0;
    int Depth = 0;       // bits per pixel
    int RefreshRate = 0; // Hz; 0 or 1 = the display's default
};

// Sorts by width, then height, then depth, then refresh rate, all ascending.
void SortModes(std::vector<DisplayMode>& modes);

// "800x600 32 Bit Color, default frequency" or "800 x 600, 32 bit color at 60 hz".
std::string DescribeMode(const DisplayMode& mode);

// Index of the last mode with the given size and depth, or -1 when none matches.
int FindCurrentMode(const std::vector<DisplayMode>& modes, int width, int height, int depth);

}  // namespace vidmode
