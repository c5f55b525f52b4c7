// The battle board: where its 18 fields stand on the screen, their tiles and frame colours, and
// which points hit a field.
#include "game/combat/rules/Board.h"

#include <gtest/gtest.h>

namespace marrowby {
namespace {

TEST(BoardTest, FieldsStandInTheirColumnsAndLanesWithTheMiddleLaneBentInward) {
    struct Case {
        int Side, Column, Lane;
        int X, Y;
    };
    const Case cases[] = {
        // The player's half reads column 2, 1, 0 from left to right.
        {SidePlayer, 2, 1, 56, 31},
        {SidePlayer, 1, 3, 167, 281},
        {SidePlayer, 0, 1, 278, 31},
        {SidePlayer, 0, 2, 304, 156},  // the middle lane moves toward the centre line
        {SidePlayer, 2, 2, 82, 156},
        // The computer's half reads column 0, 1, 2 from left to right.
        {SideComputer, 0, 1, 446, 31},
        {SideComputer, 0, 2, 420, 156},
        {SideComputer, 1, 3, 557, 281},
        {SideComputer, 2, 2, 642, 156},
        {SideComputer, 2, 3, 668, 281},
    };
    const CombatBoard board;
    for (const Case& c : cases) {
        const BoardField& field = board.At(c.Side, c.Column, c.Lane);
        EXPECT_EQ(field.X, c.X) << c.Side << "/" << c.Column << "/" << c.Lane;
        EXPECT_EQ(field.Y, c.Y) << c.Side << "/" << c.Column << "/" << c.Lane;
    }
}

TEST(BoardTest, AFreshBoardIsEmptyWithTilesInBoardOrderAndEachHalfInItsColour) {
    CombatBoard board;
    board.At(SideComputer, 1, 2).UnitId = 7;
    board.At(SideComputer, 1, 2).Colour = ColourBlue;
    board.Reset();
    int tile = 0;
    for (int side = SidePlayer; side <= SideComputer; ++side)
        for (int column = 0; column < BoardColumns; ++column)
            for (int lane = 1; lane <= BoardLanes; ++lane) {
                const BoardField& field = board.At(side, column, lane);
                EXPECT_EQ(field.Tile, ++tile);
                EXPECT_TRUE(field.Empty());
                EXPECT_EQ(field.Owner, OwnerNobody);
                EXPECT_EQ(field.Colour, side == SidePlayer ? ColourBlue : ColourRed);
            }
    EXPECT_EQ(tile, BoardFieldCount);
}

TEST(BoardTest, APointHitsAFieldOnlyStrictlyInsideItsSquare) {
    const CombatBoard board;
    const BoardField& field = board.At(SidePlayer, 0, 1);  // 278, 31
    EXPECT_TRUE(FieldContains(field, 279, 32));
    EXPECT_TRUE(FieldContains(field, 351, 104));
    EXPECT_FALSE(FieldContains(field, 278, 50));
    EXPECT_FALSE(FieldContains(field, 300, 31));
    EXPECT_FALSE(FieldContains(field, 352, 50));
    EXPECT_FALSE(FieldContains(field, 300, 105));
}

}  // namespace
}  // namespace marrowby
