// The learner's questions and the marking of their answers: for every pair of squares, on the
// steps that the native program built as the page builds it reports, against the tests' own
// search; wrong answers of each kind; the words for one search; and a search whose slots are in
// another order, whose right answers are its own.
//
//   KNIGHT_ROUTE_PROGRAM=build/debug/knight-route \
//   KNIGHT_ROUTE_STEPS_PROGRAM=build/debug/tests/knight-route-steps node --test web/
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { exercisePair, firstFrom, marked, questionInWords, questionsOf, revealedInWords,
  scoreInWords, sortedMarks, takesOne } from "./prediction.js";
import { LEVELS, LEVEL_NAMES, pairsOf } from "../model/levels.js";
import { readSearch } from "../model/printed_search.js";
import { readSteps } from "../model/search_steps.js";
import { eventAfter } from "../model/code_steps.js";
import { searchEvents, viewOf, wholeStep } from "../model/step_view.js";
import { findRouteInTheFile } from "../testing/find_route.js";
import { runWithSteps, typedPair } from "../testing/programs.js";
import { MOVES, SQUARES, named, searchFor, searched, trueDistances } from "../testing/search.js";
import { setLanguage } from "../words/words.js";

const { at } = findRouteInTheFile();
const same = (a, b) => a[0] === b[0] && a[1] === b[1];
const isMove = (from, to) => MOVES.some(([dx, dy]) => from[0] + dx === to[0] &&
  from[1] + dy === to[1]);

function programSearch(knight, target) {
  const typed = typedPair(knight, target);
  const { printed, steps } = runWithSteps(`${typed}x\n`);
  const search = readSteps(readSearch(printed, typed), steps);
  assert.equal(search.status, "table", search.reason);
  return search;
}

// Each question as [ask, step, where it is asked: [step, the line's kind, its slot], right].
function shape(search, events, questions) {
  return questions.map(({ ask, step, place, right }) => {
    const lit = events[place.step][place.event];
    return [ask, step, [place.step, lit.kind, lit.values.slot], right];
  });
}

// The questions that the tests' own search asks from KNIGHT to TARGET, in that shape: the square
// taken next where the queue holds two or more; the order of what a take adds at every take that
// adds one, and at the first of a run that adds none; the route.
function ownQuestions(knight, target) {
  const { steps } = searched(knight, target);
  const { route } = searchFor(knight, target);
  const last = steps.length - 1;
  const questions = [];
  for (let step = 0; step < last; step += 1) {
    if (steps[step].queue.length >= 2) {
      questions.push(["next", step, [step, "loop", undefined], [steps[step].queue[0]]]);
    }
    const adds = steps[step + 1].joined;
    if (adds.length > 0 || steps[step].joined.length > 0) {
      questions.push(["order", step + 1, [step + 1, "slot", 0], adds]);
    }
  }
  if (route.length > 1) {
    questions.push(["route", last, [last, "slot", 8], route.slice(1, -1)]);
  }
  return questions;
}

// Every way from KNIGHT to TARGET in as few moves as the search needs: the squares between.
function shortestWays(knight, target) {
  const distance = trueDistances(knight);
  const ways = [];
  const walk = (way) => {
    const end = way[way.length - 1];
    if (same(end, target)) {
      ways.push(way.slice(1, -1));
      return;
    }
    for (const next of SQUARES.filter((at) => isMove(end, at) &&
        distance[at[0]][at[1]] === distance[end[0]][end[1]] + 1)) {
      walk([...way, next]);
    }
  };
  walk([knight]);
  return ways;
}

const sameSet = (a, b) => a.length === b.length && a.every((at) => b.some((o) => same(at, o)));

