// The search line by line, for the code view: for every pair of squares, each event's lines,
// values and tries, and the queue and the counts then, against the tests' own search.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { eventAfter, eventsOf, partialStep } from "./code_steps.js";
import { findRouteInTheFile } from "./testing/find_route.js";
import { SQUARES, searchFor, searched } from "./testing/search.js";

describe("the search line by line for every pair of squares", () => {
  const { at } = findRouteInTheFile();
  const linesOf = { start: [at.start], take: [at.take], off: [at.off], already: [at.already],
    reached: [at.count, at.queue, at.predecessor], stop: [at.loop] };
  for (const knight of SQUARES) {
    test(`knight on (${knight})`, () => {
      for (const target of SQUARES) {
        const pair = `knight (${knight}), target (${target})`;
        const search = searchFor(knight, target);
        searched(knight, target).steps.forEach(({ events: expected }, step) => {
          const events = eventsOf(search, step, at);
          assert.deepEqual(events.map(({ lines, values, tries }) => ({ lines, values, tries })),
            expected.map(({ kind, values, tries }) => ({ lines: linesOf[kind], values, tries })),
            `${pair}, step ${step}`);
          for (const event of expected) {
            const shown = partialStep(search, step, event.tries);
            assert.deepEqual({ queue: shown.queue, counts: shown.counts },
              { queue: event.queue, counts: event.counts },
              `${pair}, step ${step}, ${event.tries} tries`);
          }
        });
      }
    });
  }
});

describe("where a link's tries put the event", () => {
  const search = searchFor([0, 0], [3, 3]);
  test("step 0 has its one event, whatever the tries", () => {
    assert.deepEqual([undefined, 0, 8].map((tries) => eventAfter(search, 0, tries)), [0, 0, 0]);
  });
  test("a take's k-th try is its event k, all eight by default", () => {
    assert.deepEqual([0, 1, 7, 8, undefined].map((tries) => eventAfter(search, 1, tries)),
      [0, 1, 7, 8, 8]);
  });
  test("a step with all its tries made is the step itself", () => {
    assert.equal(partialStep(search, 2, 8), search.steps[2]);
    assert.equal(partialStep(search, 0, 0), search.steps[0]);
  });
});
