// The dialogue as a person has it: the program started with its standard input held open, typed
// at one step at a time, through pipes and through a pseudo-terminal.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "named_cases.h"

namespace {

using namespace std::chrono_literals;

// How long the program may take to write what is expected, to take what was typed, or to end.
constexpr auto LIMIT = 2s;

const std::string KNIGHT_X = "Zadej x souradnici kone: ";
const std::string KNIGHT_Y = "Zadej y souradnici kone: ";
const std::string TARGET_X = "Zadej x souradnici cile: ";
const std::string TARGET_Y = "Zadej y souradnici cile: ";
const std::string LATER_PROMPTS = KNIGHT_Y + TARGET_X + TARGET_Y;

const std::string ROUTE_0_0_TO_3_3 = "Jdi na pole: (2 ; 1)\n"
                                     "Jdi na pole: (0 ; 0)\n"
                                     "\n"
                                     "   0  -1   2  -1\n\n"
                                     "  -1  -1   1   2\n\n"
                                     "  -1   1  -1  -1\n\n"
                                     "  -1  -1  -1   2\n\n";
const std::string REJECTED = "\nZadana pozice lezi mimo hraci pole\n";
const std::string CANNOT_WRITE = "knight-route: nelze zapsat na standardni vystup\n";

// A terminal echoes what is typed and ends every line it shows with CR LF.
std::string onScreen(const std::string& text) {
    std::string screen;
    for (const char c : text) {
        screen += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return screen;
}

void expectExitStatus(ChildProcess& program, int expected) {
    const auto status = program.waitForExit(LIMIT);
    ASSERT_TRUE(status.has_value())
        << "the program did not end within " << LIMIT.count() << " s; it wrote:\n"
        << program.output();
    EXPECT_EQ(*status, expected);
}

// Blocked in a read of its standard input with nothing left unread, not merely slow to end.
testing::AssertionResult waitsForInput(ChildProcess& program) {
    const auto deadline = std::chrono::steady_clock::now() + LIMIT;
    while (!program.isWaitingForInput()) {
        if (const auto status = program.waitForExit(0ms)) {
            return testing::AssertionFailure() << "the program ended with status " << *status
                                               << " instead of waiting for input";
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return testing::AssertionFailure()
                   << "the program did not take what was typed and wait for more within "
                   << LIMIT.count() << " s";
        }
        std::this_thread::sleep_for(5ms);
    }
    return testing::AssertionSuccess();
}

// One step of a dialogue as it goes through pipes: what the program must have written by then,
// and what is typed next, once it is waiting. At a terminal the same step is typed with Enter as
// CR, which the terminal hands on as a line end, and the screen shows what was typed (the
// terminal's echo) and what the program wrote, every line end as CR LF.
struct Step {
    std::string expected;
    std::string typed;
};

struct DialogueCase {
    const char* name;
    std::vector<Step> steps;
    bool thenInputEnds = false; // the input ends after the last step instead of a key ending it
    ChildProcess::Console console = ChildProcess::Console::Pipes;
    std::string echoOfLastStep = ""; // what a terminal shows of what was typed last
};

KNIGHT_ROUTE_PRINT_CASES_BY_NAME(DialogueCase)

const std::vector<DialogueCase> DIALOGUES = {
    {"OneNumberAtATime",
     {{KNIGHT_X, "0\n"},
      {KNIGHT_Y, "0\n"},
      {TARGET_X, "3\n"},
      {TARGET_Y, "3\n"},
      {ROUTE_0_0_TO_3_3, "\n\n \t\n"},
      {"", "x\n"}}},
    {"AllNumbersOnOneLine",
     {{KNIGHT_X, "0 0 3 3\n"}, {LATER_PROMPTS + ROUTE_0_0_TO_3_3, "\n"}, {"", "q\n"}}},
    {"SquareOffTheBoard",
     {{KNIGHT_X, "-1\n"},
      {KNIGHT_Y, "4\n"},
      {TARGET_X, "3\n"},
      {TARGET_Y, "3\n"},
      {REJECTED, "\n"},
      {"", "1\n"}}},
    // After input that could not be read, the rest of its line is not taken for the key.
    {"WordThenTheRestOfItsLine",
     {{KNIGHT_X, "abc 1 2\n"}, {LATER_PROMPTS + REJECTED, "\n"}, {"", "k\n"}}},
    {"FractionThenTheRestOfItsLine",
     {{KNIGHT_X, "0\n"},
      {KNIGHT_Y, "0\n"},
      {TARGET_X, "3\n"},
      {TARGET_Y, "3.5 x\n"},
      {REJECTED, " \n"},
      {"", "k\n"}}},
    {"NumberTooLargeToRead",
     {{KNIGHT_X, "0\n"},
      {KNIGHT_Y, "99999999999\n"},
      {TARGET_X + TARGET_Y + REJECTED, "\n"},
      {"", "k\n"}}},
    {"InputEndsAfterAWord", {{KNIGHT_X, "0 x\n"}, {LATER_PROMPTS + REJECTED, ""}}, true},
    {"InputEndsAfterTheRoute",
     {{KNIGHT_X, "0 0 3 3\n"}, {LATER_PROMPTS + ROUTE_0_0_TO_3_3, "\n"}},
     true},
};

std::string typedAtATerminal(std::string typed) {
    std::replace(typed.begin(), typed.end(), '\n', '\r');
    return typed;
}

// The dialogues as they go at CONSOLE.
std::vector<DialogueCase> dialoguesAt(ChildProcess::Console console) {
    std::vector<DialogueCase> cases = DIALOGUES;
    for (DialogueCase& dialogue : cases) {
        dialogue.console = console;
        if (console != ChildProcess::Console::Terminal) {
            continue;
        }
        std::string echo;
        for (Step& step : dialogue.steps) {
            step.expected = onScreen(echo + step.expected);
            echo = step.typed;
            step.typed = typedAtATerminal(step.typed);
        }
        dialogue.echoOfLastStep = onScreen(echo);
    }
    return cases;
}

// All that the program and the terminal have written once the last step has been typed.
std::string wholeTranscript(const DialogueCase& dialogue) {
    std::string transcript;
    for (const Step& step : dialogue.steps) {
        transcript += step.expected;
    }
    return transcript + dialogue.echoOfLastStep;
}

class Console : public testing::TestWithParam<DialogueCase> {
protected:
    void SetUp() override {
        if (const std::string& why = ChildProcess::whyInputWaitsCannotBeSeen(); !why.empty()) {
            GTEST_SKIP() << why;
        }
    }
};

TEST_P(Console, ShowsEachTextThenWaitsAndEndsOnlyOnAVisibleKeyOrTheEndOfInput) {
    const DialogueCase& dialogue = GetParam();
    ChildProcess program(KNIGHT_ROUTE_PROGRAM, dialogue.console);

    std::string transcript;
    for (const Step& step : dialogue.steps) {
        transcript += step.expected;
        ASSERT_TRUE(program.readUntil(transcript, LIMIT))
            << "waited for:\n"
            << transcript << "\nbut the program wrote:\n"
            << program.output();
        EXPECT_EQ(program.output(), transcript);
        ASSERT_TRUE(waitsForInput(program));
        program.type(step.typed);
    }
    if (dialogue.thenInputEnds) {
        program.endInput();
    }

    expectExitStatus(program, 0);
    ASSERT_TRUE(program.readToEnd(LIMIT))
        << "the output did not end within " << LIMIT.count() << " s of the program";
    EXPECT_EQ(program.output(), wholeTranscript(dialogue));
    EXPECT_EQ(program.errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Pipes, Console,
                         testing::ValuesIn(dialoguesAt(ChildProcess::Console::Pipes)),
                         caseName<DialogueCase>);

#if KNIGHT_ROUTE_HAVE_FORKPTY
INSTANTIATE_TEST_SUITE_P(Terminal, Console,
                         testing::ValuesIn(dialoguesAt(ChildProcess::Console::Terminal)),
                         caseName<DialogueCase>);
#endif

struct UnwritableCase {
    const char* name;
    ChildProcess::Output output;
    std::string typed;
};

KNIGHT_ROUTE_PRINT_CASES_BY_NAME(UnwritableCase)

class UnwritableOutput : public testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableOutput, EndsWithStatusOneAndSaysSoOnStandardError) {
    const UnwritableCase& unwritable = GetParam();
    ChildProcess program(KNIGHT_ROUTE_PROGRAM, ChildProcess::Console::Pipes, unwritable.output);
    program.type(unwritable.typed);
    program.endInput();

    expectExitStatus(program, 1);
    EXPECT_EQ(program.errors(), CANNOT_WRITE);
}

const auto DEV_FULL = ChildProcess::Output::DevFull;
const auto CLOSED = ChildProcess::Output::Closed;

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableOutput,
    testing::Values(UnwritableCase{"RouteToAFullDevice", DEV_FULL, "0 0 3 3\nx\n"},
                    UnwritableCase{"RejectionToAFullDevice", DEV_FULL, "0 4 3 3\nx\n"},
                    UnwritableCase{"NothingTypedToAFullDevice", DEV_FULL, ""},
                    UnwritableCase{"RouteToAClosedOutput", CLOSED, "0 0 3 3\nx\n"},
                    UnwritableCase{"RejectionToAClosedOutput", CLOSED, "a\n"}),
    caseName<UnwritableCase>);

// What follows the fourth number on its line is the key that ends the final wait: with the input
// still open, only that can end the program.
TEST(KeyOnTheFourthNumbersLine, EndsTheProgramWithoutWaitingForMore) {
    ChildProcess program(KNIGHT_ROUTE_PROGRAM, ChildProcess::Console::Pipes);
    program.type("0 0 3 3 1\n");

    expectExitStatus(program, 0);
    ASSERT_TRUE(program.readToEnd(LIMIT));
    EXPECT_EQ(program.output(), KNIGHT_X + LATER_PROMPTS + ROUTE_0_0_TO_3_3);
    EXPECT_EQ(program.errors(), "");
}

// As most programs at a shell: the signal ends it, with nothing said, when the reader has gone.
TEST(ClosedPipe, EndsTheProgramOnSigpipeAtItsFirstWrite) {
    ChildProcess program(KNIGHT_ROUTE_PROGRAM, ChildProcess::Console::Pipes,
                         ChildProcess::Output::ReaderGone);
    program.type("0 0 3 3\nx\n");
    program.endInput();

    expectExitStatus(program, 128 + SIGPIPE);
    EXPECT_EQ(program.errors(), "");
}

} // namespace
