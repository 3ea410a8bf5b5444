// The reading of the program's output, on what the native program really prints: every pair of
// squares, rejected inputs, and output that the page must refuse to draw.
//
//   KNIGHT_ROUTE_PROGRAM=build/release/knight-route node --test web/
"use strict";

const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const { describe, test } = require("node:test");

const printedSearch = require("./printed_search.js");

const { BOARD_SIZE, readSearch } = printedSearch;
const PROGRAM = process.env.KNIGHT_ROUTE_PROGRAM;
const MOVES = [[2, 1], [1, 2], [-1, 2], [-2, 1], [-2, -1], [-1, -2], [1, -2], [2, -1]];

function run(input) {
  assert.ok(PROGRAM, "KNIGHT_ROUTE_PROGRAM must name the native knight-route program");
  return execFileSync(PROGRAM, [], { input, encoding: "latin1", timeout: 5000 });
}

// Shortest distances by knight moves from one square to every square, searched apart from the
// program: the board as a list of squares, each step the set of squares one move further.
function trueDistances([fromX, fromY]) {
  const distances = Array.from({ length: BOARD_SIZE }, () => Array(BOARD_SIZE).fill(null));
  let frontier = [[fromX, fromY]];
  for (let distance = 0; frontier.length > 0; distance += 1) {
    const next = [];
    for (const [x, y] of frontier) {
      if (distances[x][y] === null) {
        distances[x][y] = distance;
        for (const [dx, dy] of MOVES) {
          const [nx, ny] = [x + dx, y + dy];
          if (nx >= 0 && nx < BOARD_SIZE && ny >= 0 && ny < BOARD_SIZE) {
            next.push([nx, ny]);
          }
        }
      }
    }
    frontier = next;
  }
  return distances;
}

const squares = [];
for (let x = 0; x < BOARD_SIZE; x += 1) {
  for (let y = 0; y < BOARD_SIZE; y += 1) {
    squares.push([x, y]);
  }
}

