# What `cmake --install` puts, in components that the packages pick from (see packaging.cmake):
# program (the program and its man page), readme (the README with the change log and the notes it
# links to), license, and debian (what a .deb carries instead of readme and license: the README,
# the notes, and Debian's copyright file and changelog; not part of a plain install).
include(GNUInstallDirs)

# The web page's files are installed by web/CMakeLists.txt, side by side.
if(EMSCRIPTEN)
    return()
endif()

# The folders that an install makes, whatever the umask (which packages would otherwise record).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
    # Unpacked from a .zip and started by double-click: the program, a note on how to use it, and
    # the licence, all side by side.
    install(TARGETS knight-route RUNTIME DESTINATION . COMPONENT program)
    configure_file(packaging/windows/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
    configure_file(LICENSE LICENSE.txt NEWLINE_STYLE CRLF)
    install(FILES "${PROJECT_BINARY_DIR}/README.txt" DESTINATION . COMPONENT readme)
    install(FILES "${PROJECT_BINARY_DIR}/LICENSE.txt" DESTINATION . COMPONENT license)
    return()
endif()

install(TARGETS knight-route RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT program)
# A stripped install (`cmake --install --strip`, and every package) also drops the .comment
# section, in which the compiler names itself and which nothing at run time reads.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(
            COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/knight-route\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT program)

# Compressed as Debian wants its documentation: best compression, no name or time stamp inside.
find_program(KNIGHT_ROUTE_GZIP gzip REQUIRED)
function(knight_route_gzip file)
    add_custom_command(OUTPUT "${file}.gz"
        COMMAND "${KNIGHT_ROUTE_GZIP}" -9 -n -k -f "${file}"
        DEPENDS "${file}"
        WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
        VERBATIM)
endfunction()

# Named in the Debian changelog here, and in the packages (packaging.cmake).
set(KNIGHT_ROUTE_PACKAGE_MAINTAINER "knight-route maintainers <maintainers@knight-route.invalid>"
    CACHE STRING "The maintainer named in the packages, as Name <address>")

configure_file(man/knight-route.1.in knight-route.1 @ONLY)
configure_file(packaging/debian/copyright.in copyright @ONLY)
knight_route_debian_changelog("${PROJECT_BINARY_DIR}/changelog"
    "${KNIGHT_ROUTE_PACKAGE_MAINTAINER}")
knight_route_gzip("${PROJECT_BINARY_DIR}/knight-route.1")
knight_route_gzip("${PROJECT_BINARY_DIR}/changelog")
add_custom_target(knight-route-docs ALL
    DEPENDS "${PROJECT_BINARY_DIR}/knight-route.1.gz" "${PROJECT_BINARY_DIR}/changelog.gz")

install(FILES "${PROJECT_BINARY_DIR}/knight-route.1.gz"
    DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT program)
# The README goes with what its links point to: the notes in docs/ beside it, the change log and
# the licence. A .deb has the change log and the licence in Debian's form, so its README points
# to those instead.
set(KNIGHT_ROUTE_NOTES docs/packaging.md docs/development.md)
install(FILES README.md CHANGELOG.md DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT readme)
install(FILES ${KNIGHT_ROUTE_NOTES} DESTINATION "${CMAKE_INSTALL_DOCDIR}/docs" COMPONENT readme)
install(FILES LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT license)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS README.md)
file(READ README.md readme)
string(REPLACE "[CHANGELOG.md](CHANGELOG.md)" "[changelog.gz](changelog.gz)" readme "${readme}")
string(REPLACE "[LICENSE](LICENSE)" "[copyright](copyright)" readme "${readme}")
file(WRITE "${PROJECT_BINARY_DIR}/debian/README.md.new" "${readme}")
file(COPY_FILE "${PROJECT_BINARY_DIR}/debian/README.md.new" "${PROJECT_BINARY_DIR}/debian/README.md"
    ONLY_IF_DIFFERENT)
install(FILES "${PROJECT_BINARY_DIR}/copyright" "${PROJECT_BINARY_DIR}/changelog.gz"
    "${PROJECT_BINARY_DIR}/debian/README.md"
    DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${KNIGHT_ROUTE_NOTES} DESTINATION "${CMAKE_INSTALL_DOCDIR}/docs" COMPONENT debian
    EXCLUDE_FROM_ALL)
