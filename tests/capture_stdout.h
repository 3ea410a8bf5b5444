#pragma once

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

// While it lives, everything written to std::cout goes into a string instead.
class CaptureStdout {
public:
    CaptureStdout() : saved(std::cout.rdbuf(captured.rdbuf())) {}
    ~CaptureStdout() { std::cout.rdbuf(saved); }
    CaptureStdout(const CaptureStdout&) = delete;
    CaptureStdout& operator=(const CaptureStdout&) = delete;
    CaptureStdout(CaptureStdout&&) = delete;
    CaptureStdout& operator=(CaptureStdout&&) = delete;

    std::string text() const { return captured.str(); }

private:
    std::ostringstream captured;
    std::streambuf* saved;
};
