# Writes the page's index.html from index.html.in with what is computed, not kept by hand: the
# SHA-256 of the script in the page's head, by which the page's Content-Security-Policy lets that
# script run, and the view boxes of the board and of its legend, from the board's one set of
# sizes (board_geometry.js), so that the page keeps the board's room before its script has drawn
# it.
#
#   cmake -DINPUT=index.html.in -DOUTPUT=index.html -DNODE=node -DGEOMETRY=board/board_geometry.js \
#       -P build/page_html.cmake
cmake_minimum_required(VERSION 3.25)

file(READ "${INPUT}" page)
foreach(placeholder IN ITEMS @HEAD_SCRIPT_HASH@ @BOARD_VIEW_BOX@ @LEGEND_VIEW_BOX@)
    string(FIND "${page}" "${placeholder}" at)
    if(at LESS 0)
        message(FATAL_ERROR "${INPUT} has no ${placeholder} to fill in")
    endif()
endforeach()

# The script's text, as the browser hashes it: all between its start tag and its end tag.
set(start_tag "<script id=\"compile-program\">")
string(FIND "${page}" "${start_tag}" start)
if(start LESS 0)
    message(FATAL_ERROR "${INPUT} has no ${start_tag}")
endif()
string(LENGTH "${start_tag}" length)
math(EXPR start "${start} + ${length}")
string(SUBSTRING "${page}" ${start} -1 rest)
string(FIND "${rest}" "</script>" length)
string(SUBSTRING "${rest}" 0 ${length} script)

# Its SHA-256 in base64, as the policy gives a hash: each three bytes of the digest as four
# letters, the last two as three and a pad.
string(SHA256 digest "${script}")
set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
set(hash "")
foreach(at RANGE 0 60 6)
    if(at LESS 60)
        string(SUBSTRING "${digest}" ${at} 6 group)
        math(EXPR bits "0x${group}")
        set(shifts 18 12 6 0)
    else()
        string(SUBSTRING "${digest}" ${at} 4 group)
        math(EXPR bits "0x${group} << 2")
        set(shifts 12 6 0)
    endif()
    foreach(shift IN LISTS shifts)
        math(EXPR index "(${bits} >> ${shift}) & 63")
        string(SUBSTRING "${alphabet}" ${index} 1 letter)
        string(APPEND hash "${letter}")
    endforeach()
endforeach()
string(APPEND hash "=")

execute_process(COMMAND "${NODE}" --input-type=module -e [[
const geometry = await import(process.argv[1]);
process.stdout.write(`${geometry.VIEW_BOX};${geometry.LEGEND_VIEW_BOX}`);
]] "${GEOMETRY}" OUTPUT_VARIABLE view_boxes RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT view_boxes MATCHES "^0 0 [0-9]+ [0-9]+;0 0 [0-9]+ [0-9]+$")
    message(FATAL_ERROR "${GEOMETRY} gives no view boxes for the board: ${status} ${view_boxes}")
endif()
list(GET view_boxes 0 view_box)
list(GET view_boxes 1 legend_view_box)

string(REPLACE "@HEAD_SCRIPT_HASH@" "${hash}" page "${page}")
string(REPLACE "@BOARD_VIEW_BOX@" "${view_box}" page "${page}")
string(REPLACE "@LEGEND_VIEW_BOX@" "${legend_view_box}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
