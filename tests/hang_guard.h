#pragma once

#include "board.h"

namespace knight_route {

// While it lives, a search that has not returned within HANG_LIMIT_SECONDS ends the test binary
// with a message that names its knight and target: a search that never ends fails its test at
// once, saying which, instead of running each test into CTest's timeout. Where the platform has
// no alarm signal (Windows) it does nothing, and the timeout speaks.
class HangGuard {
public:
    static constexpr unsigned int HANG_LIMIT_SECONDS = 1;

    HangGuard(Position knight, Position target);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
    HangGuard(HangGuard&&) = delete;
    HangGuard& operator=(HangGuard&&) = delete;
};

} // namespace knight_route
