// A parent program with a Position and a findRoute of its own, beside the embedded search.
#include <cstdint>
#include <iostream>

#include "board.h"
#include "route_search.h"

struct Position {
    double latitude;
    double longitude;
};

int findRoute(Position from, Position to) {
    return from.latitude < to.latitude ? 1 : 0;
}

int main() {
    knight_route::clearDistances();
    knight_route::findRoute(0, 0, 3, 3);
    // Two moves, through the square that the first slot of the move table reaches.
    const knight_route::Position before = knight_route::predecessorGrid[3][3];
    const bool searched = knight_route::distanceGrid[3][3] == 2 && before.x == 2 && before.y == 1;
    const bool ownNames = findRoute(Position{0.0, 0.0}, Position{1.0, 0.0}) == 1;
    if (!searched || !ownNames) {
        std::cerr << "the embedded search or the parent's own names went wrong\n";
        return 1;
    }
    return 0;
}
