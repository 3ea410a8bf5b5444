# KNIGHT_ROUTE_STATIC: link the program as one self-contained executable. It is on by default
# when the toolchain can link a static C++ program, which needs the static C and C++ libraries
# (on Debian: libc6-dev and libstdc++-12-dev, both pulled in by g++).
include(CheckCXXSourceCompiles)

# A build that has already chosen a dynamic program (the debug and sanitizer presets) needs no
# check.
if(NOT DEFINED KNIGHT_ROUTE_STATIC OR KNIGHT_ROUTE_STATIC)
    set(CMAKE_REQUIRED_LINK_OPTIONS -static)
    check_cxx_source_compiles([[
#include <iostream>
int main() { std::cout << "linked" << std::endl; }
]] KNIGHT_ROUTE_CAN_LINK_STATIC)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()

option(KNIGHT_ROUTE_STATIC "Link knight-route statically" ${KNIGHT_ROUTE_CAN_LINK_STATIC})

if(KNIGHT_ROUTE_STATIC AND NOT KNIGHT_ROUTE_CAN_LINK_STATIC)
    message(FATAL_ERROR
        "KNIGHT_ROUTE_STATIC is ON, but this toolchain cannot link a static C++ executable "
        "(the logs in CMakeFiles/ say why). Install the static C and C++ libraries, or "
        "configure with -DKNIGHT_ROUTE_STATIC=OFF.")
elseif(NOT KNIGHT_ROUTE_STATIC AND DEFINED KNIGHT_ROUTE_CAN_LINK_STATIC
       AND NOT KNIGHT_ROUTE_CAN_LINK_STATIC)
    message(STATUS
        "This toolchain cannot link a static C++ executable: knight-route is linked dynamically")
endif()
message(STATUS "knight-route linked statically: ${KNIGHT_ROUTE_STATIC}")