describe("the questions of every pair of squares, on the program's steps", () => {
  for (const knight of SQUARES) {
    test(`knight on (${knight}): asked and marked as the tests' own search says`, () => {
      for (const target of SQUARES) {
        const pair = `knight (${knight}), target (${target})`;
        const search = programSearch(knight, target);
        const events = searchEvents(search, at);
        const questions = questionsOf(search, events);
        assert.deepEqual(shape(search, events, questions), ownQuestions(knight, target), pair);
        for (const question of questions) {
          const where = `${pair}, ${question.ask} at step ${question.step}`;
          const view = viewOf(search, events, question.place, false, question);
          // Asked before the step shows its answer: no try of the take, no route.
          assert.ok(!view.isLast, `${where}: the route is drawn`);
          if (question.ask === "order") {
            assert.equal(view.at.tries.length, 0, `${where}: tries drawn`);
            assert.ok(same(view.at.taken, search.steps[question.step].taken), where);
          }
          assert.equal(takesOne(question), question.ask === "next", where);
          // Right as given; the route's squares in any order, the order's only in its own.
          assert.equal(marked(search, question, question.right).right, true, where);
          assert.deepEqual(sortedMarks(question, question.right).map(({ mine }) => mine),
            question.right.map(() => "right"), where);
          const reversed = question.right.slice().reverse();
          assert.equal(marked(search, question, reversed).right,
            question.ask !== "order" || question.right.length < 2, `${where}, reversed`);
          // A link to the question's place opens it.
          assert.equal(questions[firstFrom(questions, events, question.place)], question, where);
        }
      }
    });
  }
});

