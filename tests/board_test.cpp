#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board.h"

namespace knight_route {
namespace {

TEST(KnightMoves, RunInTheTieBreakOrder) {
    const Position expected[] = {{2, 1},   {1, 2},   {-1, 2}, {-2, 1},
                                 {-2, -1}, {-1, -2}, {1, -2}, {2, -1}};
    ASSERT_EQ(knightMoves.size(), std::size(expected));
    for (std::size_t slot = 0; slot < knightMoves.size(); ++slot) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        EXPECT_EQ(knightMoves[slot].x, expected[slot].x);
        EXPECT_EQ(knightMoves[slot].y, expected[slot].y);
    }
}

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
