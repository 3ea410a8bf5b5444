// findRoute as a test reads src/route_search.cpp itself, apart from the page's build.
import assert from "node:assert/strict";
import fs from "node:fs";
import { fileURLToPath } from "node:url";

// findRoute's lines in src/route_search.cpp (or in the file that KNIGHT_ROUTE_SEARCH_SOURCE names,
// for a copy of the page's folder alone), from its head to its closing brace, each [number,
// text]; the file's lines; and each line that the search runs, found by what the line does.
export function findRouteInTheFile() {
  const source = process.env.KNIGHT_ROUTE_SEARCH_SOURCE ??
    fileURLToPath(new URL("../../src/route_search.cpp", import.meta.url));
  const file = fs.readFileSync(source, "utf8").split("\n");
  const first = file.indexOf(file.find((line) => line.startsWith("void findRoute(")));
  const last = file.indexOf("}", first);
  const lines = file.slice(first, last + 1).map((text, at) => [first + at + 1, text]);
  const lineOf = (part) => {
    const found = lines.filter(([, text]) => text.includes(part));
    assert.equal(found.length, 1, `findRoute has ${found.length} lines with ${part}`);
    return found[0][0];
  };
  // The continue two lines after a check, past the hook's report.
  const continueAfter = (check) => {
    const [number, text] = lines.find(([at]) => at === check + 2);
    assert.equal(text.trim(), "continue;", `findRoute's line ${number} is not the continue`);
    return number;
  };
  const off = lineOf("!isOnBoard(nextX)");
  const already = lineOf("!= UNVISITED");
  return { lines, file, at: {
    start: lineOf("queue.push(startX, startY)"), loop: lineOf("while ("),
    take: lineOf("queue.pop()"), distance: lineOf("std::int32_t distance ="),
    slot: lineOf("for (std::size_t slot"), nextX: lineOf("std::int32_t nextX ="),
    nextY: lineOf("std::int32_t nextY ="), off, already, count: lineOf("= distance;"),
    queue: lineOf("queue.push(nextX, nextY)"), predecessor: lineOf("predecessorGrid[nextX]"),
    print: lineOf("printRoute("), offContinue: continueAfter(off),
    alreadyContinue: continueAfter(already),
  } };
}
