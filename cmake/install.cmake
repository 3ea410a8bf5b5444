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

# Before anything is installed, the folders that the install is about to make are noted, deepest
# first, in install_folders.txt beside CMake's install_manifest.txt (which lists files alone), so
# that an uninstall can remove them again: the folders of the files below and their parents.
set(folders "")
foreach(folder IN ITEMS "${CMAKE_INSTALL_BINDIR}" "${CMAKE_INSTALL_MANDIR}/man1"
        "${CMAKE_INSTALL_DOCDIR}/docs")
    while(NOT folder STREQUAL "" AND NOT folder STREQUAL "/")
        list(APPEND folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
# A folder sorts after its parent, so the reverse order has every folder before its parent.
list(SORT folders ORDER DESCENDING)
string(CONFIGURE [[
    set(made "")
    foreach(folder IN ITEMS @folders@)
        if(NOT IS_ABSOLUTE "${folder}")
            set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
        endif()
        if(NOT IS_DIRECTORY "$ENV{DESTDIR}${folder}")
            string(APPEND made "$ENV{DESTDIR}${folder}\n")
        endif()
    endforeach()
    file(WRITE "@PROJECT_BINARY_DIR@/install_folders.txt" "${made}")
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
