#include <cstdint>
#include <iomanip>
#include <iostream>
#include <limits>

#include "board.h"
#include "route_search.h"

namespace knight_route {
namespace {

// What a coordinate holds when it could not be read: off the board, so the input is rejected.
constexpr std::int32_t UNREAD_COORDINATE = -1;

// The white space that may end a number; anything else glued to it makes it no whole number.
bool endsNumber(std::istream::int_type next) {
    switch (next) {
    case std::istream::traits_type::eof():
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '\v':
    case '\f':
        return true;
    default:
        return false;
    }
}

std::int32_t readCoordinate(const char* prompt) {
    std::cout << prompt << std::flush;
    std::int32_t coordinate = UNREAD_COORDINATE;
    // A failed extraction stores nothing at the end of input, the limit of the type for a number
    // too large and 0 for a non-number; the 0 could pass for a square, so none is used. Once the
    // stream has failed, every later read fails too.
    if (!(std::cin >> coordinate)) {
        return UNREAD_COORDINATE;
    }
    // "3.5" or "2x" would otherwise be read as 3 or 2 and leave the rest for the next read.
    if (!endsNumber(std::cin.peek())) {
        std::cin.setstate(std::ios::failbit);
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

// Keeps the console window open until a visible key is typed. After input that could not be
// read, the rest of its line is not taken for that key.
void waitForKey() {
    if (std::cin.fail() && !std::cin.eof()) {
        std::cin.clear();
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    // Formatted extraction skips white space, so Enter alone keeps the wait going.
    char key = '\0';
    std::cin >> key;
}

} // namespace
} // namespace knight_route

int main() {
    namespace kr = knight_route;
    const std::int32_t knightX = kr::readCoordinate("Zadej x souradnici kone: ");
    const std::int32_t knightY = kr::readCoordinate("Zadej y souradnici kone: ");
    const std::int32_t targetX = kr::readCoordinate("Zadej x souradnici cile: ");
    const std::int32_t targetY = kr::readCoordinate("Zadej y souradnici cile: ");

    if (kr::isOnBoard(knightX) && kr::isOnBoard(knightY) && kr::isOnBoard(targetX) &&
        kr::isOnBoard(targetY)) {
        kr::clearDistances();
        kr::findRoute(knightX, knightY, targetX, targetY);
        kr::printDistances();
    } else {
        std::cout << std::endl << "Zadana pozice lezi mimo hraci pole" << std::endl;
    }

    kr::waitForKey();

    // Every line was flushed as it was written, so a full disk or a closed standard output has
    // left the stream failed by now.
    if (!std::cout.flush()) {
        std::cerr << "knight-route: nelze zapsat na standardni vystup" << std::endl;
        return 1;
    }
    return 0;
}
