#!/usr/bin/env bash
# What StrykerJS (stryker.config.json, beside this file) runs for each mutant of the page's
# scripts, in its copy of web/ (the folder it is run from): the node tests, then the browser test
# on a page whose page.js is bundled from the copy's modules, with the program and findRoute's
# code from a package-web build. It exits non-zero when a test fails, which kills the mutant.
#
#   KNIGHT_ROUTE_PROGRAM=… KNIGHT_ROUTE_STEPS_PROGRAM=… KNIGHT_ROUTE_WEB_BUILD=build/package-web
set -euo pipefail
: "${KNIGHT_ROUTE_PROGRAM:?the native knight-route}" \
    "${KNIGHT_ROUTE_STEPS_PROGRAM:?the native knight-route-steps}" \
    "${KNIGHT_ROUTE_WEB_BUILD:?the package-web build folder}"

# Stryker links the copy's node_modules to web/'s own: the browser tests, the dialogue
# cases they type and the search's source are taken from there, unchanged.
web=$(dirname "$(readlink -f node_modules)")
KNIGHT_ROUTE_SEARCH_SOURCE=$web/../src/route_search.cpp node --test .

page=$(mktemp -d)
trap 'rm -rf "$page"' EXIT
xterm=node_modules/@xterm/xterm
cp page.css "$xterm/css/xterm.css" "$KNIGHT_ROUTE_WEB_BUILD/knight-route.wasm" "$page/"
cmake "-DINPUT=index.html.in" "-DOUTPUT=$page/index.html" -DNODE=node \
    "-DGEOMETRY=$PWD/board/board_geometry.js" -P build/page_html.cmake
# The program's glue and findRoute's code as the build wrote them: Stryker's copy has no src/.
node build/bundle.js "$KNIGHT_ROUTE_WEB_BUILD/knight-route.js" \
    "$KNIGHT_ROUTE_WEB_BUILD/web/find_route_code.js" "$page/page.js"
# The browser tests but Lighthouse, which checks no behaviour, to their first failure.
/usr/bin/python3 -m pytest "$web/browser_tests" --page "$page" -m "not lighthouse" -x -q \
    -p no:cacheprovider
