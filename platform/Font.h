// A font description as canvases and controls use it: name, size in points, style and colour.
// Sizes go through the program-wide font scale factor, rounded to the nearest whole point.
#pragma once

#include <string>

#include "platform/Color.h"

namespace marrowby {

// The factor every font size is multiplied by (1.0 unless the screen has large fonts).
void SetFontScaleFactor(double factor);
double FontScaleFactor();
// Rounds to the nearest whole number, halves to the even neighbour.
int RoundNearest(double value);

struct Font {
    std::string Name = "ARIAL";
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    marrowby::Color Color = Colors::Black;

    // Sets the size from a nominal size in points: Nearest(scale factor x nominal).
    void SetSize(double nominalPoints) {
        points_ = RoundNearest(FontScaleFactor() * nominalPoints);
    }
    // Sets the size in points exactly, without the scale factor.
    void SetPoints(int points) { points_ = points; }
    int Size() const { return points_; }
    // Height of the letters in pixels on the 96 pixels-per-inch screen.
    int PixelSize() const;

    bool operator==(const Font&) const = default;

  private:
    int points_ = 8;
};

}  // namespace marrowby
