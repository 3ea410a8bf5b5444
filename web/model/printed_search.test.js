// The reading of the program's output, on what the native program really prints: every pair of
// squares, known searches, rejected inputs, and output that the page must refuse to draw.
//
//   KNIGHT_ROUTE_PROGRAM=build/debug/knight-route node --test web/
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { readSearch } from "./printed_search.js";
import { assertRefuses, run } from "../testing/programs.js";
import { SQUARES, trueDistances } from "../testing/search.js";

describe("every pair of squares, as the program prints it", () => {
  for (const knight of SQUARES) {
    test(`knight on (${knight})`, () => {
      const distances = trueDistances(knight);
      for (const target of SQUARES) {
        const typed = `${knight[0]}\n${knight[1]}\n${target[0]}\n${target[1]}\n`;
        const search = readSearch(run(`${typed}x\n`), typed);
        const pair = `knight (${knight}), target (${target})`;
        assert.equal(search.status, "table", `${pair}: ${JSON.stringify(search.reason)}`);
        assert.deepEqual(search.knight, knight, pair);
        assert.deepEqual(search.target, target, pair);

        const distance = distances[target[0]][target[1]];
        assert.equal(search.route.length, distance + 1, `${pair}: a shortest route`);
        assert.deepEqual(search.route[0], knight, pair);
        assert.deepEqual(search.route[distance], target, pair);
        search.route.forEach(([x, y], step) => {
          assert.equal(search.counts[x][y], step, `${pair}: the count of route square ${step}`);
        });
        // The search stops once the target has a count: every square it reached carries its
        // true distance, and only squares at least as far as the target are left at -1.
        for (const [x, y] of SQUARES) {
          const count = search.counts[x][y];
          const where = `${pair}: square (${x}, ${y})`;
          if (count === -1) {
            assert.ok(distances[x][y] >= distance, `${where} was left at -1 too early`);
          } else {
            assert.equal(count, distances[x][y], where);
          }
        }
        assert.equal(search.highest, distance, pair);
      }
    });
  }
});

describe("what the board shows of known searches", () => {
  const cases = [
    {
      typed: "0 0 0 0",
      route: [[0, 0]],
      counts: [[0, -1, -1, -1], [-1, -1, -1, -1], [-1, -1, -1, -1], [-1, -1, -1, -1]],
    },
    {
      typed: "0 0 1 1",
      route: [[0, 0], [2, 1], [1, 3], [3, 2], [1, 1]],
      counts: [[0, 3, 2, -1], [3, 4, 1, 2], [2, 1, 4, 3], [-1, 2, 3, 2]],
    },
    {
      typed: "0 0 3 3",
      route: [[0, 0], [2, 1], [3, 3]], // (2, 1) was queued before (1, 2)
      counts: [[0, -1, 2, -1], [-1, -1, 1, 2], [-1, 1, -1, -1], [-1, -1, -1, 2]],
    },
    {
      typed: "0 0 3 0",
      route: [[0, 0], [2, 1], [1, 3], [0, 1], [2, 2], [3, 0]],
      counts: [[0, 3, 2, 5], [3, 4, 1, 2], [2, 1, 4, 3], [5, 2, 3, 2]],
    },
    {
      typed: "3 3 0 0",
      route: [[3, 3], [1, 2], [0, 0]],
      counts: [[2, -1, -1, -1], [-1, -1, 1, -1], [2, 1, -1, -1], [-1, 2, -1, 0]],
    },
    {
      typed: "0 0 2 1",
      route: [[0, 0], [2, 1]],
      counts: [[0, -1, -1, -1], [-1, -1, 1, -1], [-1, 1, -1, -1], [-1, -1, -1, -1]],
    },
    {
      typed: "1 2 1 2",
      route: [[1, 2]],
      counts: [[-1, -1, -1, -1], [-1, -1, 0, -1], [-1, -1, -1, -1], [-1, -1, -1, -1]],
    },
  ];
  for (const { typed, route, counts } of cases) {
    test(`typed ${typed}`, () => {
      const search = readSearch(run(`${typed}\nx\n`), typed);
      assert.deepEqual(search.route, route);
      assert.deepEqual(search.counts, counts);
    });
  }
});

