// The quick-help pictures (700 x 525 GIFs): a picture of the screen with numbered call-outs and
// their explanations. The screen is a drawn sketch; a screenshot named after the picture in the
// folder given by MARROWBY_QHELP_SHOTS (QHELPmap.png ...) takes its place when present.
#include <cstdlib>
#include <string>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PictureEncoders.h"
#include "tools/assetgen/PixelFont.h"
#include "tools/assetgen/Scenes.h"

namespace marrowby::assetgen {

namespace {

constexpr int HelpWidth = 700;
constexpr int HelpHeight = 525;
constexpr int ShotWidth = 440;  // the screen, scaled from 800 x 600
constexpr int ShotHeight = 330;
constexpr double ShotScale = ShotWidth / 800.0;
constexpr int ShotX = 12;
constexpr int ShotY = 44;

struct Callout {
    int Number;
    int X, Y;  // on the 800 x 600 screen
    std::string_view Text;
};

struct Area {
    int X, Y, Width, Height;  // on the 800 x 600 screen
    Rgb Fill;
    std::string_view Label;
};

struct HelpScreen {
    std::string_view File;
    std::string_view Title;
    Rgb Backdrop;
    std::vector<Area> Areas;
    std::vector<Callout> Callouts;
};

Raster SketchScreen(const HelpScreen& screen) {
    Raster shot(800, 600, screen.Backdrop);
    for (const Area& area : screen.Areas) {
        shot.FillRect(area.X, area.Y, area.Width, area.Height, area.Fill);
        PaintBevel(shot, area.X, area.Y, area.Width, area.Height, 2, Shade(area.Fill, 1.2));
        DrawText(shot, area.X + 8, area.Y + 8, area.Label, 2,
                 Luma(area.Fill) > 0.5 ? Rgb{20, 20, 30} : Rgb{240, 240, 240});
    }
    return shot.Resized(ShotWidth, ShotHeight);
}

Raster ScreenPicture(const HelpScreen& screen) {
    if (const char* folder = std::getenv("MARROWBY_QHELP_SHOTS")) {
        std::string error;
        std::filesystem::path path =
            std::filesystem::path(folder) / (std::string(screen.File) + ".png");
        if (std::filesystem::exists(path)) {
            if (std::optional<Raster> shot = ReadPng(path, {0, 0, 0}, error)) {
                return shot->Resized(ShotWidth, ShotHeight);
            }
        }
    }
    return SketchScreen(screen);
}

void NumberBadge(Raster& page, double x, double y, int number) {
    page.FillEllipse(x + 1, y + 1, 11, 11, {0, 0, 0}, 0.5);
    page.FillEllipse(x, y, 11, 11, {230, 40, 40});
    page.EllipseOutline(x, y, 11, 11, 1.6, {255, 255, 255});
    DrawCentredText(page, x + 0.5, y - 6.5, std::to_string(number), 2, {255, 255, 255});
}

Raster HelpPicture(const HelpScreen& screen) {
    Raster page(HelpWidth, HelpHeight);
    page.VerticalGradient(0, 0, HelpWidth, HelpHeight, {30, 40, 70}, {12, 16, 30});
    DrawShadowText(page, 14, 12, screen.Title, 3, {250, 210, 70}, {0, 0, 0});
    page.FillRect(ShotX - 3, ShotY - 3, ShotWidth + 6, ShotHeight + 6, {200, 200, 210});
    page.Draw(ScreenPicture(screen), ShotX, ShotY);
    for (const Callout& callout : screen.Callouts) {
        NumberBadge(page, ShotX + callout.X * ShotScale, ShotY + callout.Y * ShotScale,
                    callout.Number);
    }
    // The legend: to the right of the screen, then below it.
    int column = 0;
    double y = ShotY;
    for (const Callout& callout : screen.Callouts) {
        double x = column == 0 ? ShotX + ShotWidth + 26 : 36;
        NumberBadge(page, x, y + 9, callout.Number);
        // Lines of at most `width` characters.
        int width = column == 0 ? 25 : 78;
        std::string_view text = callout.Text;
        double lineY = y + 3;
        while (!text.empty()) {
            size_t cut = text.size() <= size_t(width) ? text.size() : text.rfind(' ', width);
            if (cut == std::string_view::npos || cut == 0)
                cut = std::min<size_t>(width, text.size());
            DrawText(page, x + 18, lineY, text.substr(0, cut), 1.3, {235, 235, 240});
            text.remove_prefix(cut);
            while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
            lineY += 14;
        }
        y = std::max(lineY, y + 28) + 8;
        if (column == 0 && y > ShotY + ShotHeight - 30) {
            column = 1;
            y = ShotY + ShotHeight + 16;
        }
    }
    DrawText(page, 14, HelpHeight - 18, "Click to close - MORE HELP opens the player's guide", 1.2,
             {160, 170, 200});
    return page;
}

std::vector<HelpScreen> HelpScreens() {
    return {
        {"QHELPmap",
         "THE WORLD MAP",
         {190, 190, 190},
         {{0, 0, 600, 552, {70, 110, 170}, "MAP - CLICK A COUNTRY TO TRAVEL"},
          {600, 0, 200, 128, {60, 60, 70}, "BUTTONS"},
          {618, 128, 170, 120, {220, 210, 170}, "COUNTRY"},
          {600, 415, 200, 180, {20, 30, 70}, "YOUR COMPANY"},
          {0, 552, 600, 48, {40, 40, 50}, "ESCORT"}},
         {{1, 300, 280, "Click a country to see its distance and flight time, then press TRAVEL."},
          {2, 150, 60, "Click a region's name to zoom in; arrows lead to the neighbours."},
          {3, 700, 60,
           "Market, station, stations list, escort, bank robbery, statistics, save, load and "
           "exit."},
          {4, 700, 180, "The country under the mouse: level, political status, your status."},
          {5, 700, 480, "Cash, free cargo room, speed and where you are; the clock."},
          {6, 300, 575, "Units travelling with you and the company's profit."}}},
        {"QHELPcom",
         "COMBAT",
         {90, 110, 70},
         {{56, 31, 296, 324, {40, 60, 160}, "YOUR FIELDS"},
          {446, 31, 296, 324, {160, 40, 40}, "ENEMY FIELDS"},
          {0, 160, 52, 100, {220, 220, 120}, "T"},
          {748, 160, 52, 100, {220, 220, 120}, "T"},
          {0, 465, 440, 135, {40, 40, 40}, "YOUR UNITS"},
          {566, 477, 230, 120, {30, 34, 44}, "INFO"}},
         {{1, 220, 420,
           "Drag your units from the strip onto the blue fields, then press Finish Deploy."},
          {2, 200, 190, "Before each turn you may swap units between blue fields."},
          {3, 600, 190, "Press FIGHT: the front unit of every lane moves or attacks."},
          {4, 26, 210,
           "Your target. Protect it; the enemy must get past your fields to strike it."},
          {5, 774, 210, "The enemy's target: break through and strike it to win."},
          {6, 680, 530, "The selected unit's strength and experience."}}},
        {"QHELPbuy",
         "THE COUNTRY MARKET",
         {200, 200, 196},
         {{10, 40, 580, 220, {214, 218, 210}, "COUNTRY MARKET"},
          {10, 300, 580, 160, {214, 218, 210}, "YOUR CARGO"},
          {600, 40, 190, 130, {50, 60, 80}, "ITEM"},
          {604, 180, 195, 230, {30, 40, 60}, "WORLD PRICES"},
          {10, 470, 780, 60, {60, 70, 90}, "GROUPS  BUY  SELL"}},
         {{1, 300, 140, "What the country sells, with price, weight and stock."},
          {2, 300, 380, "Your cargo: what you paid and what this country offers now."},
          {3, 690, 100, "The selected item: strengths, rank and price."},
          {4, 700, 300, "What the item sells for in the countries of your stations."},
          {5, 200, 500, "Filter by group; BUY, BUY 5, SELL, SELL ALL, Buy for Company Forces."}}},
        {"QHELPstats",
         "COMPANY STATISTICS",
         {60, 60, 70},
         {{20, 20, 760, 80, {90, 80, 60}, "MISSION AND OBJECTIVE"},
          {20, 110, 760, 110, {40, 60, 40}, "CAPITAL AND CASH"},
          {20, 230, 760, 150, {40, 50, 70}, "UNITS AND STATIONS"},
          {20, 390, 760, 190, {70, 40, 40}, "PROFIT AND SCORE"}},
         {{1, 400, 60, "The mission, its objective and the time left."},
          {2, 400, 165, "The capital you started with and what you hold now."},
          {3, 400, 305, "The value of your units and your stations."},
          {4, 400, 485, "Your profit so far: everything you own minus the starting capital."}}},
        {"QHELPbase",
         "COMPANY STATION",
         {74, 84, 96},
         {{20, 20, 360, 130, {40, 50, 70}, "STATION"},
          {20, 170, 200, 400, {90, 90, 100}, "ESCORT"},
          {260, 170, 200, 400, {60, 80, 60}, "STATION UNITS"},
          {500, 20, 280, 200, {50, 40, 40}, "STRENGTH"}},
         {{1, 200, 80, "Type, number and the station's profit per day."},
          {2, 120, 370, "Units travelling with you: select one and move it into the station."},
          {3, 360, 370, "Units the station keeps; its type limits how many and which kinds."},
          {4, 640, 120, "The station's strength in each combat type, and IMPROVE."}}},
    };
}

}  // namespace

void AddQuickHelp(std::vector<Asset>& assets) {
    for (const HelpScreen& screen : HelpScreens()) {
        assets.push_back(PictureAsset("\\HELP\\" + std::string(screen.File) + ".gif",
                                      AssetKind::Gif, HelpWidth, HelpHeight,
                                      [screen] { return HelpPicture(screen); }));
    }
}

}  // namespace marrowby::assetgen
