// The learner's questions and the marking of their answers: for every pair of squares, on the
// steps that the native program built as the page builds it reports, against the tests' own
// search; wrong answers of each kind; the words for one search; and a search whose slots are in
// another order, whose right answers are its own.
//
//   KNIGHT_ROUTE_PROGRAM=build/debug/knight-route \
//   KNIGHT_ROUTE_STEPS_PROGRAM=build/debug/tests/knight-route-steps node --test web/
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { exercisePair, marked, questionInWords, questionsOf, revealedInWords, scoreInWords,
  takesOne } from "./prediction.js";
import { readSearch } from "../model/printed_search.js";
import { readSteps } from "../model/search_steps.js";
import { searchEvents, viewOf } from "../model/step_view.js";
import { findRouteInTheFile } from "../testing/find_route.js";
import { runWithSteps, typedPair } from "../testing/programs.js";
import { MOVES, SQUARES, searchFor, searched, trueDistances } from "../testing/search.js";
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

// The questions that the tests' own search asks from KNIGHT to TARGET, in that shape.
function ownQuestions(knight, target) {
  const { steps } = searched(knight, target);
  const { route } = searchFor(knight, target);
  const last = steps.length - 1;
  const questions = [];
  for (let step = 0; step < last; step += 1) {
    questions.push(["next", step, [step, "loop", undefined], [steps[step].queue[0]]]);
    questions.push(["reached", step + 1, [step + 1, "slot", 0], steps[step + 1].tries
      .filter((move) => move.outcome === "reached").map((move) => move.to)]);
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
        const questions = questionsOf(search, events, 0);
        assert.deepEqual(shape(search, events, questions), ownQuestions(knight, target), pair);
        for (const question of questions) {
          const where = `${pair}, ${question.ask} at step ${question.step}`;
          const view = viewOf(search, events, question.place, false, question);
          // Asked before the step shows its answer: no try of the take, no route.
          assert.ok(!view.isLast, `${where}: the route is drawn`);
          if (question.ask === "reached") {
            assert.equal(view.at.tries.length, 0, `${where}: tries drawn`);
            assert.ok(same(view.at.taken, search.steps[question.step].taken), where);
          }
          assert.equal(takesOne(question), question.ask === "next", where);
          const reversed = question.right.slice().reverse();
          assert.deepEqual(marked(search, question, reversed).right, true, where);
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
        const questions = questionsOf(search, searchEvents(search, at), 0);
        const wrong = (question, answer, why) => {
          const { right, words } = marked(search, question, answer);
          const where = `${pair}, ${question.ask} at step ${question.step}, ${JSON.stringify(answer)}`;
          assert.equal(right, false, `${where}: marked right`);
          assert.match(words, why, where);
        };
        for (const question of questions) {
          const { step, right } = question;
          if (question.ask === "next") {
            const { queue } = search.steps[step];
            if (queue.length > 1) {
              wrong(question, [queue[queue.length - 1]], /^Not so: .* waits behind it/);
            }
            const outside = SQUARES.find((at) => !queue.some((queued) => same(queued, at)));
            wrong(question, [outside], /is not in the queue\.$/);
          } else if (question.ask === "reached") {
            const { taken } = search.steps[step];
            const before = search.steps[step - 1].counts;
            right.forEach((missed, place) => {
              wrong(question, right.filter((_, other) => other !== place), /was missed\./);
            });
            for (const already of SQUARES.filter((at) => isMove(taken, at) &&
                before[at[0]][at[1]] !== null)) {
              wrong(question, [...right, already], new RegExp(
                `\\(${already[0]} ; ${already[1]}\\) was reached already, with count ` +
                `${before[already[0]][already[1]]}`));
            }
            const far = SQUARES.find((at) => !isMove(taken, at));
            wrong(question, [...right, far], /is not a knight's move from/);
          } else {
            const others = shortestWays(knight, target).filter((way) => !sameSet(way, right));
            for (const other of others) {
              wrong(question, other, /^Not so: as short, but not the program's way/);
            }
            wrong(question, [...right, knight], /^Not so: (?!as short)/);
          }
        }
      }
    });
  }
});

