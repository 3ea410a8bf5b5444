// findRoute's code as the page's build reads it from src/route_search.cpp, against the lines
// that the test reads itself.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { readFindRoute } from "./find_route_source.js";
import { findRouteInTheFile } from "../testing/find_route.js";

describe("findRoute's code as the page's build reads it", () => {
  const own = findRouteInTheFile();

  test("every line of findRoute in the file, with its number, the hook's lines marked", () => {
    const { lines, at } = readFindRoute(own.file.join("\n"));
    assert.deepEqual(lines.map(([number, text]) => [number, text]), own.lines);
    assert.deepEqual(lines.filter(([, , hook]) => hook).map(([number]) => number),
      own.lines.filter(([, text]) => text.includes("search_steps::")).map(([number]) => number));
    assert.deepEqual(at, own.at);
  });

  // Each: what is changed in the file, and what the reader must say.
  const changed = [
    ["no findRoute", (text) => text.replace("void findRoute(", "void findWay("), /findRoute\(/],
    ["the take gone", (text) => text.replace("const Position square = queue.pop();", ""),
      /0 lines that match .*queue\\\.pop/],
    ["the continue after the edge check gone", (text) => text.replace(
      /(!isOnBoard\(nextY\)\) \{\n.*\n)\s*continue;\n/, "$1"), /line \d+ is not followed by a continue/],
    ["the continue after the count check gone", (text) => text.replace(
      /(!= UNVISITED\) \{\n.*\n)\s*continue;\n/, "$1"), /line \d+ is not followed by a continue/],
    ["printRoute not called", (text) => text.replace("    printRoute(startX, startY, targetX, targetY);\n", ""),
      /0 lines that match .*printRoute/],
    ["the edge checked twice", (text) => text.replace(/^.*!isOnBoard\(nextX\).*$/m,
      (line) => `${line}\n${line}`), /2 lines that match/],
  ];
  for (const [fault, change, said] of changed) {
    test(`a source with ${fault} is refused`, () => {
      assert.throws(() => readFindRoute(change(own.file.join("\n"))), said);
    });
  }
});
