// The board's words, as a user reads them, on the searches of the tests' own breadth-first
// search: each sentence of a step, the queue, the route, the layers, the tries and the code view.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import * as boardWords from "./board_words.js";
import { eventsOf } from "../model/code_steps.js";
import { readSearch } from "../model/printed_search.js";
import { setLanguage } from "./words.js";
import { findRouteInTheFile } from "../testing/find_route.js";
import { SQUARES, named, searchFor, searched, trueDistances } from "../testing/search.js";

// The search for what was TYPED, "X Y X Y".
function searchOf(typed) {
  const numbers = typed.split(" ").map(Number);
  return searchFor(numbers.slice(0, 2), numbers.slice(2, 4));
}

// The words that WORDS, a function of board_words.js, give for the search TYPED at ARGUMENT (a
// step or a layer; null for the search's own words).
function wordsFor(typed, words, argument) {
  const search = searchOf(typed);
  return words === "queueInWords" ? boardWords.queueInWords(search.steps[argument],
    argument === search.steps.length - 1) : boardWords[words](search, argument);
}

// A test for each row of CASES: [typed, words, argument, the words expected].
// A sentence as read: the no-break spaces after Czech one-letter words read as spaces.
const read = (text) => text?.replaceAll("\u00a0", " ") ?? null;

function testEachRow(cases) {
  for (const [typed, words, argument, expected] of cases) {
    test(`${words} for ${typed}${argument === null ? "" : `, ${argument}`}`, () => {
      assert.equal(read(wordsFor(typed, words, argument)), expected);
    });
  }
}

const inList = (list) => (list.length === 1 ? list[0]
  : `${list.slice(0, -1).join(", ")} and ${list[list.length - 1]}`);

describe("each step and the queue in words, for every pair of squares", () => {
  // Each step's words name the square taken with its count and how many of its tries reached a
  // square; the queue's words, the squares that joined it, and at the end those left in it.
  for (const knight of SQUARES) {
    test(`knight on (${knight})`, () => {
      const distances = trueDistances(knight);
      for (const target of SQUARES) {
        const pair = `knight (${knight}), target (${target})`;
        const search = searchFor(knight, target);
        const last = search.steps.length - 1;
        search.steps.forEach(({ taken, tries, queue }, step) => {
          const words = boardWords.stepInWords(search, step);
          const queueWords = boardWords.queueInWords(search.steps[step], step === last);
          if (step === last) {
            assert.ok(queueWords.endsWith(queue.length === 0 ? "stopped with the queue empty."
              : `stopped with ${inList(queue.map(named))} left in the queue.`),
            `${pair}: the queue's words at the end: ${queueWords}`);
          }
          if (step === 0) {
            assert.equal(words.split(":")[0], `Step 0 of ${last}`, pair);
            return;
          }
          const start = `Step ${step} of ${last}: ${named(taken)}, count ` +
            `${distances[taken[0]][taken[1]]}, `;
          assert.ok(words.startsWith(start), `${pair}: step ${step} in words: ${words}`);
          const reachedNow = tries.filter((move) => move.outcome === "reached");
          const reachedWords = `${reachedNow.length} square${reachedNow.length === 1 ? "" : "s"}`;
          assert.ok(words.includes(`tries: ${reachedWords} reached now`),
            `${pair}: step ${step}: ${words}`);
          assert.equal(words.endsWith("so the search stops."), step === last, `${pair}: ${words}`);
          const joined = reachedNow.length === 0 ? "None joined."
            : `Joined at its back: ${inList(reachedNow.map((move) => named(move.to)))}.`;
          assert.ok(queueWords.startsWith(`Taken from its front: ${named(taken)}. ${joined}`),
            `${pair}: the queue's words at step ${step}: ${queueWords}`);
        });
      }
    });
  }
});

