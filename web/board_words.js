// The board's words: what each step of a search (search_steps.js) did, the route, why the search
// came in where it did, and the code view's line and values, in English sentences. Nothing here
// touches the page, so that Node's test runner checks every sentence.
import { alsoFrom } from "./printed_search.js";
import { BOARD_SIZE, KNIGHT_MOVES, reached, sameSquare, square, squaresWhere } from "./squares.js";

function squareList(squares) {
  return squares.length === 1 ? squares[0]
    : `${squares.slice(0, -1).join(", ")} and ${squares[squares.length - 1]}`;
}

export function routeInWords(search) {
  const { route } = search;
  if (route.length === 1) {
    return `The knight already stands on the target, ${square(...route[0])}: no move.`;
  }
  const moves = route.length - 1;
  const between = route.slice(1, -1).map((step) => `to ${square(...step)}, then `).join("");
  return `Route in ${moves} ${moves === 1 ? "move" : "moves"}: from the knight on ` +
    `${square(...route[0])} ${between}to the target on ${square(...route[route.length - 1])}.`;
}

export function layerInWords(search, layer) {
  const squares = squaresWhere(search.counts, (count) => reached(count, layer)).length;
  const count = layer === 0 ? "count 0, the knight alone" : `counts 0 to ${layer}`;
  return `Shown: ${count} (layer ${layer} of ${search.highest}), ${squares} of ` +
    `${BOARD_SIZE * BOARD_SIZE} squares reached.`;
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
  const from = square(...route[route.length - 2]);
  return `Besides the target, ${squareList(others)} ${others.length === 1 ? "has" : "have"} ` +
    `count ${distance} too. The search looks at the target only before it takes the next ` +
    `square, so it tried all eight moves of ${from} first, and every square it reached keeps ` +
    "its count.";
}

// Why the route came in through the square it did.
export function whyThisRoute(search) {
  const { route, steps } = search;
  if (route.length < 2) {
    return "The knight stands on the target: the search took no square and made no move.";
  }
  const before = route[route.length - 2];
  const others = alsoFrom(search);
  const count = route.length - 2;
  if (others.length === 0) {
    return `No other square one move from the target had count ${count}: the only shortest ` +
      `way in is from ${square(...before)}.`;
  }
  const words = others.map((at) => square(...at));
  const waiting = others.filter((at) => !steps.some((step) => step.taken &&
    sameSquare(step.taken, at))).map((at) => square(...at));
  return `${squareList(words)} ${others.length === 1 ? "has" : "have"} count ${count} too, ` +
    "one move from the target: an equally short way in. The route comes through " +
    `${square(...before)} because the search took it from the queue first, and a square ` +
    "keeps the count and the predecessor it was given first." +
    (waiting.length === 0 ? "" : ` ${squareList(waiting)} ${waiting.length === 1 ? "was" :
      "were"} still in the queue when the search stopped.`);
}

// What became of a try, for its row in the table of tries.
export function tryInWords(move) {
  if (move.outcome === "off") {
    return "off the board";
  }
  if (move.outcome === "already") {
    return `already reached, count ${move.count}`;
  }
  return `reached now, count ${move.count}, queued`;
}

const signed = (change) => (change < 0 ? String(change) : `+${change}`);

// A try's move as the change in x and in y: "+2 +1".
export function moveInWords(move) {
  return `${signed(move.to[0] - move.from[0])} ${signed(move.to[1] - move.from[1])}`;
}

function counted(number, one, more) {
  return `${number} ${number === 1 ? one : more}`;
}

// What step SHOWN did, in a sentence short enough to hear at each step: the table of tries and
// the queue carry the detail. STEP is the step as shown, by default whole; with fewer than its
// eight tries, the sentence says those.
export function stepInWords(search, shown, step = search.steps[shown]) {
  const last = search.steps.length - 1;
  if (step.taken === null) {
    return `Step 0 of ${last}: the knight's square ${square(...search.knight)} has count 0 ` +
      "and stands alone in the queue.";
  }
  const taken = square(...step.taken);
  const count = step.counts[step.taken[0]][step.taken[1]];
  const outcomes = (outcome) => step.tries.filter((move) => move.outcome === outcome).length;
  const parts = [`${counted(outcomes("reached"), "square", "squares")} reached now`];
  if (outcomes("already") > 0) {
    parts.push(`${outcomes("already")} reached already`);
  }
  if (outcomes("off") > 0) {
    parts.push(`${outcomes("off")} off the board`);
  }
  const tries = `${parts.slice(0, -1).join(", ")}${parts.length > 1 ? " and " : ""}` +
    parts[parts.length - 1];
  const whole = step.tries.length === 8;
  const start = `Step ${shown} of ${last}: ${taken}, count ${count}, taken from the front of ` +
    "the queue";
  if (step.tries.length === 0) {
    return `${start}.`;
  }
  const made = whole ? "its eight tries" : step.tries.length === 1 ? "its first try"
    : `its first ${step.tries.length} tries`;
  return `${start}; ${made}: ${tries}.` +
    (shown === last && whole ? " The target has its count, so the search stops." : "");
}

// What the queue did at STEP, a step of a search: the square that left its front, the squares
// that joined its back (nothing on them before the first try), and once the search has stopped
// (ISLAST), those left in it.
export function queueInWords(step, isLast) {
  const names = (squares) => squareList(squares.map((at) => square(...at)));
  const joined = step.tries.length === 0 ? "" : step.joined.length === 0 ? " None joined."
    : ` Joined at its back: ${names(step.joined)}.`;
  let words = step.taken === null ? "The knight's square joins the queue."
    : `Taken from its front: ${square(...step.taken)}.${joined}`;
  if (isLast) {
    words += step.queue.length === 0 ? " The search stopped with the queue empty."
      : ` The search stopped with ${names(step.queue)} left in the queue.`;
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
    return `the count each square reached now gets: 1 more than the ${values.distance - 1} of ` +
      `${square(...values.square)}`;
  }
  if (name === "slot" && values.slot !== undefined && values.slot < KNIGHT_MOVES.length) {
    const [dx, dy] = KNIGHT_MOVES[values.slot];
    return `the move ${signed(dx)} ${signed(dy)}`;
  }
  return "";
}

// What the lines without values do, by their kind (code_steps.js).
const LINE_WORDS = {
  start: "the knight's square queued, before the first take",
  holds: "the loop's condition holds: the target has no count yet, and the queue is not empty",
  loop: "the loop's condition no longer holds, and the search ends",
  print: "printRoute prints the route",
};

// EVENT's line and values in words, for the step's sentence while the code is shown.
export function eventInWords(event) {
  const set = VALUE_NAMES.filter((name) => event.values[name] !== undefined)
    .map((name) => `${name} ${valueInWords(event.values[name])}`);
  const words = set.length > 0 ? set.join(", ")
    : LINE_WORDS[event.kind === "loop" && event.holds ? "holds" : event.kind];
  return `In findRoute, line ${event.line}: ${words}.`;
}
