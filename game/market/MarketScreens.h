// What the market, escort and station screens share: the click, texts with a shadow, screen
// pictures, and showing a rule's refusal or asking the player a question.
#pragma once

#include <string>
#include <string_view>

#include "game/market/rules/RuleOutcome.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Grid.h"

namespace marrowby {

// The click every button makes.
void PlayClick();

// Arial in a nominal size (scaled by the font factor), bold or not, in a colour.
void SetArial(Canvas& canvas, double size, bool bold, Color color);
// A text drawn twice: a black shadow one pixel down and right, then the text in `color`.
void DrawShadowText(Canvas& canvas, int x, int y, std::string_view text, Color color);
// The same, ending at `right`.
void DrawShadowTextRight(Canvas& canvas, int right, int y, std::string_view text, Color color);

// Loads a picture of the game folder; a missing one leaves `picture` empty.
Bitmap LoadScreenPicture(const std::string& path);
// Draws a picture when it was found.
void DrawIfLoaded(Canvas& canvas, int x, int y, const Bitmap& picture);

// A rule's refusal: nothing for a silent one, else its text with an OK button.
void ShowRefusal(const RuleOutcome& outcome);
// A yes/no question of several lines (joined by '\n'); true for YES.
bool AskYesNo(const std::string& lines);

// A picture centred in a frame; one wider than 55 pixels is drawn at half size.
void DrawItemPicture(Canvas& canvas, const Rect& frame, const Bitmap& picture);

// The card of company unit `slot` (its picture, names and strengths) with its top-left corner at
// (x, y), 74 pixels square with its names below.
void DrawCompanyUnitCard(Canvas& canvas, int x, int y, int slot);
// The statistics card of company unit `slot` at (x, y).
void DrawCompanyUnitStats(Canvas& canvas, int x, int y, int slot);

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

// A horizontal bar of `value` out of `maximum`, `width` pixels long, with a dark track.
void DrawValueBar(Canvas& canvas, int x, int y, int width, int height, int value, int maximum,
                  Color color);

// A grid drawn over a picture: the cells show the picture behind their text, and so does the
// room below the last row. The owner draws the cells (OnDrawCell) over the picture part.
class PictureGrid : public Grid {
  public:
    using Grid::Grid;

    Bitmap Background;

    void Paint(Canvas& canvas) override;
    // Draws the background's part behind a cell.
    void DrawBackgroundPart(Canvas& canvas, const Rect& cell) const;
};

}  // namespace marrowby
