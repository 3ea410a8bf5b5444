# The release program: optimised across units where the toolchain can (interprocedural
# optimisation), with what nothing uses dropped by the linker, and with no build folder's path in
# what it is built from, so that two builds of one commit are the same bytes wherever they are
# made. Every target of the project takes these settings, the tests too: with Clang, an object
# built for interprocedural optimisation links only into a target built for it. A parent project
# that links knight_route_core makes that choice for itself, so an embedded build leaves it out.
set(KNIGHT_ROUTE_IPO_SUPPORTED OFF)
if(PROJECT_IS_TOP_LEVEL)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT KNIGHT_ROUTE_IPO_SUPPORTED OUTPUT ipo_error LANGUAGES CXX)
    if(NOT KNIGHT_ROUTE_IPO_SUPPORTED)
        message(STATUS "No interprocedural optimisation with this toolchain: ${ipo_error}")
    endif()
endif()

function(knight_route_optimise_release target)
    if(KNIGHT_ROUTE_IPO_SUPPORTED)
        set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
    endif()
    set(release_gnu "$<AND:$<CONFIG:Release>,$<CXX_COMPILER_ID:GNU,Clang>>")
    target_compile_options(${target} PRIVATE
        "$<${release_gnu}:-ffunction-sections;-fdata-sections>"
        "$<${release_gnu}:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=;-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        target_link_options(${target} PRIVATE "$<${release_gnu}:LINKER:--gc-sections>")
    endif()
endfunction()
