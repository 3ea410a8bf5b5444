/*
 * Checks the move table, the board's bounds and the reset of the distances without running a
 * search. The move tests only read the constant table, while the reset test fills both shared
 * grids itself before it clears one, so no test here depends on what another left behind.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "board.h"

namespace knight_route {
namespace {

// Seen in the printed table, rows grow downwards and columns to the right, so a move (x, y)
// points y to the right and x downwards; the turn from one move to the next is anticlockwise
// there when this is positive.
std::int32_t anticlockwiseTurn(Position from, Position to) {
    // The cross product of the two moves: from (2, 1) to (1, 2) it is 2 * 2 - 1 * 1 = 3, a
    // positive turn.
    return from.x * to.y - from.y * to.x;
}

TEST(KnightMoves, AreTheEightMovesOnceAnticlockwiseFromTwoDownOneRight) {
    ASSERT_EQ(knightMoves.size(), 8U);
    EXPECT_EQ(knightMoves[0].x, 2);
    EXPECT_EQ(knightMoves[0].y, 1);
    double turned = 0.0;
    for (std::size_t slot = 0; slot < knightMoves.size(); ++slot) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        const Position move = knightMoves[slot];
        // The last slot wraps round to slot 0, so the turn that closes the circle is checked too.
        const Position next = knightMoves[(slot + 1) % knightMoves.size()];
        // With whole numbers, a product of 2 leaves only the lengths 1 and 2, in either order.
        EXPECT_EQ(std::abs(move.x) * std::abs(move.y), 2) << "not a knight's move";
        for (std::size_t other = 0; other < slot; ++other) {
            EXPECT_FALSE(knightMoves[other].x == move.x && knightMoves[other].y == move.y)
                << "the same move as slot " << other;
        }
        EXPECT_GT(anticlockwiseTurn(move, next), 0)
            << "the turn to the next slot is not anticlockwise";
        // The angle between the moves, from their cross and dot products: atan2(3, 4), about 37
        // degrees, for slots 0 and 1. The sum is needed because eight positive turns could also go
        // round more than once.
        turned += std::atan2(static_cast<double>(anticlockwiseTurn(move, next)),
                             static_cast<double>(move.x * next.x + move.y * next.y));
    }
    // Anticlockwise at every step, and once around in all.
    EXPECT_NEAR(turned, 2.0 * std::acos(-1.0), 1e-9);
}

// From (0, 0) the first two slots lead to (2, 1) and (1, 2); each later move has a negative part
// and leaves the board.
TEST(KnightMoves, FromTheCornerOnlyTheFirstTwoSlotsStayOnTheBoard) {
    std::vector<std::size_t> onBoardSlots;
    for (std::size_t slot = 0; slot < knightMoves.size(); ++slot) {
        if (isOnBoard(0 + knightMoves[slot].x) && isOnBoard(0 + knightMoves[slot].y)) {
            onBoardSlots.push_back(slot);
        }
    }
    EXPECT_EQ(onBoardSlots, (std::vector<std::size_t>{0, 1}));
}

struct CoordinateCase {
    std::int32_t coordinate;
    bool onBoard;
};

class IsOnBoard : public testing::TestWithParam<CoordinateCase> {};

TEST_P(IsOnBoard, AcceptsExactlyZeroToThree) {
    EXPECT_EQ(isOnBoard(GetParam().coordinate), GetParam().onBoard);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, IsOnBoard,
                         testing::Values(CoordinateCase{INT_MIN, false}, CoordinateCase{-1, false},
                                         CoordinateCase{0, true}, CoordinateCase{1, true},
                                         CoordinateCase{2, true}, CoordinateCase{3, true},
                                         CoordinateCase{4, false}, CoordinateCase{INT_MAX, false}));

TEST(ClearDistances, SetsEveryCellUnvisitedAndLeavesPredecessorsAlone) {
    for (std::int32_t x = 0; x < BOARD_SIZE; ++x) {
        for (std::int32_t y = 0; y < BOARD_SIZE; ++y) {
            // Gives the cells 0 to 15, never UNVISITED, so a cell that the reset misses shows up.
            distanceGrid[x][y] = x * BOARD_SIZE + y;
            predecessorGrid[x][y] = Position{y, x};
        }
    }

    clearDistances();

    for (std::int32_t x = 0; x < BOARD_SIZE; ++x) {
        for (std::int32_t y = 0; y < BOARD_SIZE; ++y) {
            SCOPED_TRACE(testing::Message() << "square (" << x << ", " << y << ")");
            EXPECT_EQ(distanceGrid[x][y], UNVISITED);
            EXPECT_EQ(predecessorGrid[x][y].x, y);
            EXPECT_EQ(predecessorGrid[x][y].y, x);
        }
    }
}

} // namespace
} // namespace knight_route
