#pragma once

#include <cstddef>
#include <ios>
#include <iostream>
#include <stdexcept>
#include <streambuf>
#include <string>

// While it lives, everything written to std::cout goes into a string instead. A search prints a
// few short lines; output that passes LIMIT never ends, so writing it throws and fails the test
// at once instead of growing the test process without bound.
class CaptureStdout {
public:
    static constexpr std::size_t LIMIT = std::size_t{64} * 1024;

    CaptureStdout() : saved(std::cout.rdbuf(&captured)), savedExceptions(std::cout.exceptions()) {
        // The stream turns the buffer's exception into a failed state unless told to pass it on.
        std::cout.exceptions(std::ios::badbit);
    }
    ~CaptureStdout() {
        std::cout.rdbuf(saved);
        std::cout.clear();
        std::cout.exceptions(savedExceptions);
    }
    CaptureStdout(const CaptureStdout&) = delete;
    CaptureStdout& operator=(const CaptureStdout&) = delete;
    CaptureStdout(CaptureStdout&&) = delete;
    CaptureStdout& operator=(CaptureStdout&&) = delete;

    [[nodiscard]] std::string text() const { return captured.text; }

private:
    class BoundedBuffer : public std::streambuf {
    public:
        std::string text;

    protected:
        int_type overflow(int_type c) override {
            if (traits_type::eq_int_type(c, traits_type::eof())) {
                return traits_type::not_eof(c);
            }
            const char character = traits_type::to_char_type(c);
            append(&character, 1);
            return c;
        }
        std::streamsize xsputn(const char* characters, std::streamsize count) override {
            append(characters, static_cast<std::size_t>(count));
            return count;
        }

    private:
        void append(const char* characters, std::size_t count) {
            if (text.size() + count > LIMIT) {
                throw std::length_error("the output passed " + std::to_string(LIMIT) +
                                        " bytes, so it would never end; it began:\n" +
                                        text.substr(0, 200));
            }
            text.append(characters, count);
        }
    };

    BoundedBuffer captured;
    std::streambuf* saved;
    std::ios::iostate savedExceptions;
};
