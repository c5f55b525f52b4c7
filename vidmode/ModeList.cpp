// Sorting and describing display modes for vidmode's list.
#include "vidmode/ModeList.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace vidmode {

void SortModes(std::vector<DisplayMode>& modes) {
    // Modes are ordered by width, then height, depth and refresh rate; the stable sort keeps modes
    // that are equal on all four in their input order.
    std::stable_sort(modes.begin(), modes.end(), [](const DisplayMode& a, const DisplayMode& b) {
        return std::tie(a.Width, a.Height, a.Depth, a.RefreshRate) <
               std::tie(b.Width, b.Height, b.Depth, b.RefreshRate);
    });
}

std::string DescribeMode(const DisplayMode& mode) {
    char text[96];
    // A refresh rate of 0 or 1 is described as the default frequency.
    if (mode.RefreshRate == 0 || mode.RefreshRate == 1) {
        std::snprintf(text, sizeof text, "%dx%d %d Bit Color, default frequency", mode.Width,
                      mode.Height, mode.Depth);
    } else {
        std::snprintf(text, sizeof text, "%d x %d, %d bit color at %d hz", mode.Width,
                      mode.Height, mode.Depth, mode.RefreshRate);
    }
    return text;
}

// Refresh rate is ignored, and a later match replaces an earlier one, so the last matching index
// is returned, or -1 if none match. After SortModes that is the matching mode with the highest
// refresh rate.
int FindCurrentMode(const std::vector<DisplayMode>& modes, int width, int height, int depth) {
    int found = -1;
    for (size_t i = 0; i < modes.size(); ++i) {
        const DisplayMode& mode = modes[i];
        if (mode.Width == width && mode.Height == height && mode.Depth == depth) {
            found = static_cast<int>(i);
        }
    }
    return found;
}

}  // namespace vidmode
