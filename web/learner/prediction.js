// The learner's turn: the questions that prediction mode asks before each step of a search is
// shown, and the marking of each answer. The right answers are the program's own: the queue, the
// tries and the route that its steps reported (search_steps.js), never a search of the page's.
// Nothing here touches the page, so that Node's test runner checks every question of every
// search.
//
//   next     at step k, whole: which square does the search take next? The queue's front.
//   reached  with take k + 1's square taken and none of its tries: which squares does this take
//            reach now? Exactly those its tries reach now.
//   route    once the target has its count, its eight tries drawn and the route not yet: which
//            squares does the route pass between the knight and the target? The program's.
import { eventAfter } from "../model/code_steps.js";
import { wholeStep } from "../model/step_view.js";
import { BOARD_SIZE, KNIGHT_MOVES, isKnightMove, sameSquare, square } from "../model/squares.js";
import { listInWords, say } from "../words/words.js";

const squareList = (squares) => listInWords(squares.map((at) => square(...at)));

// The questions of SEARCH, whose steps' events are EVENTS, from step FROM on, in the order they
// are asked: each { ask, step, place, right }, PLACE the place shown while it is open and RIGHT
// the squares of its right answer.
export function questionsOf(search, events, from) {
  const last = search.steps.length - 1;
  const questions = [];
  for (let step = Math.max(0, from); step < last; step += 1) {
    questions.push({ ask: "next", step, place: wholeStep(events, step),
      right: [search.steps[step].queue[0]] });
    const taken = search.steps[step + 1];
    questions.push({ ask: "reached", step: step + 1,
      place: { step: step + 1, event: eventAfter(events[step + 1], 0) },
      right: taken.tries.filter((move) => move.outcome === "reached").map((move) => move.to) });
  }
  if (search.route.length > 1) {
    questions.push({ ask: "route", step: last,
      place: { step: last, event: eventAfter(events[last], KNIGHT_MOVES.length) },
      right: search.route.slice(1, -1) });
  }
  return questions;
}

// Whether the question asked takes one square, picked, or squares marked and then answered.
export const takesOne = (question) => question.ask === "next";

// QUESTION about SEARCH in words, for the live region that asks it.
export function questionInWords(search, question) {
  if (question.ask === "next") {
    return say("askNext");
  }
  if (question.ask === "reached") {
    return say("askReached", { taken: square(...search.steps[question.step].taken) });
  }
  return say("askRoute", { target: square(...search.target) });
}

const sameSquares = (a, b) => a.length === b.length &&
  a.every((at) => b.some((other) => sameSquare(at, other)));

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

// Why each of MARKS is wrong and each of RIGHT is missed, for the take of STEP, whose step before
// is PREVIOUS.
function reachedReasons(step, previous, marks, right) {
  const reasons = [];
  const missed = right.filter((at) => !marks.some((mark) => sameSquare(mark, at)));
  if (missed.length > 0) {
    reasons.push(say("reachedMissed", { count: missed.length, squares: squareList(missed) }));
  }
  for (const mark of marks.filter((at) => !right.some((other) => sameSquare(other, at)))) {
    reasons.push(!isKnightMove(step.taken, mark)
      ? say("reachedNoMove", { mark: square(...mark), taken: square(...step.taken) })
      : say("reachedBefore", { mark: square(...mark),
        count: previous.counts[mark[0]][mark[1]] }));
  }
  return reasons;
}

// ANSWER, the squares picked or marked, to QUESTION about SEARCH, marked: { right, words }, the
// words naming the right square or squares and, where the answer is wrong, why.
export function marked(search, question, answer) {
  const right = sameSquares(answer, question.right);
  if (question.ask === "next") {
    const front = square(...question.right[0]);
    if (right) {
      return { right, words: say("nextRight", { front }) };
    }
    const [picked] = answer;
    const { queue } = search.steps[question.step];
    const why = say(queue.some((at) => sameSquare(at, picked)) ? "nextBehind" : "nextOutside",
      { picked: square(...picked) });
    return { right, words: say("nextWrong", { front, why }) };
  }
  if (question.ask === "reached") {
    const reach = question.right.length === 0 ? say("reachNone") : squareList(question.right);
    if (right) {
      return { right, words: say("reachedRight", { reach }) };
    }
    const step = search.steps[question.step];
    const reasons = reachedReasons(step, search.steps[question.step - 1], answer, question.right);
    return { right, words: say("reachedWrong", { reach, reasons: reasons.join(" ") }) };
  }
  const passes = question.right.length === 0 ? say("passesNone")
    : say("passes", { squares: squareList(question.right) });
  if (right) {
    return { right, words: say("routeRight", { passes }) };
  }
  return { right, words: say(isAsShort(search, answer) ? "routeAsShort" : "routeWrong",
    { passes }) };
}

const REVEALED = { next: "revealedNext", reached: "revealedReached", route: "revealedRoute" };

// The answer to QUESTION shown without an answer given, which is not scored.
export function revealedInWords(question) {
  return say("revealed", { what: say(REVEALED[question.ask]), squares: question.right.length ===
    0 ? say("revealedNone") : squareList(question.right) });
}

// The score: RIGHT of ASKED answers right.
export function scoreInWords({ right, asked }) {
  return say("score", { right, asked });
}

// Another exercise's squares, the knight's and the target's, never the same: each of the pairs
// as likely, from two numbers of RANDOM() (each from 0 up to 1, as Math.random gives them).
export function exercisePair(random) {
  const squares = BOARD_SIZE * BOARD_SIZE;
  const knight = Math.floor(random() * squares);
  const target = (knight + 1 + Math.floor(random() * (squares - 1))) % squares;
  return [knight, target].map((at) => [Math.floor(at / BOARD_SIZE), at % BOARD_SIZE]);
}
