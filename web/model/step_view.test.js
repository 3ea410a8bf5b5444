// The view of a place in a search, and where each step and line button goes from it.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { MOVES, emptyView, enabledMoves, searchEvents, viewOf, within } from "./step_view.js";
import { findRouteInTheFile } from "../testing/find_route.js";
import { searchFor } from "../testing/search.js";

const { at } = findRouteInTheFile();
// From (0 ; 0) to (3 ; 3): step 0 the knight queued and the loop's condition, step 1 the take
// of (0 ; 0), step 2, the last, the take of (2 ; 1), which reaches the target, and printRoute;
// its layers' steps 0, 1 and 2.
const search = searchFor([0, 0], [3, 3]);
const events = searchEvents(search, at);
// The place of step STEP's line KIND (of slot SLOT, where given), as [step, event].
const named = (step, kind, slot) => [step, events[step].findIndex((event) => event.kind === kind &&
  (slot === undefined || event.values.slot === slot))];
const view = ([step, event]) => viewOf(search, events, { step, event }, false);
// From (0 ; 0) to (3 ; 0), the longest route: its six layers' steps 0, 1, 3, 6, 10 and 13, the
// last.
const longest = searchFor([0, 0], [3, 0]);
const longestEvents = searchEvents(longest, at);

describe("the view of a place", () => {
  test("the events of each step: the loop's condition ends each, printRoute the last", () => {
    assert.deepEqual(events.map((step) => [step[0].kind, step.slice(-2).map(({ kind }) => kind)]),
      [["start", ["start", "loop"]], ["take", ["slot", "loop"]], ["take", ["loop", "print"]]]);
  });
  // Each: the place asked for, and the place, wholeness, lastness, layer and tries of its view.
  const cases = [
    [named(0, "start"), named(0, "start"), false, false, -1, null],
    [named(0, "loop"), named(0, "loop"), true, false, 0, null],
    [named(1, "take"), named(1, "take"), false, false, -1, 0],
    [named(1, "slot", 3), named(1, "slot", 3), false, false, -1, 3],
    [named(1, "slot", 8), named(1, "slot", 8), false, false, -1, 8],
    [named(1, "loop"), named(1, "loop"), true, false, 1, null],
    [named(2, "count"), named(2, "count"), false, false, -1, 2],
    [named(2, "loop"), named(2, "loop"), true, true, 2, null],
    [named(2, "print"), named(2, "print"), true, true, 2, null],
    [[2, 999], named(2, "print"), true, true, 2, null],
    [[5, 0], named(2, "take"), false, false, -1, 0],
    [[-1, -1], named(0, "start"), false, false, -1, null],
  ];
  for (const [asked, place, isWhole, isLast, layer, tries] of cases) {
    test(`step ${asked[0]}, event ${asked[1]}`, () => {
      const shown = view(asked);
      assert.deepEqual([[shown.step, shown.event], shown.isWhole, shown.isLast, shown.layer,
        shown.tries], [place, isWhole, isLast, layer, tries]);
      assert.deepEqual(within(search, events, { step: asked[0], event: asked[1] }),
        { step: place[0], event: place[1] });
      assert.equal(shown.lit, events[place[0]][place[1]]);
      assert.equal(shown.at.tries.length, shown.lit.tries);
    });
  }
  test("the empty board's view says why it is empty", () => {
    assert.deepEqual(emptyView("why"), { search: null, said: "why", knight: null });
  });
});