describe("every pair of squares, as the program prints it", () => {
  for (const knight of squares) {
    test(`knight on (${knight})`, () => {
      const distances = trueDistances(knight);
      for (const target of squares) {
        const typed = `${knight[0]}\n${knight[1]}\n${target[0]}\n${target[1]}\n`;
        const search = readSearch(run(`${typed}x\n`), typed);
        const pair = `knight (${knight}), target (${target})`;
        assert.equal(search.status, "table", `${pair}: ${search.reason}`);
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
        for (const [x, y] of squares) {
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
      others: [],
    },
    {
      typed: "0 0 1 1",
      route: [[0, 0], [2, 1], [1, 3], [3, 2], [1, 1]],
      counts: [[0, 3, 2, -1], [3, 4, 1, 2], [2, 1, 4, 3], [-1, 2, 3, 2]],
      others: ["(2 ; 2)"],
    },
    {
      typed: "0 0 3 3",
      route: [[0, 0], [2, 1], [3, 3]], // (2, 1) was queued before (1, 2)
      counts: [[0, -1, 2, -1], [-1, -1, 1, 2], [-1, 1, -1, -1], [-1, -1, -1, 2]],
      others: ["(0 ; 2)", "(1 ; 3)"],
    },
    {
      typed: "0 0 3 0",
      route: [[0, 0], [2, 1], [1, 3], [0, 1], [2, 2], [3, 0]],
      counts: [[0, 3, 2, 5], [3, 4, 1, 2], [2, 1, 4, 3], [5, 2, 3, 2]],
      others: ["(0 ; 3)"],
    },
    {
      typed: "3 3 0 0",
      route: [[3, 3], [1, 2], [0, 0]],
      counts: [[2, -1, -1, -1], [-1, -1, 1, -1], [2, 1, -1, -1], [-1, 2, -1, 0]],
      others: ["(2 ; 0)", "(3 ; 1)"],
    },
    {
      typed: "0 0 2 1",
      route: [[0, 0], [2, 1]],
      counts: [[0, -1, -1, -1], [-1, -1, 1, -1], [-1, 1, -1, -1], [-1, -1, -1, -1]],
      others: ["(1 ; 2)"],
    },
    {
      typed: "1 2 1 2",
      route: [[1, 2]],
      counts: [[-1, -1, -1, -1], [-1, -1, 0, -1], [-1, -1, -1, -1], [-1, -1, -1, -1]],
      others: [],
    },
  ];
  for (const { typed, route, counts, others } of cases) {
    test(`typed ${typed}`, () => {
      const search = readSearch(run(`${typed}\nx\n`), typed);
      assert.deepEqual(search.route, route);
      assert.deepEqual(search.counts, counts);
      const note = printedSearch.stopInWords(search);
      if (others.length === 0) {
        assert.equal(note, null);
      } else {
        for (const other of others) {
          assert.match(note, new RegExp(other.replace(/[()]/g, "\\$&")));
        }
        assert.ok(note.includes(printedSearch.square(...route[route.length - 2])), note);
      }
    });
  }

  test("the route in words runs from the knight to the target", () => {
    const search = readSearch(run("0 0 3 3\nx\n"), "0 0 3 3");
    assert.equal(printedSearch.routeInWords(search), "Route in 2 moves: from the knight on " +
      "(0 ; 0) to (2 ; 1), then to the target on (3 ; 3).");
    assert.match(printedSearch.layerInWords(search, 1), /layer 1 of 2\), 3 of 16 squares/);
    assert.match(printedSearch.layerInWords(search, 0), /count 0, the knight alone.*1 of 16/);
  });
});

describe("the target as the program read it", () => {
  const written = run("0\n0\n3\n3\nx\n");
  for (const typed of ["0 0 3 3", "0\t0\n\n3\r\n3", "+0 00 +3 03", "0 0 3 3 3 3 x", "\n 0 0 3 3"]) {
    test(JSON.stringify(typed), () => {
      const search = readSearch(written, typed);
      assert.equal(search.status, "table", search.reason);
      assert.deepEqual(search.target, [3, 3]);
    });
  }
  test("another target than the table's route reaches is refused", () => {
    assert.equal(readSearch(written, "0 0 1 2").status, "unreadable");
  });
  test("a knight typed elsewhere than the square at 0 is refused", () => {
    assert.match(readSearch(written, "1 0 3 3").reason, /square at 0 is \(0 ; 0\)/);
  });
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

  const faults = {
    "the route lines in the order of the walk": (copy) => {
      copy.splice(routeAt, tableAt - 1, ...copy.slice(routeAt, tableAt - 1).reverse());
    },
    "a route line left out": (copy) => copy.splice(routeAt + 1, 1),
    "rows and columns swapped": (copy) => {
      const cells = table.map((row) => row.match(/.{4}/g));
      cells.forEach((row, x) => {
        copy[tableAt + 2 * x] = row.map((_, y) => cells[y][x]).join("");
      });
    },
    "the count of a route square one too high": (copy) => {
      copy[tableAt] = "   3   0   3   3"; // (0 ; 3), the square before the target, is at 2
    },
    "a row too short": (copy) => {
      copy[tableAt] = copy[tableAt].slice(1);
    },
    "a fifth row": (copy) => copy.splice(tableAt + 8, 0, table[0], ""),
    "a route line that is no knight's move": (copy) => {
      copy[routeAt] = "Jdi na pole: (1 ; 3)";
    },
  };
  for (const [fault, edit] of Object.entries(faults)) {
    test(fault, () => {
      assert.equal(readSearch(written, typed).status, "table");
      assert.equal(readSearch(changed(edit), typed).status, "unreadable");
    });
  }

  test("each part of the output is only pending until it is whole", () => {
    for (let end = 0; end < written.length; end += 1) {
      assert.equal(readSearch(written.slice(0, end), typed).status, "pending",
        JSON.stringify(written.slice(0, end)));
    }
  });
});
