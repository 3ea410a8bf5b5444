#pragma once

#include <cstddef>
#include <cstdint>

#include "board.h"

// What the search does at each step, for a build that shows it (the web page draws it). Such a
// build defines KNIGHT_ROUTE_SEARCH_STEPS and these functions; everywhere else they are empty,
// and the program pays nothing for them.
namespace knight_route::search_steps {

// What became of one of the knight's moves from a taken square.
enum class Outcome { offBoard, alreadyReached, reachedNow };

#ifdef KNIGHT_ROUTE_SEARCH_STEPS
// Each is told once the grids hold what the search has just written.
void queued(std::int32_t x, std::int32_t y);
void taken(Position square);
void tried(std::size_t slot, std::int32_t x, std::int32_t y, Outcome outcome);
void stopped(std::int32_t targetX, std::int32_t targetY);
void freed(Position square);
#else
inline void queued(std::int32_t /*x*/, std::int32_t /*y*/) {}
inline void taken(Position /*square*/) {}
inline void tried(std::size_t /*slot*/, std::int32_t /*x*/, std::int32_t /*y*/,
                  Outcome /*outcome*/) {}
inline void stopped(std::int32_t /*targetX*/, std::int32_t /*targetY*/) {}
inline void freed(Position /*square*/) {}
#endif

} // namespace knight_route::search_steps
