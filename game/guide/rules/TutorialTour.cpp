// The tour's pages and the way from one to the next.
#include "game/guide/rules/TutorialTour.h"

#include <algorithm>

namespace marrowby {

namespace {

// One-letter aliases that keep each row of the page table short.
constexpr TourRowStyle H = TourRowStyle::Heading;
constexpr TourRowStyle L = TourRowStyle::Label;
constexpr TourRowStyle P = TourRowStyle::Plain;

// Every page of the tour. Pages 5, 20, 35, 40 and 50 open a screen's explanation directly, so
// they have no heading.
const std::vector<TourPage>& PageTable() {
    // Built once on first use. Page numbers have gaps (5, 10..13, 20, 21, 25..27, ...), and
    // FindTourPage takes the first page with a matching number. The second field is a file path on
    // pages 11 and 52 and is empty on every other page.
    static const std::vector<TourPage> pages = {
        {5,
         "",
         {{P, "Generally, basic game tasks will be to:"},
          {L, "TRAVEL"},
          {P, "around the world in your cargo plane(s)."},
          {L, "TRADE"},
          {P, "buy/sell weapons, mercenaries, technologies"},
          {P, "on country markets."},
          {L, "HIRE"},
          {P, "buy units and hire mercenaries for attack/defense."},
          {L, "ESTABLISH STATIONS"},
          {P, "establish company stations worldwide."},
          {L, "COMBAT"},
          {P, "attack enemy and defense yourself and your stations."}}},
        {10,
         "",
         {{H, "MISSION BRIEFING WINDOW"},
          {P, "This is your mission briefing screen."},
          {P, "Here you can see: "},
          {P, "- your mission objective"},
          {P, "- your initial units"},
          {P, "- your initial stations"}}},
        {11,
         "\\SLI\\SCR\\LOV\\GREENdolar.BMP",
         {{H, "MISSION OBJECTIVE"},
          {P, "Your objective in this mission is to earn money"},
          {P, "the more - the better."},
          {P, "You have time limit: 5 days"}}},
        {12,
         "",
         {{H, "YOUR INITIAL UNITS"},
          {P, "At the mission start, you have some"},
          {P, "units for protection and attack."},
          {P, "You will also have one or more cargo planes"},
          {P, "for transport your units and cargo load"},
          {P, "You can later buy more units and planes"}}},
        {13,
         "",
         {{H, "YOUR INITIAL COMPANY STATIONS"},
          {P, "You`ll have company stations in some countries"},
          {P, "Each company station:"},
          {P, " - makes profit for you"},
          {P, " - informs on market prices"},
          {P, " - informs on enemy movement"},
          {P, "You can buy more stations later"}}},
        {20,
         "",
         {{P, "This is a main World Map Screen"},
          {P, "From this screen you can:"},
          {P, "- travel from country to country"},
          {P, "  (just click desired country)"},
          {P, "- see current data for each country"},
          {P, "- see your stations around the world"},
          {P, "  (blue rectangles)"}}},
        {21,
         "",
         {{H, "YOUR CURRENT SITUATION"},
          {P, "Currently, you have stations in USA, Russia and Panama"},
          {P, "and"},
          {P, "you are now in Panama (yellow target cycle)"},
          {H, "WORLD SITUATION"},
          {P, "Color of each country represents its current status."},
          {P, "Country status description is in the lower right map corner"},
          {P, "More detail view on world can be"},
          {P, "done through continent maps"}}},
        {25,
         "",
         {{H, "CONTINENT MAP SCREEN"},
          {P, "You can also manage your tasks from"},
          {P, "continent map screen."},
          {P, "Here you can find more detail view on"},
          {P, "country status and your stations worldwide"}}},
        {26,
         "",
         {{H, "COUNTRY ATTRIBUTES"},
          {P, "- Country Level - from 1 (poor) to 5 (wealthy)"},
          {P, "- Country Political Status - from piece to war"},
          {P, "   Political status has great impact on:"},
          {P, "   - prices and demand"},
          {P, "   - your security and station security in country"},
          {P, "- Your status in country"},
          {P, "  - can be: Ally, Neutral or State Enemy"}}},
        {27,
         "",
         {{H, "YOU & YOUR COMPANY DATA"},
          {L, "Strength:"},
          {P, "Your personal strength in combat"},
          {L, "Cargo Space:"},
          {P, "Maximum Cargo -capacity of all your cargo planes"},
          {P, "Free Cargo - free cargo space left in cargo planes"},
          {L, "Speed:"},
          {P, "Your cruising speed between countries"},
          {P, "If you have more than one cargo plane"},
          {P, "this will be speed of your slowest cargo plane"}}},
        {30,
         "",
         {{H, "COUNTRY MARKET"},
          {P, "This is the place where money is made."},
          {P, "Rule is simple: try to buy cheap in one country"},
          {P, "and sell for higher price in another."},
          {P, "- buy trade items from country "},
          {P, "- sell trade items from cargo load"},
          {P, "- hire units for your company"}}},
        {31,
         "",
         {{H, "COUNTRY MARKET WINDOW"},
          {P, "shows available items for trade. Item attributes:"},
          {L, "Rank (0-3 stars)"},
          {P, "represents quality or weapon/technology"},
          {L, "Price; depends of:"},
          {P, " -country political situation"},
          {P, " -country Level"},
          {P, " -item origin ( domestic production => lower price)"},
          {P, "Weight - (in Tons or Kilograms)"}}},
        {32,
         "",
         {{H, "CARGO LOAD WINDOW"},
          {P, "Displays items in your cargo plane(s)"},
          {P, "When you buy an item, it`ll be shown here"}}},
        {33,
         "",
         {{H, "WORLD MARKET WINDOW"},
          {P, "- shows prices for marked item in other countries"},
          {P, "  (only in countries where you have station)"},
          {P, "- Tips:"},
          {P, "  - Rich countries are not interested for low rank weapons"},
          {P, "  - Poor countries are not interested for high rank items"}}},
        {34,
         "",
         {{H, "BUTTONS"},
          {P, "BUY - Buy selected item"},
          {P, "BUY 5 - Buy selected item (quantity=5)"},
          {P, "SELL - Sell selected item from your cargo"},
          {H, "BUY FOR COMPANY FORCES"},
          {P, " Besides buying item for later sale, you can also buy"},
          {P, " weapon for your own usage: as a company unit."},
          {P, " Company units also occupy free cargo space,"},
          {P, " except air units."}}},
        {35, "", {{P, "Click Visit Station"}}},
        {40,
         "",
         {{P, "You can build stations anywhere in the"},
          {P, "world and fill it with company units."},
          {P, "Your Country Station:"},
          {P, "-makes profit on the end of each day,"},
          {P, "-informs about prices in country"},
          {P, "-informs when enemy groups enter/exit country"},
          {P, " (some station types also track enemy movement"},
          {P, "  in all neighbor countries)"}}},
        {41,
         "",
         {{H, "STATION ATTRIBUTES"},
          {P, "depends of station type:"},
          {P, " -Profit- varies from station type and country)"},
          {P, " -Capacity- number of units allowed in station"},
          {P, " -Strength- defense points when station is under attack"},
          {H, "STATION UPGRADE"},
          {P, "You can upgrade station to a bigger station type"}}},
        {42,
         "",
         {{H, "Station can contain your company units"},
          {P, "Units in station:"},
          {P, "- protect station from various forms of attack"},
          {P, "  (police, legal, army, criminal attacks)"},
          {P, "- attack enemy groups when they"},
          {P, "  enter the country"}}},
        {43,
         "",
         {{H, "Transfer Units to / from the Station"},
          {P, "You can move units from your escort to station"},
          {P, "and back (TRANSFER button)"},
          {P, "Station types have transfer limitations:"},
          {P, "- Office: human units only"},
          {P, "- Building: human units only"},
          {P, "- Depot: can`t contain plane/helicopter units"},
          {P, "- Complex: can`t contain plane units"},
          {P, "- Base: no limitations"}}},
        {50,
         "",
         {{P, "Combat takes place here, in Combat screen"},
          {P, "Generally, combat occurs when:"},
          {P, "-you arrive in country with bad status"},
          {P, "-you arrive in country with enemy group in it"},
          {P, "-country forces attack your station"},
          {P, "-enemy group attacks your station"},
          {P, "-you are robbing country bank"}}},
        {51,
         "",
         {{H, "COMBAT TYPES"},
          {P, "There are 4 combat types:"},
          {P, "- Legal combat (white mark)"},
          {P, "- Urban combat (gray)"},
          {P, "- Army combat (green)"},
          {P, "- Air combat (blue)"},
          {P, "Right now, you are robbing the bank,"},
          {P, "so you are engage in urban combat type."}}},
        {52,
         "\\HELP\\unitstandard.jpg",
         {{H, "COMBAT UNIT"},
          {P, "Each unit type has different combat strengths"},
          {P, "In according to combat type, unit will show"},
          {P, "appropriate strength value"}}},
        {53,
         "",
         {{H, "DEPLOYMENT"},
          {P, "Deploying units from deploy zone to"},
          {P, "the combat field:"},
          {P, "- from deploy zone: left click to grab unit"},
          {P, "- grab it to the combat zone (blue fields)"},
          {P, "Click this window to close, then deploy units,"},
          {P, "after that click Finish Deploy button"}}},
        {55,
         "",
         {{H, "COMBAT VICTORY"},
          {P, "Combat consist of max. 10 turns"},
          {P, "Your goal:"},
          {P, "(if you are attacker:)"},
          {P, "reach and destroy enemy target (right rectangle)"},
          {P, "(if you are defender:)"},
          {P, "defend yourself for 10 turns"}}},
        {56,
         "",
         {{H, "COMBAT MOVEMENT"},
          {P, "Only Front-line units (units on fields "},
          {P, "closest to enemy) move and attack enemy."},
          {P, "On each turn, front line unit automatically"},
          {P, "moves 1 field in the direction of enemy."},
          {P, "Units behind frontline stay inactive."},
          {P, "You can rotate or move them to the frontline"},
          {P, "before any combat turn."},
          {P, "Player can rotate his units between blue fields."}}},
        {60,
         "",
         {{H, "END OF TUTORIAL"},
          {P, "Now you should be familiar with the"},
          {P, "basic game functions."},
          {P, "For detail help see the main help file"},
          {P, "(from the start menu)."},
          {P, "Good luck. You`ll need it..."}}},
    };
    return pages;
}

// Pairs a page number with what a click on that page does. ClickOnPage searches these pairs in
// order.
struct ClickRow {
    int Page;
    TourClick Click;
};

// Builds a click that turns to another page. A move or resize is carried only when the caller
// passes one; otherwise both stay empty.
TourClick Next(int page, std::optional<TourPoint> at = std::nullopt,
               std::optional<TourSize> size = std::nullopt) {
    TourClick click;
    click.Kind = TourClickKind::NextPage;
    click.NextPage = page;
    click.MoveTo = at;
    click.Resize = size;
    return click;
}

// Builds a click that closes the page window and sets the stage the tour moves to. The hint and
// its delay default to none and 0 ms.
TourClick CloseWith(int stage, bool mapTimerOn, TourHint hint = TourHint::None,
                    int hintDelayMs = 0) {
    TourClick click;
    click.Kind = TourClickKind::Close;
    click.Stage = stage;
    click.MapTimerOn = mapTimerOn;
    click.Hint = hint;
    click.HintDelayMs = hintDelayMs;
    return click;
}

// What each click leads to, page by page.
const std::vector<ClickRow>& ClickTable() {
    // Each chain of NextPage rows ends in a Close row that sets the next stage. For example, 10 →
    // 11 → 12 → 13, after which page 13 closes with stage 20, the map timer off and the
    // ReadBriefing hint after 100 ms. Rows with stage 0 (pages 21, 27 and 53) close without naming
    // a further stage. Page 35 closes back to stage 35 with the map timer on.
    static const std::vector<ClickRow> rows = {
        {5, Next(10)},
        {10, Next(11, TourPoint{160, 40})},
        {11, Next(12, TourPoint{160, 25})},
        {12, Next(13, TourPoint{155, 227})},
        {13, CloseWith(20, false, TourHint::ReadBriefing, 100)},
        {20, Next(21)},
        {21, CloseWith(0, false, TourHint::ContinentMap, 50)},
        {25, Next(26, TourPoint{265, 97})},
        {26, Next(27, TourPoint{265, 347})},
        {27, CloseWith(0, false, TourHint::CountryMarket, 50)},
        {30, Next(31, TourPoint{30, 280})},
        {31, Next(32, TourPoint{410, 400}, TourSize{319, 160})},
        {32, Next(33, TourPoint{265, 130}, TourSize{339, 236})},
        {33, Next(34, TourPoint{85, 359})},
        {34, CloseWith(35, true, TourHint::MarketClose, 50)},
        {35, CloseWith(35, true)},
        {40, Next(41, TourPoint{200, 135})},
        {41,
         [] {
             // Page 41 is the only row that both turns the page and leaves a hint on the screen.
             TourClick click = Next(42, TourPoint{456, 10});
             click.Hint = TourHint::StationTransfer;
             return click;
         }()},
        {42, Next(43, TourPoint{97, 380})},
        {43, CloseWith(50, true, TourHint::StationClose, 50)},
        {50, Next(51, TourPoint{456, 10})},
        {51, Next(52, TourPoint{456, 10})},
        {52, Next(53, TourPoint{56, 220})},
        {53, CloseWith(0, false)},
        {55, Next(56, TourPoint{456, 10})},
        {56, CloseWith(60, true)},
        {60,
         [] {
             // The last page ends the tour. Stage and the map-timer flag keep their default
             // values, and only the 50 ms delay is set.
             TourClick click;
             click.Kind = TourClickKind::EndTour;
             click.HintDelayMs = 50;
             return click;
         }()},
    };
    return rows;
}

struct GuideRange {
    int First;
    int Last;
    int Person;
};

// Each inclusive range of pages shows one guide picture number. Pages 14..19, 0 and anything from
// 70 up fall in no range.
constexpr GuideRange GuideRanges[] = {{1, 13, 456},  {20, 24, 457}, {25, 29, 458}, {30, 39, 459},
                                      {40, 49, 460}, {50, 59, 461}, {60, 69, 462}};

}  // namespace

const std::vector<TourPage>& TourPages() {
    return PageTable();
}

// Linear search by page number. Returns nullptr for a number the table lacks, such as 14 or 54.
const TourPage* FindTourPage(int number) {
    const std::vector<TourPage>& pages = PageTable();
    auto found = std::find_if(pages.begin(), pages.end(),
                              [number](const TourPage& page) { return page.Number == number; });
    return found == pages.end() ? nullptr : &*found;
}

// Returns 0 when the page lies outside every guide range. For example, page 15 gives 0 and page 33
// gives 459.
int GuidePersonForPage(int page) {
    for (const GuideRange& range : GuideRanges)
        if (page >= range.First && page <= range.Last) return range.Person;
    return 0;
}

// A page without a click row closes the window with stage 0, the map timer off and no hint, the
// same as CloseWith(0, false).
TourClick ClickOnPage(int page) {
    for (const ClickRow& row : ClickTable())
        if (row.Page == page) return row.Click;
    return CloseWith(0, false);
}

// The stages that open a screen's explanation (5, 10, 20, 30, 40, 50, 60) centre the page window.
// Stage 55 puts it right of the board, and every other stage leaves it where it is.
TourPlacement PlacementForStage(int stage) {
    switch (stage) {
        case 5:
        case 10:
        case 20:
        case 30:
        case 40:
        case 50:
        case 60:
            return TourPlacement::Centred;
        case 55:
            return TourPlacement::RightOfBoard;
        default:
            return TourPlacement::Unchanged;
    }
}

// The quit button is offered from stage 10 through 29 inclusive, which covers the briefing, world
// map and continent map pages.
bool QuitOfferedAt(int stage) {
    return stage >= 10 && stage <= 29;
}

// A screen's page is still due while the tour has not passed it. With the station screen's page
// 40, stage 35 gives true and stage 50 gives false.
bool ScreenPageDue(int stage, int screenPage) {
    return stage <= screenPage;
}

// Only these two stages have their page shown from the world map.
bool MapShowsPageAt(int stage) {
    return stage == 20 || stage == 60;
}

// The arrow is a triangle with its tip at the given point and its base behind it. The size selects
// a width and length: 0 is 12×25, 1 is 24×50 and 2 is 32×70.
ArrowShape ArrowTriangle(TourPoint tip, ArrowDirection direction, int size) {
    struct Dimensions {
        int Width;
        int Length;
    };
    constexpr Dimensions sizes[] = {{12, 25}, {24, 50}, {32, 70}};
    // The size is clamped to 0..2, so -1 draws the smallest arrow and 5 the largest.
    const Dimensions d = sizes[std::clamp(size, 0, 2)];
    const int half = d.Width / 2;
    switch (direction) {
        // Example: a tip at (100, 100) pointing Up with size 1 gives base corners (88, 150) and
        // (112, 150).
        case ArrowDirection::Up:  // the base lies below the tip
            return {tip, {tip.X - half, tip.Y + d.Length}, {tip.X + half, tip.Y + d.Length}};
        case ArrowDirection::Down:
            return {tip, {tip.X - half, tip.Y - d.Length}, {tip.X + half, tip.Y - d.Length}};
        case ArrowDirection::Left:
            return {tip, {tip.X + d.Length, tip.Y - half}, {tip.X + d.Length, tip.Y + half}};
        // Any direction value not listed falls through to the Right shape, with the base to the
        // left of the tip.
        case ArrowDirection::Right:
        default:
            return {tip, {tip.X - d.Length, tip.Y - half}, {tip.X - d.Length, tip.Y + half}};
    }
}

}  // namespace marrowby