describe("wrong answers of each kind, for every pair of squares", () => {
  for (const knight of SQUARES) {
    test(`knight on (${knight})`, () => {
      for (const target of SQUARES) {
        const pair = `knight (${knight}), target (${target})`;
        const search = programSearch(knight, target);
        const questions = questionsOf(search, searchEvents(search, at));
        const wrong = (question, answer, why) => {
          const { right, words } = marked(search, question, answer);
          const where = `${pair}, ${question.ask} at step ${question.step}, ${JSON.stringify(answer)}`;
          assert.equal(right, false, `${where}: marked right`);
          assert.match(words, why, where);
          return words;
        };
        const takenAt = (square, upTo) => search.steps.findIndex((step, number) => number > 0 &&
          number <= upTo && same(step.taken, square));
        for (const question of questions) {
          const { step, right } = question;
          const name = (at) => `\\(${at[0]} ; ${at[1]}\\)`;
          if (question.ask === "next") {
            const { queue, counts } = search.steps[step];
            wrong(question, [queue[queue.length - 1]], /^Not so: .* waits behind it/);
            for (const square of SQUARES) {
              const taken = takenAt(square, step);
              if (taken === step) {
                wrong(question, [square], new RegExp(`${name(square)} is the square taken at ` +
                  "this step: it has left the queue\\.$"));
              } else if (taken > 0) {
                wrong(question, [square], new RegExp(`${name(square)} was taken at step ` +
                  `${taken} and has left the queue\\.$`));
              } else if (counts[square[0]][square[1]] === null) {
                wrong(question, [square], new RegExp(`${name(square)} has no count yet`));
              }
            }
          } else if (question.ask === "order") {
            const { taken } = search.steps[step];
            const before = search.steps[step - 1].counts;
            right.forEach((missed, place) => {
              wrong(question, right.filter((_, other) => other !== place),
                new RegExp(`${name(missed)}, a move away with no count yet, was missed\\.`));
            });
            for (const already of SQUARES.filter((at) => isMove(taken, at) &&
                before[at[0]][at[1]] !== null)) {
              const count = before[already[0]][already[1]];
              const was = takenAt(already, step - 1);
              wrong(question, [...right, already], new RegExp(was > 0
                ? `${name(already)} was taken already, at step ${was}, with count ${count}`
                : `${name(already)} was reached already, with count ${count}, and waits in`));
            }
            wrong(question, [taken, ...right], new RegExp(`${name(taken)} is the square taken ` +
              "itself"));
            const far = SQUARES.find((at) => !isMove(taken, at) && !same(at, taken));
            wrong(question, [...right, far], new RegExp(`${name(far)} is not a knight's move ` +
              `from ${name(taken)}`));
            if (right.length > 1) {
              // Every other order of the right squares: the order told apart, the first move
              // named by its slot.
              const first = search.steps[step].tries.find((move) => same(move.to, right[0]));
              for (let shift = 1; shift < right.length; shift += 1) {
                const turned = [...right.slice(shift), ...right.slice(0, shift)];
                const words = wrong(question, turned, /^Not so: the right squares, in another/);
                assert.ok(words.includes(`(slot ${first.slot}) to ${named(right[0])} first`),
                  words);
              }
            }
          } else {
            const others = shortestWays(knight, target).filter((way) => !sameSet(way, right));
            for (const other of others) {
              wrong(question, other, /^Not so: as short, but not the program's way/);
            }
            wrong(question, [...right, knight], new RegExp(`${name(knight)} is an end of the ` +
              "route"));
            wrong(question, [target, ...right], new RegExp(`${name(target)} is an end of the ` +
              "route"));
            // A square off the way, in place of the route's last but one: the way breaks there
            // or at the target.
            if (right.length > 0) {
              const off = SQUARES.find((at) => !right.some((on) => same(on, at)) &&
                !same(at, knight) && !same(at, target) && !isMove(right.at(-2) ?? knight, at));
              wrong(question, [...right.slice(0, -1), off], /Your way breaks at /);
            }
          }
        }
      }
    });
  }
});

describe("the questions' words", () => {
  // From (0 ; 0) to (3 ; 3): step 1 takes the knight and adds (2 ; 1) and (1 ; 2), step 2 takes
  // (2 ; 1) and adds (3 ; 3), the target, (1 ; 3) and (0 ; 2). Step 0, the knight alone in the
  // queue, asks nothing.
  const search = programSearch([0, 0], [3, 3]);
  const questions = questionsOf(search, searchEvents(search, at));
  test("each question asks for its answer and says how to give it", () => {
    const order = (taken) => `Your turn: the search has taken ${taken}. Which squares does ` +
      "this take add to the queue, and in which order? Pick them one by one, then press " +
      "Answer; a second pick takes a square back, and none picked means none.";
    assert.deepEqual(questions.map((question) => questionInWords(search, question)), [
      order("(0 ; 0)"),
      "Your turn: which square does the search take next? Pick it on the board.",
      order("(2 ; 1)"),
      "Your turn: the target (3 ; 3) has its count. Which squares does the route pass between " +
        "the knight and the target? Mark them on the board, then press Answer; none marked " +
        "means that the knight reaches the target in one move.",
    ]);
  });
  const front = "Not so: the search takes (2 ; 1), the queue's front.";
  const first = "this take adds (2 ; 1) and (1 ; 2) to the queue, in this order";
  const second = "this take adds (3 ; 3), (1 ; 3) and (0 ; 2) to the queue, in this order";
  const route = "Not so: the route passes (2 ; 1). The route follows each square's predecessor " +
    "back from the target.";
  // Each: the question's place, an answer, the verdict's words and the marks sorted.
  const cases = [
    [1, [[2, 1]], "Right: the search takes (2 ; 1), the queue's front.", ["2 1 right"]],
    [1, [[1, 2]], `${front} (1 ; 2) waits behind it: the queue gives its squares in the order ` +
      "they joined it.", ["1 2 wrong", "2 1 missed"]],
    [1, [[0, 0]], `${front} (0 ; 0) is the square taken at this step: it has left the queue.`,
      ["0 0 wrong", "2 1 missed"]],
    [1, [[3, 3]], `${front} (3 ; 3) has no count yet: no take has reached it, so it is not in ` +
      "the queue.", ["3 3 wrong", "2 1 missed"]],
    [0, [[2, 1], [1, 2]], `Right: ${first}.`, ["2 1 right", "1 2 right"]],
    [0, [[1, 2], [2, 1]], `Not so: the right squares, in another order: ${first}. The search ` +
      "tries the moves of (0 ; 0) in slot order, and of these it tried +2 +1 (slot 0) to " +
      "(2 ; 1) first; the queue keeps the order in which they joined it.",
    ["1 2 wrong", "2 1 wrong"]],
    [0, [[2, 1], [2, 2]], `Not so: ${first}. (1 ; 2), a move away with no count yet, was ` +
      "missed. (2 ; 2) is not a knight's move from (0 ; 0).",
    ["2 1 right", "2 2 wrong", "1 2 missed"]],
    [0, [], `Not so: ${first}. (2 ; 1) and (1 ; 2), a move away with no count yet, were ` +
      "missed.", ["2 1 missed", "1 2 missed"]],
    [2, [[3, 3], [1, 3], [0, 2]], `Right: ${second}.`, ["3 3 right", "1 3 right", "0 2 right"]],
    [2, [[2, 1], [0, 0]], `Not so: ${second}. (3 ; 3), (1 ; 3) and (0 ; 2), a move away with ` +
      "no count yet, were missed. (2 ; 1) is the square taken itself: its moves lead away from " +
      "it. (0 ; 0) was taken already, at step 1, with count 0, and keeps it.",
    ["2 1 wrong", "0 0 wrong", "3 3 missed", "1 3 missed", "0 2 missed"]],
    [2, [[3, 3], [1, 3], [1, 2]], `Not so: ${second}. (0 ; 2), a move away with no count yet, ` +
      "was missed. (1 ; 2) is not a knight's move from (2 ; 1).",
    ["3 3 right", "1 3 right", "1 2 wrong", "0 2 missed"]],
    [3, [[2, 1]], "Right: the route passes (2 ; 1).", ["2 1 right"]],
    [3, [[1, 2]], "Not so: as short, but not the program's way: the route passes (2 ; 1). Each " +
      "square keeps the predecessor that first reached it, in the queue's order, and the route " +
      "follows those back from the target.", ["1 2 wrong", "2 1 missed"]],
    [3, [], `${route} Your way breaks at the target: (3 ; 3) is not a knight's move from ` +
      "(0 ; 0).", ["2 1 missed"]],
    [3, [[0, 2]], `${route} Your way breaks at (0 ; 2): it is not a knight's move from (0 ; 0).`,
      ["0 2 wrong", "2 1 missed"]],
    [3, [[2, 1], [3, 3]], `${route} (3 ; 3) is an end of the route, not a square between.`,
      ["2 1 right", "3 3 wrong"]],
  ];
  for (const [place, answer, words, marks] of cases) {
    test(`${questions[place].ask} answered ${JSON.stringify(answer)}`, () => {
      assert.deepEqual(marked(search, questions[place], answer),
        { right: words.startsWith("Right"), words });
      assert.deepEqual(sortedMarks(questions[place], answer).map(({ square, mine }) =>
        `${square.join(" ")} ${mine}`), marks);
    });
  }
  test("a step shown without an answer names its answer, and the score counts", () => {
    assert.deepEqual(questions.map(revealedInWords), [
      `Shown without an answer, not scored: ${first}.`,
      "Shown without an answer, not scored: the search takes (2 ; 1).",
      `Shown without an answer, not scored: ${second}.`,
      "Shown without an answer, not scored: the route passes (2 ; 1).",
    ]);
    assert.equal(scoreInWords({ right: 2, asked: 3 }), "Answered right: 2 of 3.");
  });
  test("a move straight to the target passes no square, answered or shown", () => {
    const one = programSearch([0, 0], [1, 2]);
    const question = questionsOf(one, searchEvents(one, at)).at(-1);
    assert.deepEqual(marked(one, question, []), { right: true, words: "Right: the knight " +
      "reaches the target in one move, passing no square." });
    assert.equal(marked(one, question, [[2, 1]]).right, false);
    assert.equal(revealedInWords(question), "Shown without an answer, not scored: the knight " +
      "reaches the target in one move, passing no square.");
  });
  test("a take that adds nothing, answered and shown", () => {
    // From (0 ; 0) to (3 ; 0), take 7 adds no square, the first of its run.
    const long = programSearch([0, 0], [3, 0]);
    const question = questionsOf(long, searchEvents(long, at)).find(({ ask, right }) =>
      ask === "order" && right.length === 0);
    assert.deepEqual(marked(long, question, []), { right: true,
      words: "Right: this take adds no square to the queue." });
    assert.equal(revealedInWords(question), "Shown without an answer, not scored: this take " +
      "adds no square to the queue.");
  });
});

describe("where the questions start", () => {
  const search = programSearch([0, 0], [3, 0]);
  const events = searchEvents(search, at);
  const questions = questionsOf(search, events);
  const last = search.steps.length - 1;
  test("from a step whole, the first question after it; from within a take, its order", () => {
    for (let step = 0; step <= last + 3; step += 1) {
      const whole = wholeStep(events, step);
      const after = questions.find((question) => question.step > whole.step ||
        (question.step === whole.step && question.ask !== "order"));
      assert.equal(questions[firstFrom(questions, events, whole)], after, `step ${step} whole`);
    }
    for (let step = 1; step <= last; step += 1) {
      const within = { step, event: eventAfter(events[step], 3) };
      const order = questions.find((question) => question.step === step &&
        question.ask === "order");
      const after = questions.find((question) => question.step >= step);
      assert.equal(questions[firstFrom(questions, events, within)], order ?? after,
        `step ${step}, 3 tries`);
    }
  });
  test("from the last step, the route; the knight on its target asks nothing", () => {
    assert.equal(questions[firstFrom(questions, events, wholeStep(events, last))].ask, "route");
    const here = programSearch([2, 2], [2, 2]);
    assert.deepEqual(questionsOf(here, searchEvents(here, at)), []);
  });
});

describe("a search whose slots are in another order", () => {
  // Slots 0 and 1 swapped: the queue's order changes, and with it the squares taken next, the
  // order of what each take adds and the route. The right answers are the search's own, not
  // those of the program's order.
  const swapped = [MOVES[1], MOVES[0], ...MOVES.slice(2)];
  test("its questions' right answers are its own steps'", () => {
    let differs = 0;
    for (const knight of SQUARES) {
      for (const target of SQUARES) {
        const search = searchFor(knight, target, swapped);
        const events = searchEvents(search, at);
        const questions = questionsOf(search, events);
        const { steps } = search;
        questions.filter(({ ask }) => ask === "next").forEach(({ step, right }) => {
          assert.deepEqual(right, [steps[step + 1].taken]);
        });
        questions.filter(({ ask }) => ask === "order").forEach(({ step, right }) => {
          assert.deepEqual(right, steps[step].joined);
        });
        assert.deepEqual(questions.at(-1)?.right ?? [], search.route.slice(1, -1));
        const usual = searchFor(knight, target);
        const program = questionsOf(usual, searchEvents(usual, at));
        differs += questions.some((question, place) =>
          JSON.stringify(question.right) !== JSON.stringify(program[place]?.right)) ? 1 : 0;
      }
    }
    assert.ok(differs > 0, "no pair has other right answers with the slots swapped");
  });
});

describe("the exercises' levels", () => {
  test("every pair of two squares in one level, by its route's length", () => {
    const seen = new Set();
    const sizes = {};
    for (const level of LEVEL_NAMES) {
      const [fewest, most] = LEVELS[level];
      sizes[level] = pairsOf(level).length;
      for (const [knight, target] of pairsOf(level)) {
        const moves = searchFor(knight, target).route.length - 1;
        assert.ok(moves >= fewest && moves <= most, `${knight} to ${target}: ${moves} moves`);
        seen.add(`${knight} to ${target}`);
      }
    }
    assert.deepEqual(sizes, { short: 136, middle: 72, long: 32 });
    assert.equal(seen.size, 16 * 15);
  });
  test("another exercise draws each pair of its level as likely, and stays in it", () => {
    for (const level of LEVEL_NAMES) {
      const pairs = pairsOf(level);
      const drawn = new Set(pairs.map((_, place) => JSON.stringify(exercisePair(() =>
        (place + 0.5) / pairs.length, level))));
      assert.equal(drawn.size, pairs.length, level);
      for (const edge of [0, 0.9999999]) {
        const [knight, target] = exercisePair(() => edge, level);
        assert.ok(pairs.some(([k, t]) => same(k, knight) && same(t, target)), `${level} ${edge}`);
      }
    }
  });
});

describe("the questions and verdicts in Czech", () => {
  before(() => setLanguage("cs"));
  after(() => setLanguage("en"));
  // A sentence as read: the no-break spaces after one-letter words read as spaces.
  const read = (text) => text.replaceAll("\u00a0", " ");
  const search = programSearch([0, 0], [3, 3]);
  const questions = questionsOf(search, searchEvents(search, at));
  test("each kind of question", () => {
    assert.deepEqual(questions.map((question) => read(questionInWords(search, question))), [
      "Jste na řadě: prohledávání odebralo z fronty pole (0 ; 0). Která pole při jeho " +
        "zpracování přidá do fronty a v jakém pořadí? Vybírejte je postupně a stiskněte " +
        "Odpovědět; druhým výběrem pole výběr zrušíte. Když nevyberete žádné, znamená to, že " +
        "do fronty nepřidá nic.",
      "Jste na řadě: které pole prohledávání odebere z fronty jako další? Vyberte ho na " +
        "šachovnici.",
      "Jste na řadě: prohledávání odebralo z fronty pole (2 ; 1). Která pole při jeho " +
        "zpracování přidá do fronty a v jakém pořadí? Vybírejte je postupně a stiskněte " +
        "Odpovědět; druhým výběrem pole výběr zrušíte. Když nevyberete žádné, znamená to, že " +
        "do fronty nepřidá nic.",
      "Jste na řadě: cíl (3 ; 3) už má počet tahů. Přes která pole vede cesta mezi koněm a " +
        "cílem? Označte je na šachovnici a stiskněte Odpovědět; když neoznačíte žádné, znamená " +
        "to, že kůň dojde do cíle jedním tahem.",
    ]);
  });
  // Each: the question's place, an answer, and the verdict's words.
  const cases = [
    [1, [[1, 2]], "Ne, prohledávání odebere (2 ; 1), pole na začátku fronty. (1 ; 2) čeká za " +
      "ním: fronta vydává pole v pořadí, v jakém do ní byla přidána."],
    [0, [[1, 2], [2, 1]], "Ne, pole jsou správná, ale pořadí ne: do fronty se přidá (2 ; 1) a " +
      "(1 ; 2), v tomto pořadí. Prohledávání zkouší tahy z pole (0 ; 0) postupně podle jejich " +
      "pořadí a z těch, které přidávají, zkusilo jako první tah +2 +1 (pořadí 0) na (2 ; 1); " +
      "fronta zachovává pořadí, v jakém do ní pole přibyla."],
    [2, [[3, 3], [0, 0]], "Ne, do fronty se přidá (3 ; 3), (1 ; 3) a (0 ; 2), v tomto pořadí. " +
      "Chybí (1 ; 3) a (0 ; 2): leží jeden tah od zpracovávaného pole a ještě nemají počet " +
      "tahů. (0 ; 0) už bylo z fronty odebráno v kroku 1 a ponechá si počet tahů 0."],
    [2, [[3, 3], [1, 3], [0, 2], [3, 2]], "Ne, do fronty se přidá (3 ; 3), (1 ; 3) a (0 ; 2), " +
      "v tomto pořadí. Z (2 ; 1) na (3 ; 2) nevede tah koněm."],
    [3, [[1, 2]], "Ne, tato cesta je stejně krátká, ale program našel jinou: cesta vede přes " +
      "(2 ; 1). Každé pole si ponechá předchůdce, který ho dosáhl jako první v pořadí fronty, " +
      "a cesta vede po předchůdcích zpět od cíle."],
    [3, [[2, 1]], "Správně: cesta vede přes (2 ; 1)."],
  ];
  for (const [place, answer, words] of cases) {
    test(`${questions[place].ask} answered ${JSON.stringify(answer)}`, () => {
      assert.equal(read(marked(search, questions[place], answer).words), words);
    });
  }
  test("a take that adds nothing: the verb negated, as Czech needs", () => {
    const longest = programSearch([0, 0], [3, 0]);
    const none = questionsOf(longest, searchEvents(longest, at))
      .find((question) => question.ask === "order" && question.right.length === 0);
    assert.ok(none !== undefined, "no take of the search adds nothing");
    const words = [marked(longest, none, []).words, marked(longest, none, [[0, 0]]).words,
      revealedInWords(none)].map(read);
    assert.equal(words[0], "Správně: do fronty se nepřidá žádné pole.");
    assert.match(words[1], /^Ne, do fronty se nepřidá žádné pole\. /);
    assert.equal(words[2], "Zobrazeno bez odpovědi, nepočítá se: do fronty se nepřidá žádné " +
      "pole.");
    for (const text of words) {
      assert.doesNotMatch(text, /(?<!ne)(dosáhne|přidá|přejde) žádné/u, text);
    }
  });
  test("a step revealed, and the score", () => {
    assert.equal(read(revealedInWords(questions[0])), "Zobrazeno bez odpovědi, nepočítá se: do " +
      "fronty se přidá (2 ; 1) a (1 ; 2), v tomto pořadí.");
    assert.equal(read(scoreInWords({ right: 2, asked: 5 })), "Správné odpovědi: 2 z 5.");
  });
});
