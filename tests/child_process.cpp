#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#if KNIGHT_ROUTE_HAVE_FORKPTY
#include <pty.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

void closeIfOpen(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

[[noreturn]] void failWithErrno(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// Whether the process is blocked in a read of file descriptor 0; nothing (with errno set) when
// /proc does not say.
std::optional<bool> blockedInRead(pid_t pid) {
    // The number of the system call the process is blocked in, then its arguments, the first of
    // which is the file descriptor; "running" while it is not in one.
    errno = 0;
    std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
    std::string number;
    std::string descriptor;
    if (!(syscall >> number)) {
        if (errno == 0) {
            errno = EIO;
        }
        return std::nullopt;
    }
    syscall >> descriptor;
    return number == std::to_string(SYS_read) && descriptor == "0x0";
}

[[noreturn]] void execProgram(const char* program) {
    // The test ignores SIGPIPE, and an ignored signal stays ignored across exec.
    std::signal(SIGPIPE, SIG_DFL);
    execl(program, program, static_cast<char*>(nullptr));
    std::perror("exec");
    _exit(127);
}

// Makes the child's standard output what the test asked for; the pipe's write end otherwise.
void redirectOutput(ChildProcess::Output output, int pipeEnd) {
    switch (output) {
    case ChildProcess::Output::Pipe:
        dup2(pipeEnd, STDOUT_FILENO);
        break;
    case ChildProcess::Output::DevFull: {
        const int full = open("/dev/full", O_WRONLY);
        if (full < 0) {
            std::perror("/dev/full");
            _exit(127);
        }
        dup2(full, STDOUT_FILENO);
        close(full);
        break;
    }
    case ChildProcess::Output::Closed:
        close(STDOUT_FILENO);
        break;
    case ChildProcess::Output::ReaderGone: {
        // Made in the child, so that no process holds the read end: the first write meets a
        // pipe that nobody can read, whenever it comes.
        int gone[2];
        if (pipe(gone) != 0) {
            std::perror("pipe");
            _exit(127);
        }
        close(gone[0]);
        dup2(gone[1], STDOUT_FILENO);
        close(gone[1]);
        break;
    }
    }
}

} // namespace

ChildProcess::ChildProcess(const char* program, Console consoleKind, Output output)
    : console(consoleKind) {
    // A write to a child that has already exited must fail the test, not kill it.
    std::signal(SIGPIPE, SIG_IGN);
    if (console == Console::Terminal) {
#if KNIGHT_ROUTE_HAVE_FORKPTY
        int error[2];
        if (pipe(error) != 0) {
            failWithErrno("cannot make the pipe for standard error");
        }
        int terminal = -1;
        pid = forkpty(&terminal, nullptr, nullptr, nullptr);
        if (pid < 0) {
            failWithErrno("cannot open a pseudo-terminal");
        }
        if (pid == 0) {
            dup2(error[1], STDERR_FILENO);
            close(error[0]);
            close(error[1]);
            execProgram(program);
        }
        close(error[1]);
        toChild = terminal;
        fromChild = dup(terminal);
        errorsFromChild = error[0];
        terminalName = ptsname(terminal);
#else
        throw std::runtime_error("this system has no forkpty, so no pseudo-terminal tests");
#endif
    } else {
        int input[2];
        int outputPipe[2];
        int error[2];
        if (pipe(input) != 0 || pipe(outputPipe) != 0 || pipe(error) != 0) {
            failWithErrno("cannot make the pipes");
        }
        pid = fork();
        if (pid < 0) {
            failWithErrno("cannot start the program");
        }
        if (pid == 0) {
            dup2(input[0], STDIN_FILENO);
            redirectOutput(output, outputPipe[1]);
            dup2(error[1], STDERR_FILENO);
            for (const int fd :
                 {input[0], input[1], outputPipe[0], outputPipe[1], error[0], error[1]}) {
                close(fd);
            }
            execProgram(program);
        }
        close(input[0]);
        close(outputPipe[1]);
        close(error[1]);
        toChild = input[1];
        fromChild = outputPipe[0];
        errorsFromChild = error[0];
    }
}

ChildProcess::~ChildProcess() {
    if (!status) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    closeIfOpen(toChild);
    closeIfOpen(fromChild);
    closeIfOpen(errorsFromChild);
}

void ChildProcess::type(std::string_view text) {
    while (!text.empty()) {
        const ssize_t sent = write(toChild, text.data(), text.size());
        if (sent < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EPIPE) {
                return; // no reader left: the program has closed its input
            }
            failWithErrno("cannot write to the program");
        }
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void ChildProcess::endInput() {
    if (console == Console::Terminal) {
        // At the start of a line, the end-of-file key makes the program's read return nothing.
        type("\x04");
    } else {
        closeIfOpen(toChild);
    }
}

bool ChildProcess::readUntil(std::string_view ending, std::chrono::milliseconds limit) {
    return read(Read::Until, ending, limit);
}

bool ChildProcess::readToEnd(std::chrono::milliseconds limit) {
    return read(Read::ToEnd, {}, limit);
}

bool ChildProcess::read(Read how, std::string_view ending, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (how == Read::ToEnd || written.size() < ending.size() ||
           written.compare(written.size() - ending.size(), ending.size(), ending) != 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd ready{fromChild, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t got = ::read(fromChild, buffer, sizeof buffer);
        if (got <= 0) {
            // The end of the output; a pseudo-terminal reports it as an error once the program's
            // side is closed.
            return how == Read::ToEnd;
        }
        written.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

std::string ChildProcess::errors() {
    std::string text;
    // Before the child has exited, reading to the end of its errors could block for good.
    if (errorsFromChild < 0 || !status) {
        return text;
    }
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(errorsFromChild, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

bool ChildProcess::isWaitingForInput() const {
    return !status && isBlockedInRead() && pendingInput() == 0;
}

bool ChildProcess::isBlockedInRead() const {
    return blockedInRead(pid).value_or(false);
}

const std::string& ChildProcess::whyInputWaitsCannotBeSeen() {
    static const std::string reason = [] {
        int input[2];
        if (pipe(input) != 0) {
            failWithErrno("cannot make a pipe");
        }
        const pid_t probe = fork();
        if (probe < 0) {
            failWithErrno("cannot start a child");
        }
        if (probe == 0) {
            dup2(input[0], STDIN_FILENO);
            char byte = 0;
            _exit(::read(STDIN_FILENO, &byte, 1) < 0 ? 1 : 0);
        }
        close(input[0]);
        std::string why = "/proc/<pid>/syscall never showed a child blocked in a read of its "
                          "standard input";
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        while (Clock::now() < deadline) {
            const std::optional<bool> blocked = blockedInRead(probe);
            if (!blocked) {
                why = "/proc/<pid>/syscall of a child cannot be read here (" +
                      std::string(std::strerror(errno)) +
                      "), so nothing shows whether the program waits for input";
                break;
            }
            if (*blocked) {
                why.clear();
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        close(input[1]);
        kill(probe, SIGKILL);
        waitpid(probe, nullptr, 0);
        return why;
    }();
    return reason;
}

int ChildProcess::pendingInput() const {
    int pending = 0;
    if (console == Console::Terminal) {
        // What the terminal holds for the child sits on its side of the pseudo-terminal.
        const int terminal = open(terminalName.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        if (terminal < 0) {
            failWithErrno("cannot open " + terminalName);
        }
        const int asked = ioctl(terminal, FIONREAD, &pending);
        close(terminal);
        if (asked != 0) {
            failWithErrno("cannot ask the terminal what it holds");
        }
    } else if (toChild >= 0 && ioctl(toChild, FIONREAD, &pending) != 0) {
        failWithErrno("cannot ask the pipe what it holds");
    }
    return pending;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!status) {
        int raw = 0;
        const pid_t ended = waitpid(pid, &raw, WNOHANG);
        if (ended == pid) {
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            break;
        }
        if (Clock::now() >= deadline) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status;
}
