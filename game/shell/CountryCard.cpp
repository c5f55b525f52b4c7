// The country card.
#include "game/shell/CountryCard.h"

#include <string>

#include "game/shell/Flags.h"
#include "game/shell/LevelMarks.h"
#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/state/Country.h"

namespace marrowby {

namespace {

// The full row of gray marks drawn behind the yellow level marks, so the card always shows five
// places however low the level is.
constexpr int MaxCountryLevel = 5;

// The political words in the colour of their danger.
Color PoliticalStatusColor(int status) {
    // StatusNormal is lime, disorder and sanctions are yellow, and any other value, including one
    // outside the known statuses, falls to red.
    switch (status) {
        case StatusNormal:
            return Colors::Lime;
        case StatusDisorder:
        case StatusSanctions:
            return Colors::Yellow;
        default:
            return Colors::Red;
    }
}

Color CompanyStatusColor(int status) {
    if (status <= -34) return Colors::Red;
    if (status >= 34) return Colors::Lime;
    return Colors::Yellow;
}

// A label and, after it, its word in bold and in the word's colour.
void DrawStatusLine(Canvas& canvas, int x, int y, const std::string& label, const std::string& word,
                    Color color) {
    SetArialFont(canvas, 7, false, Colors::White);
    DrawTextTwice(canvas, x, y, label, Colors::White);
    // Measured while the regular 7-point font is still set, so the bold word starts right where
    // the regular label ends; measuring after the bold font is set would shift it.
    int after = x + canvas.TextWidth(label);
    SetArialFont(canvas, 7, true, color);
    DrawTextTwice(canvas, after, y, word, color);
}

}  // namespace

void DrawCountryCard(Canvas& canvas, int x, int y, int country) {
    // An invalid country index draws nothing at all, not even the flag.
    if (!IsCountry(country)) return;
    const CountryRec& record = Game().Country(country);
    DrawCountryFlag(canvas, x, y + 2, country);
    SetArialFont(canvas, 12, true, Colors::Yellow);
    DrawTextTwice(canvas, x + FlagWidth + 6, y, record.Name.View(), Colors::Yellow);

    SetArialFont(canvas, 8, true, Colors::White);
    DrawTextTwice(canvas, x, y + 24, "Country Level:", Colors::White);
    // The gray and yellow rows share position and geometry, so the yellow ones cover the first
    // gray ones exactly: level 3 leaves two gray marks showing.
    DrawLevelMarks(canvas, x + 90, y + 27, MaxCountryLevel, 9, 3, 9, Colors::Gray);
    DrawLevelMarks(canvas, x + 90, y + 27, record.Level, 9, 3, 9, Colors::Yellow);

    DrawStatusLine(canvas, x, y + 42,
                   "Country Political Status: ", PoliticalStatusText(record.PoliticalStatus),
                   PoliticalStatusColor(record.PoliticalStatus));
    DrawStatusLine(canvas, x, y + 58,
                   "Company Status in Country: ", CompanyStatusText(record.CompanyStatus),
                   CompanyStatusColor(record.CompanyStatus));
}

}  // namespace marrowby