describe("the target as the program read it", () => {
  const written = run("0\n0\n3\n3\nx\n");
  for (const typed of ["0 0 3 3", "0\t0\n\n3\r\n3", "0\v0\f3 3", "+0 00 +3 03", "-0 0 3 3",
    "0 0 3 3 3 3 x", "0 0 3 3\nx\n", "\n 0 0 3 3"]) {
    test(JSON.stringify(typed), () => {
      const search = readSearch(written, typed);
      assert.equal(search.status, "table", JSON.stringify(search.reason));
      assert.deepEqual(search.target, [3, 3]);
    });
  }
  test("another target than the table's route reaches is refused", () => {
    assert.equal(readSearch(written, "0 0 1 2").status, "unreadable");
  });
  for (const knight of ["1 0", "0 1"]) {
    test(`a knight typed at ${knight}, not on the square at 0, is refused`, () => {
      const typedAt = knight.replace(" ", " ; ");
      assertRefuses(() => readSearch(written, `${knight} 3 3`), knight, new RegExp(
        `square at 0 is \\(0 ; 0\\), but the knight was typed at \\(${typedAt}\\)`));
    });
  }
});

describe("rejected input", () => {
  for (const typed of ["0 4 3 3", "-1 0 0 0", "0 0 3 x", "0 0 3", "0 0 3.5 1"]) {
    test(JSON.stringify(typed), () => {
      const search = readSearch(run(`${typed}\nq\n`), typed);
      assert.deepEqual(search, { status: "rejected" });
    });
  }
});

