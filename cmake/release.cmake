# The release: every date and version that the project prints or packages comes from here. The
# version is the one in project(); the time is the caller's SOURCE_DATE_EPOCH, else the start of
# the day that the newest entry of CHANGELOG.md gives (UTC). Both come from tracked files, so a
# tree without git history, such as a release archive, builds the same bytes as a clone, at any
# time.

# Seconds since 1970 at the start of the day YEAR-MONTH-DAY (UTC), for the entries of the change
# log (days from the civil calendar, counted in 400-year eras).
function(knight_route_day_epoch result year month day)
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
        "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR seconds "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
    set(${result} ${seconds} PARENT_SCOPE)
endfunction()

# The time EPOCH (seconds since 1970, UTC) in FORMAT, as string(TIMESTAMP) writes it.
function(knight_route_format_time result epoch format)
    set(had_epoch OFF)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(had_epoch ON)
        set(saved "$ENV{SOURCE_DATE_EPOCH}")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
    string(TIMESTAMP text "${format}" UTC)
    if(had_epoch)
        set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    else()
        unset(ENV{SOURCE_DATE_EPOCH})
    endif()
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

set(KNIGHT_ROUTE_CHANGELOG "${PROJECT_SOURCE_DIR}/CHANGELOG.md")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${KNIGHT_ROUTE_CHANGELOG}")
file(STRINGS "${KNIGHT_ROUTE_CHANGELOG}" newest REGEX "^## " LIMIT_COUNT 1)
if(NOT newest MATCHES "^## ([^ ]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
    message(FATAL_ERROR "The newest entry of CHANGELOG.md must give its version and day, as "
        "\"## ${PROJECT_VERSION} (YYYY-MM-DD)\"; it is: ${newest}")
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(KNIGHT_ROUTE_RELEASE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
    if(NOT KNIGHT_ROUTE_RELEASE_EPOCH MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a count of seconds: ${KNIGHT_ROUTE_RELEASE_EPOCH}")
    endif()
else()
    knight_route_day_epoch(KNIGHT_ROUTE_RELEASE_EPOCH
        ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
endif()
knight_route_format_time(KNIGHT_ROUTE_RELEASE_DATE ${KNIGHT_ROUTE_RELEASE_EPOCH} "%Y-%m-%d")
knight_route_format_time(KNIGHT_ROUTE_RELEASE_YEAR ${KNIGHT_ROUTE_RELEASE_EPOCH} "%Y")
set(KNIGHT_ROUTE_COPYRIGHT "Copyright (c) ${KNIGHT_ROUTE_RELEASE_YEAR} the knight-route authors")

# Writes OUTPUT, the Debian changelog, from CHANGELOG.md: one entry for each "## <version>"
# heading, with its "- " items. The newest entry must be the project's version and takes the
# release time; each older one takes the day it gives.
function(knight_route_debian_changelog output maintainer)
    file(STRINGS "${KNIGHT_ROUTE_CHANGELOG}" lines)
    set(text "")
    set(entry "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^## ([^ ]+)( \\(([0-9]+)-([0-9]+)-([0-9]+)\\))?$")
            set(version "${CMAKE_MATCH_1}")
            if(entry STREQUAL "")
                if(NOT version STREQUAL PROJECT_VERSION)
                    message(FATAL_ERROR "The newest entry of CHANGELOG.md is ${version}, but the "
                        "project's version is ${PROJECT_VERSION}: add an entry for it.")
                endif()
                set(epoch ${KNIGHT_ROUTE_RELEASE_EPOCH})
            elseif(CMAKE_MATCH_2)
                knight_route_day_epoch(epoch ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5})
            else()
                message(FATAL_ERROR "The entry ${version} of CHANGELOG.md gives no day: "
                    "write its heading as \"## ${version} (YYYY-MM-DD)\".")
            endif()
            if(NOT entry STREQUAL "")
                string(APPEND text "${entry}${signature}\n")
            endif()
            knight_route_format_time(date ${epoch} "%a, %d %b %Y %H:%M:%S +0000")
            set(entry "${PROJECT_NAME} (${version}) unstable; urgency=medium\n\n")
            set(signature "\n -- ${maintainer}  ${date}\n")
        elseif(NOT entry STREQUAL "" AND line MATCHES "^- (.*)$")
            string(APPEND entry "  * ${CMAKE_MATCH_1}\n")
        elseif(NOT entry STREQUAL "" AND line MATCHES "^  +(.*)$")
            string(APPEND entry "    ${CMAKE_MATCH_1}\n")
        endif()
    endforeach()
    if(entry STREQUAL "")
        message(FATAL_ERROR "CHANGELOG.md has no entry for ${PROJECT_VERSION}.")
    endif()
    string(APPEND text "${entry}${signature}")
    # Written only when it changes, so that what is made from it is not made again for nothing.
    set(old "")
    if(EXISTS "${output}")
        file(READ "${output}" old)
    endif()
    if(NOT old STREQUAL text)
        file(WRITE "${output}" "${text}")
    endif()
endfunction()
