#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// The program under test, started as a child process with its standard input held open, so that
// a test can type at it step by step and watch what it writes in between. Linux only: whether the
// child waits for input is read from /proc.
class ChildProcess {
public:
    enum class Console {
        Pipes,    // standard input, output and error are three pipes
        Terminal, // input and output are one pseudo-terminal, as in a console window; standard
                  // error is a pipe of its own, so that what goes there can be told apart
    };
    // Where standard output goes with Console::Pipes.
    enum class Output {
        Pipe,       // a pipe that the test reads
        DevFull,    // /dev/full, where every write fails for want of space
        Closed,     // no standard output at all
        ReaderGone, // a pipe whose read end is closed before the program starts
    };

    ChildProcess(const char* program, Console console, Output output = Output::Pipe);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&&) = delete;
    ChildProcess& operator=(ChildProcess&&) = delete;

    // Writes `text` to the program's standard input. What a program that has already closed its
    // input (it has ended, say, at a write that failed) can no longer take is dropped: the test
    // looks at how it ended.
    void type(std::string_view text);
    // Ends standard input: the pipe is closed, or the terminal gets its end-of-file key.
    void endInput();

    // Reads until the output so far ends with `ending`; false when the limit passes first or the
    // output ends.
    bool readUntil(std::string_view ending, std::chrono::milliseconds limit);
    // Reads all that is left once the program has ended; false when the limit passes first.
    bool readToEnd(std::chrono::milliseconds limit);
    [[nodiscard]] const std::string& output() const { return written; }
    // What the program wrote to standard error; empty until it has exited.
    std::string errors();

    // True while the child is blocked reading its standard input and has taken all that was
    // typed, so that it can only be waiting for more.
    [[nodiscard]] bool isWaitingForInput() const;
    // Why isWaitingForInput() cannot work on this system (where /proc does not show which system
    // call a child is blocked in); empty when it can. Found once, with a child of its own.
    static const std::string& whyInputWaitsCannotBeSeen();
    // The exit status, or 128 plus the signal that ended it; nothing when it runs past the limit.
    std::optional<int> waitForExit(std::chrono::milliseconds limit);

private:
    enum class Read { Until, ToEnd };
    bool read(Read how, std::string_view ending, std::chrono::milliseconds limit);
    [[nodiscard]] bool isBlockedInRead() const;
    [[nodiscard]] int pendingInput() const;

    Console console;
    pid_t pid = -1;
    int toChild = -1;
    int fromChild = -1;
    int errorsFromChild = -1;
    std::string terminalName;
    std::string written;
    std::optional<int> status;
};
