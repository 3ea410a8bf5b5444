// The learner's turn: the questions that prediction mode asks before each step of a search is
// shown, and the marking of each answer. The right answers are the program's own: the queue, the
// tries and the route that its steps reported (search_steps.js), never a search of the page's.
// Nothing here touches the page, so that Node's test runner checks every question of every
// search.
//
//   next   at step k, whole, where the queue holds two squares or more: which square does the
//          search take next? The queue's front, which the queue's list does not show then.
//   order  with take k's square taken and none of its tries: which squares does this take add
//          to the queue, and in which order? Those its tries reach now, in slot order. Asked at
//          every take that adds a square, and of a run of takes that add none, at the first.
//   route  once the target has its count, its eight tries drawn and the route not yet: which
//          squares does the route pass between the knight and the target? The program's.
import { eventAfter } from "../model/code_steps.js";
import { wholeStep } from "../model/step_view.js";
import { KNIGHT_MOVES, isKnightMove, sameSquare, square } from "../model/squares.js";
import { listInWords, say } from "../words/words.js";
import { pairsOf } from "../model/levels.js";

const squareList = (squares) => listInWords(squares.map((at) => square(...at)));
const has = (squares, at) => squares.some((other) => sameSquare(other, at));

// Every question of SEARCH, whose steps' events are EVENTS, in the order they are asked: each
// { ask, step, place, right }, PLACE the place shown while it is open and RIGHT the squares of
// its right answer, in order where the order counts.
export function questionsOf(search, events) {
  const { steps } = search;
  const last = steps.length - 1;
  const questions = [];
  for (let step = 0; step < last; step += 1) {
    if (steps[step].queue.length > 1) {
      questions.push({ ask: "next", step, place: wholeStep(events, step),
        right: [steps[step].queue[0]] });
    }
    const take = steps[step + 1];
    const adds = take.tries.filter((move) => move.outcome === "reached").map((move) => move.to);
    if (adds.length > 0 || step === 0 || steps[step].joined.length > 0) {
      questions.push({ ask: "order", step: step + 1,
        place: { step: step + 1, event: eventAfter(events[step + 1], 0) }, right: adds });
    }
  }
  if (search.route.length > 1) {
    questions.push({ ask: "route", step: last,
      place: { step: last, event: eventAfter(events[last], KNIGHT_MOVES.length) },
      right: search.route.slice(1, -1) });
  }
  return questions;
}

// Where among QUESTIONS, of a search whose steps' events are EVENTS, the questions start from
// PLACE: at the question asked there, else at the first one after it, a question of the order
// before its step whole and the others with it; past the end where none is left.
export function firstFrom(questions, events, place) {
  const exact = questions.findIndex((question) => question.place.step === place.step &&
    question.place.event === place.event);
  if (exact >= 0) {
    return exact;
  }
  const rank = (step, isWhole) => 2 * step + (isWhole ? 1 : 0);
  const from = rank(place.step, place.event >= eventAfter(events[place.step]));
  const found = questions.findIndex((question) => rank(question.step,
    question.ask !== "order") >= from);
  return found >= 0 ? found : questions.length;
}

// Whether the question asked takes one square, picked, or squares marked and then answered.
export const takesOne = (question) => question.ask === "next";

// QUESTION about SEARCH in words, for the live region that asks it.
export function questionInWords(search, question) {
  if (question.ask === "next") {
    return say("askNext", { count: search.steps[question.step].queue.length });
  }
  if (question.ask === "order") {
    return say("askOrder", { taken: square(...search.steps[question.step].taken) });
  }
  return say("askRoute", { target: square(...search.target) });
}

const sameSquares = (a, b) => a.length === b.length && a.every((at) => has(b, at));
const sameOrder = (a, b) => a.length === b.length && a.every((at, place) =>
  sameSquare(at, b[place]));

// The step of SEARCH, up to STEP, at which square AT was taken from the queue, or null.
function takenAt(search, step, at) {
  for (let before = 1; before <= step; before += 1) {
    if (sameSquare(search.steps[before].taken, at)) {
      return before;
    }
  }
  return null;
}

// The counts that the board shows at the whole step STEP of SEARCH.
const countAt = (search, step, [x, y]) => search.steps[step].counts[x][y];

// Whether SQUARES, in some order, lead from the knight to the target of SEARCH in as few moves
// as its route: then their counts are 1, 2, ... one each, and each is a move from the one before.
function isAsShort(search, squares) {
  if (squares.length !== search.route.length - 2) {
    return false;
  }
  const byCount = squares.slice().sort((a, b) => search.counts[a[0]][a[1]] -
    search.counts[b[0]][b[1]]);
  const way = [search.knight, ...byCount, search.target];
  return byCount.every((at, place) => search.counts[at[0]][at[1]] === place + 1) &&
    way.slice(1).every((at, place) => isKnightMove(way[place], at));
}

// Where a way through MARKS, walked from the knight of SEARCH in the order of their counts (the
// squares without one last), stops being a knight's move: { at, from }, AT the target where only
// the last move into it breaks; null where every move is a knight's.
function breakIn(search, marks) {
  const count = ([x, y]) => (search.counts[x][y] < 0 ? Infinity : search.counts[x][y]);
  const way = [search.knight, ...marks.slice().sort((a, b) => count(a) - count(b)),
    search.target];
  const at = way.findIndex((square, place) => place > 0 && !isKnightMove(way[place - 1], square));
  return at < 0 ? null : { at: way[at], from: way[at - 1] };
}

// Why a square picked for the square taken next at STEP is not the queue's front.
function nextReason(search, step, picked) {
  const named = { picked: square(...picked) };
  const taken = takenAt(search, step, picked);
  if (taken === step) {
    return say("nextJustTaken", named);
  }
  if (taken !== null) {
    return say("nextTakenBefore", { ...named, step: taken });
  }
  if (has(search.steps[step].queue, picked)) {
    return say("nextBehind", named);
  }
  return say("nextNotReached", named);
}

