# Run-time hardening for every program that GCC or Clang build in an optimised configuration
# (Release, RelWithDebInfo, MinSizeRel), after the OpenSSF Compiler Options Hardening Guide for C
# and C++. Each flag is tried on this toolchain first and left out, with a message, where it is
# refused. A packager who brings their own hardening turns this off with
# -DKNIGHT_ROUTE_HARDENING=OFF; CMAKE_BUILD_TYPE=None (Debian's) gets none of it either way.
option(KNIGHT_ROUTE_HARDENING "Harden the optimised programs with the project's flags" ON)

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

set(KNIGHT_ROUTE_HARDENING_COMPILE_OPTIONS "")
set(KNIGHT_ROUTE_HARDENING_LINK_OPTIONS "")

if(KNIGHT_ROUTE_HARDENING AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    set(compile_flags
        # Checked variants of the C library's buffer functions, where sizes are known, even at
        # run time. A -U goes before it (below), since a level that the compiler or the caller
        # defined would otherwise be redefined, which is a warning.
        -D_FORTIFY_SOURCE=3
        # Bounds checks in the C++ library: operator[] of std::array and the like.
        -D_GLIBCXX_ASSERTIONS
        # A canary in every function with a local array or a local whose address is taken.
        -fstack-protector-strong
        # No stack frame large enough to jump over the guard page.
        -fstack-clash-protection)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
        # Return addresses signed (PAC) in every function that saves one, and branch targets
        # marked (BTI). The signing takes effect whatever the C library's objects carry.
        list(APPEND compile_flags -mbranch-protection=standard)
    endif()
    # -fcf-protection is left out on x86-64: Intel CET takes effect only when every object of the
    # program is marked for it, and the start files and libc.a of Debian 12 are not, so the
    # linker drops the marking and the flag changes nothing but the code's size.
    set(link_flags
        # Full RELRO: every relocated slot, the IFUNC slots of a static program's .got.plt
        # included, is resolved at start-up and then made read-only.
        LINKER:-z,relro,-z,now
        LINKER:-z,noexecstack   # no executable stack, whatever an object asks
        # Read-only data in segments of its own, never mapped executable with the code: the
        # linker's default on x86-64, but not on AArch64 and other targets.
        LINKER:-z,separate-code
        LINKER:--as-needed)     # no library in DT_NEEDED that no symbol is taken from
    if(WIN32)
        # Said explicitly, whatever the linker's defaults: the program loads at a random address
        # (a 64-bit one), its data is never executable, and it is aware of terminal servers, so
        # that Windows gives it no per-session compatibility shims.
        list(APPEND link_flags LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat
            LINKER:--tsaware)
    endif()
    # -z nodlopen is left out: it marks a shared object that dlopen must refuse, and an
    # executable is never loaded with dlopen in the first place, so it would change nothing.

    # Clang takes a flag that does nothing for the target with a warning only, which the check
    # would not see (-fstack-clash-protection for WebAssembly, say), so there warnings fail it;
    # optimised, as the flags are used, since glibc warns about _FORTIFY_SOURCE without it.
    set(CMAKE_REQUIRED_FLAGS "")
    set(CMAKE_REQUIRED_QUIET ON)
    set(refused "")
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(CMAKE_REQUIRED_FLAGS "-O2 -Werror")
    endif()
    foreach(flag IN LISTS compile_flags)
        string(MAKE_C_IDENTIFIER "KNIGHT_ROUTE_CXX_${flag}" result)
        if(flag MATCHES "^-fstack-protector")
            # Tried on a function with a local array, compiled and linked with the flag: only then
            # does the program need the C library's guard, which not every target's has
            # (Emscripten's).
            set(CMAKE_REQUIRED_LINK_OPTIONS ${flag})
            set(saved_flags "${CMAKE_REQUIRED_FLAGS}")
            string(APPEND CMAKE_REQUIRED_FLAGS " ${flag}")
            check_cxx_source_compiles([[
#include <cstring>
int main(int count, char** words) {
    char copy[64];
    std::strncpy(copy, words[0], sizeof copy - 1);
    copy[sizeof copy - 1] = 0;
    return copy[count % 8];
}
]] ${result})
            set(CMAKE_REQUIRED_FLAGS "${saved_flags}")
            unset(CMAKE_REQUIRED_LINK_OPTIONS)
        else()
            check_cxx_compiler_flag("${flag}" ${result})
        endif()
        if(NOT ${result})
            list(APPEND refused ${flag})
        elseif(flag MATCHES "^-D_FORTIFY_SOURCE=")
            list(APPEND KNIGHT_ROUTE_HARDENING_COMPILE_OPTIONS -U_FORTIFY_SOURCE ${flag})
        elseif(flag MATCHES "^-fstack-protector")
            # Linked too, so that a toolchain whose C library lacks the guard (mingw-w64) links
            # GCC's libssp, which has it.
            list(APPEND KNIGHT_ROUTE_HARDENING_COMPILE_OPTIONS ${flag})
            list(APPEND KNIGHT_ROUTE_HARDENING_LINK_OPTIONS ${flag})
        else()
            list(APPEND KNIGHT_ROUTE_HARDENING_COMPILE_OPTIONS ${flag})
        endif()
    endforeach()
    unset(CMAKE_REQUIRED_FLAGS)
    foreach(flag IN LISTS link_flags)
        string(MAKE_C_IDENTIFIER "KNIGHT_ROUTE_LD_${flag}" result)
        check_linker_flag(CXX "${flag}" ${result})
        if(${result})
            list(APPEND KNIGHT_ROUTE_HARDENING_LINK_OPTIONS ${flag})
        else()
            list(APPEND refused ${flag})
        endif()
    endforeach()
    unset(CMAKE_REQUIRED_QUIET)
    if(refused)
        list(JOIN refused " " refused)
        message(STATUS "Hardening: this toolchain refuses ${refused}, which are left out")
    endif()
endif()

# Position-independent code is asked for, not left to the compiler's default; the check finds
# whether the linker can make a position-independent executable.
check_pie_supported(OUTPUT_VARIABLE pie_error LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
    message(STATUS "No position-independent executables with this toolchain: ${pie_error}")
endif()

# Hardens TARGET in the optimised configurations.
function(knight_route_harden target)
    set(optimised "$<AND:$<CONFIG:Release,RelWithDebInfo,MinSizeRel>,$<CXX_COMPILER_ID:GNU,Clang>>")
    target_compile_options(${target} PRIVATE
        "$<${optimised}:${KNIGHT_ROUTE_HARDENING_COMPILE_OPTIONS}>")
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        target_link_options(${target} PRIVATE
            "$<${optimised}:${KNIGHT_ROUTE_HARDENING_LINK_OPTIONS}>")
    endif()
endfunction()
