// The country card.
#include "game/shell/CountryCard.h"

#include "game/shell/Flags.h"
#include "game/shell/LevelMarks.h"
#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/state/Country.h"

namespace marrowby {

namespace {

constexpr int MaxCountryLevel = 5;

// The political words in the colour of their danger.
Color PoliticalStatusColor(int status) {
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

}  // namespace

void DrawCountryCard(Canvas& canvas, int x, int y, int country) {
    if (!IsCountry(country)) return;
    const CountryRec& record = Game().Country(country);
    DrawCountryFlag(canvas, x, y + 2, country);
    SetArialFont(canvas, 12, true, Colors::Yellow);
    DrawTextTwice(canvas, x + FlagWidth + 6, y, record.Name.View(), Colors::Yellow);

    SetArialFont(canvas, 8, true, Colors::White);
    DrawTextTwice(canvas, x, y + 24, "Country Level:", Colors::White);
    DrawLevelMarks(canvas, x + 90, y + 27, MaxCountryLevel, 9, 3, 9, Colors::Gray);
    DrawLevelMarks(canvas, x + 90, y + 27, record.Level, 9, 3, 9, Colors::Yellow);

    std::string political = PoliticalStatusText(record.PoliticalStatus);
    DrawTextTwice(canvas, x, y + 40, "Country Political Status: ", Colors::White);
    int afterLabel = x + canvas.TextWidth("Country Political Status: ");
    DrawTextTwice(canvas, afterLabel, y + 40, political,
                  PoliticalStatusColor(record.PoliticalStatus));

    DrawTextTwice(canvas, x, y + 56, "Company Status in Country:", Colors::White);
    afterLabel = x + canvas.TextWidth("Company Status in Country: ");
    DrawTextTwice(canvas, afterLabel, y + 56, CompanyStatusText(record.CompanyStatus),
                  CompanyStatusColor(record.CompanyStatus));
}

}  // namespace marrowby