describe("the questions' words", () => {
  // From (0 ; 0) to (3 ; 3): step 0 has the knight alone, step 1 takes it and reaches (2 ; 1)
  // and (1 ; 2), step 2 takes (2 ; 1) and reaches (3 ; 3), the target, among others.
  const search = programSearch([0, 0], [3, 3]);
  const questions = questionsOf(search, searchEvents(search, at), 0);
  test("each question asks for its answer and says how to give it", () => {
    assert.deepEqual(questions.map((question) => questionInWords(search, question)), [
      "Your turn: which square does the search take next? Pick it on the board.",
      "Your turn: the search has taken (0 ; 0). Which squares does this take reach now? Mark " +
        "them on the board, then press Answer; none marked means none.",
      "Your turn: which square does the search take next? Pick it on the board.",
      "Your turn: the search has taken (2 ; 1). Which squares does this take reach now? Mark " +
        "them on the board, then press Answer; none marked means none.",
      "Your turn: the target (3 ; 3) has its count. Which squares does the route pass between " +
        "the knight and the target? Mark them on the board, then press Answer; none marked " +
        "means that the knight reaches the target in one move.",
    ]);
  });
  // Each: the question's place, an answer, and the verdict's words.
  const cases = [
    [2, [[2, 1]], "Right: the search takes (2 ; 1), the queue's front."],
    [2, [[1, 2]], "Not so: the search takes (2 ; 1), the queue's front. (1 ; 2) waits behind " +
      "it: the queue gives its squares in the order they joined it."],
    [1, [[1, 2], [2, 1]], "Right: this take reaches (2 ; 1) and (1 ; 2) now."],
    [1, [[2, 1], [2, 2]], "Not so: this take reaches (2 ; 1) and (1 ; 2) now. (1 ; 2), a move " +
      "away with no count yet, was missed. (2 ; 2) is not a knight's move from (0 ; 0)."],
    [3, [[2, 1], [0, 0]], "Not so: this take reaches (3 ; 3), (1 ; 3) and (0 ; 2) now. " +
      "(3 ; 3), (1 ; 3) and (0 ; 2), a move away with no count yet, were missed. (2 ; 1) is " +
      "not a knight's move from (2 ; 1). (0 ; 0) was reached already, with count 0, and keeps " +
      "it."],
    [4, [[2, 1]], "Right: the route passes (2 ; 1)."],
    [4, [[1, 2]], "Not so: as short, but not the program's way: the route passes (2 ; 1). Each " +
      "square keeps the predecessor that first reached it, in the queue's order, and the route " +
      "follows those back from the target."],
    [4, [], "Not so: the route passes (2 ; 1). The route follows each square's predecessor " +
      "back from the target."],
  ];
  for (const [place, answer, words] of cases) {
    test(`${questions[place].ask} answered ${JSON.stringify(answer)}`, () => {
      assert.deepEqual(marked(search, questions[place], answer),
        { right: words.startsWith("Right"), words });
    });
  }
  test("a step shown without an answer names its answer, and the score counts", () => {
    assert.deepEqual(questions.map(revealedInWords), [
      "Shown without an answer, not scored: the square taken (0 ; 0).",
      "Shown without an answer, not scored: the squares reached (2 ; 1) and (1 ; 2).",
      "Shown without an answer, not scored: the square taken (2 ; 1).",
      "Shown without an answer, not scored: the squares reached (3 ; 3), (1 ; 3) and (0 ; 2).",
      "Shown without an answer, not scored: the route's squares (2 ; 1).",
    ]);
    assert.equal(scoreInWords({ right: 2, asked: 3 }), "Answered right: 2 of 3.");
  });
  test("a move straight to the target passes no square", () => {
    const one = programSearch([0, 0], [1, 2]);
    const route = questionsOf(one, searchEvents(one, at), 0).at(-1);
    assert.deepEqual(marked(one, route, []), { right: true, words: "Right: the knight " +
      "reaches the target in one move, passing no square." });
    assert.equal(marked(one, route, [[2, 1]]).right, false);
  });
});

describe("the questions from a step on", () => {
  const search = programSearch([0, 0], [3, 0]);
  const events = searchEvents(search, at);
  const last = search.steps.length - 1;
  test("from a step, its questions and the later ones; from the last, the route alone", () => {
    const all = questionsOf(search, events, 0);
    assert.deepEqual(questionsOf(search, events, 5), all.slice(10));
    assert.deepEqual(questionsOf(search, events, last).map(({ ask }) => ask), ["route"]);
    assert.deepEqual(questionsOf(search, events, last + 7).map(({ ask }) => ask), ["route"]);
  });
  test("the knight on its target: nothing to ask", () => {
    const here = programSearch([2, 2], [2, 2]);
    assert.deepEqual(questionsOf(here, searchEvents(here, at), 0), []);
  });
});

