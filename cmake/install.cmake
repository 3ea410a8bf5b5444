# What `cmake --install` puts, in components that the packages pick from (see packaging.cmake):
# program (the program and its man page), readme, license, and debian (the copyright file and
# changelog that a .deb carries instead of the licence; not part of a plain install).
include(GNUInstallDirs)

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
install(FILES README.md DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT readme)
install(FILES LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT license)
install(FILES "${PROJECT_BINARY_DIR}/copyright" "${PROJECT_BINARY_DIR}/changelog.gz"
    DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT debian EXCLUDE_FROM_ALL)
