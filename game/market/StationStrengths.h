// What the station screens share: a station's strengths and how they are marked.
#pragma once

#include "platform/Canvas.h"
#include "platform/Color.h"

namespace marrowby {

// One labelled strength of a unit or station: its combat type and colour.
struct StrengthLine {
    const char* Label;
    int CombatType;  // 1 women .. 5 air
    Color Colour;
};
// Army, urban, air and legal, as the station screens list a station's strength.
inline constexpr StrengthLine StationStrengthLines[] = {{"Army", 3, Colors::Lime},
                                                        {"Urban", 4, Colors::Silver},
                                                        {"Air", 5, Colors::Aqua},
                                                        {"Legal", 2, Colors::White}};

// A station's strength as two rows of small marks: the current strength in `colour`, and the
// full strength in yellow 5 pixels lower.
void DrawStrengthMarks(Canvas& canvas, int x, int y, int current, int full, Color colour);

}  // namespace marrowby
