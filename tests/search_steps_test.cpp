// The order of the search's steps, as a build that shows them is told them: a recording of its
// own stands in for the page's report, and each search's steps must be those of a breadth-first
// search written here, apart from the program.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board.h"
#include "capture_stdout.h"
#include "hang_guard.h"
#include "route_search.h"
#include "search_steps.h"

namespace knight_route {
namespace {

// Shared by the recording functions, which only append to it, and stepsOf, which empties it before
// a search and reads it afterwards.
std::vector<std::string> recorded;

// Puts a space before each number, so an empty kind gives a tail to append after a word: event("",
// {1, 0, 0}) is " 1 0 0".
std::string event(const char* kind, std::initializer_list<std::int32_t> numbers) {
    std::string text = kind;
    for (const std::int32_t number : numbers) {
        text += ' ' + std::to_string(number);
    }
    return text;
}

// The explicit cast is needed because a std::size_t variable can't narrow to std::int32_t inside a
// braced list. Slots run from 0 to 7, so nothing is lost.
std::int32_t slotNumber(std::size_t slot) {
    return static_cast<std::int32_t>(slot);
}

} // namespace

namespace search_steps {

void queued(Position square) {
    recorded.push_back(event("queued", {square.x, square.y}));
}
void taken(Position square) {
    recorded.push_back(event("taken", {square.x, square.y}));
}
// Carries no count, since a square off the board has none; its coordinates may be negative, as in
// "tried 2 -1 2 off".
void triedOff(std::size_t slot, Position to) {
    recorded.push_back(event("tried", {slotNumber(slot), to.x, to.y}) + " off");
}
void triedAlready(std::size_t slot, Position to, std::int32_t count) {
    recorded.push_back(event("tried", {slotNumber(slot), to.x, to.y}) + " already" +
                       event("", {count}));
}
void triedReached(std::size_t slot, Position to, std::int32_t count, Position from) {
    recorded.push_back(event("tried", {slotNumber(slot), to.x, to.y}) + " reached" +
                       event("", {count, from.x, from.y}));
}
void stopped(Position target, std::int32_t count) {
    recorded.push_back(event("stopped", {target.x, target.y, count}));
}
void freed(Position square) {
    recorded.push_back(event("freed", {square.x, square.y}));
}

} // namespace search_steps

namespace {

// The recording and the distances outlive a search, so both are reset first; otherwise one pair's
// steps would run into the next. The result is a copy, which the next call's clear leaves alone.
std::vector<std::string> stepsOf(Position knight, Position target) {
    recorded.clear();
    clearDistances();
    // Must stay alive across the search, so that what the search prints is captured instead of
    // mixing with the test's own output.
    const CaptureStdout route;
    findRouteWithinLimit(knight, target);
    return recorded;
}

// The moves in the program's slot order, written out here again.
constexpr std::array<std::array<std::int32_t, 2>, 8> MOVES{
    {{2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}}};

// Builds the expected steps from a map and a queue of its own, sharing only Position, BOARD_SIZE
// and the text format with the search under test. A square enters counts when it is queued, not
// when it is taken, so none is queued twice.
std::vector<std::string> searchedHere(Position knight, Position target) {
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> counts{{{knight.x, knight.y}, 0}};
    std::vector<std::string> steps{event("queued", {knight.x, knight.y})};
    std::deque<Position> queue{knight};
    // Looked at only between taken squares, so all eight slots are tried even when an early one
    // reaches the target. The target must be reachable: otherwise the queue would run empty and
    // front() would have no element to give.
    while (counts.count({target.x, target.y}) == 0) {
        const Position from = queue.front();
        queue.pop_front();
        steps.push_back(event("taken", {from.x, from.y}));
        for (std::size_t slot = 0; slot < MOVES.size(); ++slot) {
            const Position to{from.x + MOVES[slot][0], from.y + MOVES[slot][1]};
            const std::string tried = event("tried", {slotNumber(slot), to.x, to.y});
            // Comes before the lookup, so squares off the board never enter counts.
            if (to.x < 0 || to.x >= BOARD_SIZE || to.y < 0 || to.y >= BOARD_SIZE) {
                steps.push_back(tried + " off");
            } else if (counts.count({to.x, to.y}) != 0) {
                steps.push_back(tried + " already" + event("", {counts[{to.x, to.y}]}));
            } else {
                const std::int32_t count = counts[{from.x, from.y}] + 1;
                counts[{to.x, to.y}] = count;
                queue.push_back(to);
                steps.push_back(event("queued", {to.x, to.y}));
                steps.push_back(tried + " reached" + event("", {count, from.x, from.y}));
            }
        }
    }
    // The loop ends only once the target is in counts, so this lookup finds its entry and inserts
    // nothing.
    steps.push_back(event("stopped", {target.x, target.y, counts[{target.x, target.y}]}));
    // Front to back, the target included, as it was queued but never taken: from (0, 0) to (2, 1)
    // this leaves (2, 1), then (1, 2).
    for (const Position left : queue) {
        steps.push_back(event("freed", {left.x, left.y}));
    }
    return steps;
}

// The start has count 0 before any square is taken, so no "taken" or "tried" step appears.
TEST(SearchSteps, KnightOnTargetIsQueuedStoppedAndFreed) {
    EXPECT_EQ(stepsOf({1, 2}, {1, 2}),
              (std::vector<std::string>{"queued 1 2", "stopped 1 2 0", "freed 1 2"}));
}

// Each square reached is queued before its try is told; the tries of the taken square run on
// past the target, and the stop comes before the queue frees what it holds.
TEST(SearchSteps, OneMoveTriesEverySlotThenStopsAndFreesTheQueue) {
    EXPECT_EQ(stepsOf({0, 0}, {2, 1}),
              (std::vector<std::string>{
                  "queued 0 0", "taken 0 0", "queued 2 1", "tried 0 2 1 reached 1 0 0",
                  "queued 1 2", "tried 1 1 2 reached 1 0 0", "tried 2 -1 2 off", "tried 3 -2 1 off",
                  "tried 4 -2 -1 off", "tried 5 -1 -2 off", "tried 6 1 -2 off", "tried 7 2 -1 off",
                  "stopped 2 1 1", "freed 2 1", "freed 1 2"}));
}

TEST(SearchSteps, EveryPairOfSquaresStepsAsABreadthFirstSearch) {
    for (std::int32_t knight = 0; knight < BOARD_SIZE * BOARD_SIZE; ++knight) {
        for (std::int32_t target = 0; target < BOARD_SIZE * BOARD_SIZE; ++target) {
            // Unpacks one index into a square: quotient x, remainder y, so BOARD_SIZE + 2 is (1,
            // 2).
            const Position from{knight / BOARD_SIZE, knight % BOARD_SIZE};
            const Position to{target / BOARD_SIZE, target % BOARD_SIZE};
            // ASSERT ends the test at the first pair that differs, rather than reporting every
            // later one too.
            ASSERT_EQ(stepsOf(from, to), searchedHere(from, to))
                << "from (" << from.x << " ; " << from.y << ") to (" << to.x << " ; " << to.y
                << ")";
        }
    }
}

} // namespace
} // namespace knight_route
