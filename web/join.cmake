# Joins the page's scripts into the one that the page loads, page.js, in this order: xterm.js's
# ES module build, with its export of Terminal turned into a name of the module's own, the
# program's glue from Emscripten, then the page's own scripts, without the lines that are
# comments alone (they are for those who read the sources, and the page is downloaded). One
# module, loaded deferred, so that the browser fetches and evaluates one script, and the names
# that each part declares are the module's, seen by the parts after it and by nothing else on
# the page.
#
#   cmake -DOUTPUT=page.js -DXTERM=xterm.mjs -DGLUE=glue.js -DPARTS="a.js;b.js" -P join.cmake
cmake_minimum_required(VERSION 3.25)

file(READ "${XTERM}" xterm)
string(REGEX REPLACE "export ?{([A-Za-z_$][A-Za-z0-9_$]*) as Terminal};" "const Terminal = \\1;"
    joined "${xterm}")
if(joined STREQUAL xterm)
    message(FATAL_ERROR "${XTERM} does not end by exporting Terminal as this build expects")
endif()
# The source map is not shipped.
string(REGEX REPLACE "\n//# sourceMappingURL=[^\n]*" "" joined "${joined}")
file(READ "${GLUE}" glue)
string(APPEND joined "\n${glue}")
foreach(part IN LISTS PARTS)
    file(READ "${part}" text)
    string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" text "\n${text}")
    string(APPEND joined "${text}")
endforeach()
file(WRITE "${OUTPUT}" "${joined}")
