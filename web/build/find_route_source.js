// Reads findRoute out of src/route_search.cpp for the page's code view, at the page's build, so
// that the page shows the code that the program runs, line for line, with the file's line
// numbers. It finds each line that the page lights as findRoute runs by what the line does, and
// fails where one of them is not found, or found twice, so that a change to the search cannot
// leave the page lighting another line than the one that does the work.
//
//   node build/find_route_source.js src/route_search.cpp find_route_code.js
//
// writes the module `export const findRouteCode = {...};`, which the page's code view imports.
import fs from "node:fs";
import { fileURLToPath } from "node:url";

// The lines that report the search's steps to the page are the page's, not the search's.
const HOOK = /\bsearch_steps::/;

// The lines lit, each found by what it does.
const LINES = {
  // the knight's square is queued before the loop
  start: /^\s*queue\.push\(startX, startY\);/,
  // the loop's condition: whether the target has its count, or the queue is empty
  loop: /^\s*while \(distanceGrid\[targetX\]\[targetY\] == UNVISITED/,
  // a square taken from the queue's front, and the count that its tries give
  take: /^\s*const Position square = queue\.pop\(\);/,
  distance: /^\s*const std::int32_t distance = distanceGrid\[square\.x\]\[square\.y\] \+ 1;/,
  // each slot's check, and the square its move leads to
  slot: /^\s*for \(std::size_t slot = 0; slot < knightMoves\.size\(\); \+\+slot\)/,
  nextX: /^\s*const std::int32_t nextX = square\.x \+ knightMoves\[slot\]\.x;/,
  nextY: /^\s*const std::int32_t nextY = square\.y \+ knightMoves\[slot\]\.y;/,
  // a move off the board
  off: /^\s*if \(!isOnBoard\(nextX\) \|\| !isOnBoard\(nextY\)\)/,
  // a square with its count already
  already: /^\s*if \(distanceGrid\[nextX\]\[nextY\] != UNVISITED\)/,
  // a square reached now: its count, its place in the queue, its predecessor
  count: /^\s*distanceGrid\[nextX\]\[nextY\] = distance;/,
  queue: /^\s*queue\.push\(nextX, nextY\);/,
  predecessor: /^\s*predecessorGrid\[nextX\]\[nextY\] = square;/,
  // the route printed once the loop is done
  print: /^\s*printRoute\(startX, startY, targetX, targetY\);/,
};
// The `continue` that ends a try at each of these checks: the first statement after the check's
// own lines (the hook's report apart) is it.
const CONTINUES = { offContinue: "off", alreadyContinue: "already" };
const CONTINUE = /^\s*continue;\s*$/;

// FIND_ROUTE's lines, from its head to its closing brace, in SOURCE, the text of
// src/route_search.cpp: { lines: [[number, text, isHook]], at: { name: number } }. Throws,
// saying what it missed, where the source is not as the page reads it.
export function readFindRoute(source) {
  const all = source.split("\n");
  const head = all.findIndex((line) => /^void findRoute\(/.test(line));
  if (head < 0) {
    throw new Error("no line starts with \"void findRoute(\"");
  }
  const end = all.findIndex((line, at) => at > head && line === "}");
  if (end < 0) {
    throw new Error("findRoute has no closing brace at the start of a line");
  }
  const lines = all.slice(head, end + 1).map((text, at) => [head + at + 1, text,
    HOOK.test(text)]);
  const at = {};
  for (const [name, pattern] of Object.entries(LINES)) {
    const found = lines.filter(([, text]) => pattern.test(text));
    if (found.length !== 1) {
      throw new Error(`findRoute has ${found.length} lines that match ${pattern}, not one`);
    }
    [[at[name]]] = found;
  }
  for (const [name, check] of Object.entries(CONTINUES)) {
    const next = lines.find(([number, text, hook]) => number > at[check] && !hook &&
      !/^\s*(\/\/.*)?$/.test(text));
    if (next === undefined || !CONTINUE.test(next[1])) {
      throw new Error(`findRoute's line ${at[check]} is not followed by a continue`);
    }
    [at[name]] = next;
  }
  return { lines, at };
}

// Run by the build, not imported by a test.
if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [source, output] = process.argv.slice(2);
  try {
    const code = readFindRoute(fs.readFileSync(source, "utf8"));
    fs.writeFileSync(output, "// findRoute as src/route_search.cpp has it, written by the " +
      `page's build.\nexport const findRouteCode = ${JSON.stringify(code)};\n`);
  } catch (error) {
    process.stderr.write(`${source}: ${error.message}\n`);
    process.exit(1);
  }
}
