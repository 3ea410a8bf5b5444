/*
 * Tests the knight search from inside the process, in two ways. A table of hand-written cases pins
 * the exact report text and the whole distance grid, so it also fixes which of several equally
 * short routes is chosen. A second suite runs all pairs of squares and compares route lengths and
 * distances with a reference table computed separately. Both go through one helper that clears the
 * grids, runs the guarded search and collects its report. The grids are global and keep the last
 * search's result, which the second suite reads directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "board.h"
#include "capture_stdout.h"
#include "hang_guard.h"
#include "named_cases.h"
#include "route_search.h"
#include "search_checks.h"

namespace knight_route {
namespace {

struct SearchOutcome {
    std::string report;
    DistanceRows distances;
};

// The grids outlive a search, so they are cleared first; distances left by an earlier pair would
// otherwise mix with this one's. The capture must exist before the search starts printing. The
// grids are not cleared afterwards, so a caller may still inspect them until the next call.
SearchOutcome search(Position knight, Position target) {
    clearDistances();
    const CaptureStdout capture;
    findRouteWithinLimit(knight, target);
    return {capture.text(), currentDistances()};
}

struct SearchCase {
    const char* name;
    Position knight;
    Position target;
    // In printed order, from the square just before the target back to the knight's own. The
    // target is not listed, so the size equals the number of moves: (0, 0) to (3, 3) gives (2, 1),
    // (0, 0), and a knight already on its target gives an empty list.
    std::vector<Position> route;
    // Indexed [x][y], so the outer braces run over x: a target of (2, 1) is the second number of
    // the third row.
    DistanceRows distances;
};

KNIGHT_ROUTE_PRINT_CASES_BY_NAME(SearchCase)

class RouteSearchCases : public testing::TestWithParam<SearchCase> {};

TEST_P(RouteSearchCases, PrintsTheRouteAndLeavesTheseDistances) {
    const SearchCase& expected = GetParam();
    const SearchOutcome outcome = search(expected.knight, expected.target);
    EXPECT_EQ(outcome.report, routeReport(expected.route));
    EXPECT_EQ(outcome.distances, expected.distances);
}

// Squares the search had no need to reach stay at -1; the order of the move table decides the
// route where several are equally short.
INSTANTIATE_TEST_SUITE_P(
    Table, RouteSearchCases,
    testing::Values(
        SearchCase{"KnightOnTarget",
                   {0, 0},
                   {0, 0},
                   {},
                   {{{0, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}}}},
        SearchCase{"OneMoveStillTriesEveryMoveOfTheTakenSquare",
                   {0, 0},
                   {2, 1},
                   {{0, 0}},
                   {{{0, -1, -1, -1}, {-1, -1, 1, -1}, {-1, 1, -1, -1}, {-1, -1, -1, -1}}}},
        SearchCase{"CornerToCornerGoesThroughFirstSlot",
                   {0, 0},
                   {3, 3},
                   {{2, 1}, {0, 0}},
                   {{{0, -1, 2, -1}, {-1, -1, 1, 2}, {-1, 1, -1, -1}, {-1, -1, -1, 2}}}},
        SearchCase{"FourMovesLeavesTheFarthestSquaresUnreached",
                   {0, 0},
                   {1, 1},
                   {{3, 2}, {1, 3}, {2, 1}, {0, 0}},
                   {{{0, 3, 2, -1}, {3, 4, 1, 2}, {2, 1, 4, 3}, {-1, 2, 3, 2}}}},
        SearchCase{"LongestRouteReachesEverySquare",
                   {0, 0},
                   {3, 0},
                   {{2, 2}, {0, 1}, {1, 3}, {2, 1}, {0, 0}},
                   {{{0, 3, 2, 5}, {3, 4, 1, 2}, {2, 1, 4, 3}, {5, 2, 3, 2}}}},
        SearchCase{"FromTheFarCornerBack",
                   {3, 3},
                   {0, 0},
                   {{1, 2}, {3, 3}},
                   {{{2, -1, -1, -1}, {-1, -1, 1, -1}, {2, 1, -1, -1}, {-1, 2, -1, 0}}}},
        // Knights off the corners, where later slots of the move table decide the route or the
        // table: swapping any two slots, or any two of the four arguments, changes what at least
        // one of these rows leaves.
        SearchCase{"FromTheTopEdgeEveryArgumentOrderShows",
                   {0, 1},
                   {2, 3},
                   {{1, 1}, {0, 3}, {2, 2}, {0, 1}},
                   {{{3, 0, 3, 2}, {2, 3, 2, 1}, {1, 2, 1, 4}, {2, 3, 2, 3}}}},
        SearchCase{"FromTheMiddleThreeMoves",
                   {2, 1},
                   {1, 1},
                   {{3, 2}, {1, 3}, {2, 1}},
                   {{{1, 2, 1, -1}, {2, 3, 2, 1}, {3, 0, 3, 2}, {-1, 3, 2, 1}}}},
        SearchCase{"FromTheOtherMiddleThreeMoves",
                   {2, 2},
                   {1, 2},
                   {{2, 0}, {0, 1}, {2, 2}},
                   {{{-1, 1, 2, 1}, {1, 2, 3, 2}, {2, 3, 0, 3}, {1, 2, 3, -1}}}},
        SearchCase{"FromTheRightEdgeToTheCorner",
                   {1, 3},
                   {0, 0},
                   {{2, 1}, {1, 3}},
                   {{{2, 1, 2, -1}, {-1, -1, -1, 0}, {2, 1, 2, -1}, {-1, -1, 1, 2}}}}),
    caseName<SearchCase>);

// All-pairs knight distances by repeated relaxation over the squares, a method unlike the search.
class KnightDistances {
public:
    KnightDistances() {
        for (std::int32_t a = 0; a < SQUARES; ++a) {
            for (std::int32_t b = 0; b < SQUARES; ++b) {
                at(a, b) = a == b ? 0 : isKnightMove(square(a), square(b)) ? 1 : FAR;
            }
        }
        // Passes repeat until one changes nothing. Each change lowers a non-negative whole number,
        // so the loop must end. Updating in place is harmless, since an entry below FAR is the
        // length of a walk that exists.
        bool changed = true;
        while (changed) {
            changed = false;
            for (std::int32_t a = 0; a < SQUARES; ++a) {
                for (std::int32_t b = 0; b < SQUARES; ++b) {
                    for (std::int32_t via = 0; via < SQUARES; ++via) {
                        // From (0, 0) to (3, 3) the entry starts at 1000; via (2, 1) it becomes 1
                        // + 1 = 2, and no later square can better that.
                        if (at(a, via) + at(via, b) < at(a, b)) {
                            at(a, b) = at(a, via) + at(via, b);
                            changed = true;
                        }
                    }
                }
            }
        }
    }

    [[nodiscard]] std::int32_t between(Position from, Position to) const {
        return at(index(from), index(to));
    }

private:
    static constexpr std::int32_t SQUARES = BOARD_SIZE * BOARD_SIZE;
    // Stands for "no walk known yet". It must exceed every real distance, at most 15 on 16
    // squares, yet be small enough that adding two of them does not overflow. A sum containing it
    // is at least 1000, so it never replaces an entry.
    static constexpr std::int32_t FAR = 1000;

    // Inverse of index(): with four squares a side, 9 gives (2, 1), and (2, 1) gives 2 * 4 + 1 =
    // 9.
    static Position square(std::int32_t i) { return {i / BOARD_SIZE, i % BOARD_SIZE}; }
    static std::int32_t index(Position p) { return p.x * BOARD_SIZE + p.y; }
    std::int32_t& at(std::int32_t a, std::int32_t b) { return table.at(cell(a, b)); }
    [[nodiscard]] std::int32_t at(std::int32_t a, std::int32_t b) const {
        return table.at(cell(a, b));
    }
    // Row a, column b of a flat table with 16 entries a row: cell(9, 15) is 9 * 16 + 15 = 159.
    static std::size_t cell(std::int32_t a, std::int32_t b) {
        return static_cast<std::size_t>(a) * SQUARES + static_cast<std::size_t>(b);
    }

    std::array<std::int32_t, static_cast<std::size_t>(SQUARES* SQUARES)> table{};
};

// One test a knight's square, each searching to every target: sixteen tests whose failures and
// hangs name the pair, where 256 would each run into CTest's timeout should the search never end.
class RouteSearchAllPairs : public testing::TestWithParam<std::tuple<int, int>> {
protected:
    static const KnightDistances& trueDistances() {
        // Built on first use and then shared by the tests of this process, so the relaxation is
        // not repeated for each pair.
        static const KnightDistances distances;
        return distances;
    }
};

TEST_P(RouteSearchAllPairs, FindsAShortestWalkAndOnlyTrueDistancesToEveryTarget) {
    const auto [knightX, knightY] = GetParam();
    const Position knight{knightX, knightY};
    for (std::int32_t targetX = 0; targetX < BOARD_SIZE; ++targetX) {
        for (std::int32_t targetY = 0; targetY < BOARD_SIZE; ++targetY) {
            const Position target{targetX, targetY};
            SCOPED_TRACE(testing::Message() << "from (" << knightX << " ; " << knightY << ") to ("
                                            << targetX << " ; " << targetY << ")");

            const SearchOutcome outcome = search(knight, target);

            const auto route = parseRouteReport(outcome.report);
            // Must be an ASSERT, because the route is dereferenced below. A failure leaves this
            // test at once, so the remaining targets of this knight are not searched.
            ASSERT_TRUE(route.has_value()) << "not a route report:\n" << outcome.report;
            // The report lists the knight's square but not the target, so its line count is the
            // number of moves, 0 when both are the same square.
            EXPECT_EQ(static_cast<std::int32_t>(route->size()),
                      trueDistances().between(knight, target));
            expectRouteWalk(*route, knight, target);
            for (std::int32_t x = 0; x < BOARD_SIZE; ++x) {
                for (std::int32_t y = 0; y < BOARD_SIZE; ++y) {
                    const std::int32_t distance = distanceGrid[x][y];
                    // The search may stop before reaching every square, so an unvisited one is no
                    // error; a distance that is present must be the true one.
                    if (distance != UNVISITED) {
                        EXPECT_EQ(distance, trueDistances().between(knight, Position{x, y}))
                            << "at (" << x << ", " << y << ")";
                    }
                }
            }
            // The loop above skips unvisited squares, so a target left without a distance would go
            // unnoticed there.
            EXPECT_NE(distanceGrid[targetX][targetY], UNVISITED);
            expectConsistentGrids(knight);
        }
    }
}

// Knight (2, 1) gives "From21". GoogleTest needs names unique within a suite, which holds while
// each coordinate is a single digit.
std::string knightName(const testing::TestParamInfo<RouteSearchAllPairs::ParamType>& test) {
    const auto [knightX, knightY] = test.param;
    return "From" + std::to_string(knightX) + std::to_string(knightY);
}

INSTANTIATE_TEST_SUITE_P(EveryKnightSquare, RouteSearchAllPairs,
                         testing::Combine(testing::Range(0, BOARD_SIZE),
                                          testing::Range(0, BOARD_SIZE)),
                         knightName);

} // namespace
} // namespace knight_route