describe("a search whose slots are in another order", () => {
  // Slots 0 and 1 swapped: the queue's order changes, and with it the squares taken next and
  // the route. The right answers are the search's own, not those of the program's order.
  const swapped = [MOVES[1], MOVES[0], ...MOVES.slice(2)];
  test("its questions' right answers are its own steps'", () => {
    let differs = 0;
    for (const knight of SQUARES) {
      for (const target of SQUARES) {
        const search = searchFor(knight, target, swapped);
        const events = searchEvents(search, at);
        const questions = questionsOf(search, events, 0);
        const { steps } = search;
        questions.filter(({ ask }) => ask === "next").forEach(({ step, right }) => {
          assert.deepEqual(right, [steps[step + 1].taken]);
        });
        assert.deepEqual(questions.at(-1)?.right ?? [], search.route.slice(1, -1));
        const usual = searchFor(knight, target);
        const program = questionsOf(usual, searchEvents(usual, at), 0);
        differs += questions.some((question, place) =>
          !sameSet(question.right, program[place]?.right ?? [])) ? 1 : 0;
      }
    }
    assert.ok(differs > 0, "no pair has other right answers with the slots swapped");
  });
});

describe("another exercise's squares", () => {
  test("every pair of two squares, each once over an even spread, and never one square", () => {
    const pairs = new Map();
    for (let first = 0; first < 16; first += 1) {
      for (let second = 0; second < 15; second += 1) {
        const drawn = [(first + 0.5) / 16, (second + 0.5) / 15];
        const [knight, target] = exercisePair(() => drawn.shift());
        assert.ok(!same(knight, target), `${knight} twice`);
        assert.ok([...knight, ...target].every((at) => Number.isInteger(at) && at >= 0 && at < 4),
          `${knight} to ${target}`);
        const key = `${knight} to ${target}`;
        pairs.set(key, (pairs.get(key) ?? 0) + 1);
      }
    }
    assert.equal(pairs.size, 16 * 15);
  });
  test("the edges of the random numbers stay on the board", () => {
    for (const edge of [[0, 0], [0.9999999, 0.9999999], [0, 0.9999999], [0.9999999, 0]]) {
      const [knight, target] = exercisePair(() => edge.shift());
      assert.ok(!same(knight, target) && [...knight, ...target].every((at) => at >= 0 && at < 4),
        `${knight} to ${target}`);
    }
  });
});

describe("the questions and verdicts in Czech", () => {
  before(() => setLanguage("cs"));
  after(() => setLanguage("en"));
  const search = programSearch([0, 0], [3, 3]);
  const questions = questionsOf(search, searchEvents(search, at), 0);
  test("each kind of question", () => {
    assert.deepEqual([0, 1, 4].map((place) => questionInWords(search, questions[place])), [
      "Jste na řadě: které pole prohledávání vezme jako další? Vyberte ho na šachovnici.",
      "Jste na řadě: prohledávání vzalo (0 ; 0). Kterých polí toto vzetí teď dosáhne? Označte " +
        "je na šachovnici a stiskněte Odpovědět; nic neoznačeno znamená žádné.",
      "Jste na řadě: cíl (3 ; 3) má svůj počet tahů. Přes která pole vede cesta mezi koněm a " +
        "cílem? Označte je na šachovnici a stiskněte Odpovědět; nic neoznačeno znamená, že kůň " +
        "dojde do cíle jedním tahem.",
    ]);
  });
  // Each: the question's place, an answer, and the verdict's words.
  const cases = [
    [2, [[1, 2]], "Ne: prohledávání vezme (2 ; 1), čelo fronty. (1 ; 2) čeká za ním: fronta " +
      "vydává pole v pořadí, v jakém do ní vstoupila."],
    [3, [[3, 3], [0, 0]], "Ne: toto vzetí teď dosáhne (3 ; 3), (1 ; 3) a (0 ; 2). Chybí " +
      "(1 ; 3) a (0 ; 2), jeden tah odtud a ještě bez počtu tahů. (0 ; 0) bylo dosaženo už " +
      "dřív, s počtem tahů 0, a ten si ponechá."],
    [4, [[1, 2]], "Ne: stejně krátká, ale není to cesta programu: cesta vede přes (2 ; 1). " +
      "Každé pole si ponechá předchůdce, který ho dosáhl první, v pořadí fronty, a cesta jde " +
      "po nich zpět od cíle."],
    [4, [[2, 1]], "Správně: cesta vede přes (2 ; 1)."],
  ];
  for (const [place, answer, words] of cases) {
    test(`${questions[place].ask} answered ${JSON.stringify(answer)}`, () => {
      assert.equal(marked(search, questions[place], answer).words, words);
    });
  }
  test("a step revealed, and the score", () => {
    assert.equal(revealedInWords(questions[1]), "Ukázáno bez odpovědi, nepočítá se: dosažená " +
      "pole (2 ; 1) a (1 ; 2).");
    assert.equal(scoreInWords({ right: 2, asked: 5 }), "Správně zodpovězeno: 2 z 5.");
  });
});
