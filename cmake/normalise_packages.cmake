# Run by cpack once it has made its packages (CPACK_POST_BUILD_SCRIPTS): rewrites each so that its
# bytes depend on its contents alone, whoever builds it, with whatever umask, locale and time
# zone, on whatever file system (normalise_package.py says what it fixes).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    # rpm makes its packages the same bytes itself, with the macros that packaging.cmake sets.
    if(package MATCHES "[.]rpm$")
        continue()
    endif()
    execute_process(
        COMMAND "${CPACK_KNIGHT_ROUTE_PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/normalise_package.py"
            "${package}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
