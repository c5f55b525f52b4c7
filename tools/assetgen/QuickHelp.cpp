// The quick-help pictures (700 x 525 GIFs): a picture of the screen with numbered call-outs, a
// frame around what each number explains, and a legend. The first pass draws every screen as a
// sketch; the quick-help pass puts screenshots of the running game in place of the sketches of
// the screens the game has.
#include "tools/assetgen/QuickHelp.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "tools/assetgen/BmpWriter.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PictureEncoders.h"
#include "tools/assetgen/PixelFont.h"
#include "tools/assetgen/Scenes.h"

namespace marrowby::assetgen {

namespace {

// Every size and position on the page is in pixels of the finished picture, while the Box, Callout
// and Area coordinates further down are in pixels of the game's screen.
constexpr int HelpWidth = 700;
constexpr int HelpHeight = 525;
constexpr int ScreenWidth = 800;  // the game's screen, as the screenshots hold it
constexpr int ScreenHeight = 600;
constexpr int ShotWidth = 440;  // the screen, scaled down on the page
constexpr int ShotHeight = 330;
// The factor is 440 / 800 = 0.55, so one screen pixel becomes 0.55 page pixels, and the height 600
// * 0.55 = 330 matches ShotHeight.
constexpr double ShotScale = double(ShotWidth) / ScreenWidth;
constexpr int ShotX = 12;
constexpr int ShotY = 44;
// The footer line starts 18 pixels above the bottom edge, at 507, and Legend refuses any legend
// that reaches below it.
constexpr int FooterY = HelpHeight - 18;
constexpr Rgb FrameColour{255, 214, 40};

// An empty Box, written {} in the table, keeps width 0, so FrameOnShot draws nothing for it, as
// for call-out 1 of the map.
struct Box {
    int X = 0, Y = 0, Width = 0, Height = 0;  // on the 800 x 600 screen; no width: no frame
};

// The Number is only drawn: the order of the Callouts decides where each entry goes in the legend.
struct Callout {
    int Number;
    int X, Y;   // the badge's centre on the 800 x 600 screen
    Box Frame;  // what the number points at
    std::string_view Text;
};

struct Area {
    int X, Y, Width, Height;  // on the 800 x 600 screen
    Rgb Fill;
    std::string_view Label;
};

// HelpScreens lists each screen once; the same list feeds the first pass, the quick-help pass and
// the list of screenshot names, so they stay in step.
struct HelpScreen {
    std::string_view File;
    std::string_view Title;
    // Whether the game has the screen: the quick-help pass then takes its screenshot.
    bool FromScreenshot;
    Rgb Backdrop;
    std::vector<Area> Areas;  // the sketch of a screen the game does not have yet
    std::vector<Callout> Callouts;
};

// The sketch is drawn at the full 800 x 600 size, so the call-out coordinates fit it exactly as
// they fit a screenshot.
Raster SketchScreen(const HelpScreen& screen) {
    Raster shot(ScreenWidth, ScreenHeight, screen.Backdrop);
    for (const Area& area : screen.Areas) {
        shot.FillRect(area.X, area.Y, area.Width, area.Height, area.Fill);
        PaintBevel(shot, area.X, area.Y, area.Width, area.Height, 2, Shade(area.Fill, 1.2));
        // The label's colour is chosen by the fill's brightness: dark text on light areas such as
        // the beige YOU ARE IN panel, light text on dark ones.
        DrawText(shot, area.X + 8, area.Y + 8, area.Label, 2,
                 Luma(area.Fill) > 0.5 ? Rgb{20, 20, 30} : Rgb{240, 240, 240});
    }
    return shot;
}

double PageX(int screenX) {
    // Example: the screen's x 604 becomes 12 + 604 * 0.55 = 344.2 on the page.
    return ShotX + screenX * ShotScale;
}

double PageY(int screenY) {
    return ShotY + screenY * ShotScale;
}

void NumberBadge(Raster& page, double x, double y, int number) {
    // A black copy shifted one pixel down and right is drawn first, so the red disc stands out
    // against the screenshot behind it.
    page.FillEllipse(x + 1, y + 1, 11, 11, {0, 0, 0}, 0.5);
    page.FillEllipse(x, y, 11, 11, {230, 40, 40});
    page.EllipseOutline(x, y, 11, 11, 1.6, {255, 255, 255});
    // The number is centred just right of the disc's centre and 6.5 pixels above it, so the digits
    // sit in the middle of the disc.
    DrawCentredText(page, x + 0.5, y - 6.5, std::to_string(number), 2, {255, 255, 255});
}

// A frame in the call-out colour over a dark line, so that it shows on light and dark screens.
void FrameOnShot(Raster& page, const Box& frame) {
    // A zero or negative width means the call-out points at no single area.
    if (frame.Width <= 0) return;
    // Example: the Box {604, 28, 192, 24} gives x = int(344.2) = 344 and y = int(59.4) = 59.
    int x = int(PageX(frame.X)), y = int(PageY(frame.Y));
    // The size is rounded instead of cut off: 192 * 0.55 = 105.6 becomes 106 and 24 * 0.55 = 13.2
    // becomes 13.
    int width = int(frame.Width * ShotScale + 0.5), height = int(frame.Height * ShotScale + 0.5);
    // The dark line lies one pixel outside the yellow frame on every side, hence the -1 offsets
    // and the +2 sizes.
    page.StrokeRect(x - 1, y - 1, width + 2, height + 2, 1, {0, 0, 0});
    page.StrokeRect(x, y, width, height, 2, FrameColour);
}

// Writes `text` in lines of at most `width` characters from (x, y); returns the y below it.
double WrappedText(Raster& page, double x, double y, std::string_view text, size_t width) {
    while (!text.empty()) {
        // The cut falls at the last space at or before `width`. Example with width 25: "Click a
        // region's name to zoom in" is 32 characters, and its last space at or before index 25 is
        // at 24, so the first line is "Click a region's name to".
        size_t cut = text.size() <= width ? text.size() : text.rfind(' ', width);
        // A word longer than a line has no space to cut at, so the line is cut hard after `width`
        // characters.
        if (cut == std::string_view::npos || cut == 0) cut = std::min(width, text.size());
        DrawText(page, x, y, text.substr(0, cut), 1.3, {235, 235, 240});
        text.remove_prefix(cut);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        // Each line takes 14 pixels, whatever its length.
        y += 14;
    }
    return y;
}

// One numbered line of the legend; returns the y below it.
double LegendEntry(Raster& page, double x, double y, const Callout& callout, size_t width) {
    NumberBadge(page, x, y + 9, callout.Number);
    // An entry is at least 22 pixels tall, so a short text still leaves room for the badge, and 8
    // pixels follow it. Example: a one-line text starts at y + 3 and ends at y + 17, so the next
    // entry starts at y + 22 + 8 = y + 30.
    return std::max(WrappedText(page, x + 18, y + 3, callout.Text, width), y + 22) + 8;
}

// The legend: to the right of the screen, then in two columns below it.
void Legend(Raster& page, const HelpScreen& screen) {
    const std::vector<Callout>& callouts = screen.Callouts;
    size_t next = 0;
    double y = ShotY;
    // Entries go at x 478, to the right of the screen, in lines of 25 characters. A new entry
    // starts only while y is at or above 334, 40 pixels above the screen's bottom edge, so an
    // entry may still run below that line.
    while (next < callouts.size() && y <= ShotY + ShotHeight - 40)
        y = LegendEntry(page, ShotX + ShotWidth + 26, y, callouts[next++], 25);
    // The entries that are left start 14 pixels below the screen, at y 388.
    y = ShotY + ShotHeight + 14;
    for (; next < callouts.size(); next += 2) {
        // Two entries share each row, at x 24 and at x 360, in lines of 38 characters. The row
        // ends below whichever of the two is taller.
        double left = LegendEntry(page, 24, y, callouts[next], 38);
        double right =
            next + 1 < callouts.size() ? LegendEntry(page, 360, y, callouts[next + 1], 38) : y;
        y = std::max(left, right);
    }
    // The check comes only after all entries are drawn, so an overlong legend is reported and not
    // cut short.
    if (y > FooterY) {
        throw std::runtime_error("the legend of " + std::string(screen.File) +
                                 " runs into the footer");
    }
}

Raster HelpPicture(const HelpScreen& screen, const Raster& screenPicture) {
    Raster page(HelpWidth, HelpHeight);
    page.VerticalGradient(0, 0, HelpWidth, HelpHeight, {30, 40, 70}, {12, 16, 30});
    DrawShadowText(page, 14, 12, screen.Title, 3, {250, 210, 70}, {0, 0, 0});
    // A light rectangle 3 pixels larger on each side lies under the screen picture and shows as
    // its border.
    page.FillRect(ShotX - 3, ShotY - 3, ShotWidth + 6, ShotHeight + 6, {200, 200, 210});
    // The screen picture, a screenshot or a sketch, is scaled to 440 x 330 here.
    page.Draw(screenPicture.Resized(ShotWidth, ShotHeight), ShotX, ShotY);
    // All frames are drawn before any badge, so no frame can cover a number.
    for (const Callout& callout : screen.Callouts) FrameOnShot(page, callout.Frame);
    for (const Callout& callout : screen.Callouts)
        NumberBadge(page, PageX(callout.X), PageY(callout.Y), callout.Number);
    Legend(page, screen);
    DrawText(page, 14, FooterY, "Click to close - MORE HELP opens the player's guide", 1.2,
             {160, 170, 200});
    return page;
}

// clang-format off
std::vector<HelpScreen> HelpScreens() {
    // The badge positions and frames are in screen pixels. The Areas only shape the sketch, which
    // the quick-help pass uses only for screens marked false, and every screen in this table is
    // marked true.
    return {
        {"QHELPmap",
         "THE WORLD MAP",
         true,
         {190, 190, 190},
         {{0, 0, 600, 552, {70, 110, 170}, "MAP - CLICK A COUNTRY TO TRAVEL"},
          {604, 28, 192, 80, {60, 60, 70}, "VIEWS"},
          {604, 112, 192, 90, {220, 210, 170}, "YOU ARE IN"},
          {604, 234, 192, 176, {60, 60, 70}, "MARKET  STATION  ESCORT"},
          {600, 415, 200, 185, {20, 30, 70}, "YOUR COMPANY"},
          {0, 552, 600, 48, {40, 40, 50}, "ESCORT"}},
         {{1, 190, 330, {},
           "Click a country to see its distance and flight time, then press TRAVEL. The yellow "
           "circle marks where you are."},
          {2, 206, 136, {228, 126, 58, 20},
           "Click a region's name to zoom in; arrows at the edges lead on."},
          {3, 584, 40, {604, 28, 192, 24},
           "Standard: the political situation. Detail: with your status. My Status: your "
           "standing."},
          {4, 584, 82, {604, 56, 192, 52},
           "World: the whole map. Mission: your briefing. Save, and Exit to the menu."},
          {5, 584, 160, {604, 112, 192, 90},
           "Where you are: the country's level, political status and your company's status."},
          {6, 584, 300, {604, 234, 192, 176},
           "Market: buy and sell. Station: buy one here or visit yours. Escort, Stations, Rob "
           "Bank."},
          {7, 492, 470, {506, 448, 88, 100}, "What the colours of the countries mean."},
          {8, 770, 458, {600, 415, 200, 185},
           "Your company: cash, free and maximum cargo, speed, the day and the time."},
          {9, 260, 575, {0, 550, 600, 50},
           "Units travelling with you, and your company's profit so far."}}},
        {"QHELPcom",
         "COMBAT",
         true,
         {90, 110, 70},
         {{56, 31, 296, 324, {40, 60, 160}, "YOUR FIELDS"},
          {446, 31, 296, 324, {160, 40, 40}, "ENEMY FIELDS"},
          {0, 160, 52, 100, {220, 220, 120}, "T"},
          {748, 160, 52, 100, {220, 220, 120}, "T"},
          {0, 465, 440, 135, {40, 40, 40}, "YOUR UNITS"},
          {566, 477, 230, 120, {30, 34, 44}, "INFO"}},
         {{1, 230, 462, {17, 474, 420, 108},
           "Drag your units from the strip onto the blue fields; << and >> show more."},
          {2, 40, 20, {56, 31, 332, 330},
           "Before each turn you may swap units between blue fields."},
          {3, 470, 520, {483, 503, 80, 28},
           "Finish Deploy, then FIGHT: the front unit of every lane moves or attacks."},
          {4, 30, 290, {2, 150, 78, 112},
           "Your target. Protect it; the enemy must get past your fields to strike it."},
          {5, 770, 290, {722, 150, 78, 112},
           "The enemy's target: break through and strike it to win."},
          {6, 700, 470, {599, 492, 196, 100},
           "Point at a unit: its strength in each kind of combat and its experience."},
          {7, 620, 560, {483, 535, 80, 44}, "Each half-turn takes 5 minutes of the day."}}},
        {"QHELPbuy",
         "THE COUNTRY MARKET",
         true,
         {200, 200, 196},
         {{8, 62, 580, 25, {214, 218, 210}, "GROUPS"},
          {8, 106, 580, 218, {214, 218, 210}, "COUNTRY MARKET"},
          {8, 378, 580, 158, {214, 218, 210}, "YOUR CARGO"},
          {604, 20, 196, 155, {50, 60, 80}, "ITEM"},
          {604, 180, 195, 230, {30, 40, 60}, "CAN BE SOLD FOR"},
          {600, 415, 200, 185, {20, 30, 70}, "YOUR COMPANY"}},
         {{1, 254, 41, {6, 30, 216, 22}, "The country's political situation moves its prices."},
          {2, 596, 74, {8, 62, 580, 25},
           "Groups: All Items, Small Arms, Army, Human, Air Force, Mass Destruction."},
          {3, 560, 250, {8, 106, 580, 218},
           "What the country sells: price, weight and stock. Click a row to choose it."},
          {4, 406, 342, {8, 330, 378, 24},
           "BUY and BUY 5 load the chosen goods; Buy for Company Forces hires for your escort."},
          {5, 300, 470, {8, 378, 580, 158},
           "Your cargo: what you PAID and what this country Offers now."},
          {6, 212, 554, {8, 542, 184, 24}, "SELL one piece or SELL ALL of the chosen lot."},
          {7, 760, 120, {604, 20, 196, 155},
           "The chosen item: its strength in each kind of combat and its price."},
          {8, 730, 300, {604, 180, 195, 230},
           "What it sells for where you have a station, and your profit."},
          {9, 594, 470, {600, 415, 200, 185},
           "Your cash and free cargo: every purchase must fit in both."}}},
        {"QHELPstats",
         "COMPANY STATISTICS",
         true,
         {60, 60, 70},
         {{8, 36, 380, 56, {90, 80, 60}, "MISSION"},
          {8, 96, 384, 72, {40, 60, 40}, "CAPITAL AND CASH"},
          {8, 174, 380, 84, {40, 50, 70}, "STATIONS"},
          {408, 36, 384, 62, {40, 50, 70}, "UNITS"},
          {6, 374, 788, 44, {40, 90, 40}, "PROFIT"},
          {8, 426, 784, 94, {70, 40, 40}, "ENEMY LOSSES"},
          {200, 574, 400, 24, {30, 30, 30}, "SCORE"}},
         {{1, 396, 40, {8, 36, 380, 56}, "The mission, its objective and its time."},
          {2, 404, 110, {8, 96, 384, 72},
           "The capital you started with, your cash and what your cargo is worth."},
          {3, 396, 200, {8, 174, 380, 84}, "Your stations, each with its country's flag."},
          {4, 780, 110, {408, 36, 384, 62}, "Every unit of your company, with its strength."},
          {5, 24, 360, {6, 374, 788, 44},
           "What stations and units are worth, and the profit: all you own minus the capital."},
          {6, 300, 450, {8, 426, 784, 94},
           "Enemy units destroyed, and the banks you robbed or the groups you wiped out."},
          {7, 640, 586, {200, 574, 400, 24}, "The score the mission would bring now."},
          {8, 668, 40, {680, 4, 116, 28}, "Close returns to the map; ? shows this page."}}},
        {"QHELPbase",
         "COMPANY STATION",
         true,
         {74, 84, 96},
         {{8, 8, 300, 100, {40, 50, 70}, "STATION"},
          {8, 116, 150, 86, {50, 40, 40}, "STRENGTH"},
          {338, 126, 164, 390, {90, 90, 100}, "ESCORT"},
          {558, 126, 164, 400, {60, 80, 60}, "STATION UNITS"},
          {8, 408, 204, 184, {20, 30, 70}, "YOUR COMPANY"}},
         {{1, 336, 80, {6, 6, 306, 104},
           "Your station here: its type, profit per day and how many units it holds."},
          {2, 176, 160, {6, 114, 152, 90},
           "Its strength in each kind of combat, now/full: it defends the station."},
          {3, 330, 234, {8, 206, 304, 62},
           "Transfer Units shows your escort; Improve Station buys a bigger type."},
          {4, 530, 180, {336, 146, 166, 370},
           "Your escort without cargo planes: click a unit to choose it. Up and Down scroll."},
          {5, 250, 320, {8, 278, 312, 106},
           "The chosen unit; Move to station or Move to escort sends it across."},
          {6, 758, 190, {556, 146, 166, 418},
           "Units kept here. Crossed places are beyond the type's capacity; small stations "
           "take no aircraft."},
          {7, 232, 500, {8, 408, 204, 184},
           "Cash and free cargo: units left in the station free cargo room."}}},
    };
}
// clang-format on

std::string GamePath(const HelpScreen& screen) {
    // Example: the File "QHELPcom" gives the path "\HELP\QHELPcom.gif", which DiskPath turns into
    // a file in the game folder when the pictures are written.
    return "\\HELP\\" + std::string(screen.File) + ".gif";
}

// The screenshot of a screen, checked to be the whole 800 x 600 screen.
std::optional<Raster> ReadScreenshot(const std::filesystem::path& shotFolder,
                                     const HelpScreen& screen) {
    // The file name is the same one QuickHelpShotNames lists for the screen, for example
    // "QHELPmap.png".
    std::filesystem::path path = shotFolder / (std::string(screen.File) + ".png");
    std::string error;
    if (!std::filesystem::exists(path)) {
        error = path.string() + ": no such screenshot";
    } else if (std::optional<Raster> shot = ReadPng(path, {0, 0, 0}, error)) {
        // Only a picture of exactly 800 x 600 is used, since the call-out coordinates assume the
        // whole screen at that size.
        if (shot->Width() == ScreenWidth && shot->Height() == ScreenHeight) return shot;
        error = path.string() + ": " + std::to_string(shot->Width()) + "x" +
                std::to_string(shot->Height()) + " instead of the 800x600 screen";
    }
    // Each failure prints one line and yields no picture, which makes WriteQuickHelp stop before
    // it writes anything.
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return std::nullopt;
}

// Writes beside the file and renames it into place, so a failed write leaves the old picture.
bool ReplacePicture(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path temporary = path;
    // The temporary file is the picture's full name with ".new" added, for example
    // "QHELPmap.gif.new".
    temporary += ".new";
    if (!WriteFileBytes(temporary, bytes)) return false;
    std::error_code error;
    // The rename puts the finished file over the old picture in one step.
    std::filesystem::rename(temporary, path, error);
    if (!error) return true;
    std::fprintf(stderr, "assetgen: cannot replace %s: %s\n", path.c_str(),
                 error.message().c_str());
    // The temporary file is removed after a failed rename, and the result of that removal is not
    // checked.
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace

void AddQuickHelp(std::vector<Asset>& assets) {
    // This first pass always draws the sketch, even for screens marked for screenshots.
    for (const HelpScreen& screen : HelpScreens()) {
        assets.push_back(
            PictureAsset(GamePath(screen), AssetKind::Gif, HelpWidth, HelpHeight,
                         [screen] { return HelpPicture(screen, SketchScreen(screen)); }));
    }
}

std::vector<std::string> QuickHelpShotNames() {
    std::vector<std::string> names;
    for (const HelpScreen& screen : HelpScreens())
        if (screen.FromScreenshot) names.push_back(std::string(screen.File) + ".png");
    return names;
}

bool WriteQuickHelp(const std::filesystem::path& gameFolder,
                    const std::filesystem::path& shotFolder) {
    // Every picture is made before the first is written: a bad screenshot changes nothing.
    std::vector<std::pair<std::filesystem::path, std::vector<uint8_t>>> pictures;
    for (const HelpScreen& screen : HelpScreens()) {
        std::optional<Raster> shot =
            screen.FromScreenshot ? ReadScreenshot(shotFolder, screen) : SketchScreen(screen);
        if (!shot) return false;
        try {
            // HelpPicture can throw from Legend when a legend runs into the footer. That and any
            // other exception end the whole pass before any file is written.
            pictures.emplace_back(DiskPath(gameFolder, GamePath(screen)),
                                  EncodeGif(HelpPicture(screen, *shot)));
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "assetgen: %s: %s\n", std::string(screen.File).c_str(),
                         failure.what());
            return false;
        }
    }
    bool written = true;
    // ReplacePicture stands first in the && so that it runs for every picture even after one has
    // failed, and the result is false if any of them failed.
    for (const auto& [path, bytes] : pictures) written = ReplacePicture(path, bytes) && written;
    return written;
}

}  // namespace marrowby::assetgen
