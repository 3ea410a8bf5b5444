# Removes what the last `cmake --install` of a build put, where it put it: its files, then the
# folders it made, the prefix among them where the install made it, each only once it is empty.
# Run by `cmake --build BUILD --target uninstall`, with the same DESTDIR as the install, if any.
#
#   cmake -DRECORD=BUILD/install_record.txt -P uninstall.cmake
#
# It removes nothing, and says why, unless every file is still the one the install recorded,
# under the same DESTDIR: so an uninstall cannot touch another install.
cmake_minimum_required(VERSION 3.25)

function(refuse why)
    message(FATAL_ERROR "Nothing was removed: ${why}")
endfunction()

if(NOT DEFINED RECORD)
    refuse("give the install's record: cmake -DRECORD=BUILD/install_record.txt -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()
if(NOT EXISTS "${RECORD}")
    refuse("no install is recorded (${RECORD} is missing): install first, or it was uninstalled")
endif()

file(STRINGS "${RECORD}" lines)
list(POP_FRONT lines first)
if(NOT first MATCHES "^destdir=(.*)$")
    refuse("${RECORD} is no install record")
endif()
set(destdir "${CMAKE_MATCH_1}")
if(NOT "$ENV{DESTDIR}" STREQUAL destdir)
    if(destdir STREQUAL "")
        refuse("the install was made without DESTDIR, and DESTDIR is now $ENV{DESTDIR}")
    endif()
    refuse("the install was made with DESTDIR=${destdir}; uninstall with that DESTDIR")
endif()

set(files "")
set(folders "")
foreach(line IN LISTS lines)
    if(line MATCHES "^file=([0-9a-f]+) (.+)$")
        set(path "${destdir}${CMAKE_MATCH_2}")
        if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}" OR IS_SYMLINK "${path}")
            refuse("${path}, which the install put, is not there as a file")
        endif()
        file(SHA256 "${path}" sum)
        if(NOT sum STREQUAL CMAKE_MATCH_1)
            refuse("${path} is not the file that the install put there")
        endif()
        list(APPEND files "${path}")
    elseif(line MATCHES "^folder=(.+)$")
        list(APPEND folders "${destdir}${CMAKE_MATCH_1}")
    else()
        refuse("${RECORD} has a line of no kind: ${line}")
    endif()
endforeach()

foreach(path IN LISTS files)
    message(STATUS "Removing ${path}")
    file(REMOVE "${path}")
endforeach()
# Deepest first, as recorded; a folder that holds something else now stays.
foreach(folder IN LISTS folders)
    file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(IS_DIRECTORY "${folder}" AND left STREQUAL "")
        message(STATUS "Removing ${folder}/")
        file(REMOVE_RECURSE "${folder}")
    elseif(IS_DIRECTORY "${folder}")
        message(STATUS "Keeping ${folder}/, which holds what the install did not put there")
    endif()
endforeach()
file(REMOVE "${RECORD}")
