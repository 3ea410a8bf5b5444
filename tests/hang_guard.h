#pragma once

#include "board.h"

namespace knight_route {

constexpr unsigned int HANG_LIMIT_SECONDS = 1;

// Runs findRoute from KNIGHT to TARGET. A search that has not returned within HANG_LIMIT_SECONDS
// ends the test binary with a message that names its knight and target: a search that never
// ends fails its test at once, saying which, instead of running each test into CTest's timeout.
// Where the platform has no alarm signal (Windows) it only runs the search, and the timeout
// speaks.
void findRouteWithinLimit(Position knight, Position target);

} // namespace knight_route
