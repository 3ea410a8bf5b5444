// The search line by line, for the code view beside the board: each step of a search read by
// search_steps.js as the events that findRoute's lines went through, and the board as it stood
// after each. Step 0 is one event, the knight's square queued; a take is nine: the square taken
// from the queue, then its eight tries one at a time, each at the line that decided it; the last
// step ends with a tenth, the stop at the loop's condition. Each event gives the lines lit (AT,
// the lines' numbers that find_route_source.js found) and the values that the program holds
// once they have run: square, distance, slot, nextX and nextY, each undefined until the program
// sets it in this take, and none after the loop. Nothing here touches the page, so that Node's
// test runner checks it.
import { KNIGHT_MOVES } from "./squares.js";

export const TRIES = KNIGHT_MOVES.length;

// The events of step STEP of SEARCH, in order: { tries, lines, values }, TRIES the number of
// the take's tries shown once the event is.
export function eventsOf(search, step, at) {
  const shown = search.steps[step];
  const events = [];
  if (shown.taken === null) {
    events.push({ tries: 0, lines: [at.start], values: {} });
  } else {
    const square = shown.taken;
    const distance = shown.counts[square[0]][square[1]] + 1;
    events.push({ tries: 0, lines: [at.take], values: { square } });
    shown.tries.forEach((move, slot) => {
      const lines = { off: [at.off], already: [at.already],
        reached: [at.count, at.queue, at.predecessor] }[move.outcome];
      events.push({ tries: slot + 1, lines,
        values: { square, distance, slot, nextX: move.to[0], nextY: move.to[1] } });
    });
  }
  if (step === search.steps.length - 1) {
    events.push({ tries: shown.tries.length, lines: [at.loop], values: {} });
  }
  return events;
}

// The index among eventsOf(SEARCH, STEP) of the event once the take's first TRIES tries are
// made (all of them where TRIES is left out): the take is event 0, its k-th try event k; step 0
// has the one event.
export function eventAfter(search, step, tries = TRIES) {
  return search.steps[step].taken === null ? 0 : tries;
}

// Step STEP of SEARCH as it stood with only its first TRIES tries made: the square taken, those
// tries, the queue, the squares that joined it, the counts and the tree.
export function partialStep(search, step, tries) {
  const whole = search.steps[step];
  if (whole.taken === null || tries >= whole.tries.length) {
    return whole;
  }
  const before = search.steps[step - 1];
  const made = whole.tries.slice(0, tries);
  const reached = made.filter((move) => move.outcome === "reached");
  const counts = before.counts.map((row) => row.slice());
  for (const move of reached) {
    counts[move.to[0]][move.to[1]] = move.count;
  }
  // The squares reached so far that joined the queue: all of them, unless one had no room.
  const joined = whole.joined.filter((square) => reached.some((move) =>
    move.to[0] === square[0] && move.to[1] === square[1]));
  return { taken: whole.taken, tries: made, queue: before.queue.slice(1).concat(joined), joined,
    counts, tree: before.tree.concat(reached.map((move) => [whole.taken, move.to])) };
}
