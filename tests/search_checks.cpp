/*
 * Helpers that turn a printed route into squares and back, and check routes and grids move by
 * move. Routes run backwards here, from the square before the target to the knight's own. The grid
 * helpers read the search's globals as they stand, so call them before another search runs.
 */
#include "search_checks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <regex>

namespace knight_route {

bool operator==(Position a, Position b) {
    return a.x == b.x && a.y == b.y;
}

void PrintTo(Position square, std::ostream* out) {
    *out << "(" << square.x << " ; " << square.y << ")";
}

// The product is 2 only for steps of 1 and 2; a straight step or no step gives 0. The board's
// edges are not considered.
bool isKnightMove(Position from, Position to) {
    return std::abs(from.x - to.x) * std::abs(from.y - to.y) == 2;
}

DistanceRows currentDistances() {
    DistanceRows rows{};
    for (std::int32_t x = 0; x < BOARD_SIZE; ++x) {
        for (std::int32_t y = 0; y < BOARD_SIZE; ++y) {
            rows.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y)) =
                distanceGrid[x][y];
        }
    }
    return rows;
}

std::optional<std::vector<Position>> parseRouteReport(const std::string& output) {
    static const std::regex line{R"(Jdi na pole: \(([0-3]) ; ([0-3])\)\n)"};
    std::vector<Position> route;
    auto at = output.cbegin();
    std::smatch match;
    // Each match must begin where the last one ended, so stray text between lines stops the loop
    // instead of being skipped.
    while (
        std::regex_search(at, output.cend(), match, line, std::regex_constants::match_continuous)) {
        route.push_back(Position{std::stoi(match[1]), std::stoi(match[2])});
        at = match[0].second;
    }
    // Only the closing empty line may remain. A lone line end is therefore a valid report with an
    // empty route.
    if (std::string(at, output.cend()) != "\n") {
        return std::nullopt;
    }
    return route;
}

std::string routeReport(const std::vector<Position>& route) {
    std::string text;
    for (const Position square : route) {
        text +=
            "Jdi na pole: (" + std::to_string(square.x) + " ; " + std::to_string(square.y) + ")\n";
    }
    return text + "\n";
}

void expectRouteWalk(const std::vector<Position>& route, Position knight, Position target) {
    // The route omits the target, so the walk starts there. An empty route passes only if knight
    // and target coincide.
    Position previous = target;
    for (const Position square : route) {
        EXPECT_TRUE(isKnightMove(previous, square))
            << testing::PrintToString(previous) << " to " << testing::PrintToString(square);
        previous = square;
    }
    EXPECT_EQ(previous, knight) << "the route must end on the knight's square";
}

void expectConsistentGrids(Position knight) {
    EXPECT_EQ(distanceGrid[knight.x][knight.y], 0);
    for (std::int32_t x = 0; x < BOARD_SIZE; ++x) {
        for (std::int32_t y = 0; y < BOARD_SIZE; ++y) {
            const Position square{x, y};
            const std::int32_t distance = distanceGrid[x][y];
            if (square == knight || distance == UNVISITED) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "square " << testing::PrintToString(square));
            const Position from = predecessorGrid[x][y];
            // Checked before the predecessor is used as an index below.
            ASSERT_TRUE(isOnBoard(from.x) && isOnBoard(from.y));
            EXPECT_TRUE(isKnightMove(from, square));
            // Distances falling by one per step mean that following predecessors leads to the
            // knight and cannot go round in a circle.
            EXPECT_EQ(distanceGrid[from.x][from.y], distance - 1);
        }
    }
}

} // namespace knight_route
