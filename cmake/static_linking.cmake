# KNIGHT_ROUTE_STATIC: link the program as one self-contained executable, which runs on a machine
# without the C++ runtime (the release preset and the Windows build do). Off by default, as a
# distribution wants its programs. It needs GCC or Clang and the static C and C++ libraries (on
# Debian: libc6-dev and libstdc++-12-dev, both pulled in by g++).
option(KNIGHT_ROUTE_STATIC "Link knight-route statically" OFF)

if(KNIGHT_ROUTE_STATIC)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
        message(FATAL_ERROR
            "KNIGHT_ROUTE_STATIC is ON, but it is made with GCC's and Clang's -static, and this "
            "compiler is ${CMAKE_CXX_COMPILER_ID}. Configure with -DKNIGHT_ROUTE_STATIC=OFF.")
    endif()
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_LINK_OPTIONS -static)
    check_cxx_source_compiles([[
#include <iostream>
int main() { std::cout << "linked" << std::endl; }
]] KNIGHT_ROUTE_CAN_LINK_STATIC)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(NOT KNIGHT_ROUTE_CAN_LINK_STATIC)
        message(FATAL_ERROR
            "KNIGHT_ROUTE_STATIC is ON, but this toolchain cannot link a static C++ executable "
            "(the logs in CMakeFiles/ say why). Install the static C and C++ libraries, or "
            "configure with -DKNIGHT_ROUTE_STATIC=OFF.")
    endif()
endif()
message(STATUS "knight-route linked statically: ${KNIGHT_ROUTE_STATIC}")
