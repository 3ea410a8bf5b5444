# Cross-builds the Windows program with Debian's mingw-w64 (package g++-mingw-w64-x86-64-posix)
# and runs its tests under Wine (package wine64), found beside Debian's other Wine binaries.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KNIGHT_ROUTE_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER ${KNIGHT_ROUTE_MINGW_PREFIX}-g++-posix)
# GoogleTest, built from source for the target, enables C as well.
set(CMAKE_C_COMPILER ${KNIGHT_ROUTE_MINGW_PREFIX}-gcc-posix)
set(CMAKE_RC_COMPILER ${KNIGHT_ROUTE_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KNIGHT_ROUTE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(KNIGHT_ROUTE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KNIGHT_ROUTE_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${KNIGHT_ROUTE_WINE}")
endif()
