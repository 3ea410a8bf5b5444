// The reading of the program's output and of its search's steps, on what the native program
// really prints: every pair of squares, rejected inputs, and output that the page must refuse to
// draw; and findRoute's code as the page shows it, with the search line by line.
//
//   KNIGHT_ROUTE_PROGRAM=build/debug/knight-route \
//   KNIGHT_ROUTE_STEPS_PROGRAM=build/debug/tests/knight-route-steps node --test web/
"use strict";

const assert = require("node:assert/strict");
const { spawnSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { describe, test } = require("node:test");

const printedSearch = require("./printed_search.js");
const boardWords = require("./board_words.js");
const codeSteps = require("./code_steps.js");
const { readFindRoute } = require("./find_route_source.js");

const { BOARD_SIZE, readSearch, readSteps } = printedSearch;
const PROGRAM = process.env.KNIGHT_ROUTE_PROGRAM;
// The same program with the search's steps reported on standard error, as the page's build has it.
const STEPS_PROGRAM = process.env.KNIGHT_ROUTE_STEPS_PROGRAM;
const MOVES = [[2, 1], [1, 2], [-1, 2], [-2, 1], [-2, -1], [-1, -2], [1, -2], [2, -1]];
const RUN_LIMIT_MS = 5000;
// Once one run has not ended within its limit, every later one fails at once, saying so, so that
// a program that never ends fails the tests by this message instead of by the runner's timeout.
let stuck = null;
// What each program printed for each input, once it had run to its end: the program is the same
// for every test, and what it prints depends on its input alone, so each pair of squares runs
// once for all the tests that read it (half of the runs, which the sanitizers' builds slow most).
const printedFor = new Map();

function runProgram(program, name, input) {
  assert.ok(program, `${name} must name the native program`);
  const key = `${program}\0${input}`;
  if (!printedFor.has(key)) {
    printedFor.set(key, spawnProgram(program, input));
  }
  return printedFor.get(key);
}

function spawnProgram(program, input) {
  if (stuck !== null) {
    assert.fail(stuck);
  }
  const ran = spawnSync(program, [], { input, encoding: "latin1", timeout: RUN_LIMIT_MS });
  if (ran.error && ran.error.code === "ETIMEDOUT") {
    stuck = `${program} did not end within ${RUN_LIMIT_MS / 1000} s of the input ` +
      JSON.stringify(input);
    assert.fail(stuck);
  }
  assert.ifError(ran.error);
  assert.equal(ran.status, 0, `${program} ended with ${ran.status ?? ran.signal}: ${ran.stderr}`);
  return ran;
}

// What READ returns must be unreadable, for a reason that matches REASON; it must not throw.
function assertRefuses(read, fault, reason) {
  let found = null;
  assert.doesNotThrow(() => {
    found = read();
  });
  assert.equal(found.status, "unreadable", fault);
  assert.match(found.reason, reason);
}

function run(input) {
  return runProgram(PROGRAM, "KNIGHT_ROUTE_PROGRAM", input).stdout;
}

// What the program built as the page builds it prints, and the lines of its search's steps.
function runWithSteps(input) {
  const ran = runProgram(STEPS_PROGRAM, "KNIGHT_ROUTE_STEPS_PROGRAM", input);
  return { printed: ran.stdout, steps: ran.stderr.split("\n").filter((line) => line !== "") };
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
      const note = boardWords.stopInWords(search);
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
    assert.equal(boardWords.routeInWords(search), "Route in 2 moves: from the knight on " +
      "(0 ; 0) to (2 ; 1), then to the target on (3 ; 3).");
    assert.match(boardWords.layerInWords(search, 1), /layer 1 of 2\), 3 of 16 squares/);
    assert.match(boardWords.layerInWords(search, 0), /count 0, the knight alone.*1 of 16/);
  });
});

