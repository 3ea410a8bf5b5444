#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// The program under test, started as a child process with its standard input held open, so that
// a test can type at it step by step and watch what it writes in between.
class ChildProcess {
public:
    enum class Console {
        Pipes,    // standard input, output and error are three pipes
        Terminal, // all three are one pseudo-terminal, as in a console window
    };

    ChildProcess(const char* program, Console console);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&&) = delete;
    ChildProcess& operator=(ChildProcess&&) = delete;

    void type(std::string_view text);

    // Reads until the output so far ends with `ending`; false when the limit passes first or the
    // output ends.
    bool readUntil(std::string_view ending, std::chrono::milliseconds limit);
    [[nodiscard]] const std::string& output() const { return written; }
    // What the program wrote to standard error (Pipes only), read once it has exited.
    std::string errors();

    // True while the child is asleep, waiting in a system call, and has not exited.
    [[nodiscard]] bool isWaiting() const;
    // The exit status, or 128 plus the signal that ended it; nothing when it runs past the limit.
    std::optional<int> waitForExit(std::chrono::milliseconds limit);

private:
    pid_t pid = -1;
    int toChild = -1;
    int fromChild = -1;
    int errorsFromChild = -1;
    std::string written;
    std::optional<int> status;
};
