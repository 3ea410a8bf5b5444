// The search step by step, from the lines that the program's search reported on its channel (in
// the format and the order that src/search_steps.h gives), checked against what readSearch read
// from the printed output. Step 0 is the knight alone in the queue; step k, the k-th square
// taken, its eight tries and the queue after them. Nothing here touches the page, so that Node's
// test runner checks it on the steps of the program built as the page builds it.
import { reason, unreadable } from "./printed_search.js";
import { UNVISITED } from "./program_texts.js";
import { BOARD_SIZE, KNIGHT_MOVES, isKnightMove, onBoard, reached, sameSquare, square,
  squaresWhere } from "./squares.js";

const STEP_LINE = {
  queued: /^queued (-?\d+) (-?\d+)$/,
  taken: /^taken (-?\d+) (-?\d+)$/,
  tried: /^tried ([0-7]) (-?\d+) (-?\d+) (off|already (-?\d+)|reached (-?\d+) (-?\d+) (-?\d+))$/,
  stopped: /^stopped (-?\d+) (-?\d+) (-?\d+)$/,
  freed: /^freed (-?\d+) (-?\d+)$/,
};

// The step lines read in order: parsed(kind) takes the next line where it is of that kind, its
// words with the numbers as numbers, and null where it is not; where() and seen(found) say what
// stands at the place read, as a value of a reason.
function stepLines(lines) {
  let at = 0;
  return {
    parsed(kind) {
      const found = at < lines.length ? STEP_LINE[kind].exec(lines[at]) : null;
      if (found === null) {
        return null;
      }
      at += 1;
      return found.slice(1).map((word) => (word === undefined || !/^-?\d+$/.test(word) ? word
        : Number(word)));
    },
    where: () => (at < lines.length ? reason("unreadableLine", { line: lines[at] })
      : reason("unreadableStepsEnd")),
    // The line that FOUND was parsed from, or, where none was, what stands in its place.
    seen(found) {
      return found === null ? this.where() : reason("unreadableLine", { line: lines[at - 1] });
    },
    atEnd: () => at === lines.length,
  };
}

function emptyGrid() {
  return Array.from({ length: BOARD_SIZE }, () => Array(BOARD_SIZE).fill(null));
}

// The eight tries of TAKEN, read from LINES into STATE (its counts, predecessors, queue and
// tree): the step they make, or unreadable.
function replayTake(lines, state, taken) {
  const { counts, from } = state;
  const joined = [];
  const tries = [];
  for (let slot = 0; slot < KNIGHT_MOVES.length; slot += 1) {
    const queued = lines.parsed("queued");
    const tried = lines.parsed("tried");
    if (tried === null || tried[0] !== slot) {
      return unreadable("unreadableTryPlace", { seen: lines.seen(tried), slot,
        taken: square(...taken) });
    }
    const [, x, y, outcome, already, count, fromX, fromY] = tried;
    const to = [x, y];
    const move = { slot, from: taken, to };
    if (!isKnightMove(taken, to)) {
      return unreadable("unreadableTryNoMove", { slot, taken: square(...taken),
        to: square(...to) });
    }
    if (queued !== null && (!outcome.startsWith("reached") || !sameSquare(queued, to))) {
      return unreadable("unreadableQueuedBy", { queued: square(...queued),
        to: square(...to) });
    }
    if (outcome === "off") {
      if (onBoard(to)) {
        return unreadable("unreadableSaidOff", { square: square(...to) });
      }
      move.outcome = "off";
    } else if (!onBoard(to)) {
      return unreadable("unreadableSaidOn", { square: square(...to) });
    } else if (outcome.startsWith("already")) {
      if (counts[x][y] === null || counts[x][y] !== already) {
        return counts[x][y] === null
          ? unreadable("unreadableAlreadyNone", { square: square(...to), already })
          : unreadable("unreadableAlready", { square: square(...to), already, has: counts[x][y] });
      }
      Object.assign(move, { outcome: "already", count: already });
    } else {
      const expected = counts[taken[0]][taken[1]] + 1;
      if (counts[x][y] !== null || count !== expected || !sameSquare([fromX, fromY], taken)) {
        return unreadable("unreadableReachedNow", { square: square(...to), given: count,
          from: square(fromX, fromY) });
      }
      counts[x][y] = count;
      from[x][y] = taken;
      state.tree.push([taken, to]);
      Object.assign(move, { outcome: "reached", count });
      if (queued !== null) {
        state.queue.push(to);
        joined.push(to);
      }
    }
    tries.push(move);
  }
  return { taken, tries, queue: state.queue.slice(), joined,
    counts: counts.map((row) => row.slice()), tree: state.tree };
}