describe("where each button goes", () => {
  // Each: the button, the place it is pressed at, and the place it goes to.
  const cases = [
    ["step-forward", named(0, "start"), named(1, "loop")],
    ["step-forward", named(0, "loop"), named(1, "loop")],
    ["step-forward", named(1, "take"), named(2, "loop")],
    ["step-forward", named(2, "slot", 3), named(2, "loop")], // within the last step, to it whole
    ["step-back", named(2, "print"), named(1, "loop")],
    ["step-back", named(2, "take"), named(1, "loop")],
    ["step-back", named(1, "nextX", 5), named(0, "loop")],
    ["step-first", named(2, "print"), named(0, "loop")],
    ["step-last", named(0, "loop"), named(2, "loop")],
    ["step-last", named(2, "slot", 4), named(2, "loop")],
    ["line-forward", named(0, "start"), named(0, "loop")],
    ["line-forward", named(0, "loop"), named(1, "take")],
    ["line-forward", named(1, "take"), named(1, "distance")],
    ["line-forward", named(1, "distance"), named(1, "slot", 0)],
    ["line-forward", named(1, "slot", 8), named(1, "loop")],
    ["line-forward", named(1, "loop"), named(2, "take")],
    ["line-forward", named(2, "loop"), named(2, "print")],
    ["line-back", named(2, "print"), named(2, "loop")],
    ["line-back", named(2, "take"), named(1, "loop")],
    ["line-back", named(1, "take"), named(0, "loop")],
    ["line-back", named(0, "loop"), named(0, "start")],
    ["line-back", named(1, "slot", 0), named(1, "distance")],
    ["layer-forward", named(0, "loop"), named(1, "loop")],
    ["layer-forward", named(1, "loop"), named(2, "loop")],
    ["layer-forward", named(1, "count"), named(2, "loop")],
    ["layer-back", named(2, "loop"), named(1, "loop")],
    ["layer-back", named(1, "loop"), named(0, "loop")],
    // A try's key: to the next try's check, or at a step's end the next take's first; past the
    // last, the last step whole; back before the first, step 0.
    ["try-forward", named(0, "start"), named(1, "slot", 0)],
    ["try-forward", named(0, "loop"), named(1, "slot", 0)],
    ["try-forward", named(1, "take"), named(1, "slot", 0)],
    ["try-forward", named(1, "slot", 0), named(1, "slot", 1)],
    ["try-forward", named(1, "nextY", 3), named(1, "slot", 4)],
    ["try-forward", named(1, "slot", 7), named(2, "slot", 0)],
    ["try-forward", named(1, "loop"), named(2, "slot", 0)],
    ["try-forward", named(2, "slot", 7), named(2, "loop")],
    ["try-back", named(2, "loop"), named(2, "slot", 7)],
    ["try-back", named(2, "slot", 0), named(1, "slot", 7)],
    ["try-back", named(2, "take"), named(1, "slot", 7)],
    ["try-back", named(1, "count", 1), named(1, "slot", 1)],
    ["try-back", named(1, "slot", 0), named(0, "loop")],
    ["try-back", named(0, "loop"), named(0, "loop")],
  ];
  for (const [id, from, place] of cases) {
    test(`${id} from step ${from[0]}, event ${from[1]}`, () => {
      const to = within(search, events, MOVES[id](view(from)));
      assert.deepEqual([to.step, to.event], place);
    });
  }
  test("the layers of the longest route, one on and one back", () => {
    const longestView = (step) => viewOf(longest, longestEvents, { step, event: 0 }, false);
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
    [named(0, "start"), ["step-first", "step-back", "line-back", "layer-back"]],
    [named(0, "loop"), ["step-first", "step-back", "layer-back"]],
    [named(1, "take"), []],
    [named(1, "loop"), []],
    [named(2, "take"), ["layer-forward"]],
    [named(2, "loop"), ["step-forward", "step-last", "layer-forward"]],
    [named(2, "print"), ["step-forward", "step-last", "line-forward", "layer-forward"]],
  ];
  for (const [place, disabled] of cases) {
    test(`at step ${place[0]}, event ${place[1]}`, () => {
      const enabled = enabledMoves(view(place));
      assert.deepEqual(ALL.filter((id) => !enabled[id]), disabled);
      // A try's keys as the step's and the line's: nothing back at the start, nothing on at
      // the end.
      assert.deepEqual([enabled["try-back"], enabled["try-forward"]],
        [enabled["line-back"], enabled["step-forward"]], `tries at ${place}`);
    });
  }
  test("every try of the longest route, one key at a time, on and back", () => {
    const tries = [];
    let place = { step: 0, event: longestEvents[0].length - 1 };
    for (;;) {
      const next = MOVES["try-forward"](viewOf(longest, longestEvents, place, false));
      if (next.step === place.step && next.event === place.event) {
        break;
      }
      place = next;
      tries.push(place);
    }
    const everyTry = longest.steps.flatMap((step, number) => step.tries.map((_, slot) => ({
      step: number, event: longestEvents[number].findIndex((event) => event.kind === "slot" &&
        event.values.slot === slot) })));
    const end = { step: longest.steps.length - 1,
      event: longestEvents[longest.steps.length - 1].findIndex((event) => event.kind === "loop") };
    assert.deepEqual(tries, [...everyTry, end]);
    const back = [];
    for (let at = tries.length - 1; at > 0; at -= 1) {
      back.push(MOVES["try-back"](viewOf(longest, longestEvents, tries[at], false)));
    }
    assert.deepEqual(back, tries.slice(0, -1).reverse());
  });
  test("on the empty board, none", () => {
    const enabled = enabledMoves(emptyView(""));
    assert.deepEqual(ALL.filter((id) => enabled[id]), []);
  });
  test("with the knight on the target, nothing to play and one line on to printRoute", () => {
    const alone = searchFor([1, 2], [1, 2]);
    const aloneEvents = searchEvents(alone, at);
    assert.deepEqual(aloneEvents[0].map(({ kind }) => kind), ["start", "loop", "print"]);
    const enabled = (event) => enabledMoves(viewOf(alone, aloneEvents, { step: 0, event }, false));
    // The step whole, where the page opens it, then printRoute, then back to the queueing.
    assert.deepEqual(ALL.filter((id) => enabled(1)[id]), ["line-back", "line-forward"]);
    assert.deepEqual(ALL.filter((id) => enabled(2)[id]), ["line-back"]);
    assert.deepEqual(ALL.filter((id) => enabled(0)[id]), ["step-forward", "step-last",
      "line-forward"]);
  });
});
