// Uses the embedded search the way a parent program would: its table of moves and its grids.
#include "board.h"

int main() {
    clearDistances();
    return distanceGrid[0][0] == UNVISITED && knightMoves.size() == 8 ? 0 : 1;
}
