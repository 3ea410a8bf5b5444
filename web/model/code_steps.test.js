// The search line by line, for the code view: for every pair of squares, each line that findRoute
// runs, in order, with the values it leaves and the tries drawn, and the queue, the counts and
// the tree then, against the tests' own walk of findRoute's lines, which reads their numbers
// from the file itself.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { WHOLE, eventAfter, eventsOf, partialStep } from "./code_steps.js";
import { findRouteInTheFile } from "../testing/find_route.js";
import { SQUARES, searchFor, searched } from "../testing/search.js";

const { at } = findRouteInTheFile();

describe("the search line by line for every pair of squares", () => {
  for (const knight of SQUARES) {
    test(`knight on (${knight})`, () => {
      for (const target of SQUARES) {
        const pair = `knight (${knight}), target (${target})`;
        const search = searchFor(knight, target);
        const walked = searched(knight, target).steps;
        walked.forEach(({ events: expected }, step) => {
          const events = eventsOf(search, step, at);
          assert.deepEqual(events.map(({ line, values, tries }) => ({ line, values, tries })),
            expected.map(({ kind, values, tries }) => ({ line: at[kind], values, tries })),
            `${pair}, step ${step}`);
          events.forEach((event, n) => {
            const shown = partialStep(search, step, event);
            const { queue, counts, tree } = expected[n];
            assert.deepEqual({ queue: shown.queue, counts: shown.counts, tree: shown.tree },
              { queue, counts, tree }, `${pair}, step ${step}, line ${event.line} (event ${n})`);
          });
          // The loop's condition holds but at the end of the last step, where printRoute follows.
          assert.deepEqual(events.filter((event) => event.kind === "loop")
            .map((event) => event.holds), [step < walked.length - 1], `${pair}, step ${step}`);
        });
      }
    });
  }
});

describe("the lines never lit", () => {
  test("no hook's line, comment, brace or blank line, and every other line of the loop", () => {
    const { lines } = findRouteInTheFile();
    const lit = new Set(searchFor([0, 0], [3, 0]).steps.flatMap((_, step) =>
      eventsOf(searchFor([0, 0], [3, 0]), step, at).map((event) => event.line)));
    const runs = lines.filter(([number, text]) => number > at.start &&
      !/search_steps::|^\s*(\/\/.*|[{}]|)$/.test(text)).map(([number]) => number);
    assert.deepEqual([...lit].sort((a, b) => a - b), [at.start, ...runs]);
  });
});

describe("where a link's tries put the event", () => {
  const search = searchFor([0, 0], [3, 3]);
  const events = (step) => eventsOf(search, step, at);
  test("step 0, which has no tries, is shown whole: the loop's condition after the queueing", () => {
    assert.deepEqual([null, 0, 8].map((tries) => events(0)[eventAfter(events(0), tries)].line),
      [at.loop, at.loop, at.loop]);
  });
  test("a take's k-th try starts at the for's check of slot k; the step whole at the loop", () => {
    const shown = (tries) => events(1)[eventAfter(events(1), tries)];
    assert.deepEqual([0, 1, 7, 8].map((tries) => [shown(tries).line, shown(tries).values.slot,
      shown(tries).tries]), [[at.slot, 0, 0], [at.slot, 1, 1], [at.slot, 7, 7], [at.slot, 8, 8]]);
    assert.equal(shown(null).line, at.loop);
  });
  test("a step with all its tries made is the step itself", () => {
    assert.equal(partialStep(search, 2, { tries: 8, stage: WHOLE }), search.steps[2]);
    assert.equal(partialStep(search, 0, { tries: 0, stage: WHOLE }), search.steps[0]);
  });
});