describe("the target as the program read it", () => {
  const written = run("0\n0\n3\n3\nx\n");
  for (const typed of ["0 0 3 3", "0\t0\n\n3\r\n3", "0\v0\f3 3", "+0 00 +3 03", "-0 0 3 3",
    "0 0 3 3 3 3 x", "0 0 3 3\nx\n", "\n 0 0 3 3"]) {
    test(JSON.stringify(typed), () => {
      const search = readSearch(written, typed);
      assert.equal(search.status, "table", search.reason);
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

// The steps of a breadth-first search written here, apart from the program: for each square taken,
// its eight tries in the order of MOVES and the queue after them, front first.
function searchedSteps(knight, target) {
  const counts = Array.from({ length: BOARD_SIZE }, () => Array(BOARD_SIZE).fill(null));
  counts[knight[0]][knight[1]] = 0;
  const queue = [knight];
  const steps = [{ taken: null, tries: [], queue: [knight] }];
  while (counts[target[0]][target[1]] === null) {
    const taken = queue.shift();
    const tries = MOVES.map(([dx, dy], slot) => {
      const to = [taken[0] + dx, taken[1] + dy];
      if (!to.every((at) => at >= 0 && at < BOARD_SIZE)) {
        return { slot, from: taken, to, outcome: "off" };
      }
      if (counts[to[0]][to[1]] !== null) {
        return { slot, from: taken, to, outcome: "already", count: counts[to[0]][to[1]] };
      }
      counts[to[0]][to[1]] = counts[taken[0]][taken[1]] + 1;
      queue.push(to);
      return { slot, from: taken, to, outcome: "reached", count: counts[to[0]][to[1]] };
    });
    steps.push({ taken, tries, queue: queue.slice() });
  }
  return steps;
}

function typedPair(knight, target) {
  return `${knight[0]}\n${knight[1]}\n${target[0]}\n${target[1]}\n`;
}

describe("the search's steps for every pair of squares", () => {
  for (const knight of squares) {
    test(`knight on (${knight})`, () => {
      for (const target of squares) {
        const typed = typedPair(knight, target);
        const pair = `knight (${knight}), target (${target})`;
        const { printed, steps } = runWithSteps(`${typed}x\n`);
        assert.equal(printed, run(`${typed}x\n`), `${pair}: the steps changed the dialogue`);
        const search = readSteps(readSearch(printed, typed), steps);
        assert.equal(search.status, "table", `${pair}: ${search.reason}`);
        const expected = searchedSteps(knight, target);
        assert.deepEqual(search.steps.map(({ taken, tries, queue }) => ({ taken, tries, queue })),
          expected, pair);
        assert.deepEqual(search.freed, expected[expected.length - 1].queue, `${pair}: freed`);
        // Each step's words name the square taken with its count and how many of its tries
        // reached a square; the queue's words, the squares that joined it, and at the end those
        // left in it.
        const distances = trueDistances(knight);
        const names = (list) => list.map((at) => `(${at[0]} ; ${at[1]})`);
        const inList = (list) => (list.length === 1 ? list[0]
          : `${list.slice(0, -1).join(", ")} and ${list[list.length - 1]}`);
        expected.forEach(({ taken, tries, queue }, step) => {
          const words = boardWords.stepInWords(search, step);
          const queueWords = boardWords.queueInWords(search.steps[step],
            step === expected.length - 1);
          const last = expected.length - 1;
          if (step === last) {
            assert.ok(queueWords.endsWith(`stopped with ${inList(names(queue))} left in the ` +
              "queue."), `${pair}: the queue's words at the end: ${queueWords}`);
          }
          if (step === 0) {
            assert.equal(words.split(":")[0], `Step 0 of ${last}`, pair);
            return;
          }
          const start = `Step ${step} of ${last}: (${taken[0]} ; ${taken[1]}), count ` +
            `${distances[taken[0]][taken[1]]}, `;
          assert.ok(words.startsWith(start), `${pair}: step ${step} in words: ${words}`);
          const reachedNow = tries.filter((move) => move.outcome === "reached");
          const reachedWords = `${reachedNow.length} square${reachedNow.length === 1 ? "" : "s"}`;
          assert.ok(words.includes(`tries: ${reachedWords} reached now`),
            `${pair}: step ${step}: ${words}`);
          const joined = reachedNow.length === 0 ? "None joined."
            : `Joined at its back: ${inList(names(reachedNow.map((move) => move.to)))}.`;
          assert.ok(queueWords.startsWith(`Taken from its front: ${names([taken])[0]}. ${joined}`),
            `${pair}: the queue's words at step ${step}: ${queueWords}`);
        });
        // Layer L's step is the first at which the squares reached are exactly those with
        // counts up to L.
        const exactly = (step, layer) => squares.every(([x, y]) =>
          (search.steps[step].counts[x][y] !== null) ===
            printedSearch.reached(search.counts[x][y], layer));
        assert.equal(search.layers.length, search.highest + 1, `${pair}: one step a layer`);
        search.layers.forEach((step, layer) => {
          assert.ok(exactly(step, layer), `${pair}: layer ${layer} at step ${step}`);
          assert.ok(step === 0 || !exactly(step - 1, layer),
            `${pair}: layer ${layer} was reached before step ${step}`);
        });
        // Each square of the route was reached from the one before it.
        const last = search.steps[search.steps.length - 1];
        for (let order = 1; order < search.route.length; order += 1) {
          assert.ok(last.tree.some(([from, to]) => from.join() === search.route[order - 1].join()
            && to.join() === search.route[order].join()), `${pair}: route move ${order}`);
        }
      }
    });
  }
});

describe("why the route came in where it did", () => {
  const cases = [
    { typed: "0 0 3 3", alsoFrom: [[1, 2]], words: /\(1 ; 2\) has count 1 too.*through \(2 ; 1\)/ },
    { typed: "0 0 2 1", alsoFrom: [], words: /No other square.*from \(0 ; 0\)/ },
    { typed: "0 1 1 1", alsoFrom: [[3, 0], [3, 2]],
      words: /^\(3 ; 0\) and \(3 ; 2\) have count 2.*\(0 ; 3\).*and \(3 ; 2\) were still/ },
    // (0 ; 1) and (1 ; 0) have count 3 too, but no move leads from them to the target.
    { typed: "0 0 1 1", alsoFrom: [[2, 3]], words: /\(2 ; 3\) has count 3 too.*through \(3 ; 2\)/ },
    { typed: "3 3 0 0", alsoFrom: [[2, 1]], words: /\(2 ; 1\) has count 1 too.*through \(1 ; 2\)/ },
    { typed: "1 2 1 2", alsoFrom: [], words: /knight stands on the target/ },
  ];
  for (const { typed, alsoFrom, words } of cases) {
    test(typed, () => {
      const { printed, steps } = runWithSteps(`${typed}\nx\n`);
      const search = readSteps(readSearch(printed, typed), steps);
      assert.deepEqual(printedSearch.alsoFrom(search), alsoFrom);
      assert.match(boardWords.whyThisRoute(search), words);
    });
  }
});

describe("steps the board must not draw", () => {
  const typed = "0 1 2 3"; // off the diagonal: a route of four moves, every square reached
  const { printed, steps } = runWithSteps(`${typed}\nx\n`);
  const search = readSearch(printed, typed);
  const at = (prefix) => steps.findIndex((line) => line.startsWith(prefix));
  // Each way to be wrong: how the steps are changed, and what the refusal must say.
  const faults = [
    ["a count that the table does not hold", (copy) => {
      const reached = at("tried 0 2 2 reached");
      copy[reached] = copy[reached].replace("reached 1", "reached 2");
    }, /\(2 ; 2\) is said to be reached now with count 2/],
    ["a predecessor other than the taken square", (copy) => {
      const reached = at("tried 0 2 2 reached");
      copy[reached] = copy[reached].replace(/ 0 1$/, " 0 0");
    }, /reached now with count 1 from \(0 ; 0\)/],
    ["a square taken while another stands at the queue's front", (copy) => {
      // The second and the third square taken, each with its tries, in each other's place.
      const takes = copy.map((line, n) => (line.startsWith("taken") ? n : -1)).filter((n) => n > 0);
      const second = copy.slice(takes[1], takes[2]);
      const third = copy.slice(takes[2], takes[3]);
      copy.splice(takes[1], takes[3] - takes[1], ...third, ...second);
    }, /\(1 ; 3\) was taken, but the queue's front is \(2 ; 2\)/],
    ["a try left out", (copy) => copy.splice(at("tried 7"), 1),
      /stands where the try in slot 7 of \(0 ; 1\) belongs/],
    ["a try to a square no knight's move away", (copy) => {
      copy[at("tried 2 -1 3 off")] = "tried 2 -2 3 off";
    }, /slot 2 leads from \(0 ; 1\) to \(-2 ; 3\), which is no knight's move/],
    ["a try in another slot's place", (copy) => {
      copy[at("tried 3 -2 2 off")] = "tried 2 -1 3 off";
    }, /"tried 2 -1 3 off" stands where the try in slot 3 of \(0 ; 1\) belongs/],
    ["an on-board try said to be off the board", (copy) => {
      copy[at("tried 4 0 1 already 0")] = "tried 4 0 1 off";
    }, /\(0 ; 1\) is said to be off the board/],
    ["an off-board try said to be on the board", (copy) => {
      copy[at("tried 2 -1 3 off")] = "tried 2 -1 3 already 1";
    }, /\(-1 ; 3\) is off the board, but said to be on it/],
    ["a try said to be already reached that was not", (copy) => {
      const reached = at("tried 1 1 3 reached");
      copy.splice(reached - 1, 2, "tried 1 1 3 already 1");
    }, /\(1 ; 3\) is said to have count 1 already, but it has none/],
    ["a try already reached with another count than it had", (copy) => {
      copy[at("tried 4 0 1 already 0")] = "tried 4 0 1 already 1";
    }, /\(0 ; 1\) is said to have count 1 already, but it has 0/],
    ["a square queued that no try reached", (copy) => copy.splice(at("tried 2"), 0, "queued 3 3"),
      /\(3 ; 3\) was queued by the try to \(-1 ; 3\)/],
    ["a square queued by a try that found it reached already", (copy) => {
      copy.splice(at("tried 4 0 1 already 0"), 0, "queued 0 1");
    }, /\(0 ; 1\) was queued by the try to \(0 ; 1\)/],
    ["a square reached again, with the count its taker gives", (copy) => {
      const taker = copy.slice(0, at("tried 4 0 1 already 0")).findLast((line) =>
        line.startsWith("taken")).slice("taken ".length);
      copy[at("tried 4 0 1 already 0")] = `tried 4 0 1 reached 2 ${taker}`;
    }, /\(0 ; 1\) is said to be reached now with count 2/],
    ["a square queued other than the one its try reached", (copy) => {
      copy[at("queued 2 2")] = "queued 3 3";
    }, /\(3 ; 3\) was queued by the try to \(2 ; 2\)/],
    ["the queue freeing a square it did not hold", (copy) => copy.push("freed 3 3"),
      /freed other squares than it held/],
    ["the queue freeing its squares in another order", (copy) => {
      const first = at("freed");
      [copy[first], copy[first + 1]] = [copy[first + 1], copy[first]];
    }, /freed other squares than it held/],
    ["no stop", (copy) => copy.splice(at("stopped"), 1), /where the search's stop/],
    ["a square taken after the target had its count", (copy) => {
      copy.splice(at("stopped"), 0, "taken 3 1");
    }, /took \(3 ; 1\) after the target had its count/],
    ["a square reached but never queued", (copy) => copy.splice(at("queued 2 2"), 1),
      /\(2 ; 2\) was taken, but the queue's front is \(1 ; 3\)/],
    ["a stop with another count than the target's", (copy) => {
      copy[at("stopped")] = "stopped 2 3 5";
    }, /"stopped 2 3 5" stands where the search's stop at the target belongs/],
    ["a stop at another square than the target", (copy) => {
      copy[at("stopped")] = "stopped 3 2 4";
    }, /"stopped 3 2 4" stands where the search's stop at the target belongs/],
    ["a first square queued other than the knight's", (copy) => {
      copy[0] = "queued 1 0";
    }, /start with "queued 1 0", not with the knight's square queued/],
    ["a step after the stop", (copy) => copy.push("taken 0 1"), /"taken 0 1" follows the steps/],
    ["a line of no kind", (copy) => copy.splice(1, 0, "looked 0 1"),
      /"looked 0 1" stands where the search's stop/],
    ["text after a step's line", (copy) => {
      copy[at("taken")] += " 9";
    }, /"taken 0 1 9" stands where the search's stop/],
    ["text before a step's line", (copy) => {
      copy[at("stopped")] = `x${copy[at("stopped")]}`;
    }, /"xstopped 2 3 4" stands where the search's stop/],
    ["text before a square queued", (copy) => {
      copy[at("queued 2 2")] = " queued 2 2";
    }, /" queued 2 2" stands where the try in slot \d of \(0 ; 1\) belongs/],
    ["text before a square taken", (copy) => {
      copy[at("taken 2 2")] = "xtaken 2 2";
    }, /"xtaken 2 2" stands where the search's stop/],
    ["text before a square freed", (copy) => {
      copy[at("freed")] = `x${copy[at("freed")]}`;
    }, /"xfreed \d \d" follows the steps/],
    ["text after the queue's last square", (copy) => {
      copy[copy.length - 1] += " 0";
    }, /follows the steps/],
    ["no steps at all", (copy) => copy.splice(0), /start with the end of the steps/],
    ["no square queued before the first taken", (copy) => copy.splice(0, 1),
      /start with "taken 0 1", not with the knight's square queued/],
    ["text after a try's line", (copy) => {
      copy[at("tried 2 -1 3 off")] += " 0";
    }, /"tried 2 -1 3 off 0" stands where the try in slot 2 of \(0 ; 1\) belongs/],
  ];
  test("the unchanged steps are read", () => {
    assert.equal(readSteps(search, steps).status, "table");
  });
  for (const [fault, edit, reason] of faults) {
    test(fault, () => {
      const copy = steps.slice();
      edit(copy);
      assert.notDeepEqual(copy, steps, "the fault changes the steps");
      assertRefuses(() => readSteps(search, copy), fault, reason);
    });
  }

  test("a table that disagrees with the steps", () => {
    // (3 ; 1), off the route, printed with count 2, not 3: the route still squares with it.
    const changed = printed.replace(/\n {3}2 {3}3 {3}2 {3}3\n/, "\n   2   2   2   3\n");
    assert.notEqual(changed, printed);
    assertRefuses(() => readSteps(readSearch(changed, typed), steps), "a count",
      /^the steps give \(3 ; 1\) the count 3, the table 2$/);
  });
  test("a table with a count where the steps reached nothing", () => {
    // (3 ; 0) is never reached on the way from (0 ; 0) to (3 ; 3): -1 in the table.
    const other = runWithSteps("0 0 3 3\nx\n");
    const lines = other.printed.split("\n");
    const lastRow = lines.length - 3; // the table's last row, then its empty line
    lines[lastRow] = `   3${lines[lastRow].slice(4)}`;
    const changed = lines.join("\n");
    assert.notEqual(changed, other.printed);
    assertRefuses(() => readSteps(readSearch(changed, "0 0 3 3"), other.steps), "a count",
      /the steps give \(3 ; 0\) no count, the table 3/);
  });
  test("a route that the steps' tree does not give", () => {
    // (0 ; 0) to (3 ; 3) through (1 ; 2), as short as through (2 ; 1), which the search took first.
    const other = runWithSteps("0 0 3 3\nx\n");
    const changed = other.printed.replace("Jdi na pole: (2 ; 1)", "Jdi na pole: (1 ; 2)");
    assert.notEqual(changed, other.printed);
    assertRefuses(() => readSteps(readSearch(changed, "0 0 3 3"), other.steps), "another route",
      /reach \(3 ; 3\) from \(2 ; 1\), the route from \(1 ; 2\)/);
  });
});

describe("the board's words, as a user reads them", () => {
  // Each: what was typed, the function, its argument beyond the search, and the words.
  const cases = [
    ["0 0 2 1", "routeInWords", null,
      "Route in 1 move: from the knight on (0 ; 0) to the target on (2 ; 1)."],
    ["1 2 1 2", "routeInWords", null,
      "The knight already stands on the target, (1 ; 2): no move."],
    ["0 0 3 0", "layerInWords", 0,
      "Shown: count 0, the knight alone (layer 0 of 5), 1 of 16 squares reached."],
    ["0 0 3 0", "routeInWords", null, "Route in 5 moves: from the knight on (0 ; 0) to " +
      "(2 ; 1), then to (1 ; 3), then to (0 ; 1), then to (2 ; 2), then to the target on (3 ; 0)."],
    ["0 0 3 0", "layerInWords", 1,
      "Shown: counts 0 to 1 (layer 1 of 5), 3 of 16 squares reached."],
    ["0 0 3 0", "layerInWords", 3,
      "Shown: counts 0 to 3 (layer 3 of 5), 12 of 16 squares reached."],
    ["0 0 3 0", "stopInWords", null, "Besides the target, (0 ; 3) has count 5 too. The search " +
      "looks at the target only before it takes the next square, so it tried all eight moves " +
      "of (2 ; 2) first, and every square it reached keeps its count."],
    ["0 0 2 0", "stopInWords", null, "Besides the target, (0 ; 2), (1 ; 3), (3 ; 1) and " +
      "(3 ; 3) have count 2 too. The search looks at the target only before it takes the next " +
      "square, so it tried all eight moves of (1 ; 2) first, and every square it reached keeps " +
      "its count."],
    ["1 2 1 2", "stopInWords", null, null],
    ["3 3 1 1", "stopInWords", null, null], // no other square has the target's count, 4
    ["0 0 3 3", "whyThisRoute", null, "(1 ; 2) has count 1 too, one move from the target: an " +
      "equally short way in. The route comes through (2 ; 1) because the search took it from " +
      "the queue first, and a square keeps the count and the predecessor it was given first. " +
      "(1 ; 2) was still in the queue when the search stopped."],
    ["1 2 1 2", "whyThisRoute", null,
      "The knight stands on the target: the search took no square and made no move."],
    ["0 0 2 1", "whyThisRoute", null, "No other square one move from the target had count 0: " +
      "the only shortest way in is from (0 ; 0)."],
    ["0 0 0 2", "whyThisRoute", null, "No other square one move from the target had count 1: " +
      "the only shortest way in is from (2 ; 1)."],
    ["0 0 3 3", "stepInWords", 0, "Step 0 of 2: the knight's square (0 ; 0) has count 0 and " +
      "stands alone in the queue."],
    ["0 0 3 3", "stepInWords", 1, "Step 1 of 2: (0 ; 0), count 0, taken from the front of the " +
      "queue; its eight tries: 2 squares reached now and 6 off the board."],
    ["0 0 3 3", "stepInWords", 2, "Step 2 of 2: (2 ; 1), count 1, taken from the front of the " +
      "queue; its eight tries: 3 squares reached now, 1 reached already and 4 off the board. " +
      "The target has its count, so the search stops."],
    ["0 0 1 2", "stepInWords", 1, "Step 1 of 1: (0 ; 0), count 0, taken from the front of the " +
      "queue; its eight tries: 2 squares reached now and 6 off the board. The target has its " +
      "count, so the search stops."],
    ["0 0 3 3", "queueInWords", 0, "The knight's square joins the queue."],
    ["0 0 3 3", "queueInWords", 1, "Taken from its front: (0 ; 0). Joined at its back: (2 ; 1) " +
      "and (1 ; 2)."],
    ["0 0 3 3", "queueInWords", 2, "Taken from its front: (2 ; 1). Joined at its back: (3 ; 3), " +
      "(1 ; 3) and (0 ; 2). The search stopped with (1 ; 2), (3 ; 3), (1 ; 3) and (0 ; 2) left " +
      "in the queue."],
    ["1 2 1 2", "queueInWords", 0, "The knight's square joins the queue. The search stopped " +
      "with (1 ; 2) left in the queue."],
  ];
  for (const [typed, words, argument, expected] of cases) {
    test(`${words} for ${typed}${argument === null ? "" : `, ${argument}`}`, () => {
      const { printed, steps } = runWithSteps(`${typed}\nx\n`);
      const search = readSteps(readSearch(printed, typed), steps);
      assert.equal(words === "queueInWords" ? boardWords.queueInWords(search.steps[argument],
        argument === search.steps.length - 1) : boardWords[words](search, argument), expected);
    });
  }
});

describe("the table of tries, as a user reads it", () => {
  test("each try's move, square and outcome, slot by slot", () => {
    const { printed, steps } = runWithSteps("0 0 3 3\nx\n");
    const search = readSteps(readSearch(printed, "0 0 3 3"), steps);
    const rows = search.steps[2].tries.map((move) => [move.slot, boardWords.moveInWords(move),
      boardWords.tryInWords(move)]);
    assert.deepEqual(rows, [
      [0, "+2 +1", "off the board"],
      [1, "+1 +2", "reached now, count 2, queued"],
      [2, "-1 +2", "reached now, count 2, queued"],
      [3, "-2 +1", "reached now, count 2, queued"],
      [4, "-2 -1", "already reached, count 0"],
      [5, "-1 -2", "off the board"],
      [6, "+1 -2", "off the board"],
      [7, "+2 -1", "off the board"],
    ]);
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

// findRoute as the test reads src/route_search.cpp itself (or the file that
// KNIGHT_ROUTE_SEARCH_SOURCE names, for a copy of this folder alone): its lines from its head to
// its closing brace, each [number, text], and the line of each event, found by what the line does.
function findRouteInTheFile() {
  const source = process.env.KNIGHT_ROUTE_SEARCH_SOURCE ??
    path.join(__dirname, "..", "src", "route_search.cpp");
  const file = fs.readFileSync(source, "utf8").split("\n");
  const first = file.indexOf(file.find((line) => line.startsWith("void findRoute(")));
  const last = file.indexOf("}", first);
  const lines = file.slice(first, last + 1).map((text, at) => [first + at + 1, text]);
  const lineOf = (part) => {
    const found = lines.filter(([, text]) => text.includes(part));
    assert.equal(found.length, 1, `findRoute has ${found.length} lines with ${part}`);
    return found[0][0];
  };
  return { lines, file, at: {
    start: lineOf("queue.push(startX, startY)"), loop: lineOf("while ("),
    take: lineOf("queue.pop()"), off: lineOf("!isOnBoard(nextX)"),
    already: lineOf("!= UNVISITED"), count: lineOf("= distance;"),
    queue: lineOf("queue.push(nextX, nextY)"), predecessor: lineOf("predecessorGrid[nextX]"),
  } };
}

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
    ["the edge checked twice", (text) => text.replace(/^.*!isOnBoard\(nextX\).*$/m,
      (line) => `${line}\n${line}`), /2 lines that match/],
  ];
  for (const [fault, change, said] of changed) {
    test(`a source with ${fault} is refused`, () => {
      assert.throws(() => readFindRoute(change(own.file.join("\n"))), said);
    });
  }
});

// The search line by line, searched here: for each step, each event's kind, the tries shown, the
// values the program holds once its lines have run, and the queue and the counts then.
function searchedEvents(knight, target) {
  const counts = Array.from({ length: BOARD_SIZE }, () => Array(BOARD_SIZE).fill(null));
  counts[knight[0]][knight[1]] = 0;
  const queue = [knight];
  const copy = () => ({ queue: queue.slice(), counts: counts.map((row) => row.slice()) });
  const steps = [[{ kind: "start", tries: 0, values: {}, ...copy() }]];
  while (counts[target[0]][target[1]] === null) {
    const square = queue.shift();
    const distance = counts[square[0]][square[1]] + 1;
    const events = [{ kind: "take", tries: 0, values: { square }, ...copy() }];
    MOVES.forEach(([dx, dy], slot) => {
      const [nextX, nextY] = [square[0] + dx, square[1] + dy];
      let kind = "reached";
      if (![nextX, nextY].every((at) => at >= 0 && at < BOARD_SIZE)) {
        kind = "off";
      } else if (counts[nextX][nextY] !== null) {
        kind = "already";
      } else {
        counts[nextX][nextY] = distance;
        queue.push([nextX, nextY]);
      }
      events.push({ kind, tries: slot + 1, values: { square, distance, slot, nextX, nextY },
        ...copy() });
    });
    steps.push(events);
  }
  steps[steps.length - 1].push({ kind: "stop", tries: steps.length > 1 ? 8 : 0, values: {},
    ...copy() });
  return steps;
}

describe("the search line by line for every pair of squares", () => {
  const { at } = findRouteInTheFile();
  const linesOf = { start: [at.start], take: [at.take], off: [at.off], already: [at.already],
    reached: [at.count, at.queue, at.predecessor], stop: [at.loop] };
  for (const knight of squares) {
    test(`knight on (${knight})`, () => {
      for (const target of squares) {
        const typed = typedPair(knight, target);
        const pair = `knight (${knight}), target (${target})`;
        const { printed, steps } = runWithSteps(`${typed}x\n`);
        const search = readSteps(readSearch(printed, typed), steps);
        searchedEvents(knight, target).forEach((expected, step) => {
          const events = codeSteps.eventsOf(search, step, at);
          assert.deepEqual(events.map(({ lines, values, tries }) => ({ lines, values, tries })),
            expected.map(({ kind, values, tries }) => ({ lines: linesOf[kind], values, tries })),
            `${pair}, step ${step}`);
          for (const event of expected) {
            const shown = codeSteps.partialStep(search, step, event.tries);
            assert.deepEqual({ queue: shown.queue, counts: shown.counts },
              { queue: event.queue, counts: event.counts },
              `${pair}, step ${step}, ${event.tries} tries`);
          }
        });
      }
    });
  }
});
