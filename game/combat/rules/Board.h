// The battle board: two halves of 3 columns by 3 lanes, 18 fields with their screen places and
// frame colours.
#pragma once

#include <array>
#include <cstdint>

namespace marrowby {

inline constexpr int SidePlayer = 1;
inline constexpr int SideComputer = 2;
inline constexpr uint8_t OwnerNobody = 100;
inline constexpr uint8_t ColourBlue = 1;  // the player's frame
inline constexpr uint8_t ColourRed = 2;   // the computer's frame

inline constexpr int BoardColumns = 3;  // per half; column 0 is next to the centre line
inline constexpr int BoardLanes = 3;    // lanes 1..3, top to bottom
inline constexpr int BoardFieldCount = 18;
inline constexpr int FieldSize = 74;  // pixels of a field's square

// Where a field is: side 1..2, column 0..2, lane 1..3.
struct FieldPosition {
    int Side = 0;
    int Column = 0;
    int Lane = 0;

    bool Valid() const {
        return (Side == SidePlayer || Side == SideComputer) && Column >= 0 &&
               Column < BoardColumns && Lane >= 1 && Lane <= BoardLanes;
    }
    friend bool operator==(const FieldPosition&, const FieldPosition&) = default;
};

struct BoardField {
    uint16_t X = 0;  // top-left corner on the 800x600 screen
    uint16_t Y = 0;
    uint16_t UnitId = 0;  // catalog id, 0 = empty
    uint8_t Tile = 0;     // 1..18, the background cut under the field
    uint8_t Strength = 0;
    uint8_t Rank = 0;
    int16_t Experience = 0;
    uint8_t Owner = OwnerNobody;  // 1 player, 2 computer, 100 nobody
    uint16_t Slot = 0;            // the player's units: their company unit
    uint8_t Moved = 0;            // moved by the computer's last rearrangement
    uint8_t Colour = 0;           // ColourBlue or ColourRed
    FieldPosition Position;

    bool Empty() const { return UnitId == 0; }
};

// The 18 fields in board order: side 1 then 2, within a side columns 0..2, within a column lanes
// 1..3.
class CombatBoard {
  public:
    CombatBoard() { Reset(); }

    // Empties every field and gives it its place, tile and the colour of its half.
    void Reset();

    BoardField& At(const FieldPosition& position) { return fields_[IndexOf(position)]; }
    const BoardField& At(const FieldPosition& position) const { return fields_[IndexOf(position)]; }
    BoardField& At(int side, int column, int lane) { return At({side, column, lane}); }
    const BoardField& At(int side, int column, int lane) const { return At({side, column, lane}); }

    std::array<BoardField, BoardFieldCount>& Fields() { return fields_; }
    const std::array<BoardField, BoardFieldCount>& Fields() const { return fields_; }

    // The number of units a side has on the board.
    int CountUnits(int owner) const;

    // 0..17 in board order.
    static int IndexOf(const FieldPosition& position) {
        return (position.Side - 1) * BoardColumns * BoardLanes + position.Column * BoardLanes +
               position.Lane - 1;
    }

  private:
    std::array<BoardField, BoardFieldCount> fields_{};
};

// Screen corner of a field.
uint16_t FieldX(const FieldPosition& position);
uint16_t FieldY(const FieldPosition& position);

// Whether a screen point lies strictly inside a field's square.
bool FieldContains(const BoardField& field, int x, int y);

// The other side.
inline int Opponent(int side) {
    return side == SidePlayer ? SideComputer : SidePlayer;
}

}  // namespace marrowby
