// The program's standard streams on a web page. A page has no blocking standard input: the
// streambuf behind std::cin asks the page for what has been typed and, while nothing has, yields
// to the browser (Asyncify turns the wait into a return to its event loop), so main.cpp reads
// its numbers and the final key as it does at a terminal. std::cout hands what it writes to the
// page byte for byte, each time it is flushed.

#include <emscripten.h>

#include <array>
#include <cstddef>
#include <iostream>
#include <streambuf>

// The calls into the page's script (program_run.js, beside this file), whose bodies are JavaScript.
// clang-format off

// What the page has typed: up to SIZE bytes copied to BUFFER, 0 while nothing is there yet, -1
// once the input has ended (Ctrl-D on an empty line, as at a terminal), -2 once Ctrl-C has
// interrupted the program.
EM_JS(int, knight_route_take_input, (char* buffer, int size), {
    const bytes = Module["knightRouteTakeInput"](size);
    if (bytes === null) {
        return -1;
    }
    if (bytes === "interrupt") {
        return -2;
    }
    HEAPU8.set(bytes, buffer);
    return bytes.length;
});

EM_JS(void, knight_route_show_output, (const char* text, int size), {
    Module["knightRouteShowOutput"](HEAPU8.slice(text, text + size));
});

// A line of the search's steps (step_report.cpp), on a channel of its own.
EM_JS(void, knight_route_show_step, (const char* line, int size), {
    Module["knightRouteShowStep"](String.fromCharCode(...HEAPU8.subarray(line, line + size)));
});

// clang-format on

namespace {

// How long the program sleeps between two looks at the page's input, in milliseconds.
constexpr unsigned int INPUT_POLL_MS = 20;
constexpr int INPUT_ENDED = -1;
constexpr int INTERRUPTED = -2;
// The status of a program that an interrupt (SIGINT) ended, as a shell reports it.
constexpr int INTERRUPTED_STATUS = 128 + 2;

class PageInput : public std::streambuf {
protected:
    int_type underflow() override {
        int taken = 0;
        while ((taken = knight_route_take_input(buffer.data(), static_cast<int>(buffer.size()))) ==
               0) {
            emscripten_sleep(INPUT_POLL_MS);
        }
        if (taken == INTERRUPTED) {
            // Ends the program where it stands, as the signal does at a terminal.
            emscripten_force_exit(INTERRUPTED_STATUS);
        }
        if (taken == INPUT_ENDED) {
            return traits_type::eof();
        }
        setg(buffer.data(), buffer.data(), buffer.data() + taken);
        return traits_type::to_int_type(buffer[0]);
    }

private:
    std::array<char, 256> buffer{};
};

class PageOutput : public std::streambuf {
public:
    PageOutput() { setp(buffer.data(), buffer.data() + buffer.size()); }

protected:
    int_type overflow(int_type next) override {
        flushBuffer();
        if (!traits_type::eq_int_type(next, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(next);
            pbump(1);
        }
        return traits_type::not_eof(next);
    }

    int sync() override {
        flushBuffer();
        return 0;
    }

private:
    void flushBuffer() {
        const std::ptrdiff_t size = pptr() - pbase();
        if (size > 0) {
            knight_route_show_output(pbase(), static_cast<int>(size));
        }
        setp(buffer.data(), buffer.data() + buffer.size());
    }

    std::array<char, 256> buffer{};
};

PageInput pageInput;
PageOutput pageOutput;

// Installed before main runs; the standard streams themselves are made before any object of the
// program's own.
[[maybe_unused]] const bool installed = [] {
    std::cin.rdbuf(&pageInput);
    std::cout.rdbuf(&pageOutput);
    return true;
}();

} // namespace
