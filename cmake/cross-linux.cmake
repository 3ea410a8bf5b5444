# Cross-builds the Linux program with one of Debian's cross compilers (package g++-TRIPLET) and
# runs its tests under qemu's user-mode emulator (package qemu-user), which takes the target's
# dynamic loader and libraries from the cross compiler's folder. The target is named by its GNU
# triplet, which a preset sets:
#
#   -DKNIGHT_ROUTE_TARGET_TRIPLET=aarch64-linux-gnu | arm-linux-gnueabihf | riscv64-linux-gnu
#                                 | s390x-linux-gnu
if(NOT KNIGHT_ROUTE_TARGET_TRIPLET)
    message(FATAL_ERROR "cross-linux.cmake needs -DKNIGHT_ROUTE_TARGET_TRIPLET=<GNU triplet>")
endif()
# Try-compiles configure projects of their own, which must see the same target.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KNIGHT_ROUTE_TARGET_TRIPLET)

# For each target: the processor as `uname -m` names it, the Debian architecture, and qemu's name.
set(targets
    aarch64-linux-gnu   aarch64 arm64   aarch64
    arm-linux-gnueabihf armv7l  armhf   arm
    riscv64-linux-gnu   riscv64 riscv64 riscv64
    s390x-linux-gnu     s390x   s390x   s390x)
list(FIND targets "${KNIGHT_ROUTE_TARGET_TRIPLET}" at)
if(at EQUAL -1 OR NOT at MATCHES "^(0|4|8|12)$")
    message(FATAL_ERROR "No cross target ${KNIGHT_ROUTE_TARGET_TRIPLET}; known are: "
        "aarch64-linux-gnu, arm-linux-gnueabihf, riscv64-linux-gnu, s390x-linux-gnu")
endif()
math(EXPR at "${at} + 1")
list(SUBLIST targets ${at} 3 target)
list(GET target 0 processor)
list(GET target 1 KNIGHT_ROUTE_DEBIAN_ARCHITECTURE)
list(GET target 2 qemu)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_CXX_COMPILER ${KNIGHT_ROUTE_TARGET_TRIPLET}-g++)
# GoogleTest, built from source for the target, enables C as well.
set(CMAKE_C_COMPILER ${KNIGHT_ROUTE_TARGET_TRIPLET}-gcc)
set(KNIGHT_ROUTE_SYSROOT /usr/${KNIGHT_ROUTE_TARGET_TRIPLET})

set(CMAKE_FIND_ROOT_PATH ${KNIGHT_ROUTE_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(KNIGHT_ROUTE_QEMU qemu-${qemu} NO_CMAKE_FIND_ROOT_PATH)
if(KNIGHT_ROUTE_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${KNIGHT_ROUTE_QEMU};-L;${KNIGHT_ROUTE_SYSROOT}")
endif()
