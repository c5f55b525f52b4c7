// Drawing the maps: country fills, legend, arrows, labels, position mark and station icons.
#include "game/map/MapPainter.h"

#include <array>
#include <map>

#include "game/map/rules/MapNavigation.h"
#include "game/shell/Flags.h"
#include "game/shell/LevelMarks.h"
#include "game/shell/ScreenText.h"
#include "game/state/Country.h"
#include "game/state/GameState.h"
#include "platform/PathResolver.h"
#include "platform/Picture.h"

namespace marrowby {

namespace {

constexpr Color PositionMarkColour = Colors::Yellow;
// Fuchsia pixels of the arrow and station pictures are left undrawn.
constexpr Color PictureTransparency = Colors::Fuchsia;
// A flagless country gets SystemRandom(RandomFlagCount) + 1, which is never 0, the value
// DrawCountryLabel treats as no flag yet.
constexpr int RandomFlagCount = 50;

constexpr int LegendBoxWidth = 80;
constexpr int LegendBoxHeight = 11;
// Rows are 14 pixels apart: the 11-pixel box plus a 3-pixel gap. Below a title at Y, the six rows
// start at Y+14 .. Y+84.
constexpr int LegendRowStep = LegendBoxHeight + 3;

// Pictures of the map, loaded once; a missing one stays empty and is not drawn.
const Bitmap& MapPicture(const std::string& path) {
    // Pictures are cached by path for the whole run. A failed load is cached too, so a missing
    // file is not tried again on later paints. The returned reference stays valid because std::map
    // never moves its entries when new ones are inserted.
    static std::map<std::string, Bitmap> pictures;
    auto found = pictures.find(path);
    if (found != pictures.end()) return found->second;
    // operator[] inserts an empty Bitmap under the path, which is then loaded in place.
    Bitmap& picture = pictures[path];
    picture.LoadFromFile(path);
    picture.Transparent = true;
    picture.SetTransparentColor(PictureTransparency);
    return picture;
}

struct LegendCorner {
    int X = 0;
    int Y = 0;
};

// The legend's top-left corner for each view: the title is written there and the six rows go below
// it.
LegendCorner LegendCornerOf(int view) {
    switch (view) {
        case WorldMapView:
            return {510, 450};
        case 1:
            return {10, 20};
        case 3:
            return {480, 455};
        case 4:
            return {450, 450};
        default:  // regions 2, 5 and 6
            return {20, 455};
    }
}

// The default pen outlines the box. With a clear brush only the outline shows, as for the unused
// rows of the company legend.
void DrawLegendBox(Canvas& canvas, int x, int y, Color fill, bool filled) {
    canvas.Pen = Pen{};
    canvas.Brush = Brush{fill, filled ? BrushStyle::Solid : BrushStyle::Clear};
    canvas.Rectangle(x, y, x + LegendBoxWidth, y + LegendBoxHeight);
}

// The word is centred vertically in the box, 4 pixels from its left. For example, a text height of
// 9 gives (11-9)/2 = 1 pixel below the box top.
void DrawLegendWord(Canvas& canvas, int x, int y, const std::string& word, Color color) {
    SetArialFont(canvas, 7, false, color);
    canvas.Brush.Style = BrushStyle::Clear;
    int height = canvas.TextHeight(word);
    canvas.TextOut(x + 4, y + (LegendBoxHeight - height) / 2, word);
}

// Text centred on x, drawn in black at y and again in `front` one pixel up and left.
void DrawCentredTwice(Canvas& canvas, int x, int y, const std::string& text, Color front) {
    // Example: width 40 at x 100 gives left 82. The black copy is at 82, and the front copy at 81,
    // one pixel up.
    int left = x - canvas.TextWidth(text) / 2 + 2;
    canvas.Brush.Style = BrushStyle::Clear;
    // The caller's font colour is saved here and restored after both copies.
    Color back = canvas.Font.Color;
    canvas.Font.Color = Colors::Black;
    canvas.TextOut(left, y, text);
    canvas.Font.Color = front;
    canvas.TextOut(left - 1, y - 1, text);
    canvas.Font.Color = back;
}

// The political text under a label: nothing for a normal country, the partner for wars.
std::string PoliticalLabel(const GameState& game, const CountryRec& country) {
    // When Opponent is not a country the partner is empty, so the text reads just "War vs " or
    // "Cold War vs ".
    auto partner = [&] {
        return IsCountry(country.Opponent) ? game.Country(country.Opponent).Name.Str()
                                           : std::string();
    };
    switch (country.PoliticalStatus) {
        case StatusDisorder:
            return "Disorder";
        case StatusSanctions:
            return "Sanctions";
        case StatusColdWar:
            return "Cold War vs " + partner();
        case StatusCivilWar:
            return "Civil War";
        case StatusWar:
            return "War vs " + partner();
        default:
            return {};
    }
}

// Small squares of a country's level: a yellow copy one pixel right and down, navy on top.
void DrawLabelLevel(Canvas& canvas, int x, int y, int level) {
    constexpr int MarkWidth = 6, MarkGap = 2, MarkHeight = 4;
    // Each mark takes 8 pixels (6 wide plus a 2 gap), so 4 per level is half the row, roughly
    // centring it on x. For example, level 3 gives left = x - 11.
    int left = x - 4 * level + 1;
    DrawLevelMarks(canvas, left + 1, y + 1, level, MarkWidth, MarkGap, MarkHeight, Colors::Yellow);
    DrawLevelMarks(canvas, left, y, level, MarkWidth, MarkGap, MarkHeight, Colors::Navy);
}

void DrawCompanyStatusWord(Canvas& canvas, int x, int y, int companyStatus) {
    // The padding spaces widen the solid background so it frames the word.
    std::string word = " " + CompanyStatusText(companyStatus) + " ";
    SetArialFont(canvas, 7, true, Colors::Black);
    int left = x - canvas.TextWidth(word) / 2 + 2;
    // The black-backed copy is the shadow. The copy one pixel up and left carries the standing's
    // fill and word colours.
    canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
    canvas.TextOut(left, y, word);
    canvas.Brush = Brush{CompanyFillColour(companyStatus), BrushStyle::Solid};
    canvas.Font.Color = CompanyTextColour(companyStatus);
    canvas.TextOut(left - 1, y - 1, word);
}

}  // namespace

std::string BaseMapFile(int view) {
    // The view number is appended as written, so view 10 gives "K10.BMP".
    return "\\SLI\\SCR\\K" + std::to_string(view) + ".BMP";
}

Color PoliticalColour(int status) {
    static constexpr std::array<Color, 6> colours = {Color{0, 128, 0},     Color{201, 209, 46},
                                                     Color{192, 192, 192}, Color{214, 113, 12},
                                                     Color{253, 131, 113}, Color{255, 0, 0}};
    // A status outside 0..5 falls back to the first colour.
    return status >= 0 && status < 6 ? colours[size_t(status)] : colours[0];
}

Color CompanyFillColour(int companyStatus) {
    // The bands: -34 and below is dark, -33..33 is middle, 34 and above is light. The legend
    // samples them with -100, 0 and 100.
    if (companyStatus <= -34) return Color{65, 65, 65};
    if (companyStatus <= 33) return Color{147, 147, 147};
    return Color{224, 224, 224};
}

Color CompanyTextColour(int companyStatus) {
    if (companyStatus <= -34) return Colors::Red;
    if (companyStatus <= 33) return Colors::Lime;
    return Colors::Navy;
}

Color CountryColour(const GameState& game, int country, bool companyColours) {
    const CountryRec& rec = game.Country(country);
    return companyColours ? CompanyFillColour(rec.CompanyStatus)
                          : PoliticalColour(rec.PoliticalStatus);
}

const MapSeedTable& GameMapSeeds() {
    // The table is loaded on first call and shared afterwards. The error text is discarded, so a
    // bad file leaves whatever Load kept.
    static const MapSeedTable table = [] {
        MapSeedTable loaded;
        std::string error;
        loaded.Load(ResolveGamePath(MapSeedFile), error);
        return loaded;
    }();
    return table;
}

void FillCountry(Bitmap& map, const GameState& game, int view, const MapSeedTable& seeds,
                 int country, Color colour) {
    // An empty map (its picture not found) gets no fills.
    if (map.Empty()) return;
    Canvas& canvas = map.GetCanvas();
    canvas.Brush = Brush{colour, BrushStyle::Solid};
    const std::vector<MapSeed>& points = seeds.Seeds(view, country);
    // Without seeds, a single flood fill starts at the country's own position: WorldX/WorldY on
    // the world view, MapX/MapY on a region.
    if (points.empty()) {
        const CountryRec& rec = game.Country(country);
        bool world = view == WorldMapView;
        canvas.FloodFill(world ? rec.WorldX : rec.MapX, world ? rec.WorldY : rec.MapY,
                         MapBorderColour);
        return;
    }
    // Each seed is filled separately, so a country split into several areas has every area
    // coloured. Each fill spreads until it meets MapBorderColour.
    for (const MapSeed& seed : points) canvas.FloodFill(seed.X, seed.Y, MapBorderColour);
}

void FillCountries(Bitmap& map, const GameState& game, int view, const MapSeedTable& seeds,
                   const std::function<Color(int country)>& colourOf) {
    // Countries are numbered 1..CountryCount, and only those on the view are filled.
    for (int country = 1; country <= CountryCount; ++country) {
        if (IsCountryOnView(game, view, country))
            FillCountry(map, game, view, seeds, country, colourOf(country));
    }
}

void FillCountriesByStatus(Bitmap& map, const GameState& game, int view, bool companyColours) {
    FillCountries(map, game, view, GameMapSeeds(),
                  [&](int country) { return CountryColour(game, country, companyColours); });
}

void DrawMapLegend(Canvas& canvas, int view, bool companyColours) {
    LegendCorner corner = LegendCornerOf(view);
    SetArialFont(canvas, 7, true, Colors::Black);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(corner.X, corner.Y, companyColours ? "Company Status:" : "Country Status:");
    int y = corner.Y + LegendRowStep;
    // Both modes draw six rows. Company mode fills the first three with its three bands and leaves
    // the rest as empty outlines.
    for (int row = 0; row < 6; ++row, y += LegendRowStep) {
        if (companyColours) {
            static constexpr std::array<int, 3> bands = {-100, 0, 100};
            if (row < 3) {
                DrawLegendBox(canvas, corner.X, y, CompanyFillColour(bands[size_t(row)]), true);
                DrawLegendWord(canvas, corner.X, y, CompanyStatusText(bands[size_t(row)]),
                               CompanyTextColour(bands[size_t(row)]));
            } else {
                DrawLegendBox(canvas, corner.X, y, Colors::Black, false);
            }
            continue;
        }
        DrawLegendBox(canvas, corner.X, y, PoliticalColour(row), true);
        // The two rows drawn with white text are Normal and War.
        bool dark = row == StatusNormal || row == StatusWar;
        DrawLegendWord(canvas, corner.X, y, PoliticalStatusText(row),
                       dark ? Colors::White : Colors::Black);
    }
}

void DrawRegionArrows(Canvas& canvas, int view) {
    for (const RegionArrow& arrow : RegionArrows(view)) {
        const Bitmap& picture = MapPicture(MapArrowFile(arrow.Picture));
        // The arrow picture's top-left corner sits 10 pixels up and left of the arrow point.
        if (!picture.Empty()) canvas.Draw(arrow.X - 10, arrow.Y - 10, picture);
        std::string name = RegionName(arrow.Target);
        SetArialFont(canvas, 8, false, Colors::Black);
        canvas.Brush.Style = BrushStyle::Clear;
        int height = canvas.TextHeight(name);
        // Right-edge arrows carry their name on their left, inside the map.
        int x = arrow.Picture == 3 ? arrow.X - 12 - canvas.TextWidth(name) : arrow.X + 12;
        // The name is centred vertically on the arrow point.
        canvas.TextOut(x, arrow.Y - height / 2, name);
    }
}

LabelPoint RegionLabelPoint(const GameState& game, int country) {
    const CountryRec& rec = game.Country(country);
    // A second position counts only when MapX2 is 1 or more. Otherwise the label uses MapX/MapY.
    if (rec.MapX2 >= 1) return {rec.MapX2, rec.MapY2};
    return {rec.MapX, rec.MapY};
}

void DrawCountryLabel(Canvas& canvas, GameState& game, int country, int labelMode) {
    CountryRec& rec = game.Country(country);
    LabelPoint at = RegionLabelPoint(game, country);
    SetArialFont(canvas, 8, true, Colors::Black);
    // The name sits 5 pixels above the label point.
    DrawCentredTwice(canvas, at.X, at.Y - 5, rec.Name.Str(), Colors::Yellow);
    if (labelMode != 2) {
        // The flag drawn the first time is stored in the country record, so every later paint
        // shows the same flag.
        if (rec.FlagIndex == 0) {
            rec.FlagIndex = uint8_t(game.Clock->SystemRandom(RandomFlagCount) + 1);
        }
        canvas.Pen = Pen{};
        canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
        // A black rectangle 2 pixels right and down shadows the yellow frame, and the flag goes
        // inside the frame.
        canvas.FillRect(Rect{at.X - 9, at.Y + 15, at.X + 13, at.Y + 30});
        canvas.Brush.Color = Colors::Yellow;
        canvas.FillRect(Rect{at.X - 11, at.Y + 13, at.X + 11, at.Y + 28});
        DrawFlag(canvas, at.X - 10, at.Y + 14, rec.FlagIndex);
    }
    // Mode 0 or any other mode draws only the name and the flag. Mode 2 puts the company word
    // where mode 1 has the flag.
    if (labelMode == 1 || labelMode == 2) DrawLabelLevel(canvas, at.X, at.Y + 7, rec.Level);
    if (labelMode == 2) {
        SetArialFont(canvas, 7, true, Colors::Black);
        std::string political = PoliticalLabel(game, rec);
        if (!political.empty())
            DrawCentredTwice(canvas, at.X, at.Y + 25, political, Colors::Yellow);
        DrawCompanyStatusWord(canvas, at.X, at.Y + 14, rec.CompanyStatus);
    }
}

void AppendCountryLabelState(std::vector<uint32_t>& state, const GameState& game, int country,
                             int labelMode) {
    // The country's label point (its second position when set), as RegionLabelPoint gives it.
    const CountryRec& rec = game.Country(country);
    LabelPoint at = RegionLabelPoint(game, country);
    auto appendName = [&](int which) {
        std::string name = IsCountry(which) ? game.Country(which).Name.Str() : std::string();
        // Each name is stored length-first, then its bytes, so two different name pairs never
        // produce the same sequence.
        state.push_back(uint32_t(name.size()));
        state.insert(state.end(), name.begin(), name.end());
    };
    // A negative CompanyStatus is stored as its wrapped unsigned value, which still compares equal
    // only to the same status.
    state.insert(state.end(), {uint32_t(labelMode), uint32_t(at.X), uint32_t(at.Y), rec.FlagIndex,
                               rec.Level, rec.PoliticalStatus, uint32_t(rec.CompanyStatus)});
    appendName(country);
    appendName(rec.Opponent);
}

void DrawPositionMark(Canvas& canvas, int x, int y, int inner, int outer) {
    canvas.Pen = Pen{PositionMarkColour, 1, PenMode::Copy};
    // The four ticks run from inner to outer pixels above, below, left and right of the centre.
    canvas.Line(x, y - outer, x, y - inner);
    canvas.Line(x, y + inner, x, y + outer);
    canvas.Line(x - outer, y, x - inner, y);
    canvas.Line(x + inner, y, x + outer, y);
    canvas.Brush.Style = BrushStyle::Clear;
    // Ellipse excludes its right and bottom edges, hence the +1. For example, x 100 and outer 20
    // give a circle spanning 80..120.
    canvas.Ellipse(x - outer, y - outer, x + outer + 1, y + outer + 1);
}

void DrawStationIcon(Canvas& canvas, int x, int y, int stationType) {
    // A type outside 1..5, including 0 for no station, draws nothing.
    if (stationType < 1 || stationType > 5) return;
    const Bitmap& icon = MapPicture(StationIconFile(stationType));
    if (!icon.Empty()) canvas.Draw(x, y, icon);
}

}  // namespace marrowby
