// What each square shows at each step of every search, against the tests' own search.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { HEAT, UNREACHED } from "./colours.js";
import { squareLook } from "./square_look.js";
import { emptyView, searchEvents, viewOf, wholeStep } from "../model/step_view.js";
import { findRouteInTheFile } from "../testing/find_route.js";
import { MOVES, SQUARES, searchFor } from "../testing/search.js";
import { setLanguage } from "../words/words.js";

const { at } = findRouteInTheFile();
const same = (a, b) => a[0] === b[0] && a[1] === b[1];

// The other squares one move from the target with a count one less than the target's.
function otherWaysIn(search) {
  const { counts, route, target } = search;
  if (route.length < 2) {
    return [];
  }
  return SQUARES.filter(([x, y]) => counts[x][y] === route.length - 2 &&
    MOVES.some(([dx, dy]) => x + dx === target[0] && y + dy === target[1]) &&
    !same([x, y], route[route.length - 2]));
}

describe("each square at each whole step, for every pair of squares", () => {
  for (const knight of SQUARES) {
    test(`knight on (${knight})`, () => {
      for (const target of SQUARES) {
        const search = searchFor(knight, target);
        const events = searchEvents(search, at);
        const others = otherWaysIn(search);
        search.steps.forEach((step, number) => {
          const view = viewOf(search, events, wholeStep(events, number), false);
          // The same step while a question is open, with the learner's marks of a wrong answer,
          // each kind of mark on some squares.
          const KINDS = ["right", "wrong", "missed"];
          const marks = SQUARES.filter(([x, y]) => (x + 2 * y + number) % 4 !== 0)
            .map((square, place) => ({ square, mine: KINDS[place % 3] }));
          const asked = viewOf(search, events, wholeStep(events, number), false, { ask: "next" },
            marks);
          const isLast = number === search.steps.length - 1;
          for (const [x, y] of SQUARES) {
            const where = `knight (${knight}), target (${target}), step ${number}, (${x}, ${y})`;
            const look = squareLook(view, x, y);
            const now = step.counts[x][y];
            const final = search.counts[x][y];
            assert.equal(look.data.count, String(final), where);
            assert.equal(look.data.reached, String(now !== null), where);
            assert.equal(look.fill, now === null ? UNREACHED : HEAT[now], where);
            assert.equal(look.count, now !== null ? String(now) : isLast ? String(final) : "",
              where);
            const letters = (same(knight, [x, y]) ? "K" : "") + (same(target, [x, y]) ? "T" : "");
            assert.equal(look.letters, letters, where);
            assert.equal(look.ring, same(target, [x, y]), where);
            const taken = step.taken !== null && same(step.taken, [x, y]);
            assert.equal(look.data.taken, taken ? "true" : undefined, where);
            assert.equal(look.className.includes(" taken"), taken, where);
            const next = !isLast && same(step.queue[0], [x, y]);
            assert.equal(look.next, next, where);
            assert.equal(look.data.next, next ? "true" : undefined, where);
            const alsoIn = isLast && others.some((other) => same(other, [x, y]));
            assert.equal(look.alsoIn, alsoIn, where);
            assert.equal(look.data.alsoIn, alsoIn ? "true" : undefined, where);
            assert.equal(look.data.alsoFrom, same(target, [x, y])
              ? others.map((other) => other.join(" ")).join(";") : undefined, where);
            assert.equal(look.mine, false, where);
            // Asked, no square is the one taken next, each marked square shows its kind of
            // mark, and the markup holds no count that is not drawn and no other way in.
            const mine = marks.find((mark) => same(mark.square, [x, y]))?.mine ?? false;
            const { data: { next: askedNext, mine: askedMine, count: askedCount,
              alsoFrom: askedAlsoFrom, ...askedData }, ...askedLook } = squareLook(asked, x, y);
            const { data: { next: _next, count: _count, alsoFrom: _alsoFrom, ...data },
              ...rest } = look;
            assert.deepEqual([askedNext, askedMine || false, askedLook.next, askedLook.mine],
              [undefined, mine, false, mine], `${where}, asked`);
            assert.deepEqual([askedCount, askedAlsoFrom],
              [now === null ? undefined : String(now), undefined], `${where}, asked`);
            assert.deepEqual([askedData, { ...askedLook, next: rest.next, mine: false }],
              [data, rest], `${where}, asked`);
          }
        });
      }
    });
  }
});

describe("a square's kind", () => {
  const search = searchFor([0, 0], [3, 3]);
  const events = searchEvents(search, at);
  // The place of step STEP's line KIND (of slot SLOT, where given).
  const named = (step, kind, slot) => ({ step, event: events[step].findIndex((event) =>
    event.kind === kind && (slot === undefined || event.values.slot === slot)) });
  // Each: the place, the square, and its class.
  const cases = [
    [named(0, "loop"), [0, 0], "square reached"],
    [named(0, "loop"), [2, 1], "square waiting"],
    [named(1, "take"), [0, 0], "square reached taken"],
    [named(1, "already", 0), [2, 1], "square waiting"], // slot 0's count not yet given
    [named(1, "count", 0), [2, 1], "square reached"],
    [named(2, "loop"), [2, 1], "square reached taken"],
    [named(2, "loop"), [3, 0], "square unreached"],
    [named(2, "slot", 7), [3, 0], "square waiting"], // the last step, not yet whole
  ];
  for (const [{ step, event }, [x, y], className] of cases) {
    test(`(${x} ; ${y}) at step ${step}, event ${event}`, () => {
      const look = squareLook(viewOf(search, events, { step, event }, false), x, y);
      assert.equal(look.className, className);
    });
  }
  test("while the target is picked, the knight's square alone marked", () => {
    for (const [x, y] of SQUARES) {
      const look = squareLook(emptyView("", [1, 2]), x, y);
      const knight = x === 1 && y === 2;
      assert.deepEqual([look.data, look.letters, look.fill, look.count],
        [knight ? { mark: "knight" } : {}, knight ? "K" : "", UNREACHED, ""], `(${x} ; ${y})`);
    }
  });
  test("on the empty board, every square empty and white, with nothing on it", () => {
    for (const [x, y] of SQUARES) {
      assert.deepEqual(squareLook(emptyView(""), x, y), { data: {}, className: "square empty",
        fill: UNREACHED, count: "", marked: [], letters: "", next: false, alsoIn: false,
        ring: false, mine: false });
    }
  });
});

describe("the letters of the knight's square and the target's, in each language", () => {
  // Each: the language, the knight, the target, and the letters of each.
  const cases = [
    ["en", [0, 0], [3, 3], "K", "T"],
    ["cs", [0, 0], [3, 3], "K", "C"],
    ["cs", [1, 2], [1, 2], "KC", "KC"], // the knight on its target
  ];
  for (const [language, knight, target, ofKnight, ofTarget] of cases) {
    test(`${language}: knight (${knight}), target (${target})`, () => {
      setLanguage(language);
      try {
        const search = searchFor(knight, target);
        const events = searchEvents(search, at);
        const view = viewOf(search, events, wholeStep(events, 0), false);
        const letters = SQUARES.map(([x, y]) => squareLook(view, x, y).letters);
        assert.deepEqual([squareLook(view, ...knight).letters, squareLook(view, ...target)
          .letters, letters.filter((shown) => shown !== "").length],
        [ofKnight, ofTarget, ofKnight === ofTarget ? 1 : 2]);
        assert.equal(squareLook(emptyView("", knight), ...knight).letters, "K");
      } finally {
        setLanguage("en");
      }
    });
  }
});
