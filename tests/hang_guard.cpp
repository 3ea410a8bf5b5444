#include "hang_guard.h"

#include "route_search.h"

// Windows has no alarm signal, though MinGW has <unistd.h>.
#if __has_include(<unistd.h>) && !defined(_WIN32)
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <unistd.h>

namespace {

// What the alarm's handler writes: made before the search starts, since the handler itself may
// only write and end the process.
char hungMessage[128];
std::size_t hungLength = 0;

} // namespace

extern "C" void knightRouteSearchHung(int /*signal*/) {
    const ssize_t written = write(STDERR_FILENO, hungMessage, hungLength);
    static_cast<void>(written);
    _exit(1);
}

namespace knight_route {

void findRouteWithinLimit(Position knight, Position target) {
    const int length =
        std::snprintf(hungMessage, sizeof hungMessage,
                      "the search from (%d ; %d) to (%d ; %d) did not end within %u s\n", knight.x,
                      knight.y, target.x, target.y, HANG_LIMIT_SECONDS);
    hungLength = length > 0 ? static_cast<std::size_t>(length) : 0;
    static_cast<void>(std::signal(SIGALRM, knightRouteSearchHung));
    alarm(HANG_LIMIT_SECONDS);
    findRoute(knight.x, knight.y, target.x, target.y);
    alarm(0);
}

} // namespace knight_route

#else

namespace knight_route {

void findRouteWithinLimit(Position knight, Position target) {
    findRoute(knight.x, knight.y, target.x, target.y);
}

} // namespace knight_route

#endif
