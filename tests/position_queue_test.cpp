/*
 * Checks that the search's queue hands squares back first in, first out: with all pushes before
 * all pops, with a pop between pushes, and when it is used again after being drained.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "route_search.h"

namespace knight_route {
namespace {

using Squares = std::vector<std::pair<int, int>>;

// Leaves the queue empty. Comparing the result with a list checks the count as well as the order,
// so a lost or repeated square fails too.
Squares takeAll(PositionQueue& queue) {
    Squares taken;
    while (!queue.isEmpty()) {
        const Position square = queue.pop();
        taken.emplace_back(square.x, square.y);
    }
    return taken;
}

TEST(PositionQueue, GivesSquaresBackInTheOrderTheyCame) {
    PositionQueue queue;
    EXPECT_TRUE(queue.isEmpty());
    // The last pair lies off the board: only order matters here, not whether a square is valid.
    const Squares pushed{{0, 0}, {2, 1}, {1, 2}, {3, 3}, {-2, 7}};
    for (const auto& [x, y] : pushed) {
        queue.push(x, y);
    }
    EXPECT_FALSE(queue.isEmpty());
    EXPECT_EQ(takeAll(queue), pushed);
    EXPECT_TRUE(queue.isEmpty());
}

TEST(PositionQueue, KeepsOrderWhenPushesAndPopsInterleave) {
    PositionQueue queue;
    queue.push(1, 1);
    queue.push(2, 2);
    const Position first = queue.pop();
    queue.push(3, 3);
    EXPECT_EQ(std::make_pair(first.x, first.y), std::make_pair(1, 1));
    EXPECT_EQ(takeAll(queue), (Squares{{2, 2}, {3, 3}}));
}

// Taking the last entry leaves the tail behind; the next push must not link onto it.
TEST(PositionQueue, StartsAfreshAfterRunningEmpty) {
    PositionQueue queue;
    queue.push(0, 1);
    queue.pop();
    ASSERT_TRUE(queue.isEmpty());

    queue.push(2, 3);
    queue.push(3, 0);
    EXPECT_EQ(takeAll(queue), (Squares{{2, 3}, {3, 0}}));
}

} // namespace
} // namespace knight_route
