#include <cstdint>
#include <iomanip>
#include <iostream>

#include "board.h"
#include "route_search.h"

namespace {

// What a coordinate holds when it could not be read: off the board, so the input is rejected.
constexpr std::int32_t UNREAD_COORDINATE = -1;

std::int32_t readCoordinate(const char* prompt) {
    std::cout << prompt << std::flush;
    std::int32_t coordinate = UNREAD_COORDINATE;
    // A failed read (not a number, too large, or the end of input) stores 0 or a limit of the
    // type, either of which could pass for a square. Once the stream has failed, every later read
    // fails too, and so does the final wait, which then returns at once.
    if (!(std::cin >> coordinate)) {
        return UNREAD_COORDINATE;
    }
    return coordinate;
}

void printDistances() {
    for (const std::int32_t(&row)[BOARD_SIZE] : distanceGrid) {
        for (const std::int32_t distance : row) {
            std::cout << std::setw(4) << distance;
        }
        std::cout << std::endl << std::endl;
    }
}

} // namespace

int main() {
    const std::int32_t knightX = readCoordinate("Zadej x souradnici kone: ");
    const std::int32_t knightY = readCoordinate("Zadej y souradnici kone: ");
    const std::int32_t targetX = readCoordinate("Zadej x souradnici cile: ");
    const std::int32_t targetY = readCoordinate("Zadej y souradnici cile: ");

    if (isOnBoard(knightX) && isOnBoard(knightY) && isOnBoard(targetX) && isOnBoard(targetY)) {
        clearDistances();
        findRoute(knightX, knightY, targetX, targetY);
        printDistances();
    } else {
        std::cout << std::endl << "Zadana pozice lezi mimo hraci pole" << std::endl;
    }

    // Formatted extraction skips white space, so Enter alone keeps the console window open.
    char key = '\0';
    std::cin >> key;
    return 0;
}
