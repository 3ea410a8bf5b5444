#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

void closeIfOpen(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

[[noreturn]] void execProgram(const char* program) {
    // The test ignores SIGPIPE, and an ignored signal stays ignored across exec.
    std::signal(SIGPIPE, SIG_DFL);
    execl(program, program, static_cast<char*>(nullptr));
    std::perror("exec");
    _exit(127);
}

} // namespace

ChildProcess::ChildProcess(const char* program, Console console) {
    // A write to a child that has already exited must fail the test, not kill it.
    std::signal(SIGPIPE, SIG_IGN);
    if (console == Console::Terminal) {
        int terminal = -1;
        pid = forkpty(&terminal, nullptr, nullptr, nullptr);
        if (pid == 0) {
            execProgram(program);
        }
        toChild = terminal;
        fromChild = dup(terminal);
    } else {
        int input[2];
        int output[2];
        int error[2];
        if (pipe(input) != 0 || pipe(output) != 0 || pipe(error) != 0) {
            throw std::runtime_error("pipe failed");
        }
        pid = fork();
        if (pid == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            dup2(error[1], STDERR_FILENO);
            for (const int fd : {input[0], input[1], output[0], output[1], error[0], error[1]}) {
                close(fd);
            }
            execProgram(program);
        }
        close(input[0]);
        close(output[1]);
        close(error[1]);
        toChild = input[1];
        fromChild = output[0];
        errorsFromChild = error[0];
    }
    if (pid < 0) {
        throw std::runtime_error("fork failed");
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
            throw std::runtime_error("cannot write to the program");
        }
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
}

bool ChildProcess::readUntil(std::string_view ending, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (written.size() < ending.size() ||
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
        const ssize_t got = read(fromChild, buffer, sizeof buffer);
        if (got <= 0) {
            return false; // end of output; a pseudo-terminal reports it as an error
        }
        written.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

std::string ChildProcess::errors() {
    std::string text;
    if (errorsFromChild < 0) {
        return text;
    }
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(errorsFromChild, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

bool ChildProcess::isWaiting() const {
    if (status) {
        return false;
    }
    // The state letter follows the command name, which stands in parentheses.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'S';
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
