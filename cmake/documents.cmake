# The documents that an install and the packages carry beside the program, made in the build
# folder: the man page, the Debian copyright file and changelog, each compressed as Debian wants
# it, the man page as the .rpm wants it, and the .deb's README; for Windows the note on how to use
# the program and the licence, with CR LF line ends. Their dates and versions come from
# release.cmake.

if(EMSCRIPTEN)
    return()
endif()
if(WIN32)
    configure_file(packaging/windows/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
    configure_file(LICENSE LICENSE.txt NEWLINE_STYLE CRLF)
    return()
endif()

# Compressed as Debian wants its documentation: best compression, no name or time stamp inside.
find_program(KNIGHT_ROUTE_GZIP gzip REQUIRED)
function(knight_route_gzip file)
    add_custom_command(OUTPUT "${file}.gz"
        COMMAND "${KNIGHT_ROUTE_GZIP}" -9 -n -k -f "${file}"
        DEPENDS "${file}"
        WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
        VERBATIM)
endfunction()

# Named in the Debian changelog here, and in the packages (packaging.cmake), with the project's
# home page.
set(KNIGHT_ROUTE_HOMEPAGE "https://knight-route.invalid/"
    CACHE STRING "The project's home page, as the packages name it")
set(KNIGHT_ROUTE_PACKAGE_MAINTAINER "knight-route maintainers <maintainers@knight-route.invalid>"
    CACHE STRING "The maintainer named in the packages, as Name <address>")

configure_file(man/knight-route.1.in knight-route.1 @ONLY)
configure_file(packaging/debian/copyright.in copyright @ONLY)
knight_route_debian_changelog("${PROJECT_BINARY_DIR}/changelog"
    "${KNIGHT_ROUTE_PACKAGE_MAINTAINER}")
knight_route_gzip("${PROJECT_BINARY_DIR}/knight-route.1")
knight_route_gzip("${PROJECT_BINARY_DIR}/changelog")
set(documents "${PROJECT_BINARY_DIR}/knight-route.1.gz" "${PROJECT_BINARY_DIR}/changelog.gz")
# The .rpm's man page is compressed as rpmlint's configuration wants it, with bzip2 (which, like
# gzip -n, writes no name or time stamp). Without bzip2 the .rpm cannot be made.
find_program(KNIGHT_ROUTE_BZIP2 bzip2)
if(KNIGHT_ROUTE_BZIP2)
    add_custom_command(OUTPUT "${PROJECT_BINARY_DIR}/knight-route.1.bz2"
        COMMAND "${KNIGHT_ROUTE_BZIP2}" -9 -k -f knight-route.1
        DEPENDS "${PROJECT_BINARY_DIR}/knight-route.1"
        WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
        VERBATIM)
    list(APPEND documents "${PROJECT_BINARY_DIR}/knight-route.1.bz2")
endif()
add_custom_target(knight-route-docs ALL DEPENDS ${documents})

# The .deb has the change log and the licence in Debian's form, so its README points to those.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS README.md)
file(READ README.md readme)
string(REPLACE "[CHANGELOG.md](CHANGELOG.md)" "[changelog.gz](changelog.gz)" readme "${readme}")
string(REPLACE "[LICENSE](LICENSE)" "[copyright](copyright)" readme "${readme}")
file(WRITE "${PROJECT_BINARY_DIR}/debian/README.md.new" "${readme}")
file(COPY_FILE "${PROJECT_BINARY_DIR}/debian/README.md.new" "${PROJECT_BINARY_DIR}/debian/README.md"
    ONLY_IF_DIFFERENT)
