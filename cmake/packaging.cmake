# `cpack` in a build folder makes a .tar.gz and, on Linux, a .deb of what `cmake --install` puts.
set(KNIGHT_ROUTE_PACKAGE_MAINTAINER "knight-route maintainers <maintainers@knight-route.invalid>"
    CACHE STRING "The maintainer named in the packages, as Name <address>")

set(CPACK_PACKAGE_NAME knight-route)
set(CPACK_PACKAGE_VENDOR "knight-route")
set(CPACK_PACKAGE_CONTACT "${KNIGHT_ROUTE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "\
knight-route asks for the row and column of a chess knight's square and of a target square on a \
4 by 4 board, searches the board breadth-first and prints a shortest route and a table of move \
counts. The dialogue is in Czech.")
set(CPACK_STRIP_FILES ON)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR TGZ)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        list(APPEND CPACK_GENERATOR DEB)
    endif()
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KNIGHT_ROUTE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
if(NOT KNIGHT_ROUTE_STATIC)
    # A dynamic build needs the C and C++ runtime; dpkg-shlibdeps (package dpkg-dev) names them.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
