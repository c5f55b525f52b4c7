// What the market, escort and station screens share: the click, showing a rule's refusal or
// asking the player a question, strength marks, and grids drawn over a picture.
#pragma once

#include <cstdint>
#include <string>

#include "game/market/rules/RuleOutcome.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Grid.h"

namespace marrowby {

// The click every button makes.
void PlayClick();

// A rule's refusal: nothing for a silent one, a notice of the message dialog about the unit
// `catalogId` when it carries a message code, else its text in a message box.
void ShowRefusal(const RuleOutcome& outcome, int catalogId = 0);
// A yes/no question of the message dialog (`code` with a unit and an amount); true for YES.
bool AskYesNo(int code, int catalogId, int32_t amount);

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

// A grid drawn over a picture: the cells show the picture behind their text, and so does the
// room below the last row. The owner draws the cells (OnDrawCell) over the picture part.
class PictureGrid : public Grid {
  public:
    using Grid::Grid;

    const Bitmap* Background = nullptr;

    void Paint(Canvas& canvas) override;
    // Draws the background's part behind a cell.
    void DrawBackgroundPart(Canvas& canvas, const Rect& cell) const;
};

}  // namespace marrowby
