// Reads the search back out of what the program printed: the route lines and the table of move
// counts, with the target taken from what the page handed on to the program. Nothing here touches
// the page, so that Node's test runner checks it on the native program's own output.
//
// The board shows only what the program printed. Whatever the page cannot square with it (a
// knight that is not where it was typed, a route that is no walk of knight moves or whose counts
// do not rise one by one) makes the run unreadable, and the board then shows nothing of it.
"use strict";

const printedSearch = (() => {
  const BOARD_SIZE = 4;
  const PROMPTS = "Zadej x souradnici kone: Zadej y souradnici kone: " +
    "Zadej x souradnici cile: Zadej y souradnici cile: ";
  const REJECTION = "\nZadana pozice lezi mimo hraci pole\n";
  const ROUTE_LINE = /^Jdi na pole: \(([0-3]) ; ([0-3])\)$/;
  const FIELD = /^ *(-1|[0-5])$/;
  const FIELD_WIDTH = 4;
  // The white space that the program's formatted reads skip.
  const WHITE_SPACE = /[ \t\n\v\f\r]+/;
  const WHOLE_NUMBER = /^[+-]?[0-9]+$/;
  const KNIGHT_MOVES = [[2, 1], [1, 2], [-1, 2], [-2, 1], [-2, -1], [-1, -2], [1, -2], [2, -1]];
  const UNVISITED = -1;

  function pending() {
    return { status: "pending" };
  }

  function unreadable(reason) {
    return { status: "unreadable", reason };
  }

  function square(x, y) {
    return `(${x} ; ${y})`;
  }

  function sameSquare(a, b) {
    return a[0] === b[0] && a[1] === b[1];
  }

  // The squares [x, y] whose count passes TEST(count, x, y), row by row.
  function squaresWhere(counts, test) {
    const found = [];
    counts.forEach((row, x) => row.forEach((count, y) => {
      if (test(count, x, y)) {
        found.push([x, y]);
      }
    }));
    return found;
  }

  function isKnightMove(from, to) {
    return KNIGHT_MOVES.some(([dx, dy]) => from[0] + dx === to[0] && from[1] + dy === to[1]);
  }

  // A row of the table: four numbers, each right-aligned in four columns.
  function tableRow(line) {
    if (line.length !== BOARD_SIZE * FIELD_WIDTH) {
      return null;
    }
    const row = [];
    for (let y = 0; y < BOARD_SIZE; y += 1) {
      const field = FIELD.exec(line.slice(y * FIELD_WIDTH, (y + 1) * FIELD_WIDTH));
      if (field === null) {
        return null;
      }
      row.push(Number(field[1]));
    }
    return row;
  }

  // The four squares' coordinates as the program read them: the first four words of the input.
  function typedSquares(handedOn) {
    const words = handedOn.split(WHITE_SPACE).filter((word) => word !== "").slice(0, 4);
    if (words.length < 4 || !words.every((word) => WHOLE_NUMBER.test(word))) {
      return null;
    }
    const numbers = words.map(Number);
    if (!numbers.every((number) => number >= 0 && number < BOARD_SIZE)) {
      return null;
    }
    return { knight: numbers.slice(0, 2), target: numbers.slice(2, 4) };
  }

  // The route and the table, from the text after the four prompts, once they are whole.
  function readReport(report) {
    const lines = report.split("\n");
    const tail = lines.pop(); // after the last line end: a line not yet finished
    const printedRoute = [];
    let next = 0;
    for (; next < lines.length && lines[next] !== ""; next += 1) {
      const line = ROUTE_LINE.exec(lines[next]);
      if (line === null) {
        return unreadable(`"${lines[next]}" is neither a route line nor an empty line`);
      }
      printedRoute.push([Number(line[1]), Number(line[2])]);
    }
    // Each row of the table is followed by an empty line.
    const table = lines.slice(next + 1);
    const counts = [];
    for (let line = 0; line < table.length; line += 1) {
      if (line >= 2 * BOARD_SIZE) {
        return unreadable(`"${table[line]}" follows the table`);
      }
      if (line % 2 === 1) {
        if (table[line] !== "") {
          return unreadable(`"${table[line]}" stands where an empty line belongs`);
        }
        continue;
      }
      const row = tableRow(table[line]);
      if (row === null) {
        return unreadable(`"${table[line]}" is no row of the table`);
      }
      counts.push(row);
    }
    if (next === lines.length || table.length < 2 * BOARD_SIZE) {
      return pending();
    }
    if (tail !== "") {
      return unreadable(`"${tail}" follows the table`);
    }
    return { status: "table", printedRoute, counts };
  }

  function readSearch(printed, handedOn) {
    if (!printed.startsWith(PROMPTS)) {
      return PROMPTS.startsWith(printed) ? pending()
        : unreadable("the prompts are not as expected");
    }
    const report = printed.slice(PROMPTS.length);
    if (REJECTION.startsWith(report)) {
      return report === REJECTION ? { status: "rejected" } : pending();
    }
    if (report.startsWith(REJECTION)) {
      return unreadable("something follows the message");
    }
    return readTable(report, handedOn);
  }

  function readTable(report, handedOn) {
    const read = readReport(report);
    if (read.status !== "table") {
      return read;
    }
    const { printedRoute, counts } = read;
    const typed = typedSquares(handedOn);
    if (typed === null) {
      return unreadable("the input handed on holds no four squares on the board");
    }
    const { target } = typed;
    const atZero = squaresWhere(counts, (count) => count === 0);
    if (atZero.length !== 1) {
      return unreadable(`the table has ${atZero.length} squares at 0, not one`);
    }
    const knight = atZero[0];
    if (!sameSquare(knight, typed.knight)) {
      return unreadable(`the square at 0 is ${square(...knight)}, but the knight was typed at ` +
        square(...typed.knight));
    }
    // Printed from the target's side: the square before the target first, the knight's last.
    const route = printedRoute.slice().reverse();
    route.push(target);
    if (!sameSquare(route[0], knight)) {
      return unreadable(`the route starts at ${square(...route[0])}, not at the knight's square`);
    }
    for (let step = 1; step < route.length; step += 1) {
      if (!isKnightMove(route[step - 1], route[step])) {
        return unreadable(`${square(...route[step - 1])} to ${square(...route[step])} is no ` +
          "knight's move");
      }
    }
    for (let step = 0; step < route.length; step += 1) {
      const [x, y] = route[step];
      if (counts[x][y] !== step) {
        return unreadable(`${square(x, y)} is move ${step} of the route, but its count is ` +
          counts[x][y]);
      }
    }
    const highest = Math.max(...counts.flat());
    return { status: "table", counts, knight, target, route, highest };
  }

  // Whether the step that shows the counts up to LAYER has reached a square with COUNT.
  function reached(count, layer) {
    return count >= 0 && count <= layer;
  }

  function onBoard([x, y]) {
    return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE;
  }

  // The step lines, whose format src/search_steps.h gives, where the search's calls are declared.
  const STEP_LINE = {
    queued: /^queued (-?\d+) (-?\d+)$/,
    taken: /^taken (-?\d+) (-?\d+)$/,
    tried: /^tried ([0-7]) (-?\d+) (-?\d+) (off|already (-?\d+)|reached (-?\d+) (-?\d+) (-?\d+))$/,
    stopped: /^stopped (-?\d+) (-?\d+) (-?\d+)$/,
    freed: /^freed (-?\d+) (-?\d+)$/,
  };

  // The search step by step, from the lines that the program's search reported on its channel
  // (web/step_report.cpp, in the order that src/search_steps.h gives), checked against SEARCH, what readSearch read from the printed output: the
  // counts against the table, the predecessors against the route. Step 0 is the knight alone in
  // the queue; step k, the k-th square taken, its eight tries and the queue after them. Returns
  // SEARCH with steps and, for each layer L, the step at which the squares with counts up to L
  // are exactly those reached; or unreadable, saying why.
  function readSteps(search, lines) {
    const counts = Array.from({ length: BOARD_SIZE }, () => Array(BOARD_SIZE).fill(null));
    const from = Array.from({ length: BOARD_SIZE }, () => Array(BOARD_SIZE).fill(null));
    let queue = [];
    let tree = [];
    let at = 0;
    const parsed = (kind) => {
      const found = at < lines.length ? STEP_LINE[kind].exec(lines[at]) : null;
      if (found !== null) {
        at += 1;
      }
      return found && found.slice(1).map((word) => (word === undefined || !/^-?\d+$/.test(word)
        ? word : Number(word)));
    };
    const where = () => (at < lines.length ? `"${lines[at]}"` : "the end of the steps");
    // The line that FOUND was parsed from, or, where none was, what stands in its place.
    const seen = (found) => (found === null ? where() : `"${lines[at - 1]}"`);

    const first = parsed("queued");
    if (first === null || !sameSquare(first, search.knight)) {
      return unreadable(`the steps start with ${seen(first)}, not with the knight's square queued`);
    }
    counts[first[0]][first[1]] = 0;
    queue.push(first);
    const steps = [{ taken: null, tries: [], queue: queue.slice(), joined: [first],
      counts: counts.map((row) => row.slice()), tree: [] }];
    const [targetX, targetY] = search.target;

    for (let taken = parsed("taken"); taken !== null; taken = parsed("taken")) {
      if (counts[targetX][targetY] !== null) {
        return unreadable(`the search took ${square(...taken)} after the target had its count`);
      }
      if (queue.length === 0 || !sameSquare(queue[0], taken)) {
        return unreadable(`${square(...taken)} was taken, but the queue's front is ` +
          (queue.length === 0 ? "nothing" : square(...queue[0])));
      }
      queue = queue.slice(1);
      tree = tree.slice();
      const joined = [];
      const tries = [];
      for (let slot = 0; slot < KNIGHT_MOVES.length; slot += 1) {
        const queued = parsed("queued");
        const tried = parsed("tried");
        if (tried === null || tried[0] !== slot) {
          return unreadable(`${seen(tried)} stands where the try in slot ${slot} of ` +
            `${square(...taken)} belongs`);
        }
        const [, x, y, outcome, already, count, fromX, fromY] = tried;
        const to = [x, y];
        const move = { slot, from: taken, to };
        if (!isKnightMove(taken, to)) {
          return unreadable(`slot ${slot} leads from ${square(...taken)} to ${square(...to)}, ` +
            "which is no knight's move");
        }
        if (queued !== null && (!outcome.startsWith("reached") || !sameSquare(queued, to))) {
          return unreadable(`${square(...queued)} was queued by the try to ${square(...to)}`);
        }
        if (outcome === "off") {
          if (onBoard(to)) {
            return unreadable(`${square(...to)} is said to be off the board`);
          }
          move.outcome = "off";
        } else if (!onBoard(to)) {
          return unreadable(`${square(...to)} is off the board, but said to be on it`);
        } else if (outcome.startsWith("already")) {
          if (counts[x][y] === null || counts[x][y] !== already) {
            return unreadable(`${square(...to)} is said to have count ${already} already, but ` +
              `it has ${counts[x][y] === null ? "none" : counts[x][y]}`);
          }
          Object.assign(move, { outcome: "already", count: already });
        } else {
          const expected = counts[taken[0]][taken[1]] + 1;
          if (counts[x][y] !== null || count !== expected || !sameSquare([fromX, fromY], taken)) {
            return unreadable(`${square(...to)} is said to be reached now with count ${count} ` +
              `from ${square(fromX, fromY)}`);
          }
          counts[x][y] = count;
          from[x][y] = taken;
          tree.push([taken, to]);
          Object.assign(move, { outcome: "reached", count });
          if (queued !== null) {
            queue.push(to);
            joined.push(to);
          }
        }
        tries.push(move);
      }
      steps.push({ taken, tries, queue: queue.slice(), joined, counts: counts.map((row) =>
        row.slice()), tree });
    }

    const stopped = parsed("stopped");
    if (stopped === null || !sameSquare(stopped, search.target) ||
        stopped[2] !== counts[targetX][targetY]) {
      return unreadable(`${seen(stopped)} stands where the search's stop at the target belongs`);
    }
    const freed = [];
    for (let left = parsed("freed"); left !== null; left = parsed("freed")) {
      freed.push(left);
    }
    if (at < lines.length) {
      return unreadable(`${where()} follows the steps`);
    }
    if (freed.length !== queue.length || !freed.every((left, n) => sameSquare(left, queue[n]))) {
      return unreadable("the queue freed other squares than it held");
    }

    // What the steps found must be what the program printed.
    const table = squaresWhere(search.counts, (count, x, y) =>
      count !== (counts[x][y] === null ? UNVISITED : counts[x][y]));
    if (table.length > 0) {
      const [x, y] = table[0];
      const given = counts[x][y] === null ? "no count" : `the count ${counts[x][y]}`;
      return unreadable(`the steps give ${square(x, y)} ${given}, the table ${search.counts[x][y]}`);
    }
    for (let step = search.route.length - 1; step > 0; step -= 1) {
      const [x, y] = search.route[step];
      if (!sameSquare(from[x][y], search.route[step - 1])) {
        return unreadable(`the steps reach ${square(x, y)} from ${square(...from[x][y])}, the ` +
          `route from ${square(...search.route[step - 1])}`);
      }
    }

    const layers = [];
    for (let layer = 0; layer <= search.highest; layer += 1) {
      layers.push(layer === search.highest ? steps.length - 1 : steps.findIndex((step) =>
        squaresWhere(search.counts, (count, x, y) => reached(count, layer) !==
          (step.counts[x][y] !== null)).length === 0));
    }
    return { ...search, steps, freed, layers };
  }

  // The other squares one move from the target with a count one less than the target's: equally
  // short ways in, sorted by x, then y.
  function alsoFrom(search) {
    const { counts, route, target } = search;
    if (route.length < 2) {
      return [];
    }
    const before = route[route.length - 2];
    return squaresWhere(counts, (count, x, y) => count === route.length - 2 &&
      isKnightMove([x, y], target) && !sameSquare([x, y], before));
  }

  return { BOARD_SIZE, readSearch, readSteps, reached, alsoFrom, square, squaresWhere, sameSquare,
    onBoard };
})();

if (typeof module === "object" && module.exports) {
  module.exports = printedSearch;
}
