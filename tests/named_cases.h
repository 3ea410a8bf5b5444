#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// The rows of a parameterised table carry a `name`, by which a test listing names them.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& test) {
    return test.param.name;
}

// Makes failure messages name a row of type CASE instead of dumping its bytes. GoogleTest finds
// PrintTo beside the type, so this goes in the namespace where CASE is defined.
#define KNIGHT_ROUTE_PRINT_CASES_BY_NAME(CASE)                                                     \
    [[maybe_unused]] void PrintTo(const CASE& testCase, std::ostream* out) {                       \
        *out << testCase.name;                                                                     \
    }