describe("output the board must not draw", () => {
  // A knight off the diagonal, so that rows and columns swapped move the square at 0.
  const typed = "0 1 2 3";
  const written = run(`${typed}\nx\n`);
  // The prompts have no line ends: the report's lines follow the last one.
  const reportAt = written.indexOf("Jdi na pole");
  const lines = written.slice(reportAt).split("\n");
  const routeAt = 0;
  const tableAt = lines.indexOf("") + 1; // after the route lines and their empty line
  const table = [0, 1, 2, 3].map((row) => lines[tableAt + 2 * row]);

  function changed(edit) {
    const copy = lines.slice();
    edit(copy);
    return written.slice(0, reportAt) + copy.join("\n");
  }

  const rejected = run("0 4 3 3\nx\n");

  // Each way to be wrong: how the output is changed, and what the refusal must say.
  const faults = [
    ["the route lines in the order of the walk", (copy) => {
      copy.splice(routeAt, tableAt - 1, ...copy.slice(routeAt, tableAt - 1).reverse());
    }, /route starts at/],
    ["a route line left out", (copy) => copy.splice(routeAt + 1, 1), /no knight's move/],
    ["rows and columns swapped", (copy) => {
      const cells = table.map((row) => row.match(/.{4}/g));
      cells.forEach((row, x) => {
        copy[tableAt + 2 * x] = row.map((_, y) => cells[y][x]).join("");
      });
    }, /square at 0 is \(1 ; 0\)/],
    ["the count of a route square one too high", (copy) => {
      copy[tableAt] = "   3   0   3   3"; // (0 ; 3), the square before the target, is at 2
    }, /\(0 ; 3\) is move 2 of the route, but its count is 3/],
    ["the count of a route square one too low", (copy) => {
      copy[tableAt] = "   3   0   3   1";
    }, /\(0 ; 3\) is move 2 of the route, but its count is 1/],
    ["a row too short", (copy) => {
      copy[tableAt] = copy[tableAt].slice(1);
    }, /is no row of the table/],
    ["a row too long", (copy) => {
      copy[tableAt] += " ";
    }, /is no row of the table/],
    ["a count that no search on this board gives", (copy) => {
      copy[tableAt] = `   6${copy[tableAt].slice(4)}`; // one more than the highest, 5
    }, /is no row of the table/],
    ["a tab in a field", (copy) => {
      copy[tableAt] = `\t  3${copy[tableAt].slice(4)}`;
    }, /is no row of the table/],
    ["a field one column narrow", (copy) => {
      copy[tableAt] = copy[tableAt].slice(0, 12) + copy[tableAt].slice(13);
    }, /is no row of the table/],
    ["two squares at 0", (copy) => {
      copy[tableAt + 2] = `   0${copy[tableAt + 2].slice(4)}`;
    }, /2 squares at 0/],
    ["a fifth row", (copy) => copy.splice(tableAt + 8, 0, table[0], ""), /follows the table/],
    ["a line after the table", (copy) => copy.splice(copy.length - 1, 0, "more"),
      /follows the table/],
    ["text after the table's last line end", (copy) => {
      copy[copy.length - 1] = "junk";
    }, /"junk" follows the table/],
    ["spaces after the table's last line end", (copy) => {
      copy[copy.length - 1] = "  ";
    }, /"  " follows the table/],
    ["spaces where an empty line of the table belongs", (copy) => {
      copy[tableAt + 1] = " ";
    }, /" " stands where an empty line belongs/],
    ["no square at 0", (copy) => {
      copy[tableAt] = `   1${copy[tableAt].slice(4)}`.replace("   0", "   1");
    }, /0 squares at 0/],
    ["one character after the table's last line end", (copy) => {
      copy[copy.length - 1] = "x";
    }, /"x" follows the table/],
    ["spaces where the empty line after the route belongs", (copy) => {
      copy[tableAt - 1] = "    ";
    }, /"    " is neither a route line nor an empty line/],
    ["a row where an empty line belongs", (copy) => {
      copy[tableAt + 1] = table[1];
    }, /stands where an empty line belongs/],
    ["text after a route line", (copy) => {
      copy[routeAt] += " x";
    }, /is neither a route line nor an empty line/],
    ["text before a route line", (copy) => {
      copy[routeAt] = `x${copy[routeAt]}`;
    }, /is neither a route line nor an empty line/],
    ["a letter before a count", (copy) => {
      copy[tableAt] = `x  3${copy[tableAt].slice(4)}`;
    }, /is no row of the table/],
    ["a letter after a count", (copy) => {
      copy[tableAt] = `  3x${copy[tableAt].slice(4)}`;
    }, /is no row of the table/],
    ["a route line that is no knight's move", (copy) => {
      copy[routeAt] = "Jdi na pole: (1 ; 3)";
    }, /no knight's move/],
    ["a route of one move that is no knight's move", (copy) => {
      copy[tableAt + 4] = "   1   2   1   1"; // the target, (2 ; 3), at 1
      copy.splice(routeAt, tableAt - 2); // only the knight's own route line left
    }, /\(0 ; 1\) to \(2 ; 3\) is no knight's move/],
  ];
  const outputs = [
    ...faults.map(([fault, edit, reason]) => [fault, changed(edit), reason]),
    ["a prompt changed", written.replace("souradnici cile", "souradnice cile"),
      /prompts are not as expected/],
    ["text before the prompts", `x${written}`, /prompts are not as expected/],
    ["text after the message", `${rejected}x`, /something follows the message/],
    ["nothing but junk", "\u0000\uffff", /prompts are not as expected/],
  ];
  test("the unchanged output is read", () => {
    assert.equal(readSearch(written, typed).status, "table");
    assert.deepEqual(readSearch(rejected, typed), { status: "rejected" });
  });
  for (const [fault, output, reason] of outputs) {
    test(fault, () => {
      assert.notEqual(output, written);
      assertRefuses(() => readSearch(output, typed), fault, reason);
    });
  }

  test("each part of the output is only pending until it is whole", () => {
    for (let end = 0; end < written.length; end += 1) {
      assert.equal(readSearch(written.slice(0, end), typed).status, "pending",
        JSON.stringify(written.slice(0, end)));
    }
  });
});

describe("what the page handed on, squared with the output", () => {
  const written = run("0 0 3 3\nx\n");
  // Each: what the page says it handed on, none of it four squares on the board, so that the
  // output cannot be its answer.
  const cases = ["0 0 3", "0 0 3 x3", "0 0 3 3x",
    "0 0 3 0x3", // a number to JavaScript, not to the program
    "0 0 3 3.0", "0 0 3 4", "0 0 -1 3"];
  for (const handedOn of cases) {
    test(JSON.stringify(handedOn), () => {
      assertRefuses(() => readSearch(written, handedOn), handedOn,
        /^the input handed on holds no four squares on the board$/);
    });
  }
  test("a rejection is only pending until its message is whole", () => {
    const rejected = run("0 4 3 3\nx\n");
    for (let end = 0; end < rejected.length; end += 1) {
      assert.equal(readSearch(rejected.slice(0, end), "0 4 3 3").status, "pending",
        JSON.stringify(rejected.slice(0, end)));
    }
  });
});
