// The guided tour of the first mission: its pages, what a click on each page does, where the
// page window stands, its guide pictures, and the arrows the screens draw to say where to click.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace marrowby {

// How a row of a page is written: the page's heading, a bold label, or a plain line.
enum class TourRowStyle { Heading, Label, Plain };

struct TourRow {
    TourRowStyle Style;
    std::string_view Text;
};

struct TourPage {
    int Number;
    std::string_view Picture;  // drawn on the page beside the lines; empty for none
    std::vector<TourRow> Rows;
};

// The page of a number, or null for a number the tour has no page for.
const TourPage* FindTourPage(int number);
const std::vector<TourPage>& TourPages();

// The catalog person who guides a page (pages 1..69), 0 outside the tour.
int GuidePersonForPage(int page);

// What happens on a screen once a page is clicked away: a hint written there, or a change.
enum class TourHint {
    None,
    ReadBriefing,     // on the briefing: "Now, read mission briefing"
    ContinentMap,     // on the map: "click for continent map"
    CountryMarket,    // on the map: "click for Country Market"
    MarketClose,      // on the market: "click `close` to return to map"
    StationTransfer,  // the station's transfer button reads "Transfer Units", panels hidden
    StationClose,     // on the station: "click `Close` to return to map"
};

enum class TourClickKind {
    NextPage,  // the page window stays and shows another page
    Close,     // the page window closes; the stage waits for the next screen
    EndTour,   // the closing page: back to the menu
};

struct TourPoint {
    int X;
    int Y;
};

struct TourSize {
    int Width;
    int Height;
};

// The effect of a click on a page.
struct TourClick {
    TourClickKind Kind = TourClickKind::Close;
    int NextPage = 0;                 // NextPage: the page shown next
    std::optional<TourPoint> MoveTo;  // NextPage: where the window moves (else it stays)
    std::optional<TourSize> Resize;   // NextPage: a size the window takes
    int Stage = 0;                    // Close: the stage the tour goes on with (0: the page's)
    bool MapTimerOn = false;          // Close: the map starts looking at the stage again
    TourHint Hint = TourHint::None;   // drawn on the screen below (after a short wait)
    int HintDelayMs = 0;
};

// What a click on `page` does; a click on a page the tour does not know closes it.
TourClick ClickOnPage(int page);

// Where the window stands when a stage is shown: centred, or with its right edge at x 740 and
// its top at 100 (stage 55, beside the combat board); other stages keep the last place.
enum class TourPlacement { Centred, RightOfBoard, Unchanged };
TourPlacement PlacementForStage(int stage);

// "Quit Tutorial" is offered from the briefing to the continent map, not once the market and
// the later screens are explained (stages 10..29).
bool QuitOfferedAt(int stage);

// A screen opens its page only while the tour has not gone past it, so a second visit to the
// market does not explain it again.
bool ScreenPageDue(int stage, int screenPage);

// The map's timer looks at these stages: it shows the page of stages 20 and 60 and draws the
// hints of stages 35 and 50.
bool MapShowsPageAt(int stage);

// The triangle of an arrow: its tip at the point, its base `length` behind it, `width` wide.
enum class ArrowDirection { Up, Down, Left, Right };
struct ArrowShape {
    TourPoint Tip;
    TourPoint BaseA;
    TourPoint BaseB;
};
// Size 0: 12 wide, 25 long; size 1: 24 wide, 50 long; size 2: 32 wide, 70 long.
ArrowShape ArrowTriangle(TourPoint tip, ArrowDirection direction, int size);

}  // namespace marrowby
