// Painting the battle board: the background of the combat type, the field frames, the two
// target outlines and panels, the titles, and each field's tile with the unit standing on it.
#pragma once

#include <array>

#include "game/combat/rules/Board.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Geometry.h"

namespace marrowby {

struct GameState;

inline constexpr int TileWidth = FieldSize;
inline constexpr int TileHeight = 104;  // the card and the two name lines under it

// The target panels: the picture, the name lines and the strength box.
inline constexpr int PlayerTargetX = 5;
inline constexpr int ComputerTargetX = 743;
inline constexpr int TargetPanelY = 160;
inline constexpr int TargetPictureSize = 52;
inline constexpr int TargetStrengthY = 240;

// Where a side's target panel lies (the area a strike flies to).
Rect TargetPanelRect(int side);
// The colour side a unit card uses: 0 for the player's units, 1 for the computer's.
int CardSide(const BoardField& field);
// The rank source a board card passes: the company slot of the player's units, else 240 + rank.
int CardRankSource(const BoardField& field);

class BoardPainter {
  public:
    // The background picture of the combat type, the frames of the fields by their colour and
    // the target outlines. What lies under the two target panels is kept, to erase them with.
    void PaintBackground(Canvas& canvas, const GameState& game, const CombatBoard& board);
    // Cuts the 18 tiles from the painted background (the first paint only).
    void CutTiles(const Canvas& canvas, const CombatBoard& board);
    bool HasTiles() const { return !tiles_[0].Empty(); }
    // The field's tile, its frame in its current colour and, when occupied, its unit card.
    void DrawField(Canvas& canvas, const BoardField& field) const;
    // The unit card alone (no names), as it is drawn while it moves.
    static Bitmap UnitSprite(const BoardField& field);
    // A side's target panel over the kept background.
    void DrawTarget(Canvas& canvas, const GameState& game, int side) const;
    // The title and the subtitle, yellow on a black shadow.
    static void DrawTitles(Canvas& canvas, const GameState& game);
    // Frees the tiles and the kept ground of the target panels.
    void Clear();

  private:
    std::array<Bitmap, BoardFieldCount> tiles_;
    // The background under each side's target panel, as PaintBackground left it.
    std::array<Bitmap, 2> targetGrounds_;
};

}  // namespace marrowby
