/*
 * Holds the single definition of the move table and of the two grids the search fills, and resets
 * the distances between searches.
 */
#include "board.h"

#include <algorithm>
#include <iterator>

namespace knight_route {

const std::array<Position, 8> knightMoves = {{
    {2, 1},
    {1, 2},
    {-1, 2},
    {-2, 1},
    {-2, -1},
    {-1, -2},
    {1, -2},
    {2, -1},
}};

std::int32_t distanceGrid[BOARD_SIZE][BOARD_SIZE] = {};
Position predecessorGrid[BOARD_SIZE][BOARD_SIZE] = {};

void clearDistances() {
    for (auto& row : distanceGrid) {
        std::fill(std::begin(row), std::end(row), UNVISITED);
    }
}

} // namespace knight_route
