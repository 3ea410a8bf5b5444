# What `cmake --install` puts, the program and the documents that documents.cmake makes, in
# components that the packages pick from (see packaging.cmake): program, manual (its man page,
# gzipped), readme (the README with the change log and the notes it links to), license, and, not
# part of a plain install, debian (what a .deb carries instead of readme and license: the README,
# the notes, and Debian's copyright file and changelog) and rpm (what an .rpm carries instead of
# manual: the man page compressed with bzip2).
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
    install(FILES "${PROJECT_BINARY_DIR}/README.txt" DESTINATION . COMPONENT readme)
    install(FILES "${PROJECT_BINARY_DIR}/LICENSE.txt" DESTINATION . COMPONENT license)
    return()
endif()

# Before anything is installed, the folders that the install is about to make are noted, the
# prefix and its parents among them where they are new, deepest first; once everything is, the
# install is recorded for `cmake --build BUILD --target uninstall` (uninstall.cmake): the
# DESTDIR, each file with its SHA-256, and those folders. Both are the last install's, and an
# install over one that is still recorded keeps the folders that one made.
set(KNIGHT_ROUTE_INSTALL_RECORD "${PROJECT_BINARY_DIR}/install_record.txt")
string(CONFIGURE [[
    set(knight_route_made "")
    foreach(folder IN ITEMS "@CMAKE_INSTALL_BINDIR@" "@CMAKE_INSTALL_MANDIR@/man1"
            "@CMAKE_INSTALL_DOCDIR@/docs")
        if(NOT IS_ABSOLUTE "${folder}")
            set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
        endif()
        cmake_path(NORMAL_PATH folder)
        string(REGEX REPLACE "(.)/+$" "\\1" folder "${folder}") # no trailing slash
        # The root stays, and so does DESTDIR's own folder, which the install may make.
        cmake_path(GET folder ROOT_PATH root)
        while(NOT folder STREQUAL root AND NOT IS_DIRECTORY "$ENV{DESTDIR}${folder}")
            list(APPEND knight_route_made "${folder}")
            cmake_path(GET folder PARENT_PATH folder)
        endwhile()
    endforeach()
    if(EXISTS "@KNIGHT_ROUTE_INSTALL_RECORD@")
        file(STRINGS "@KNIGHT_ROUTE_INSTALL_RECORD@" earlier)
        list(GET earlier 0 earlier_destdir)
        if(earlier_destdir STREQUAL "destdir=$ENV{DESTDIR}")
            foreach(line IN LISTS earlier)
                if(line MATCHES "^folder=(.*)$")
                    list(APPEND knight_route_made "${CMAKE_MATCH_1}")
                endif()
            endforeach()
        endif()
    endif()
    list(REMOVE_DUPLICATES knight_route_made)
    # A folder sorts after its parent, so the reverse order has every folder before its parent.
    list(SORT knight_route_made ORDER DESCENDING)
]] record_folders @ONLY)
install(CODE "${record_folders}")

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

install(FILES "${PROJECT_BINARY_DIR}/knight-route.1.gz"
    DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT manual)
if(KNIGHT_ROUTE_BZIP2)
    install(FILES "${PROJECT_BINARY_DIR}/knight-route.1.bz2"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT rpm EXCLUDE_FROM_ALL)
endif()
# The README goes with what its links point to: the notes and the picture of the web page in docs/
# beside it, the change log and the licence; the .deb's, with those in Debian's form
# (documents.cmake).
set(KNIGHT_ROUTE_NOTES docs/packaging.md docs/development.md docs/page.png)
install(FILES README.md CHANGELOG.md DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT readme)
install(FILES ${KNIGHT_ROUTE_NOTES} DESTINATION "${CMAKE_INSTALL_DOCDIR}/docs" COMPONENT readme)
install(FILES LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT license)

install(FILES "${PROJECT_BINARY_DIR}/copyright" "${PROJECT_BINARY_DIR}/changelog.gz"
    "${PROJECT_BINARY_DIR}/debian/README.md"
    DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${KNIGHT_ROUTE_NOTES} DESTINATION "${CMAKE_INSTALL_DOCDIR}/docs" COMPONENT debian
    EXCLUDE_FROM_ALL)

string(CONFIGURE [[
    set(record "destdir=$ENV{DESTDIR}\n")
    foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
        file(SHA256 "$ENV{DESTDIR}${installed}" sum)
        string(APPEND record "file=${sum} ${installed}\n")
    endforeach()
    foreach(folder IN LISTS knight_route_made)
        string(APPEND record "folder=${folder}\n")
    endforeach()
    file(WRITE "@KNIGHT_ROUTE_INSTALL_RECORD@" "${record}")
]] record_install @ONLY)
install(CODE "${record_install}")
add_custom_target(uninstall
    COMMAND "${CMAKE_COMMAND}" "-DRECORD=${KNIGHT_ROUTE_INSTALL_RECORD}"
        -P "${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake"
    COMMENT "Removing what the last install put"
    VERBATIM)
