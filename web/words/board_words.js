// The board's words: what each step of a search (search_steps.js) did, the route, why the search
// came in where it did, and the code view's line and values, in sentences of the language in
// effect (words.js). Nothing here touches the page, so that Node's test runner checks every
// sentence.
import { alsoFrom } from "../model/printed_search.js";
import { BOARD_SIZE, KNIGHT_MOVES, reached, sameSquare, square, squaresWhere } from "../model/squares.js";
import { listInWords, say } from "./words.js";

const squareList = (squares) => listInWords(squares.map((at) => square(...at)));

// Why the board cannot show a run, in words: REASON's key said with its values, each value that
// is itself a reason said first.
export function reasonInWords({ key, values }) {
  return say(key, Object.fromEntries(Object.entries(values).map(([name, value]) =>
    [name, typeof value === "object" ? reasonInWords(value) : value])));
}

export function routeInWords(search) {
  const { route } = search;
  if (route.length === 1) {
    return say("onTarget", { square: square(...route[0]) });
  }
  const between = route.slice(1, -1).map((step) => square(...step));
  return say("route", { moves: say("moves", { count: route.length - 1 }),
    knight: square(...route[0]), target: square(...route[route.length - 1]),
    between: between.length === 0 ? "" : say("routeBetween", {
      squares: between.join(say("routeBetweenJoin")) }) });
}

// How many of ALL there are, " of 13", unless the learner is still asked (ASKED): how many steps
// and layers a search has tells how long its route is.
const ofTotal = (total, asked) => (asked ? "" : say("ofTotal", { total }));

// The layer shown; ASKED while a question is open.
export function layerInWords(search, layer, asked = false) {
  const squares = squaresWhere(search.counts, (count) => reached(count, layer)).length;
  return say("layer", { counts: layer === 0 ? say("layerFirst") : say("layerCounts", { layer }),
    layer, of: ofTotal(search.highest, asked), reached: squares, all: BOARD_SIZE * BOARD_SIZE });
}

// Why squares other than the target carry the target's count, where some do; null elsewhere.
export function stopInWords(search) {
  const { counts, route, target } = search;
  const distance = route.length - 1;
  const others = squaresWhere(counts, (count, x, y) =>
    count === distance && !sameSquare([x, y], target)).map((at) => square(...at));
  if (distance === 0 || others.length === 0) {
    return null;
  }
  return `${say("stopOthers", { count: others.length, others: listInWords(others), distance })} ` +
    say("stopWhy", { from: square(...route[route.length - 2]) });
}

// Why the route came in through the square it did.
export function whyThisRoute(search) {
  const { route, steps } = search;
  if (route.length < 2) {
    return say("whyOnTarget");
  }
  const before = square(...route[route.length - 2]);
  const others = alsoFrom(search);
  const count = route.length - 2;
  if (others.length === 0) {
    return say("whyOnly", { count, before });
  }
  const waiting = others.filter((at) => !steps.some((step) => step.taken &&
    sameSquare(step.taken, at)));
  return [say("whyOthers", { count: others.length, others: squareList(others), distance: count }),
    say("whyThrough", { before }),
  ...(waiting.length === 0 ? [] : [say("whyWaiting", { count: waiting.length,
    waiting: squareList(waiting) })])].join(" ");
}

// What became of a try, for its row in the table of tries.
export function tryInWords(move) {
  if (move.outcome === "off") {
    return say("tryOff");
  }
  return say(move.outcome === "already" ? "tryAlready" : "tryReached", { count: move.count });
}

const signed = (change) => (change < 0 ? String(change) : `+${change}`);

// A try's move as the change in x and in y: "+2 +1".
export function moveInWords(move) {
  return `${signed(move.to[0] - move.from[0])} ${signed(move.to[1] - move.from[1])}`;
}

