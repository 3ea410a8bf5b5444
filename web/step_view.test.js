// The view of a place in a search, and where each step and line button goes from it.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { MOVES, emptyView, enabledMoves, searchEvents, viewOf, within } from "./step_view.js";
import { findRouteInTheFile } from "./testing/find_route.js";
import { searchFor } from "./testing/search.js";

const { at } = findRouteInTheFile();
// From (0 ; 0) to (3 ; 3): step 0 the knight queued (one event), step 1 a take of nine events,
// step 2, the last, ten (its take, its eight tries, the stop); its layers' steps 0, 1 and 2.
const search = searchFor([0, 0], [3, 3]);
const events = searchEvents(search, at);
const view = (step, event) => viewOf(search, events, { step, event }, false);
// From (0 ; 0) to (3 ; 0), the longest route: its six layers' steps 0, 1, 3, 6, 10 and 13, the
// last.
const longest = searchFor([0, 0], [3, 0]);
const longestEvents = searchEvents(longest, at);

describe("the view of a place", () => {
  test("the events of each step", () => {
    assert.deepEqual(events.map((step) => step.length), [1, 9, 10]);
  });
  // Each: the place asked for, and the place, wholeness, lastness, layer and tries of its view.
  const cases = [
    [[0, 0], [0, 0], true, false, 0, null],
    [[1, 0], [1, 0], false, false, -1, 0],
    [[1, 3], [1, 3], false, false, -1, 3],
    [[1, 8], [1, 8], true, false, 1, null],
    [[2, 7], [2, 7], false, false, -1, 7],
    [[2, 8], [2, 8], true, true, 2, null],
    [[2, 9], [2, 9], true, true, 2, null], // the stop
    [[2, 99], [2, 9], true, true, 2, null],
    [[5, 0], [2, 0], false, false, -1, 0],
    [[-1, -1], [0, 0], true, false, 0, null],
  ];
  for (const [[step, event], place, isWhole, isLast, layer, tries] of cases) {
    test(`step ${step}, event ${event}`, () => {
      const shown = view(step, event);
      assert.deepEqual([[shown.step, shown.event], shown.isWhole, shown.isLast, shown.layer,
        shown.tries], [place, isWhole, isLast, layer, tries]);
      assert.deepEqual(within(search, events, { step, event }), { step: place[0],
        event: place[1] });
      assert.equal(shown.lit, events[place[0]][place[1]]);
      assert.equal(shown.at.tries.length, shown.lit.tries);
    });
  }
  test("the empty board's view says why it is empty", () => {
    assert.deepEqual(emptyView("why"), { search: null, said: "why" });
  });
});

describe("where each button goes", () => {
  // Each: the button, the place it is pressed at, and the place it goes to.
  const cases = [
    ["step-forward", [0, 0], [1, 8]],
    ["step-forward", [1, 0], [2, 8]],
    ["step-forward", [1, 8], [2, 8]],
    ["step-forward", [2, 3], [2, 8]], // within the last step, on to its last try
    ["step-back", [2, 9], [1, 8]],
    ["step-back", [2, 0], [1, 8]],
    ["step-back", [1, 5], [0, 0]],
    ["step-first", [2, 9], [0, 0]],
    ["step-last", [0, 0], [2, 8]],
    ["step-last", [2, 4], [2, 8]],
    ["line-forward", [0, 0], [1, 0]],
    ["line-forward", [1, 0], [1, 1]],
    ["line-forward", [1, 8], [2, 0]],
    ["line-forward", [2, 8], [2, 9]],
    ["line-back", [2, 9], [2, 8]],
    ["line-back", [2, 0], [1, 8]],
    ["line-back", [1, 0], [0, 0]],
    ["line-back", [1, 1], [1, 0]],
    ["layer-forward", [0, 0], [1, 8]],
    ["layer-forward", [1, 8], [2, 8]],
    ["layer-forward", [1, 2], [2, 8]],
    ["layer-back", [2, 8], [1, 8]],
    ["layer-back", [1, 8], [0, 0]],
  ];
  for (const [id, [step, event], place] of cases) {
    test(`${id} from step ${step}, event ${event}`, () => {
      const to = within(search, events, MOVES[id](view(step, event)));
      assert.deepEqual([to.step, to.event], place);
    });
  }
  test("the layers of the longest route, one on and one back", () => {
    const longestView = (step) => viewOf(longest, longestEvents, { step, event: 8 }, false);
    assert.deepEqual(longest.layers, [0, 1, 3, 6, 10, 13]);
    assert.deepEqual([0, 1, 2, 3, 8, 12].map((step) => MOVES["layer-forward"](longestView(step))
      .step), [1, 3, 3, 6, 10, 13]);
    assert.deepEqual([13, 12, 8, 3, 2, 1].map((step) => MOVES["layer-back"](longestView(step))
      .step), [10, 10, 6, 1, 1, 0]);
  });
});

describe("which buttons can move", () => {
  const ALL = ["step-first", "step-back", "step-play", "step-forward", "step-last", "line-back",
    "line-forward", "layer-back", "layer-forward"];
  // Each: the place, and the buttons disabled there.
  const cases = [
    [[0, 0], ["step-first", "step-back", "line-back", "layer-back"]],
    [[1, 0], []],
    [[1, 8], []],
    [[2, 0], ["layer-forward"]],
    [[2, 8], ["step-forward", "step-last", "layer-forward"]],
    [[2, 9], ["step-forward", "step-last", "line-forward", "layer-forward"]],
  ];
  for (const [[step, event], disabled] of cases) {
    test(`at step ${step}, event ${event}`, () => {
      const enabled = enabledMoves(view(step, event));
      assert.deepEqual(ALL.filter((id) => !enabled[id]), disabled);
    });
  }
  test("on the empty board, none", () => {
    const enabled = enabledMoves(emptyView(""));
    assert.deepEqual(ALL.filter((id) => enabled[id]), []);
  });
  test("with the knight on the target, nothing to play and nowhere to go", () => {
    const alone = searchFor([1, 2], [1, 2]);
    const aloneEvents = searchEvents(alone, at);
    assert.deepEqual(aloneEvents.map((step) => step.length), [2]);
    const enabled = (event) => enabledMoves(viewOf(alone, aloneEvents, { step: 0, event }, false));
    assert.deepEqual(ALL.filter((id) => enabled(0)[id]), ["line-forward"]);
    // At the stop, the one line back to the knight's queuing.
    assert.deepEqual(ALL.filter((id) => enabled(1)[id]), ["step-first", "line-back"]);
  });
});
