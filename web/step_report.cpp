// The search's steps as the page reads them: one line of text a step, handed to the page on a
// channel of its own (knight_route_show_step), apart from what the program writes. Each is sent
// as the search does it:
//
//   queued X Y                     (X, Y) joined the back of the queue
//   taken X Y                      (X, Y) left its front
//   tried SLOT X Y off             the move in SLOT of knightMoves leads off the board, to (X, Y)
//   tried SLOT X Y already COUNT   (X, Y) had its COUNT already
//   tried SLOT X Y reached COUNT PX PY   (X, Y) was given COUNT, and (PX, PY) as its predecessor
//   stopped X Y COUNT              the search ended with the target (X, Y) at COUNT
//   freed X Y                      (X, Y) was still queued when the queue was destroyed
//
// Counts and predecessors are read from the grids, as the search has just written them.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "board.h"
#include "search_steps.h"

// The page's side of the channel: console_streams.cpp on the page, a test's own elsewhere.
extern "C" void knight_route_show_step(const char* line, int size);

namespace knight_route::search_steps {
namespace {

// " A B ...": coordinates, counts and slots, each after a space.
std::string numbers(std::initializer_list<std::int32_t> values) {
    std::string words;
    for (const std::int32_t value : values) {
        words += ' ';
        words += std::to_string(value);
    }
    return words;
}

void show(const std::string& line) {
    knight_route_show_step(line.data(), static_cast<int>(line.size()));
}

} // namespace

void queued(std::int32_t x, std::int32_t y) {
    show("queued" + numbers({x, y}));
}

void taken(Position square) {
    show("taken" + numbers({square.x, square.y}));
}

void tried(std::size_t slot, std::int32_t x, std::int32_t y, Outcome outcome) {
    const std::string move = "tried" + numbers({static_cast<std::int32_t>(slot), x, y});
    switch (outcome) {
    case Outcome::offBoard:
        show(move + " off");
        break;
    case Outcome::alreadyReached:
        show(move + " already" + numbers({distanceGrid[x][y]}));
        break;
    case Outcome::reachedNow:
        show(move + " reached" +
             numbers({distanceGrid[x][y], predecessorGrid[x][y].x, predecessorGrid[x][y].y}));
        break;
    }
}

void stopped(std::int32_t targetX, std::int32_t targetY) {
    show("stopped" + numbers({targetX, targetY, distanceGrid[targetX][targetY]}));
}

void freed(Position square) {
    show("freed" + numbers({square.x, square.y}));
}

} // namespace knight_route::search_steps
