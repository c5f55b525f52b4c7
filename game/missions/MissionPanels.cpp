// The shared pieces of the mission screens.
#include "game/missions/MissionPanels.h"

#include "game/market/rules/Market.h"
#include "game/shell/ScreenText.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitPictures.h"

namespace marrowby {

namespace {

// This is the side in pixels of the black square behind a group's leader; member lines start 6
// pixels right of it.
constexpr int GroupSquare = 32;
constexpr int AlwaysHalf = 0;

// The square is filled first, so an id of 0 leaves it plain black.
void DrawSquareWithPicture(Canvas& canvas, int x, int y, int id) {
    Rect square = Rect::FromSize(x, y, GroupSquare, GroupSquare);
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Colors::Black;
    canvas.FillRect(square);
    if (id != 0) DrawUnitPictureCentred(canvas, square, id, AlwaysHalf);
}

}  // namespace

std::string PlaceText(const GameState& game, int place) {
    if (IsCountry(place)) return game.Country(place).Name.Str();
    // Region codes start at FirstRegionCode and become RegionName's index by taking 200 off.
    if (place >= FirstRegionCode && place < FirstRegionCode + RegionCount)
        return RegionName(place - 200);
    return "Whole World";
}

// A group at a country is placed by that country's region, not the country's own name. Any other
// place falls to the region codes or to Whole World, as in PlaceText.
std::string GroupLocationText(const GameState& game, const EnemyGroupRec& group) {
    int place = group.HomePlace != 0 ? group.HomePlace : group.Country;
    if (IsCountry(place)) return RegionName(game.Country(place).Region);
    if (place >= FirstRegionCode && place < FirstRegionCode + RegionCount)
        return RegionName(place - 200);
    return "Whole World";
}

void DrawStationPicture(Canvas& canvas, int x, int y, int type, std::string_view caption) {
    const Bitmap& picture = KeptPicture("\\SLI\\SCR\\BAZ\\B" + std::to_string(type) + ".JPG");
    Rect square = Rect::FromSize(x, y, StationPictureSize, StationPictureSize);
    // A picture that fails to load leaves the square empty, but the caption is still drawn 1 pixel
    // under it.
    if (!picture.Empty()) canvas.StretchDraw(square, picture);
    SetArialFont(canvas, 6, true, Colors::Yellow);
    DrawTextTwice(canvas, x, y + StationPictureSize + 1, caption, Colors::Yellow);
}

// The leader's picture, then one line per kind of member: the unit's name once the group
// is in the world, its kind before.
void DrawEnemyGroupRow(Canvas& canvas, int x, int y, const EnemyGroupRec& group) {
    DrawSquareWithPicture(canvas, x, y, group.LeaderId);
    int line = 0;
    for (const EnemyMemberRec& member : group.Members) {
        // Members with a count of 0 take no line, so the drawn lines stay packed 11 pixels apart.
        if (member.Count == 0) continue;
        std::string kind = member.CatalogId != 0
                               ? Game().Entry(member.CatalogId).Name.Str()
                               : SubtypeName(Game(), member.Group, member.Subtype);
        SetArialFont(canvas, 7, true, Colors::Yellow);
        DrawTextTwice(canvas, x + GroupSquare + 6, y + 11 * line,
                      std::to_string(member.Count) + " x " + kind, Colors::Yellow);
        ++line;
    }
    // The location column sits 190 pixels right of the row, past the member lines.
    SetArialFont(canvas, 8, true, Colors::White);
    DrawTextTwice(canvas, x + 190, y + 2, "Location:", Colors::White);
    SetArialFont(canvas, 8, true, Colors::Yellow);
    DrawTextTwice(canvas, x + 190, y + 16, GroupLocationText(Game(), group), Colors::Yellow);
}

}  // namespace marrowby
