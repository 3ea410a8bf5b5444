#pragma once

#include <cstddef>
#include <cstdint>

#include "board.h"

// What the search does at each step, for a build that shows it (the web page draws it). Such a
// build defines KNIGHT_ROUTE_SEARCH_STEPS and these functions; everywhere else they are empty,
// and the program pays nothing for them. Each call carries all that it reports, so that a report
// reads nothing of the grids.
//
// The order of the calls is the search's own: the knight's square queued; then for each square
// taken from the queue, its eight tries in slot order, a square reached now queued just before
// its try is told; then the stop, and the squares still queued, front first, as the queue frees
// them. A square whose queue entry cannot be allocated is tried but never told as queued.
//
// The page's build reports each call as one line of text (step_report.cpp), which the page's
// reader parses (web/model/search_steps.js):
//
//   queued X Y                           (X, Y) joined the back of the queue
//   taken X Y                            (X, Y) left its front
//   tried SLOT X Y off                   the move in SLOT of knightMoves leads off the board
//   tried SLOT X Y already COUNT         (X, Y) had its COUNT already
//   tried SLOT X Y reached COUNT PX PY   (X, Y) was given COUNT, and (PX, PY) as its predecessor
//   stopped X Y COUNT                    the search ended with the target (X, Y) at COUNT
//   freed X Y                            (X, Y) was still queued when the queue was destroyed
namespace knight_route::search_steps {

#ifdef KNIGHT_ROUTE_SEARCH_STEPS
void queued(Position square);
void taken(Position square);
void triedOff(std::size_t slot, Position to);
void triedAlready(std::size_t slot, Position to, std::int32_t count);
void triedReached(std::size_t slot, Position to, std::int32_t count, Position from);
void stopped(Position target, std::int32_t count);
void freed(Position square);
#else
inline void queued(Position /*square*/) {}
inline void taken(Position /*square*/) {}
inline void triedOff(std::size_t /*slot*/, Position /*to*/) {}
inline void triedAlready(std::size_t /*slot*/, Position /*to*/, std::int32_t /*count*/) {}
inline void triedReached(std::size_t /*slot*/, Position /*to*/, std::int32_t /*count*/,
                         Position /*from*/) {}
inline void stopped(Position /*target*/, std::int32_t /*count*/) {}
inline void freed(Position /*square*/) {}
#endif

} // namespace knight_route::search_steps
