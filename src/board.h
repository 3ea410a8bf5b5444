#pragma once

#include <array>
#include <cstdint>

namespace knight_route {

// The board has BOARD_SIZE by BOARD_SIZE squares; every bound in the program is taken from here.
constexpr std::int32_t BOARD_SIZE = 4;

// The distance of a square that the search has yet to reach.
constexpr std::int32_t UNVISITED = -1;

// A square (x is the row, y the column) or a knight's move offset added to a square.
struct Position {
    std::int32_t x;
    std::int32_t y;
};

constexpr bool isOnBoard(std::int32_t coordinate) {
    return coordinate >= 0 && coordinate < BOARD_SIZE;
}

// The knight's eight moves, once anticlockwise from two rows down and one column right. The order
// is the search's tie-break: it decides which of several equally short routes is reported.
extern const std::array<Position, 8> knightMoves;

// Both grids are indexed [x][y] by signed board coordinates, which plain arrays take as they are.
extern std::int32_t distanceGrid[BOARD_SIZE][BOARD_SIZE];
// Never cleared: only the cells that the search writes are ever read.
extern Position predecessorGrid[BOARD_SIZE][BOARD_SIZE];

// Sets every distance to UNVISITED and leaves the predecessors alone.
void clearDistances();

} // namespace knight_route
