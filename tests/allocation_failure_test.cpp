// The queue allocates its entries with the nothrow operator new. This binary replaces the global
// allocation functions so that a test can make any one of those allocations fail, and can see
// that every entry which was allocated is freed again.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "board.h"
#include "capture_stdout.h"
#include "hang_guard.h"
#include "named_cases.h"
#include "route_search.h"
#include "search_checks.h"

namespace {

// What the nothrow allocations did while a test watched them. Plain data, since it is used from
// inside the allocator itself.
struct NothrowLedger {
    bool watching = false;
    int attempts = 0;
    int failAt = 0; // the attempt that fails, counted from 1; 0 for none
    bool failLaterToo = false;
    int allocated = 0;
    int freed = 0;
    std::array<void*, 64> live{};
    std::size_t liveCount = 0;
};

NothrowLedger ledger;

void* allocate(std::size_t size) {
    return std::malloc(size == 0 ? 1 : size);
}

void release(void* block) {
    if (block == nullptr) {
        return;
    }
    auto* const end = ledger.live.begin() + ledger.liveCount;
    auto* const found = std::find(ledger.live.begin(), end, block);
    if (found != end) {
        *found = *(end - 1);
        --ledger.liveCount;
        ++ledger.freed;
    }
    std::free(block);
}

} // namespace

void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    if (!ledger.watching) {
        return allocate(size);
    }
    ++ledger.attempts;
    if (ledger.attempts == ledger.failAt ||
        (ledger.failLaterToo && ledger.failAt != 0 && ledger.attempts > ledger.failAt)) {
        return nullptr;
    }
    void* const block = allocate(size);
    if (block != nullptr && ledger.liveCount < ledger.live.size()) {
        ledger.live.at(ledger.liveCount++) = block;
        ++ledger.allocated;
    }
    return block;
}

// The throwing forms and every delete go to malloc and free as well, so that each block is
// released by the family that allocated it.
void* operator new(std::size_t size) {
    void* const block = allocate(size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void operator delete(void* block) noexcept {
    release(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    release(block);
}

void operator delete(void* block, const std::nothrow_t& /*unused*/) noexcept {
    release(block);
}

namespace knight_route {
namespace {

// Watches the nothrow allocations of one scope.
class WatchAllocations {
public:
    explicit WatchAllocations(int failAt = 0, bool failLaterToo = false) {
        ledger = NothrowLedger{};
        ledger.failAt = failAt;
        ledger.failLaterToo = failLaterToo;
        ledger.watching = true;
    }
    ~WatchAllocations() { ledger.watching = false; }
    WatchAllocations(const WatchAllocations&) = delete;
    WatchAllocations& operator=(const WatchAllocations&) = delete;
    WatchAllocations(WatchAllocations&&) = delete;
    WatchAllocations& operator=(WatchAllocations&&) = delete;
};

std::string searchWithAllocations(Position knight, Position target, int failAt, bool failLaterToo) {
    clearDistances();
    const CaptureStdout capture;
    const WatchAllocations watch(failAt, failLaterToo);
    findRouteWithinLimit(knight, target);
    return capture.text();
}

TEST(PositionQueueOwnership, FreesEachEntryWhenItIsTaken) {
    const WatchAllocations watch;
    PositionQueue queue;
    queue.push(1, 2);
    queue.push(2, 3);
    EXPECT_EQ(ledger.allocated, 2);
    queue.pop();
    EXPECT_EQ(ledger.freed, 1);
    queue.pop();
    EXPECT_EQ(ledger.freed, 2);
}

TEST(PositionQueueOwnership, FreesEntriesStillQueuedWhenDestroyed) {
    const WatchAllocations watch;
    {
        PositionQueue queue;
        queue.push(0, 0);
        queue.push(1, 1);
        queue.push(2, 2);
        queue.pop();
    }
    EXPECT_EQ(ledger.allocated, 3);
    EXPECT_EQ(ledger.freed, 3);
    EXPECT_EQ(ledger.liveCount, 0U);
}

TEST(PositionQueueOwnership, DropsASquareWhoseEntryCannotBeAllocated) {
    const WatchAllocations watch(2);
    PositionQueue queue;
    queue.push(0, 0);
    queue.push(1, 1);
    queue.push(2, 2);
    const Position first = queue.pop();
    const Position second = queue.pop();
    EXPECT_EQ(first, (Position{0, 0}));
    EXPECT_EQ(second, (Position{2, 2}));
    EXPECT_TRUE(queue.isEmpty());
}

// Without the knight's own entry the queue is empty from the start: the search must stop, print
// no route and leave only the knight's distance.
TEST(RouteSearchUnderAllocationFailure, StopsWithAnEmptyReportWhenNothingCanBeQueued) {
    const std::string report = searchWithAllocations({0, 0}, {3, 0}, 1, true);
    EXPECT_EQ(report, "\n");
    DistanceRows expected{};
    for (auto& row : expected) {
        row.fill(UNVISITED);
    }
    expected[0][0] = 0;
    EXPECT_EQ(currentDistances(), expected);
    EXPECT_EQ(ledger.allocated, 0);
}

struct RouteCase {
    const char* name;
    Position knight;
    Position target;
};

KNIGHT_ROUTE_PRINT_CASES_BY_NAME(RouteCase)

class RouteSearchUnderAllocationFailure : public testing::TestWithParam<RouteCase> {};

TEST_P(RouteSearchUnderAllocationFailure, EndsConsistentAndFreesEveryEntryWhateverFails) {
    const RouteCase& route = GetParam();
    searchWithAllocations(route.knight, route.target, 0, false);
    const int allocations = ledger.attempts;
    ASSERT_GT(allocations, 0);
    ASSERT_EQ(ledger.freed, allocations);

    for (const bool failLaterToo : {false, true}) {
        for (int failAt = 1; failAt <= allocations; ++failAt) {
            SCOPED_TRACE(testing::Message() << "allocation " << failAt << " fails"
                                            << (failLaterToo ? ", and every later one" : ""));
            const std::string report =
                searchWithAllocations(route.knight, route.target, failAt, failLaterToo);

            EXPECT_EQ(ledger.liveCount, 0U) << "entries left allocated";
            EXPECT_EQ(ledger.freed, ledger.allocated);
            expectConsistentGrids(route.knight);

            const auto lines = parseRouteReport(report);
            ASSERT_TRUE(lines.has_value()) << "not a route report:\n" << report;
            const std::int32_t targetDistance = distanceGrid[route.target.x][route.target.y];
            if (targetDistance == UNVISITED) {
                EXPECT_TRUE(lines->empty());
            } else {
                EXPECT_EQ(static_cast<std::int32_t>(lines->size()), targetDistance);
                expectRouteWalk(*lines, route.knight, route.target);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, RouteSearchUnderAllocationFailure,
                         testing::Values(RouteCase{"LongestRoute", {0, 0}, {3, 0}},
                                         RouteCase{"LongestRouteBack", {3, 0}, {0, 0}},
                                         RouteCase{"FourMoves", {0, 0}, {1, 1}},
                                         RouteCase{"TwoMoves", {0, 0}, {3, 3}},
                                         RouteCase{"OneMove", {0, 0}, {2, 1}},
                                         RouteCase{"FromTheMiddle", {1, 2}, {2, 1}},
                                         RouteCase{"KnightOnTarget", {1, 2}, {1, 2}}),
                         caseName<RouteCase>);

} // namespace
} // namespace knight_route
