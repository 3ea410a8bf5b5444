# The optimised program: optimised across units where the toolchain can (interprocedural
# optimisation), with what nothing uses dropped by the linker, and with no build folder's path in
# what it is built from, so that two builds of one commit are the same bytes wherever they are
# made. What the caller sets wins:
# - CMAKE_INTERPROCEDURAL_OPTIMIZATION (or its _RELEASE form), given at all, decides for every
#   target, and the project adds nothing. Every target takes the same setting, the tests too:
#   with Clang, an object built for interprocedural optimisation links only into a target built
#   for it. A parent project that embeds this one decides for itself.
# - A -ffile-prefix-map, -fdebug-prefix-map or -fmacro-prefix-map in the caller's flags decides
#   where the debug information points (a distribution's debug-source package, say), so the
#   project adds no map of its own: for GCC and Clang the last map given would win.
set(KNIGHT_ROUTE_IPO OFF)
if(PROJECT_IS_TOP_LEVEL AND NOT DEFINED CMAKE_INTERPROCEDURAL_OPTIMIZATION
   AND NOT DEFINED CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT KNIGHT_ROUTE_IPO OUTPUT ipo_error LANGUAGES CXX)
    if(NOT KNIGHT_ROUTE_IPO)
        message(STATUS "No interprocedural optimisation with this toolchain "
            "(cmake --log-level=VERBOSE shows why)")
        message(VERBOSE "${ipo_error}")
    endif()
endif()

set(KNIGHT_ROUTE_PREFIX_MAP ON)
if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE}" MATCHES "-f(file|debug|macro)-prefix-map=")
    set(KNIGHT_ROUTE_PREFIX_MAP OFF)
endif()

function(knight_route_optimise_release target)
    if(KNIGHT_ROUTE_IPO)
        set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
    endif()
    set(release_gnu "$<AND:$<CONFIG:Release>,$<CXX_COMPILER_ID:GNU,Clang>>")
    target_compile_options(${target} PRIVATE
        "$<${release_gnu}:-ffunction-sections;-fdata-sections>")
    if(KNIGHT_ROUTE_PREFIX_MAP)
        target_compile_options(${target} PRIVATE
            "$<${release_gnu}:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=;-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        target_link_options(${target} PRIVATE "$<${release_gnu}:LINKER:--gc-sections>")
        if(WIN32)
            # A PE header holds the time of linking unless told not to.
            target_link_options(${target} PRIVATE
                "$<$<CXX_COMPILER_ID:GNU,Clang>:LINKER:--no-insert-timestamp>")
        endif()
    endif()
endfunction()