describe("a step shown with only its first tries", () => {
  const search = searchOf("0 0 3 3");
  const cases = [
    [0, "Step 2 of 2: (2 ; 1), count 1, taken from the front of the queue."],
    [1, "Step 2 of 2: (2 ; 1), count 1, taken from the front of the queue; its first try: 0 " +
      "squares reached now and 1 off the board."],
    [4, "Step 2 of 2: (2 ; 1), count 1, taken from the front of the queue; its first 4 tries: " +
      "3 squares reached now and 1 off the board."],
  ];
  for (const [made, words] of cases) {
    test(`${made} tries`, () => {
      const whole = search.steps[2];
      const shown = { ...whole, tries: whole.tries.slice(0, made) };
      assert.equal(boardWords.stepInWords(search, 2, shown), words);
    });
  }
});

describe("why the route came in where it did, and what else has the target's count", () => {
  const cases = [
    ["0 0 3 3", /\(1 ; 2\) has count 1 too.*through \(2 ; 1\)/],
    ["0 0 2 1", /No other square.*from \(0 ; 0\)/],
    ["0 1 1 1", /^\(3 ; 0\) and \(3 ; 2\) have count 2.*\(0 ; 3\).*and \(3 ; 2\) were still/],
    // (0 ; 1) and (1 ; 0) have count 3 too, but no move leads from them to the target.
    ["0 0 1 1", /\(2 ; 3\) has count 3 too.*through \(3 ; 2\)/],
    ["3 3 0 0", /\(2 ; 1\) has count 1 too.*through \(1 ; 2\)/],
    ["1 2 1 2", /knight stands on the target/],
  ];
  for (const [typed, words] of cases) {
    test(`whyThisRoute for ${typed}`, () => {
      assert.match(boardWords.whyThisRoute(searchOf(typed)), words);
    });
  }
  // Each: what was typed, and the other squares with the target's count that the note names.
  const others = [
    ["0 0 0 0", []], ["0 0 1 1", ["(2 ; 2)"]], ["0 0 3 3", ["(0 ; 2)", "(1 ; 3)"]],
    ["0 0 3 0", ["(0 ; 3)"]], ["3 3 0 0", ["(2 ; 0)", "(3 ; 1)"]], ["0 0 2 1", ["(1 ; 2)"]],
    ["1 2 1 2", []],
  ];
  for (const [typed, named] of others) {
    test(`stopInWords for ${typed}`, () => {
      const search = searchOf(typed);
      const note = boardWords.stopInWords(search);
      if (named.length === 0) {
        assert.equal(note, null);
        return;
      }
      for (const other of named) {
        assert.ok(note.includes(other), `${other} in ${note}`);
      }
      assert.equal(note.match(/\(\d ; \d\)/g).length, named.length + 1, note);
      const before = search.route[search.route.length - 2];
      assert.ok(note.includes(`moves of (${before[0]} ; ${before[1]})`), note);
    });
  }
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
  testEachRow(cases);
});

describe("the words while a question is open", () => {
  // How many steps and layers a search has tells how long its route is: asked, the words say
  // neither, in either language, and the queue says only how many squares it holds.
  const search = searchOf("0 0 3 0");
  const cases = [
    ["en", () => boardWords.stepInWords(search, 0, search.steps[0], true), "Step 0: the " +
      "knight's square (0 ; 0) has count 0 and stands alone in the queue."],
    ["en", () => boardWords.stepInWords(search, 3, search.steps[3], true), "Step 3: (1 ; 2), " +
      "count 1, taken from the front of the queue; its eight tries: 2 squares reached now, 2 " +
      "reached already and 4 off the board."],
    ["en", () => boardWords.layerInWords(search, 2, true), "Shown: counts 0 to 2 (layer 2), 8 " +
      "of 16 squares reached."],
    ["en", () => boardWords.queueInWords(search.steps[3], false, true), "The queue holds 5 " +
      "squares: which is its front is yours to say."],
    ["cs", () => boardWords.stepInWords(search, 3, search.steps[3], true), "Krok 3: ze " +
      "začátku fronty odebráno pole (1 ; 2) s počtem tahů 1; jeho osm tahů: 2 na nově dosažená " +
      "pole, 2 na pole dosažená už dříve a 4 mimo šachovnici."],
    ["cs", () => boardWords.layerInWords(search, 2, true), "Zobrazeno: počty tahů 0 až 2 " +
      "(vrstva 2), dosaženo 8 z 16 polí."],
    ["cs", () => boardWords.queueInWords(search.steps[3], false, true), "Ve frontě je 5 polí: " +
      "které je na začátku, řekněte vy."],
    ["cs", () => boardWords.queueInWords(search.steps[1], false, true), "Ve frontě jsou 2 pole: " +
      "které je na začátku, řekněte vy."],
  ];
  for (const [language, words, expected] of cases) {
    test(`${language}: ${expected}`, () => {
      setLanguage(language);
      try {
        assert.equal(read(words()), expected);
      } finally {
        setLanguage("en");
      }
    });
  }
});

