// A number with anything but white space glued to it is no whole number: whatever byte follows
// it, and whichever of the four numbers it is, the input is rejected and nothing is searched.
// Glued to the fourth number, a byte taken for a separator would otherwise be read as the final
// key after a search, so every kind of byte is tried there as well as on the other numbers.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <tuple>

#include "child_process.h"
#include "named_cases.h"

namespace {

using namespace std::chrono_literals;

constexpr auto LIMIT = 2s;

const std::string PROMPTS = "Zadej x souradnici kone: Zadej y souradnici kone: "
                            "Zadej x souradnici cile: Zadej y souradnici cile: ";
const std::string REJECTED = "\nZadana pozice lezi mimo hraci pole\n";

struct Junk {
    const char* name;
    std::string bytes;
};

KNIGHT_ROUTE_PRINT_CASES_BY_NAME(Junk)

// Every kind of byte that is not white space to the program, with the ones a careless test of
// "the end of a number" would most likely let through.
const Junk JUNK[] = {
    {"Nul", std::string(1, '\0')},
    {"StartOfHeading", "\x01"},
    {"Bell", "\a"},
    {"Backspace", "\b"},
    {"ShiftOut", "\x0e"},
    {"Escape", "\x1b"},
    {"FileSeparator", "\x1c"},
    {"UnitSeparator", "\x1f"},
    {"Delete", "\x7f"},
    {"Comma", ","},
    {"FullStop", "."},
    {"Colon", ":"},
    {"Semicolon", ";"},
    {"NumberSign", "#"},
    {"Slash", "/"},
    {"Underscore", "_"},
    {"Quote", "'"},
    {"Plus", "+"},
    {"Minus", "-"},
    {"LetterX", "x"},
    {"LetterE", "e"},
    {"CapitalE", "E"},
    {"Digit", "\xd9\xa3"}, // ARABIC-INDIC DIGIT THREE, in UTF-8
    {"Utf8LeadOfTwo", "\xc3"},
    {"Utf8LeadOfThree", "\xe2"},
    {"Utf8LeadOfFour", "\xf0"},
    {"Utf8Continuation", "\x80"},
    {"Utf8LastContinuation", "\xbf"},
    {"Utf8NoBreakSpace", "\xc2\xa0"},
    {"Latin1NoBreakSpace", "\xa0"},
    {"Latin1NextLine", "\x85"},
    {"ByteFF", "\xff"},
};

constexpr std::array<const char*, 4> NUMBERS = {"KnightX", "KnightY", "TargetX", "TargetY"};

// The squares (0, 0) and (3, 3), which would give a route, with the junk glued to one number.
std::string inputWithJunkAfter(std::size_t number, const std::string& junk) {
    const std::array<const char*, 4> values = {"0", "0", "3", "3"};
    std::string input;
    for (std::size_t i = 0; i < values.size(); ++i) {
        input += values[i];
        if (i == number) {
            input += junk;
        }
        input += i + 1 < values.size() ? " " : "";
    }
    return input;
}

using GluedCase = std::tuple<Junk, std::size_t>;

class GluedJunk : public testing::TestWithParam<GluedCase> {};

TEST_P(GluedJunk, IsRejectedWithTheMessageAndNoRoute) {
    const auto& [junk, number] = GetParam();
    const std::string typed = inputWithJunkAfter(number, junk.bytes);
    ChildProcess program(KNIGHT_ROUTE_PROGRAM, ChildProcess::Console::Pipes);
    program.type(typed);
    program.endInput();

    const auto status = program.waitForExit(LIMIT);
    ASSERT_TRUE(status.has_value()) << "the program did not end within " << LIMIT.count() << " s";
    EXPECT_EQ(*status, 0);
    ASSERT_TRUE(program.readToEnd(LIMIT));
    EXPECT_EQ(program.output(), PROMPTS + REJECTED) << "typed: " << testing::PrintToString(typed);
    EXPECT_EQ(program.errors(), "");
}

std::string gluedCaseName(const testing::TestParamInfo<GluedCase>& test) {
    return std::string(std::get<0>(test.param).name) + "After" + NUMBERS[std::get<1>(test.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfByte, GluedJunk,
                         testing::Combine(testing::ValuesIn(JUNK),
                                          testing::Range<std::size_t>(0, 4)),
                         gluedCaseName);

} // namespace
