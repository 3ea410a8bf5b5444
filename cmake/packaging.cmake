# CPack settings. `cpack -G TGZ` or `cpack -G DEB` in a build folder (or the package-tgz and
# package-deb workflows) makes a package of what `cmake --install` puts; the Windows build makes
# a .zip. There is no CPack source package: `git archive` makes one of exactly the tracked files.
set(CPACK_PACKAGE_NAME knight-route)
set(CPACK_PACKAGE_VENDOR "the knight-route authors")
set(CPACK_PACKAGE_CONTACT "${KNIGHT_ROUTE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines as a .deb shows them, each below 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
knight-route asks, in Czech, for the row and column of a chess knight's square
and of a target square on a board of 4 by 4 squares. It searches the board
breadth-first from the knight's square, prints a shortest route from the square
before the target back to the knight, and a table of the move counts that the
search found, then waits for a key.]])
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
# Programs are stripped, but for the web page's, which is JavaScript.
if(NOT EMSCRIPTEN)
    set(CPACK_STRIP_FILES ON)
endif()
set(CPACK_VERBATIM_VARIABLES ON)

# The x86-64 Linux archive is named for the system alone; one for another processor names that
# too.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(CPACK_SYSTEM_NAME "Linux-${CMAKE_SYSTEM_PROCESSOR}")
endif()

if(EMSCRIPTEN)
    # A folder of static files for a web server.
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME web)
elseif(WIN32)
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR TGZ)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        list(APPEND CPACK_GENERATOR DEB RPM)
    endif()
endif()

# Every package is one file that holds the components its kind wants; the project config file
# picks them when cpack runs.
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_DEB_COMPONENT_INSTALL ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KNIGHT_ROUTE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(CMAKE_CROSSCOMPILING AND KNIGHT_ROUTE_DEBIAN_ARCHITECTURE)
    # The target's, which the cross toolchain file names, not that of the building machine.
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${KNIGHT_ROUTE_DEBIAN_ARCHITECTURE}")
endif()
if(NOT KNIGHT_ROUTE_STATIC)
    # A dynamic build needs the C and C++ runtime; dpkg-shlibdeps (package dpkg-dev) names them.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

# The .rpm, for Fedora, RHEL and openSUSE: named as rpm names it, with the licence as SPDX names
# it, and owning only its own folders, none of the system's. Its Requires come from rpm's own
# dependency finder.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_URL "${KNIGHT_ROUTE_HOMEPAGE}")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/man /usr/share/man/man1)
if(CMAKE_CROSSCOMPILING)
    # The target's, as rpm names it, not that of the building machine.
    set(CPACK_RPM_PACKAGE_ARCHITECTURE "${CMAKE_SYSTEM_PROCESSOR}")
endif()
# rpm takes its build time and its files' times from SOURCE_DATE_EPOCH (which cpack sets, see
# cpack_project_config.cmake.in), and names no build host of its own, so that two builds of one
# commit make the same bytes.
string(JOIN "\n" CPACK_RPM_SPEC_MORE_DEFINE
    "%define packager ${KNIGHT_ROUTE_PACKAGE_MAINTAINER}"
    "%define use_source_date_epoch_as_buildtime 1"
    "%define clamp_mtime_to_source_date_epoch 1"
    "%define _buildhost reproducible"
    # No /usr/lib/.build-id links: they belong with debug information, which is not shipped.
    "%define _build_id_links none")

# Each package but the .rpm is rewritten once made, so that the same sources give the same bytes.
# That takes Python, which only the packages need: without it the program builds and tests, and
# cpack stops with a message (cpack_project_config.cmake.in).
find_package(Python3 3.8 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
    set(CPACK_KNIGHT_ROUTE_PYTHON "${Python3_EXECUTABLE}")
else()
    message(STATUS "No Python 3.8 or newer: the program builds and tests, but no package is made")
    set(CPACK_KNIGHT_ROUTE_PYTHON "")
endif()
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/normalise_packages.cmake")
# Beside each package, once rewritten, its SHA-256 checksum: NAME.sha256, which
# `sha256sum -c NAME.sha256` checks in the package's folder.
set(CPACK_PACKAGE_CHECKSUM SHA256)

configure_file(cmake/cpack_project_config.cmake.in CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake")

include(CPack)