describe("the table of tries, as a user reads it", () => {
  test("each try's move, square and outcome, slot by slot", () => {
    const search = searchOf("0 0 3 3");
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

describe("the code view's line in words, at each line findRoute runs", () => {
  const { at } = findRouteInTheFile();
  const { steps } = searched([0, 0], [3, 3]);
  // The test's walk, as the code view's events: each line's kind, number and values, and at the
  // loop's condition whether it holds (all but the last time).
  const events = steps.flatMap((step) => step.events).map(({ kind, values }, n, all) => ({
    kind, line: at[kind], values, holds: kind === "loop" && n < all.length - 2 }));
  test("the knight queued, the loop's condition, the take, the distance and the first slot", () => {
    assert.deepEqual(events.slice(0, 5).map(boardWords.eventInWords), [
      `In findRoute, line ${at.start}: the knight's square queued, before the first take.`,
      `In findRoute, line ${at.loop}: the loop's condition holds: the target has no count yet, ` +
        "and the queue is not empty.",
      `In findRoute, line ${at.take}: square (0 ; 0).`,
      `In findRoute, line ${at.distance}: square (0 ; 0), distance 1.`,
      `In findRoute, line ${at.slot}: square (0 ; 0), distance 1, slot 0.`,
    ]);
  });
  test("the end: the condition that no longer holds, and printRoute", () => {
    assert.deepEqual(events.slice(-2).map(boardWords.eventInWords), [
      `In findRoute, line ${at.loop}: the loop's condition no longer holds, and the search ends.`,
      `In findRoute, line ${at.print}: printRoute prints the route.`,
    ]);
  });
  test("every line named, and every value that is set, in findRoute's order", () => {
    for (const event of events) {
      const words = boardWords.eventInWords(event);
      assert.ok(words.startsWith(`In findRoute, line ${event.line}: `), words);
      const set = boardWords.VALUE_NAMES.filter((name) => name in event.values);
      const said = set.map((name) => `${name} ${boardWords.valueInWords(event.values[name])}`);
      if (set.length > 0) {
        assert.ok(words.endsWith(`: ${said.join(", ")}.`), words);
      }
    }
  });
  test("what a value means: distance the count a take gives, slot its move", () => {
    const gloss = (name, values) => boardWords.valueGloss(name, { values });
    assert.equal(gloss("distance", { square: [2, 1], distance: 2 }),
      "the count each square reached now gets: 1 more than the 1 of (2 ; 1)");
    assert.deepEqual([0, 3, 7, 8].map((slot) => gloss("slot", { slot })),
      ["the move +2 +1", "the move -2 +1", "the move +2 -1", ""]);
    assert.deepEqual(["square", "nextX", "nextY", "distance", "slot"].map((name) =>
      gloss(name, { square: [0, 0], nextX: 2, nextY: 1 })), ["", "", "", "", ""]);
  });
  test("a value: a square as the program writes it, a number, nothing where none is set", () => {
    assert.deepEqual([[1, 3], 0, 7, undefined].map(boardWords.valueInWords),
      ["(1 ; 3)", "0", "7", ""]);
  });
});

describe("the board's words in Czech", () => {
  before(() => setLanguage("cs"));
  after(() => setLanguage("en"));
  // Each: the search typed, the words, the step or layer (null for the search's), and the words.
  const cases = [
    ["0 0 3 3", "stepInWords", 0, "Krok 0 z 2: pole koně (0 ; 0) má počet tahů 0 a je ve " +
      "frontě samo."],
    ["0 0 3 3", "stepInWords", 1, "Krok 1 z 2: ze začátku fronty odebráno pole (0 ; 0) " +
      "s počtem tahů 0; jeho osm tahů: 2 na nově dosažená pole a 6 mimo šachovnici."],
    ["0 0 3 3", "stepInWords", 2, "Krok 2 z 2: ze začátku fronty odebráno pole (2 ; 1) " +
      "s počtem tahů 1; jeho osm tahů: 3 na nově dosažená pole, 1 na pole dosažené už dříve " +
      "a 4 mimo šachovnici. Cíl už má počet tahů, proto prohledávání končí."],
    ["0 0 3 3", "queueInWords", 2, "Ze začátku fronty odebráno: (2 ; 1). Na konec fronty " +
      "přidáno: (3 ; 3), (1 ; 3) a (0 ; 2). Prohledávání skončilo a ve frontě zůstalo: " +
      "(1 ; 2), (3 ; 3), (1 ; 3) a (0 ; 2)."],
    ["0 0 3 3", "routeInWords", null, "Cesta má 2 tahy: z pole koně (0 ; 0) přes (2 ; 1) do " +
      "cíle (3 ; 3)."],
    ["0 0 3 0", "routeInWords", null, "Cesta má 5 tahů: z pole koně (0 ; 0) přes (2 ; 1), " +
      "(1 ; 3), (0 ; 1), (2 ; 2) do cíle (3 ; 0)."],
    ["0 0 1 2", "routeInWords", null, "Cesta má 1 tah: z pole koně (0 ; 0) do cíle (1 ; 2)."],
    ["1 2 1 2", "routeInWords", null, "Kůň už stojí na cílovém poli (1 ; 2): žádný tah není " +
      "potřeba."],
    ["0 0 3 3", "whyThisRoute", null, "Také (1 ; 2) má počet tahů 1 a je jeden tah od cíle: " +
      "i tudy vede stejně krátká cesta. Cesta vede přes (2 ; 1), protože ho prohledávání " +
      "odebralo z fronty jako první, a pole si ponechá počet tahů i předchůdce, které dostalo " +
      "nejdříve. (1 ; 2) bylo ještě ve frontě, když prohledávání skončilo."],
    ["0 0 3 3", "stopInWords", null, "Kromě cíle mají počet tahů 2 také (0 ; 2) a (1 ; 3). " +
      "Cíl prohledávání kontroluje jen před odebráním dalšího pole, proto vyzkoušelo všech " +
      "osm tahů z (2 ; 1) a každé dosažené pole si svůj počet tahů ponechá."],
    ["0 0 3 3", "layerInWords", 0, "Zobrazeno: počet tahů 0, jen kůň (vrstva 0 z 2), dosaženo " +
      "1 z 16 polí."],
    ["0 0 3 3", "layerInWords", 2, "Zobrazeno: počty tahů 0 až 2 (vrstva 2 z 2), dosaženo 6 " +
      "z 16 polí."],
  ];
  testEachRow(cases);
  test("a step with only its first tries: each count of tries in its form", () => {
    const search = searchOf("0 0 3 3");
    const step = search.steps[2];
    assert.deepEqual([1, 3, 5].map((made) => read(boardWords.stepInWords(search, 2,
      { ...step, tries: step.tries.slice(0, made) })).split("tahů 1; ")[1]), [
      "jeho první tah: 0 na nově dosažená pole a 1 mimo šachovnici.",
      "jeho první 3 tahy: 2 na nově dosažená pole a 1 mimo šachovnici.",
      "jeho prvních 5 tahů: 3 na nově dosažená pole, 1 na pole dosažené už dříve a 1 mimo " +
        "šachovnici.",
    ]);
  });
  test("the tries table and a value's meaning", () => {
    const search = searchOf("0 0 3 3");
    assert.deepEqual(search.steps[2].tries.slice(0, 5).map(boardWords.tryInWords), [
      "mimo šachovnici", "dosaženo teď, počet tahů 2, do fronty",
      "dosaženo teď, počet tahů 2, do fronty",
      "dosaženo teď, počet tahů 2, do fronty", "dosaženo už dříve, počet tahů 0"]);
    assert.equal(read(boardWords.valueGloss("distance", { values: { square: [2, 1],
      distance: 2 } })), "počet tahů, který dostane každé teď dosažené pole: o 1 více než 1 " +
      "u (2 ; 1)");
  });
  // English words that no Czech sentence of the board's has; findRoute's names apart.
  const ENGLISH = new RegExp("(?<!\\p{L})(the|and|of|step|squares?|queue|count|reached|taken|" +
    "tries|try|moves?|search|target|knight|route|line|board|none|joined|left|front|back)" +
    "(?!\\p{L})", "iu");
  // Why a run cannot be shown, from the readers' own refusals: each value put in, those that are
  // reasons themselves said first, a count in its form.
  const reasons = [
    [readSearch("Zadej x souradnici kone: x", "0\n0\n3\n3\n"), "výzvy programu nejsou takové, " +
      "jaké mají být"],
    [{ reason: { key: "unreadableZeros", values: { count: 2 } } }, "v tabulce mají počet tahů 0 " +
      "2 pole, ne právě jedno"],
    [{ reason: { key: "unreadableZeros", values: { count: 5 } } }, "v tabulce má počet tahů 0 " +
      "5 polí, ne právě jedno"],
    [{ reason: { key: "unreadableStop", values: { seen: { key: "unreadableLine",
      values: { line: "looked 0 1" } } } } }, "řádek „looked 0 1“ stojí tam, kde má být " +
      "zastavení prohledávání u cíle"],
    [{ reason: { key: "unreadableFirst", values: { seen: { key: "unreadableStepsEnd",
      values: {} } } } }, "na začátku kroků stojí konec kroků, ne přidání pole koně do fronty"],
  ];
  for (const [{ reason }, words] of reasons) {
    test(`a reason in Czech: ${words}`, () => {
      assert.equal(read(boardWords.reasonInWords(reason)), words);
    });
  }
  // The words that the textbook's terms replaced (findRoute's names apart, as above).
  const OLD_WORDS = /vzetí|vzat|vzal|vezm|vzít|pokus|slot|ukazatel|ukázan|ukázat/iu;
  test("every sentence of every pair in Czech: all put in, no English word, no old one", () => {
    const { at } = findRouteInTheFile();
    for (const knight of SQUARES) {
      for (const target of SQUARES) {
        const search = searchFor(knight, target);
        const last = search.steps.length - 1;
        const sentences = [boardWords.routeInWords(search), boardWords.whyThisRoute(search),
          boardWords.stopInWords(search) ?? "",
          ...search.layers.map((_, layer) => boardWords.layerInWords(search, layer)),
          ...search.steps.flatMap((step, number) => [boardWords.stepInWords(search, number),
            boardWords.queueInWords(step, number === last), ...step.tries.map(boardWords.tryInWords),
            ...eventsOf(search, number, at).map((event) => boardWords.eventInWords(event)
              .replace(/\b(findRoute|printRoute|square|distance|slot|nextX|nextY)\b/g, ""))])];
        for (const sentence of sentences) {
          assert.ok(!/\{|undefined|NaN|null/.test(sentence) && !ENGLISH.test(sentence) &&
            !OLD_WORDS.test(sentence), `knight (${knight}), target (${target}): ${sentence}`);
        }
      }
    }
  });
});
