// Each picking cell's name, for a screen reader: what the board shows on its square at each
// step of every search, and while each kind of question is open, nothing it does not show.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { cellInWords } from "./square_picker.js";
import { emptyView, searchEvents, viewOf, wholeStep } from "../model/step_view.js";
import { eventAfter } from "../model/code_steps.js";
import { findRouteInTheFile } from "../testing/find_route.js";
import { SQUARES, named, searchFor } from "../testing/search.js";

const { at } = findRouteInTheFile();
const same = (a, b) => a[0] === b[0] && a[1] === b[1];

// The name that SQUARE has at STEP of SEARCH, its first TRIES tries drawn (all: null), with the
// question ASK open (none: null), as the tests' own search says what the board shows.
function expectedName(search, step, tries, ask, square) {
  const shown = [];
  if (same(square, search.knight)) {
    shown.push("K, the knight");
  }
  if (same(square, search.target)) {
    shown.push("T, the target");
  }
  const whole = search.steps[step];
  const before = search.steps[Math.max(0, step - 1)];
  // Before its tries, a take shows the counts and the queue of the step before, less the square
  // it took.
  const partial = tries === 0 && step > 0;
  const counts = partial ? before.counts : whole.counts;
  const isLast = step === search.steps.length - 1 && tries === null;
  const count = counts[square[0]][square[1]] ?? (isLast ? -1 : null);
  if (count !== null) {
    shown.push(`count ${count}`);
  }
  if (whole.taken !== null && same(whole.taken, square)) {
    shown.push("taken");
  }
  const queue = partial ? before.queue.slice(1) : whole.queue;
  if (!isLast && ask !== "next" && queue.some((queued) => same(queued, square))) {
    shown.push("in the queue");
  }
  return shown.length === 0 ? named(square) : `${named(square)}: ${shown.join(", ")}`;
}

describe("each cell's name, for every pair of squares", () => {
  for (const knight of SQUARES) {
    test(`knight on (${knight}), at each whole step and before each take's tries`, () => {
      for (const target of SQUARES) {
        const search = searchFor(knight, target);
        const events = searchEvents(search, at);
        search.steps.forEach((_, step) => {
          const places = [[wholeStep(events, step), null, null],
            [wholeStep(events, step), null, { ask: "next" }]];
          if (step > 0) {
            places.push([{ step, event: eventAfter(events[step], 0) }, 0, { ask: "order" }]);
          }
          for (const [place, tries, asking] of places) {
            const view = viewOf(search, events, place, false, asking);
            for (const square of SQUARES) {
              const where = `${knight} to ${target}, step ${step}, ${asking?.ask ?? "no question"}`;
              assert.equal(cellInWords(view, ...square), expectedName(search, step, tries,
                asking?.ask ?? null, square), where);
            }
          }
        });
      }
    });
  }
  test("the empty board: the square alone, and the knight's letter while the target is picked", () => {
    assert.equal(cellInWords(emptyView("", null), 1, 2), "(1 ; 2)");
    assert.equal(cellInWords(emptyView("", [1, 2]), 1, 2), "(1 ; 2): K, the knight");
  });
});
