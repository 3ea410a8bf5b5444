// The dialogue as a person has it: the program started with its standard input held open, typed
// at one step at a time, through pipes and through a pseudo-terminal.

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"

namespace {

using namespace std::chrono_literals;

constexpr auto OUTPUT_LIMIT = 10s;
// Long enough for a program that wrongly ends on a white-space key to have ended.
constexpr auto SETTLE = 300ms;

const std::string KNIGHT_X = "Zadej x souradnici kone: ";
const std::string KNIGHT_Y = "Zadej y souradnici kone: ";
const std::string TARGET_X = "Zadej x souradnici cile: ";
const std::string TARGET_Y = "Zadej y souradnici cile: ";

const std::string ROUTE_0_0_TO_3_3 = "Jdi na pole: (2 ; 1)\n"
                                     "Jdi na pole: (0 ; 0)\n"
                                     "\n"
                                     "   0  -1   2  -1\n\n"
                                     "  -1  -1   1   2\n\n"
                                     "  -1   1  -1  -1\n\n"
                                     "  -1  -1  -1   2\n\n";
const std::string REJECTED = "\nZadana pozice lezi mimo hraci pole\n";

// A terminal echoes what is typed and ends every line it shows with CR LF.
std::string onScreen(const std::string& text) {
    std::string screen;
    for (const char c : text) {
        screen += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return screen;
}

void expectStillWaiting(ChildProcess& program) {
    EXPECT_FALSE(program.waitForExit(SETTLE).has_value()) << "the program ended";
    // Blocked in a read, not merely slow: a busy machine may take a moment to get it there.
    const auto deadline = std::chrono::steady_clock::now() + OUTPUT_LIMIT;
    while (!program.isWaiting() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(program.isWaiting());
}

// One step of a dialogue: what the program must have written by then, and what is typed next.
struct Step {
    std::string expected;
    std::string typed;
};

struct DialogueCase {
    const char* name;
    ChildProcess::Console console;
    std::vector<Step> steps;
    std::string whiteSpace; // typed at the final wait, which must not end it
    std::string key;        // then ends it
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DialogueCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class Console : public testing::TestWithParam<DialogueCase> {};

TEST_P(Console, ShowsEachTextBeforeWaitingAndOnlyAVisibleKeyEndsTheWait) {
    const DialogueCase& dialogue = GetParam();
    ChildProcess program(KNIGHT_ROUTE_PROGRAM, dialogue.console);

    std::string transcript;
    for (const Step& step : dialogue.steps) {
        transcript += step.expected;
        ASSERT_TRUE(program.readUntil(transcript, OUTPUT_LIMIT))
            << "waited for:\n"
            << transcript << "\nbut the program wrote:\n"
            << program.output();
        EXPECT_EQ(program.output(), transcript);
        expectStillWaiting(program);
        program.type(step.typed);
    }

    program.type(dialogue.whiteSpace);
    expectStillWaiting(program);

    program.type(dialogue.key);
    EXPECT_EQ(program.waitForExit(OUTPUT_LIMIT), 0);
    EXPECT_EQ(program.errors(), "");
}

const auto PIPES = ChildProcess::Console::Pipes;
const auto TERMINAL = ChildProcess::Console::Terminal;

INSTANTIATE_TEST_SUITE_P(
    Dialogues, Console,
    testing::Values(DialogueCase{"PipesOneNumberAtATime",
                                 PIPES,
                                 {{KNIGHT_X, "0\n"},
                                  {KNIGHT_Y, "0\n"},
                                  {TARGET_X, "3\n"},
                                  {TARGET_Y, "3\n"},
                                  {ROUTE_0_0_TO_3_3, ""}},
                                 "\n\n \t\n",
                                 "x\n"},
                    DialogueCase{"PipesAllNumbersOnOneLine",
                                 PIPES,
                                 {{KNIGHT_X, "0 0 3 3\n"},
                                  {KNIGHT_Y + TARGET_X + TARGET_Y + ROUTE_0_0_TO_3_3, ""}},
                                 "\n",
                                 "q\n"},
                    DialogueCase{"PipesSquareOffTheBoard",
                                 PIPES,
                                 {{KNIGHT_X, "0\n"},
                                  {KNIGHT_Y, "4\n"},
                                  {TARGET_X, "3\n"},
                                  {TARGET_Y, "3\n"},
                                  {REJECTED, ""}},
                                 "\n",
                                 "1\n"},
                    DialogueCase{"TerminalOneNumberAtATime",
                                 TERMINAL,
                                 {{KNIGHT_X, "0\r"},
                                  {onScreen("0\n") + KNIGHT_Y, "0\r"},
                                  {onScreen("0\n") + TARGET_X, "3\r"},
                                  {onScreen("3\n") + TARGET_Y, "3\r"},
                                  {onScreen("3\n" + ROUTE_0_0_TO_3_3), "\r"},
                                  {"\r\n", ""}},
                                 "\r \r",
                                 "x\r"},
                    DialogueCase{"TerminalSquareOffTheBoard",
                                 TERMINAL,
                                 {{KNIGHT_X, "-1\r"},
                                  {onScreen("-1\n") + KNIGHT_Y, "0\r"},
                                  {onScreen("0\n") + TARGET_X, "3\r"},
                                  {onScreen("3\n") + TARGET_Y, "3\r"},
                                  {onScreen("3\n" + REJECTED), ""}},
                                 "\r",
                                 "k\r"}),
    [](const testing::TestParamInfo<DialogueCase>& test) { return std::string(test.param.name); });

} // namespace
