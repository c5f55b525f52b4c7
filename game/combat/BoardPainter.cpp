// Painting the battle board.
#include "game/combat/BoardPainter.h"

#include <string>
#include <vector>

#include "game/combat/rules/BattleTitles.h"
#include "game/shell/ScreenText.h"
#include "game/shell/StrengthColours.h"
#include "game/shell/UnitCard.h"
#include "game/shell/UnitPictures.h"
#include "game/state/GameState.h"

namespace marrowby {

namespace {

// Computer units take their card's rank source from 240 plus their rank; player units use their
// slot.
constexpr int FirstFixedRank = 240;
// The last pixel column of the screen; a point at x is mirrored to 799 - x.
constexpr int ScreenRightEdge = 799;
constexpr int LongNameLength = 8;  // longer target names get a smaller font
// Target names start 2 pixels below the target picture.
constexpr int TargetNameY = TargetPanelY + TargetPictureSize + 2;
constexpr int StrengthBoxWidth = 22;
constexpr int StrengthBoxHeight = 16;
// The area a target panel and its names may cover: between the screen edge and the lanes.
constexpr Rect PlayerTargetArea{0, 148, 81, 262};
// The player's area mirrored: 719 is 800 - 81.
constexpr Rect ComputerTargetArea{719, 148, 800, 262};

std::string BackgroundPicture(int combatType) {
    static const char* const names[] = {"NEBO1", "GRAD4", "ZEMazi", "grad3", "NEBO1"};
    // The table is read at combatType - 1; a type outside CombatWomen to CombatAir gets an empty
    // name, and PaintBackground then keeps the plain silver ground.
    if (combatType < CombatWomen || combatType > CombatAir) return {};
    return std::string("\\SLI\\SCR\\full\\") + names[combatType - 1] + ".JPG";
}

Color SideColour(int colour) {
    // Any colour other than blue frames in red.
    return colour == ColourBlue ? Colors::Blue : Colors::Red;
}

void FrameField(Canvas& canvas, const BoardField& field) {
    canvas.Pen = Pen{SideColour(field.Colour), 2, PenMode::Copy};
    // A clear brush draws only the 2-pixel outline and leaves the inside of the field as it is.
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Rectangle(field.X, field.Y, field.X + FieldSize, field.Y + FieldSize);
}

// An arrow-headed outline round a target panel, pointing at the lanes.
void OutlineTarget(Canvas& canvas, int side) {
    std::vector<Point> points{{2, 150}, {56, 150}, {78, 205}, {56, 260}, {2, 260}};
    // Mirroring turns the tip at (78, 205) into (721, 205), so both arrows point at the lanes.
    if (side == SideComputer)
        for (Point& point : points) point.X = ScreenRightEdge - point.X;
    canvas.Pen = Pen{side == SidePlayer ? Colors::Blue : Colors::Red, 2, PenMode::Copy};
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Polygon(points);
}

// The player's and the computer's target fields in one shape, so both panels share the drawing
// code.
struct TargetView {
    int Kind = 0;
    int UnitId = 0;
    int Strength = 0;
    std::vector<std::string> Names;
};

TargetView TargetOf(const GameState& game, int side) {
    const CombatRecord& combat = game.Combat;
    if (side == SidePlayer)
        return {combat.Kind, combat.UnitId, combat.Strength, {std::string(combat.Name.View())}};
    return {combat.ComputerKind,
            combat.ComputerUnitId,
            combat.ComputerStrength,
            {std::string(combat.Name1.View()), std::string(combat.Name2.View())}};
}

void DrawTargetPicture(Canvas& canvas, const TargetView& target, int x) {
    const Rect cell = Rect::FromSize(x, TargetPanelY, TargetPictureSize, TargetPictureSize);
    canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
    // The cell is filled black first, so a missing picture, or a kind that is neither unit nor
    // station, leaves a black square.
    canvas.FillRect(cell);
    if (target.Kind == TargetUnit && IsCatalogId(target.UnitId)) {
        const Bitmap& picture = UnitPicture(target.UnitId);
        if (!picture.Empty()) canvas.StretchDraw(cell, picture);
    } else if (target.Kind == TargetStation) {
        // A station's type picture, or picture 20 for a bank.
        const Bitmap& picture =
            KeptPicture("\\SLI\\SCR\\BAZ\\B" + std::to_string(target.UnitId) + ".JPG");
        if (!picture.Empty()) canvas.StretchDraw(cell, picture);
    }
}

void DrawTargetNames(Canvas& canvas, const TargetView& target, int side) {
    int y = TargetNameY;
    // Names stack downward by each one's text height; an empty name is skipped and takes no room.
    // Names over 8 characters use size 6, others 8. The player's are left-aligned at
    // PlayerTargetX, the computer's right-aligned 2 pixels from the edge: a name 40 pixels wide
    // starts at 757.
    for (const std::string& name : target.Names) {
        if (name.empty()) continue;
        SetArialFont(canvas, name.size() > LongNameLength ? 6 : 8, false, Colors::Yellow);
        const int width = canvas.TextWidth(name);
        const int x = side == SidePlayer ? PlayerTargetX : ScreenRightEdge - 2 - width;
        DrawTextTwice(canvas, x, y, name, Colors::Yellow);
        y += canvas.TextHeight(name);
    }
}

void DrawTargetStrength(Canvas& canvas, const GameState& game, const TargetView& target, int x) {
    const int type = game.Combat.CombatType;
    // The box is centred below the picture, and the number centred in the box, 1 pixel below its
    // top.
    const int boxX = x + (TargetPictureSize - StrengthBoxWidth) / 2;
    canvas.Pen = Pen{};
    canvas.Brush = Brush{CombatTypeColor(type), BrushStyle::Solid};
    canvas.Rectangle(boxX, TargetStrengthY, boxX + StrengthBoxWidth,
                     TargetStrengthY + StrengthBoxHeight);
    SetArialFont(canvas, 8, true, CombatTypeTextColor(type));
    const std::string text = std::to_string(target.Strength);
    canvas.TextOut(boxX + (StrengthBoxWidth - canvas.TextWidth(text)) / 2, TargetStrengthY + 1,
                   text);
}

Rect TargetArea(int side) {
    return side == SidePlayer ? PlayerTargetArea : ComputerTargetArea;
}

// Index into targetGrounds_: 0 for the player, 1 for any other side.
size_t TargetGroundIndex(int side) {
    return side == SidePlayer ? 0 : 1;
}
}  // namespace

Rect TargetPanelRect(int side) {
    const int x = side == SidePlayer ? PlayerTargetX : ComputerTargetX;
    return Rect::FromSize(x, TargetPanelY, TargetPictureSize, TargetPictureSize);
}

int CardSide(const BoardField& field) {
    // Card side 0 for a player unit, 1 for any other owner.
    return field.Owner == SidePlayer ? 0 : 1;
}

int CardRankSource(const BoardField& field) {
    return field.Owner == SidePlayer ? field.Slot : FirstFixedRank + field.Rank;
}

void BoardPainter::PaintBackground(Canvas& canvas, const GameState& game,
                                   const CombatBoard& board) {
    // The silver fill is what shows when no background picture is found.
    const std::string picture = BackgroundPicture(game.Combat.CombatType);
    canvas.Brush = Brush{Colors::Silver, BrushStyle::Solid};
    canvas.FillRect(Rect{0, 0, canvas.Width(), canvas.Height()});
    if (!picture.empty() && !KeptPicture(picture).Empty()) canvas.Draw(0, 0, KeptPicture(picture));
    for (const BoardField& field : board.Fields()) FrameField(canvas, field);
    OutlineTarget(canvas, SidePlayer);
    OutlineTarget(canvas, SideComputer);
    // The target areas are copied after the frames and outlines but before any target is drawn, so
    // DrawTarget can lay the bare ground back and wipe an old picture, names and strength.
    for (int side : {SidePlayer, SideComputer}) {
        const Rect area = TargetArea(side);
        Bitmap& ground = targetGrounds_[TargetGroundIndex(side)];
        ground.SetSize(area.Width(), area.Height());
        ground.GetCanvas().CopyRect(Rect{0, 0, area.Width(), area.Height()}, canvas, area);
    }
}

// Each field's area of the canvas is kept as tile Tile - 1 as it is at the call, so to let
// DrawField restore a bare field it needs a canvas painted by PaintBackground with no cards on it
// yet.
void BoardPainter::CutTiles(const Canvas& canvas, const CombatBoard& board) {
    for (const BoardField& field : board.Fields()) {
        Bitmap& tile = tiles_[field.Tile - 1];
        tile.SetSize(TileWidth, TileHeight);
        tile.GetCanvas().CopyRect(Rect{0, 0, TileWidth, TileHeight}, canvas,
                                  Rect::FromSize(field.X, field.Y, TileWidth, TileHeight));
    }
}

void BoardPainter::DrawField(Canvas& canvas, const BoardField& field) const {
    // A tile out of range or not yet cut is skipped, and the frame and card are drawn over
    // whatever the canvas holds there.
    if (field.Tile >= 1 && field.Tile <= BoardFieldCount && !tiles_[field.Tile - 1].Empty())
        canvas.Draw(field.X, field.Y, tiles_[field.Tile - 1]);
    // The tile shows the frame the field had at the start; a field keeps the colour of the
    // last unit that entered it.
    FrameField(canvas, field);
    // An empty field shows only its tile and frame.
    if (field.Empty()) return;
    DrawUnitCard(canvas, field.X, field.Y, field.UnitId, field.Strength, CardRankSource(field),
                 false, CardSide(field));
}

Bitmap BoardPainter::UnitSprite(const BoardField& field) {
    return RenderUnitCard(field.UnitId, field.Strength, CardRankSource(field), CardSide(field))
        .Clone();
}

void BoardPainter::DrawTarget(Canvas& canvas, const GameState& game, int side) const {
    const Rect area = TargetArea(side);
    const Bitmap& ground = targetGrounds_[TargetGroundIndex(side)];
    // The saved ground goes down first, covering everything the panel showed before.
    if (!ground.Empty()) canvas.Draw(area.Left, area.Top, ground);
    OutlineTarget(canvas, side);
    const TargetView target = TargetOf(game, side);
    const int x = side == SidePlayer ? PlayerTargetX : ComputerTargetX;
    DrawTargetPicture(canvas, target, x);
    DrawTargetNames(canvas, target, side);
    DrawTargetStrength(canvas, game, target, x);
}

void BoardPainter::DrawTitles(Canvas& canvas, const GameState& game) {
    const BattleTitleLines titles = BattleTitles(game);
    SetArialFont(canvas, 11, true, Colors::Yellow);
    DrawTextTwice(canvas, 8, 2, titles.Title, Colors::Yellow);
    // The title at the left and the subtitle from x 474, both on the top line.
    DrawTextTwice(canvas, 474, 2, titles.Subtitle, Colors::Yellow);
}

void BoardPainter::Clear() {
    // Empty bitmaps make DrawField and DrawTarget skip tiles and grounds until the board is
    // painted and cut again.
    for (Bitmap& tile : tiles_) tile = Bitmap();
    for (Bitmap& ground : targetGrounds_) ground = Bitmap();
}

}  // namespace marrowby
