// The reading of the search's steps, on what the native program built as the page builds it
// reports: for every pair of squares, the steps of the tests' own search; and steps that the page
// must refuse to draw.
//
//   KNIGHT_ROUTE_PROGRAM=build/debug/knight-route \
//   KNIGHT_ROUTE_STEPS_PROGRAM=build/debug/tests/knight-route-steps node --test web/
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { alsoFrom, readSearch } from "./printed_search.js";
import { readSteps } from "./search_steps.js";
import { reached } from "./squares.js";
import { assertRefuses, run, runWithSteps, typedPair } from "../testing/programs.js";
import { SQUARES, searched } from "../testing/search.js";

describe("the search's steps for every pair of squares", () => {
  for (const knight of SQUARES) {
    test(`knight on (${knight})`, () => {
      for (const target of SQUARES) {
        const typed = typedPair(knight, target);
        const pair = `knight (${knight}), target (${target})`;
        const { printed, steps } = runWithSteps(`${typed}x\n`);
        assert.equal(printed, run(`${typed}x\n`), `${pair}: the steps changed the dialogue`);
        const search = readSteps(readSearch(printed, typed), steps);
        assert.equal(search.status, "table", `${pair}: ${JSON.stringify(search.reason)}`);
        const expected = searched(knight, target).steps;
        const shape = ({ taken, tries, queue, joined, counts, tree }) =>
          ({ taken, tries, queue, joined, counts, tree });
        assert.deepEqual(search.steps.map(shape), expected.map(shape), pair);
        assert.deepEqual(search.freed, expected[expected.length - 1].queue, `${pair}: freed`);
        // Layer L's step is the first at which the squares reached are exactly those with
        // counts up to L.
        const exactly = (step, layer) => SQUARES.every(([x, y]) =>
          (search.steps[step].counts[x][y] !== null) ===
            reached(search.counts[x][y], layer));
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

describe("the other equally short ways in", () => {
  const cases = [
    { typed: "0 0 3 3", alsoFrom: [[1, 2]] },
    { typed: "0 0 2 1", alsoFrom: [] },
    { typed: "0 1 1 1", alsoFrom: [[3, 0], [3, 2]] },
    // (0 ; 1) and (1 ; 0) have count 3 too, but no move leads from them to the target.
    { typed: "0 0 1 1", alsoFrom: [[2, 3]] },
    { typed: "3 3 0 0", alsoFrom: [[2, 1]] },
    { typed: "1 2 1 2", alsoFrom: [] },
  ];
  for (const { typed, alsoFrom: others } of cases) {
    test(typed, () => {
      const { printed, steps } = runWithSteps(`${typed}\nx\n`);
      const search = readSteps(readSearch(printed, typed), steps);
      assert.deepEqual(alsoFrom(search), others);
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