// The search replayed from its step lines: { steps, from (each square's predecessor), queue (as
// the search left it), freed }, or unreadable where the lines are not a search from the knight to
// the target of SEARCH.
function replaySearch(search, lines) {
  const state = { counts: emptyGrid(), from: emptyGrid(), queue: [], tree: [] };
  const first = lines.parsed("queued");
  if (first === null || !sameSquare(first, search.knight)) {
    return unreadable("unreadableFirst", { seen: lines.seen(first) });
  }
  state.counts[first[0]][first[1]] = 0;
  state.queue.push(first);
  const steps = [{ taken: null, tries: [], queue: state.queue.slice(), joined: [first],
    counts: state.counts.map((row) => row.slice()), tree: [] }];
  const [targetX, targetY] = search.target;
  for (let taken = lines.parsed("taken"); taken !== null; taken = lines.parsed("taken")) {
    if (state.counts[targetX][targetY] !== null) {
      return unreadable("unreadableTakenAfter", { square: square(...taken) });
    }
    if (state.queue.length === 0 || !sameSquare(state.queue[0], taken)) {
      return state.queue.length === 0
        ? unreadable("unreadableTakenFromEmpty", { square: square(...taken) })
        : unreadable("unreadableNotFront", { square: square(...taken),
          front: square(...state.queue[0]) });
    }
    state.queue = state.queue.slice(1);
    state.tree = state.tree.slice();
    const step = replayTake(lines, state, taken);
    if (step.status === "unreadable") {
      return step;
    }
    steps.push(step);
  }
  const stopped = lines.parsed("stopped");
  if (stopped === null || !sameSquare(stopped, search.target) ||
      stopped[2] !== state.counts[targetX][targetY]) {
    return unreadable("unreadableStop", { seen: lines.seen(stopped) });
  }
  const freed = [];
  for (let left = lines.parsed("freed"); left !== null; left = lines.parsed("freed")) {
    freed.push(left);
  }
  if (!lines.atEnd()) {
    return unreadable("unreadableAfterSteps", { seen: lines.where() });
  }
  return { steps, from: state.from, queue: state.queue, freed };
}

// Why the replayed search does not square with what the program printed, SEARCH, as a reason;
// null where it does: the queue freed as it was left, the counts the table's,
// the predecessors the route's.
function disagreement(search, { steps, from, queue, freed }) {
  if (freed.length !== queue.length || !freed.every((left, n) => sameSquare(left, queue[n]))) {
    return reason("unreadableFreed");
  }
  const { counts } = steps[steps.length - 1];
  const table = squaresWhere(search.counts, (count, x, y) =>
    count !== (counts[x][y] === null ? UNVISITED : counts[x][y]));
  if (table.length > 0) {
    const [x, y] = table[0];
    return counts[x][y] === null
      ? reason("unreadableTableNoCount", { square: square(x, y), table: search.counts[x][y] })
      : reason("unreadableTableCount", { square: square(x, y), steps: counts[x][y],
        table: search.counts[x][y] });
  }
  for (let step = search.route.length - 1; step > 0; step -= 1) {
    const [x, y] = search.route[step];
    if (!sameSquare(from[x][y], search.route[step - 1])) {
      return reason("unreadableRouteFrom", { square: square(x, y), from: square(...from[x][y]),
        route: square(...search.route[step - 1]) });
    }
  }
  return null;
}

// For each layer L of SEARCH, the step at which the squares with counts up to L are exactly
// those reached; the last layer's is the last step.
export function layersOf(search, steps) {
  const layers = [];
  for (let layer = 0; layer <= search.highest; layer += 1) {
    layers.push(layer === search.highest ? steps.length - 1 : steps.findIndex((step) =>
      squaresWhere(search.counts, (count, x, y) => reached(count, layer) !==
        (step.counts[x][y] !== null)).length === 0));
  }
  return layers;
}

// SEARCH, what readSearch read, with the steps that LINES report, the squares the queue freed
// and the layers' steps; or unreadable, saying why.
export function readSteps(search, lines) {
  const replayed = replaySearch(search, stepLines(lines));
  if (replayed.status === "unreadable") {
    return replayed;
  }
  const why = disagreement(search, replayed);
  if (why !== null) {
    return unreadable(why.key, why.values);
  }
  const { steps, freed } = replayed;
  return { ...search, steps, freed, layers: layersOf(search, steps) };
}
