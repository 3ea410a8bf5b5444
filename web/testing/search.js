// The one breadth-first search that the page's tests compare the page with, written here apart
// from the program and from the page's reading: from the knight until the target has a count (or,
// with no target, until the queue is empty), each square taken with its eight tries in slot
// order, and each line of findRoute as it runs. searchFor gives it in the shape that the page's
// reading gives a search, for the tests of the parts that draw one.
export const BOARD_SIZE = 4;
export const MOVES = [[2, 1], [1, 2], [-1, 2], [-2, 1], [-2, -1], [-1, -2], [1, -2], [2, -1]];

export const SQUARES = [];
for (let x = 0; x < BOARD_SIZE; x += 1) {
  for (let y = 0; y < BOARD_SIZE; y += 1) {
    SQUARES.push([x, y]);
  }
}

const grid = () => Array.from({ length: BOARD_SIZE }, () => Array(BOARD_SIZE).fill(null));
const copyGrid = (rows) => rows.map((row) => row.slice());

// The search's steps: { taken, tries, queue, joined, counts, tree, events } for each, where each
// event is a line of findRoute as it runs, { kind, tries, values, queue, counts, tree } once the
// line has run (tries: those drawn, each from its check on; a square reached now has its count
// from the count's line, its place in the queue from the push, its pointer from the
// predecessor's line); and the counts and predecessors it left. The loop's condition between two
// takes ends the step before it. MOVES gives the slots' moves, in order.
export function searched(knight, target = null, moves = MOVES) {
  const counts = grid();
  const from = grid();
  counts[knight[0]][knight[1]] = 0;
  const queue = [knight];
  const tree = [];
  let events = [];
  let drawn = 0;
  const run = (kind, values = {}) => events.push({ kind, tries: drawn, values, queue: queue.slice(),
    counts: copyGrid(counts), tree: tree.slice() });
  const done = () => (target === null ? queue.length === 0 : counts[target[0]][target[1]] !== null);
  run("start");
  run("loop");
  const steps = [{ taken: null, tries: [], queue: [knight], joined: [knight],
    counts: copyGrid(counts), tree: [], events }];
  while (!done()) {
    events = [];
    drawn = 0;
    const square = queue.shift();
    run("take", { square });
    const distance = counts[square[0]][square[1]] + 1;
    run("distance", { square, distance });
    const joined = [];
    const tries = moves.map(([dx, dy], slot) => {
      const held = { square, distance, slot };
      run("slot", held);
      const nextX = square[0] + dx;
      run("nextX", { ...held, nextX });
      const nextY = square[1] + dy;
      const values = { ...held, nextX, nextY };
      run("nextY", values);
      const move = { slot, from: square, to: [nextX, nextY] };
      if (![nextX, nextY].every((at) => at >= 0 && at < BOARD_SIZE)) {
        move.outcome = "off";
        drawn += 1;
        run("off", values);
        run("offContinue", values);
        return move;
      }
      run("off", values);
      if (counts[nextX][nextY] !== null) {
        Object.assign(move, { outcome: "already", count: counts[nextX][nextY] });
        drawn += 1;
        run("already", values);
        run("alreadyContinue", values);
        return move;
      }
      run("already", values);
      Object.assign(move, { outcome: "reached", count: distance });
      drawn += 1;
      counts[nextX][nextY] = distance;
      run("count", values);
      queue.push([nextX, nextY]);
      joined.push([nextX, nextY]);
      run("queue", values);
      from[nextX][nextY] = square;
      tree.push([square, [nextX, nextY]]);
      run("predecessor", values);
      return move;
    });
    run("slot", { square, distance, slot: moves.length });
    run("loop");
    steps.push({ taken: square, tries, queue: queue.slice(), joined, counts: copyGrid(counts),
      tree: tree.slice(), events });
  }
  if (target !== null) {
    steps[steps.length - 1].events.push({ ...events[events.length - 1], kind: "print" });
  }
  return { steps, counts, from };
}

// Each square's shortest distance from KNIGHT by knight moves.
export function trueDistances(knight) {
  return searched(knight).counts;
}

// The search from KNIGHT to TARGET as the page's reading gives it (readSteps): the table, the
// route, the highest count, the steps, the squares the queue freed and each layer's step; MOVES,
// the slots' moves.
export function searchFor(knight, target, moves = MOVES) {
  const { steps, counts: reachedCounts, from } = searched(knight, target, moves);
  const counts = reachedCounts.map((row) => row.map((count) => (count === null ? -1 : count)));
  const route = [target];
  while (route[0][0] !== knight[0] || route[0][1] !== knight[1]) {
    route.unshift(from[route[0][0]][route[0][1]]);
  }
  const highest = Math.max(...counts.flat());
  const layers = [];
  for (let layer = 0; layer <= highest; layer += 1) {
    const exactly = (step) => SQUARES.every(([x, y]) => (step.counts[x][y] !== null) ===
      (counts[x][y] >= 0 && counts[x][y] <= layer));
    layers.push(layer === highest ? steps.length - 1 : steps.findIndex(exactly));
  }
  const shaped = steps.map(({ events, ...step }) => step);
  return { status: "table", counts, knight, target, route, highest, steps: shaped,
    freed: steps[steps.length - 1].queue, layers };
}

// "(x ; y)", as the program writes a square.
export function named([x, y]) {
  return `(${x} ; ${y})`;
}
