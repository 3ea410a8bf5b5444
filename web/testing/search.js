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
// event is { kind, tries, values, queue, counts } once its lines have run; and the counts and
// predecessors it left.
export function searched(knight, target = null) {
  const counts = grid();
  const from = grid();
  counts[knight[0]][knight[1]] = 0;
  const queue = [knight];
  const tree = [];
  const now = () => ({ queue: queue.slice(), counts: copyGrid(counts) });
  const steps = [{ taken: null, tries: [], queue: [knight], joined: [knight], counts: copyGrid(counts),
    tree: [], events: [{ kind: "start", tries: 0, values: {}, ...now() }] }];
  const done = () => (target === null ? queue.length === 0 : counts[target[0]][target[1]] !== null);
  while (!done()) {
    const square = queue.shift();
    const distance = counts[square[0]][square[1]] + 1;
    const events = [{ kind: "take", tries: 0, values: { square }, ...now() }];
    const joined = [];
    const tries = MOVES.map(([dx, dy], slot) => {
      const [nextX, nextY] = [square[0] + dx, square[1] + dy];
      const move = { slot, from: square, to: [nextX, nextY] };
      if (![nextX, nextY].every((at) => at >= 0 && at < BOARD_SIZE)) {
        move.outcome = "off";
      } else if (counts[nextX][nextY] !== null) {
        Object.assign(move, { outcome: "already", count: counts[nextX][nextY] });
      } else {
        counts[nextX][nextY] = distance;
        from[nextX][nextY] = square;
        queue.push([nextX, nextY]);
        joined.push([nextX, nextY]);
        tree.push([square, [nextX, nextY]]);
        Object.assign(move, { outcome: "reached", count: distance });
      }
      events.push({ kind: move.outcome, tries: slot + 1,
        values: { square, distance, slot, nextX, nextY }, ...now() });
      return move;
    });
    steps.push({ taken: square, tries, queue: queue.slice(), joined, counts: copyGrid(counts),
      tree: tree.slice(), events });
  }
  if (target !== null) {
    steps[steps.length - 1].events.push({ kind: "stop", tries: steps.length > 1 ? 8 : 0,
      values: {}, ...now() });
  }
  return { steps, counts, from };
}

// Each square's shortest distance from KNIGHT by knight moves.
export function trueDistances(knight) {
  return searched(knight).counts;
}

// The search from KNIGHT to TARGET as the page's reading gives it (readSteps): the table, the
// route, the highest count, the steps, the squares the queue freed and each layer's step.
export function searchFor(knight, target) {
  const { steps, counts: reachedCounts, from } = searched(knight, target);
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
