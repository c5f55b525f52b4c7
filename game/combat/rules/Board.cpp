// The battle board: field places, tiles and colours.
#include "game/combat/rules/Board.h"

namespace marrowby {

namespace {

// Column 0, 1, 2 of each half; the player's half is drawn mirrored, its outer column leftmost.
constexpr std::array<uint16_t, BoardColumns> PlayerColumnX = {278, 167, 56};
// The computer's column 0 is nearest the centre line and its columns run to the right; the
// player's columns mirror them to the left.
constexpr std::array<uint16_t, BoardColumns> ComputerColumnX = {446, 557, 668};
constexpr std::array<uint16_t, BoardLanes> LaneY = {31, 156, 281};
// The middle lane bends toward the centre line.
constexpr int MiddleLaneShift = 26;
constexpr int MiddleLane = 2;

}  // namespace

// Player column 0, lane 2: 278 + 26 = 304; computer column 0, lane 2: 446 - 26 = 420, so both
// middle fields move toward the centre.
uint16_t FieldX(const FieldPosition& position) {
    const bool player = position.Side == SidePlayer;
    int x = player ? PlayerColumnX[position.Column] : ComputerColumnX[position.Column];
    if (position.Lane == MiddleLane) x += player ? MiddleLaneShift : -MiddleLaneShift;
    return static_cast<uint16_t>(x);
}

// Expects a lane of 1..3, because LaneY is indexed by lane - 1.
uint16_t FieldY(const FieldPosition& position) {
    return LaneY[position.Lane - 1];
}

// Border pixels lie outside: for X = 278, only x = 279..351 hits.
bool FieldContains(const BoardField& field, int x, int y) {
    return x > field.X && x < field.X + FieldSize && y > field.Y && y < field.Y + FieldSize;
}

// Each field is rebuilt from a default BoardField, which clears its unit and sets Owner to
// OwnerNobody; the loops run in board order, so Tile follows IndexOf as 1..18.
void CombatBoard::Reset() {
    for (int side = SidePlayer; side <= SideComputer; ++side)
        for (int column = 0; column < BoardColumns; ++column)
            for (int lane = 1; lane <= BoardLanes; ++lane) {
                const FieldPosition position{side, column, lane};
                BoardField field;
                field.Position = position;
                field.X = FieldX(position);
                field.Y = FieldY(position);
                field.Tile = static_cast<uint8_t>(IndexOf(position) + 1);
                field.Colour = side == SidePlayer ? ColourBlue : ColourRed;
                fields_[IndexOf(position)] = field;
            }
}

int CombatBoard::CountUnits(int owner) const {
    int count = 0;
    for (const BoardField& field : fields_)
        if (!field.Empty() && field.Owner == owner) ++count;
    return count;
}

}  // namespace marrowby
