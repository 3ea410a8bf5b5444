# Cross-builds the Linux program for 64-bit ARM with Debian's cross compiler (package
# g++-aarch64-linux-gnu) and runs its tests under qemu's user-mode emulator (package qemu-user),
# which takes the target's dynamic loader and libraries from the cross compiler's sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(KNIGHT_ROUTE_TARGET_TRIPLE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER ${KNIGHT_ROUTE_TARGET_TRIPLE}-g++)
# GoogleTest, built from source for the target, enables C as well.
set(CMAKE_C_COMPILER ${KNIGHT_ROUTE_TARGET_TRIPLE}-gcc)
set(KNIGHT_ROUTE_SYSROOT /usr/${KNIGHT_ROUTE_TARGET_TRIPLE})

set(CMAKE_FIND_ROOT_PATH ${KNIGHT_ROUTE_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(KNIGHT_ROUTE_QEMU qemu-aarch64 NO_CMAKE_FIND_ROOT_PATH)
if(KNIGHT_ROUTE_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${KNIGHT_ROUTE_QEMU};-L;${KNIGHT_ROUTE_SYSROOT}")
endif()