// Why each mark of MARKS is not among the squares that take STEP of SEARCH adds, and each of
// RIGHT unmarked is missed.
function orderReasons(search, step, marks, right) {
  const { taken } = search.steps[step];
  const reasons = [];
  const missed = right.filter((at) => !has(marks, at));
  if (missed.length > 0) {
    reasons.push(say("orderMissed", { count: missed.length, squares: squareList(missed) }));
  }
  for (const mark of marks.filter((at) => !has(right, at))) {
    const named = { mark: square(...mark), taken: square(...taken) };
    if (sameSquare(mark, taken)) {
      reasons.push(say("orderTakenItself", named));
    } else if (!isKnightMove(taken, mark)) {
      reasons.push(say("orderNoMove", named));
    } else if (takenAt(search, step - 1, mark) !== null) {
      reasons.push(say("orderTakenBefore", { ...named, step: takenAt(search, step - 1, mark),
        count: countAt(search, step - 1, mark) }));
    } else {
      reasons.push(say("orderQueued", { ...named, count: countAt(search, step - 1, mark) }));
    }
  }
  return reasons;
}

// The right order of take STEP of SEARCH, told: which move it tried first of those that add.
function orderTold(search, step, right) {
  const first = search.steps[step].tries.find((move) => sameSquare(move.to, right[0]));
  const [dx, dy] = KNIGHT_MOVES[first.slot];
  const signed = (change) => (change < 0 ? String(change) : `+${change}`);
  return say("orderTold", { taken: square(...search.steps[step].taken),
    move: `${signed(dx)} ${signed(dy)}`, slot: first.slot, first: square(...right[0]) });
}

function orderMarked(search, question, answer) {
  const { step, right } = question;
  const adds = right.length === 0 ? say("addsNone") : say("adds", { squares: squareList(right) });
  if (sameOrder(answer, right)) {
    return { right: true, words: say("orderRight", { adds }) };
  }
  if (sameSquares(answer, right)) {
    return { right: false, words: `${say("orderWrongOrder", { adds })} ${orderTold(search, step,
      right)}` };
  }
  const reasons = orderReasons(search, step, answer, right);
  return { right: false, words: say("orderWrong", { adds, reasons: reasons.join(" ") }) };
}

function routeMarked(search, question, answer) {
  const passes = question.right.length === 0 ? say("passesNone")
    : say("passes", { squares: squareList(question.right) });
  if (sameSquares(answer, question.right)) {
    return { right: true, words: say("routeRight", { passes }) };
  }
  if (isAsShort(search, answer)) {
    return { right: false, words: say("routeAsShort", { passes }) };
  }
  const end = answer.find((at) => sameSquare(at, search.knight) ||
    sameSquare(at, search.target));
  if (end !== undefined) {
    return { right: false, words: `${say("routeWrong", { passes })} ${say("routeEnd",
      { at: square(...end) })}` };
  }
  const broken = breakIn(search, answer);
  if (broken === null) {
    return { right: false, words: say("routeWrong", { passes }) };
  }
  const named = { at: square(...broken.at), from: square(...broken.from) };
  return { right: false, words: `${say("routeWrong", { passes })} ${say(sameSquare(broken.at,
    search.target) ? "routeBreaksAtTarget" : "routeBreaks", named)}` };
}

// ANSWER, the squares picked or marked in the order they were, to QUESTION about SEARCH, marked:
// { right, words }, the words naming the right square or squares and, where the answer is wrong,
// why.
export function marked(search, question, answer) {
  if (question.ask === "next") {
    const front = square(...question.right[0]);
    if (sameSquares(answer, question.right)) {
      return { right: true, words: say("nextRight", { front }) };
    }
    return { right: false, words: say("nextWrong", { front,
      why: nextReason(search, question.step, answer[0]) }) };
  }
  if (question.ask === "order") {
    return orderMarked(search, question, answer);
  }
  return routeMarked(search, question, answer);
}

// The learner's marks of ANSWER to QUESTION, sorted against its right answer: each { square,
// mine }, MINE "right" where the mark is (for the order, at its place), "wrong" where it is not,
// and "missed" for each square of the right answer left unmarked.
export function sortedMarks(question, answer) {
  const { right } = question;
  const isRight = question.ask === "order"
    ? (mark, place) => place < right.length && sameSquare(mark, right[place])
    : (mark) => has(right, mark);
  return [...answer.map((mark, place) => ({ square: mark,
    mine: isRight(mark, place) ? "right" : "wrong" })),
  ...right.filter((at) => !has(answer, at)).map((at) => ({ square: at, mine: "missed" }))];
}

// The answer to QUESTION shown without an answer given, which is not scored.
export function revealedInWords(question) {
  const { ask, right } = question;
  const what = ask === "next" ? say("revealedNext", { square: square(...right[0]) })
    : ask === "order" ? (right.length === 0 ? say("addsNone")
      : say("adds", { squares: squareList(right) }))
      : right.length === 0 ? say("passesNone") : say("passes", { squares: squareList(right) });
  return say("revealed", { what });
}

// The score: RIGHT of ASKED answers right.
export function scoreInWords({ right, asked }) {
  return say("score", { right, asked });
}

// Another exercise's squares of LEVEL, the knight's and the target's: each of the level's pairs
// as likely, from a number of RANDOM() (from 0 up to 1, as Math.random gives them).
export function exercisePair(random, level) {
  const pairs = pairsOf(level);
  return pairs[Math.min(pairs.length - 1, Math.floor(random() * pairs.length))];
}
