# What every target of the project takes: standard C++17 without extensions, the warnings, the
# release optimisation and the hardening. Executables are position-independent, but for a
# statically linked program (see static_linking.cmake); the library's code is position-
# independent, so that it links into both.
include("${CMAKE_CURRENT_LIST_DIR}/warnings.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/optimisation.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/hardening.cmake")

function(knight_route_target_defaults target)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF POSITION_INDEPENDENT_CODE ON)
    knight_route_set_warnings(${target})
    knight_route_optimise_release(${target})
    knight_route_harden(${target})
endfunction()
