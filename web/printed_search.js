// Reads the search back out of what the program printed: the route lines and the table of move
// counts, with the target taken from what the page handed on to the program. Nothing here touches
// the page, so that Node's test runner checks it on the native program's own output.
//
// The board shows only what the program printed. Whatever the page cannot square with it (a
// knight that is not where it was typed, a route that is no walk of knight moves or whose counts
// do not rise one by one) makes the run unreadable, and the board then shows nothing of it.
"use strict";

(function (root, factory) {
  if (typeof module === "object" && module.exports) {
    module.exports = factory();
  } else {
    root.printedSearch = factory();
  }
}(typeof self !== "undefined" ? self : this, function () {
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

  function routeInWords(search) {
    const { route } = search;
    if (route.length === 1) {
      return `The knight already stands on the target, ${square(...route[0])}: no move.`;
    }
    const moves = route.length - 1;
    const between = route.slice(1, -1).map((step) => `to ${square(...step)}, then `).join("");
    return `Route in ${moves} ${moves === 1 ? "move" : "moves"}: from the knight on ` +
      `${square(...route[0])} ${between}to the target on ${square(...route[route.length - 1])}.`;
  }

  function layerInWords(search, layer) {
    const squares = squaresWhere(search.counts, (count) => reached(count, layer)).length;
    const count = layer === 0 ? "count 0, the knight alone" : `counts 0 to ${layer}`;
    return `Shown: ${count} (layer ${layer} of ${search.highest}), ${squares} of ` +
      `${BOARD_SIZE * BOARD_SIZE} squares reached.`;
  }

  // Why squares other than the target carry the target's count, where some do; null elsewhere.
  function stopInWords(search) {
    const { counts, route, target } = search;
    const distance = route.length - 1;
    const others = squaresWhere(counts, (count, x, y) =>
      count === distance && !sameSquare([x, y], target)).map((at) => square(...at));
    if (distance === 0 || others.length === 0) {
      return null;
    }
    const from = square(...route[route.length - 2]);
    const list = others.length === 1 ? others[0]
      : `${others.slice(0, -1).join(", ")} and ${others[others.length - 1]}`;
    return `The search reached the target from ${from}. It stops only between two squares, so ` +
      `every move of ${from} was tried first, and the squares reached until then keep their ` +
      `counts: besides the target, ${list} ${others.length === 1 ? "has" : "have"} count ` +
      `${distance} too.`;
  }

  return { BOARD_SIZE, readSearch, reached, routeInWords, layerInWords, stopInWords, square };
}));
