// The channel of the search's steps for the tests of the page's reading: each line on standard
// error, which the program itself never writes to while it can write its output.
#include <cstddef>
#include <cstdio>

extern "C" void knight_route_show_step(const char* line, int size) {
    std::fwrite(line, 1, static_cast<std::size_t>(size), stderr);
    std::fputc('\n', stderr);
}