// What step SHOWN did, in a sentence short enough to hear at each step: the table of tries and
// the queue carry the detail. STEP is the step as shown, by default whole; with fewer than its
// eight tries, the sentence says those; ASKED, while a question is open, it names no total.
export function stepInWords(search, shown, step = search.steps[shown], asked = false) {
  const last = search.steps.length - 1;
  const of = ofTotal(last, asked);
  if (step.taken === null) {
    return say("stepZero", { of, knight: square(...search.knight) });
  }
  const outcomes = (outcome) => step.tries.filter((move) => move.outcome === outcome).length;
  const parts = [say("reachedNow", { count: outcomes("reached") })];
  if (outcomes("already") > 0) {
    parts.push(say("reachedAlready", { count: outcomes("already") }));
  }
  if (outcomes("off") > 0) {
    parts.push(say("offBoard", { count: outcomes("off") }));
  }
  const whole = step.tries.length === KNIGHT_MOVES.length;
  const start = say("stepTaken", { step: shown, of, taken: square(...step.taken),
    count: step.counts[step.taken[0]][step.taken[1]] });
  if (step.tries.length === 0) {
    return `${start}.`;
  }
  const made = whole ? say("eightTries") : say("firstTries", { count: step.tries.length });
  return say("stepTries", { start, made, tries: listInWords(parts) }) +
    (shown === last && whole ? say("searchStops") : "");
}

// What the queue did at STEP, a step of a search: the square that left its front, the squares
// that joined its back (nothing on them before the first try), and once the search has stopped
// (ISLAST), those left in it. COVERED, while the square taken next is asked, it says only how
// many squares the queue holds.
export function queueInWords(step, isLast, covered = false) {
  if (covered) {
    return say("queueCovered", { count: step.queue.length });
  }
  const joined = step.tries.length === 0 ? "" : step.joined.length === 0 ? say("queueNone")
    : say("queueJoined", { squares: squareList(step.joined) });
  let words = step.taken === null ? say("queueKnight")
    : `${say("queueTaken", { square: square(...step.taken) })}${joined}`;
  if (isLast) {
    words += step.queue.length === 0 ? say("queueEmpty")
      : say("queueLeft", { squares: squareList(step.queue) });
  }
  return words;
}

// The names of the values that the code view shows, in findRoute's order.
export const VALUE_NAMES = ["square", "distance", "slot", "nextX", "nextY"];

// A value as the code view writes it: a square as (x ; y), nothing where it is not set.
export function valueInWords(value) {
  return value === undefined ? "" : Array.isArray(value) ? square(...value) : String(value);
}

// What a value means at EVENT, beside it: distance is the count that each square reached now
// gets, one more than the square taken; slot names the move it tries, none at the for's last
// check (slot 8). Empty where there is nothing to say.
export function valueGloss(name, event) {
  const { values } = event;
  if (name === "distance" && values.distance !== undefined) {
    return say("glossDistance", { before: values.distance - 1,
      square: square(...values.square) });
  }
  if (name === "slot" && values.slot !== undefined && values.slot < KNIGHT_MOVES.length) {
    const [dx, dy] = KNIGHT_MOVES[values.slot];
    return say("glossSlot", { move: `${signed(dx)} ${signed(dy)}` });
  }
  return "";
}

// What the lines without values do, by their kind (code_steps.js): the catalogue's keys.
const LINE_WORDS = { start: "lineStart", holds: "lineHolds", loop: "lineLoop",
  print: "linePrint" };

// EVENT's line and values in words, for the step's sentence while the code is shown.
export function eventInWords(event) {
  const set = VALUE_NAMES.filter((name) => event.values[name] !== undefined)
    .map((name) => `${name} ${valueInWords(event.values[name])}`);
  const words = set.length > 0 ? set.join(say("valuesJoin"))
    : say(LINE_WORDS[event.kind === "loop" && event.holds ? "holds" : event.kind]);
  return say("lineInWords", { line: event.line, words });
}
