#!/usr/bin/env bash
# What StrykerJS (stryker.config.json) runs for each mutant of the page's scripts, in its copy of
# this folder: the node tests, then the browser test on a page whose page.js is joined from the
# copy's scripts, with the program from a package-web build. It exits non-zero when a test
# fails, which kills the mutant.
#
#   KNIGHT_ROUTE_PROGRAM=… KNIGHT_ROUTE_STEPS_PROGRAM=… KNIGHT_ROUTE_WEB_BUILD=build/package-web
set -euo pipefail
: "${KNIGHT_ROUTE_PROGRAM:?the native knight-route}" \
    "${KNIGHT_ROUTE_STEPS_PROGRAM:?the native knight-route-steps}" \
    "${KNIGHT_ROUTE_WEB_BUILD:?the package-web build folder}"

# Stryker links the copy's node_modules to this folder's own: the browser tests, the dialogue
# cases they type and the search's source are taken from there, unchanged.
web=$(dirname "$(readlink -f node_modules)")
KNIGHT_ROUTE_SEARCH_SOURCE=$web/../src/route_search.cpp node --test .

page=$(mktemp -d)
trap 'rm -rf "$page"' EXIT
xterm=node_modules/@xterm/xterm
cp page.css "$xterm/css/xterm.css" "$KNIGHT_ROUTE_WEB_BUILD/knight-route.wasm" "$page/"
cmake "-DINPUT=index.html.in" "-DOUTPUT=$page/index.html" -DNODE=node \
    "-DGEOMETRY=$PWD/board_geometry.js" -P page_html.cmake
# findRoute's code as the build read it, from the build folder: Stryker's copy has no src/.
parts="printed_search.js;board_words.js;board_geometry.js"
parts+=";$KNIGHT_ROUTE_WEB_BUILD/web/find_route_code.js;code_steps.js;board.js;terminal.js;main.js"
cmake "-DOUTPUT=$page/page.js" "-DXTERM=$xterm/lib/xterm.mjs" \
    "-DGLUE=$KNIGHT_ROUTE_WEB_BUILD/knight-route.js" "-DPARTS=$parts" -P join.cmake
# The browser tests but Lighthouse, which checks no behaviour, to their first failure.
/usr/bin/python3 -m pytest "$web/browser_tests" --page "$page" -m "not lighthouse" -x -q \
    -p no:cacheprovider
