// The search's steps as the page reads them: each call of search_steps.h as one line of text, in
// the format that search_steps.h gives, handed to the page on a channel of its own
// (knight_route_show_step), apart from what the program writes.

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

std::string tried(std::size_t slot, Position to) {
    return "tried" + numbers({static_cast<std::int32_t>(slot), to.x, to.y});
}

} // namespace

void queued(Position square) {
    show("queued" + numbers({square.x, square.y}));
}

void taken(Position square) {
    show("taken" + numbers({square.x, square.y}));
}

void triedOff(std::size_t slot, Position to) {
    show(tried(slot, to) + " off");
}

void triedAlready(std::size_t slot, Position to, std::int32_t count) {
    show(tried(slot, to) + " already" + numbers({count}));
}

void triedReached(std::size_t slot, Position to, std::int32_t count, Position from) {
    show(tried(slot, to) + " reached" + numbers({count, from.x, from.y}));
}

void stopped(Position target, std::int32_t count) {
    show("stopped" + numbers({target.x, target.y, count}));
}

void freed(Position square) {
    show("freed" + numbers({square.x, square.y}));
}

} // namespace knight_route::search_steps
