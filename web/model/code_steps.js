// The search line by line, as a debugger steps through findRoute, for the code view beside the
// board: each step of a search read by search_steps.js as the statements that findRoute ran, in
// order, and the board as it stood after each. The events are the program's own report (the
// square taken, each try's outcome, the stop); the lines between them follow from findRoute's
// code as find_route_source.js read it (AT, the lines' numbers).
//
// Step 0 is the knight's square queued, then the loop's condition. A take is the square taken
// from the queue and its distance; then for each slot the for's check, nextX, nextY and the edge
// check, then its continue (off the board), or the count check and its continue (reached
// already), or the count check, the count, the push and the predecessor (reached now); then the
// for's last check, with slot 8, and the loop's condition again. The loop's check that comes
// between two takes stands with the step before it, so that each step ends with the board as the
// step left it; the last step ends with the condition that no longer holds and printRoute.
//
// Each event gives the line lit (and at the loop's condition whether it holds), the values that
// the program holds once it has run (square, distance, slot, nextX and nextY, each undefined while
// out of scope or not yet set), and what the board shows: `tries`, how many of the take's tries
// are drawn, and `stage`, how far the last of them has got where it reaches a square now
// (COUNTED, QUEUED or all of it). Nothing here touches the page, so that Node's test runner
// checks it.

// How far a try that reaches a square now has got: the square has its count; it has joined the
// queue as well; and it has its predecessor, which is the whole try.
export const COUNTED = 1;
export const QUEUED = 2;
export const WHOLE = 3;

// The lines of one try, MOVE of slot SLOT, from the for's check, with the values each leaves;
// HELD, the values set before the for. LINE(kind, values, tries, stage) makes each event.
function tryEvents(move, slot, held, line) {
  const inLoop = { ...held, slot };
  const next = { ...inLoop, nextX: move.to[0], nextY: move.to[1] };
  const events = [line("slot", inLoop, slot), line("nextX", { ...inLoop, nextX: move.to[0] }, slot),
    line("nextY", next, slot)];
  if (move.outcome === "off") {
    events.push(line("off", next, slot + 1), line("offContinue", next, slot + 1));
  } else if (move.outcome === "already") {
    events.push(line("off", next, slot), line("already", next, slot + 1),
      line("alreadyContinue", next, slot + 1));
  } else {
    events.push(line("off", next, slot), line("already", next, slot),
      line("count", next, slot + 1, COUNTED), line("queue", next, slot + 1, QUEUED),
      line("predecessor", next, slot + 1));
  }
  return events;
}

// The events of step STEP of SEARCH, in order: { kind, line, values, tries, stage }, KIND the
// name of the line in AT.
export function eventsOf(search, step, at) {
  const line = (kind, values, tries, stage = WHOLE) => ({ kind, line: at[kind], values, tries,
    stage });
  const shown = search.steps[step];
  const events = [];
  if (shown.taken === null) {
    events.push(line("start", {}, 0));
  } else {
    const square = shown.taken;
    const distance = shown.counts[square[0]][square[1]] + 1;
    events.push(line("take", { square }, 0), line("distance", { square, distance }, 0));
    shown.tries.forEach((move, slot) => {
      events.push(...tryEvents(move, slot, { square, distance }, line));
    });
    events.push(line("slot", { square, distance, slot: shown.tries.length }, shown.tries.length));
  }
  const isLast = step === search.steps.length - 1;
  events.push({ ...line("loop", {}, shown.tries.length), holds: !isLast });
  if (isLast) {
    events.push(line("print", {}, shown.tries.length));
  }
  return events;
}

// The index among a step's EVENTS of the one shown for the step: with TRIES (a link's try=) the
// for's check of that slot, before any line of its try (of slot 8 once all eight are made);
// without, or at step 0, which has no tries, the step whole: the loop's condition that ends it.
export function eventAfter(events, tries = null) {
  const at = tries === null ? -1 : events.findIndex((event) => event.kind === "slot" &&
    event.values.slot === tries);
  return at >= 0 ? at : events.findIndex((event) => event.kind === "loop");
}

// Step STEP of SEARCH as it stood at EVENT ({ tries, stage }): the square taken (its taking
// leaves the queue's front), the tries drawn, the queue, the squares that joined it, the counts
// and the tree. A try that reaches a square now gives it its count, then its place at the
// queue's back, then its pointer.
export function partialStep(search, step, { tries, stage }) {
  const whole = search.steps[step];
  if (whole.taken === null || (tries >= whole.tries.length && stage === WHOLE)) {
    return whole;
  }
  const before = search.steps[step - 1];
  const made = whole.tries.slice(0, tries);
  const reached = made.filter((move) => move.outcome === "reached");
  const partial = made[made.length - 1]?.outcome === "reached" ? stage : WHOLE;
  const counts = before.counts.map((row) => row.slice());
  for (const move of reached) {
    counts[move.to[0]][move.to[1]] = move.count;
  }
  const queued = partial >= QUEUED ? reached : reached.slice(0, -1);
  const pointed = partial >= WHOLE ? reached : reached.slice(0, -1);
  // The squares reached so far that joined the queue: all of them, unless one had no room.
  const joined = whole.joined.filter((square) => queued.some((move) =>
    move.to[0] === square[0] && move.to[1] === square[1]));
  return { taken: whole.taken, tries: made, queue: before.queue.slice(1).concat(joined), joined,
    counts, tree: before.tree.concat(pointed.map((move) => [whole.taken, move.to])) };
}
