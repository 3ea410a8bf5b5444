#include "board.h"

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
        for (auto& distance : row) {
            distance = UNVISITED;
        }
    }
}
