// Reads the search back out of what the program printed: the route lines and the table of move
// counts, with the target taken from what the page handed on to the program. Nothing here touches
// the page, so that Node's test runner checks it on the native program's own output.
//
// The board shows only what the program printed. Whatever the page cannot square with it (a
// knight that is not where it was typed, a route that is no walk of knight moves or whose counts
// do not rise one by one) makes the run unreadable, and the board then shows nothing of it.
import { FIELD, FIELD_WIDTH, PROMPTS, REJECTION, ROUTE_LINE } from "./program_texts.js";
import { BOARD_SIZE, isKnightMove, sameSquare, square, squaresWhere } from "./squares.js";

const ALL_PROMPTS = PROMPTS.join("");
// The white space that the program's formatted reads skip.
const WHITE_SPACE = /[ \t\n\v\f\r]+/;
const WHOLE_NUMBER = /^[+-]?[0-9]+$/;

function pending() {
  return { status: "pending" };
}

// Why the board cannot read a run: KEY of the page's catalogue with its VALUES, where a value may
// itself be such a reason, said in the page's language.
export const reason = (key, values = {}) => ({ key, values });

// A run the board cannot read, for the reason of KEY and VALUES.
export function unreadable(key, values = {}) {
  return { status: "unreadable", reason: reason(key, values) };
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
      return unreadable("unreadableNoRouteLine", { line: lines[next] });
    }
    printedRoute.push([Number(line[1]), Number(line[2])]);
  }
  // Each row of the table is followed by an empty line.
  const table = lines.slice(next + 1);
  const counts = [];
  for (let line = 0; line < table.length; line += 1) {
    if (line >= 2 * BOARD_SIZE) {
      return unreadable("unreadableAfterTable", { line: table[line] });
    }
    if (line % 2 === 1) {
      if (table[line] !== "") {
        return unreadable("unreadableNotEmpty", { line: table[line] });
      }
      continue;
    }
    const row = tableRow(table[line]);
    if (row === null) {
      return unreadable("unreadableNoRow", { line: table[line] });
    }
    counts.push(row);
  }
  if (next === lines.length || table.length < 2 * BOARD_SIZE) {
    return pending();
  }
  if (tail !== "") {
    return unreadable("unreadableAfterTable", { line: tail });
  }
  return { status: "table", printedRoute, counts };
}

// The search in what the program PRINTED, given what was HANDED ON to it: { status } "pending"
// while it is not whole, "rejected", "unreadable" with its reason, or "table" with the counts,
// the knight, the target, the route from the knight and the highest count.
export function readSearch(printed, handedOn) {
  if (!printed.startsWith(ALL_PROMPTS)) {
    return ALL_PROMPTS.startsWith(printed) ? pending()
      : unreadable("unreadablePrompts");
  }
  const report = printed.slice(ALL_PROMPTS.length);
  if (REJECTION.startsWith(report)) {
    return report === REJECTION ? { status: "rejected" } : pending();
  }
  if (report.startsWith(REJECTION)) {
    return unreadable("unreadableAfterMessage");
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
    return unreadable("unreadableNoSquares");
  }
  const { target } = typed;
  const atZero = squaresWhere(counts, (count) => count === 0);
  if (atZero.length !== 1) {
    return unreadable("unreadableZeros", { count: atZero.length });
  }
  const knight = atZero[0];
  if (!sameSquare(knight, typed.knight)) {
    return unreadable("unreadableKnightNotAtZero", { zero: square(...knight),
      knight: square(...typed.knight) });
  }
  // Printed from the target's side: the square before the target first, the knight's last.
  const route = printedRoute.slice().reverse();
  route.push(target);
  if (!sameSquare(route[0], knight)) {
    return unreadable("unreadableRouteStart", { square: square(...route[0]) });
  }
  for (let step = 1; step < route.length; step += 1) {
    if (!isKnightMove(route[step - 1], route[step])) {
      return unreadable("unreadableNoMove", { from: square(...route[step - 1]),
        to: square(...route[step]) });
    }
  }
  for (let step = 0; step < route.length; step += 1) {
    const [x, y] = route[step];
    if (counts[x][y] !== step) {
      return unreadable("unreadableRouteCount", { square: square(x, y), step,
        count: counts[x][y] });
    }
  }
  const highest = Math.max(...counts.flat());
  return { status: "table", counts, knight, target, route, highest };
}

// The other squares one move from the target with a count one less than the target's: equally
// short ways in, sorted by x, then y.
export function alsoFrom(search) {
  const { counts, route, target } = search;
  if (route.length < 2) {
    return [];
  }
  const before = route[route.length - 2];
  return squaresWhere(counts, (count, x, y) => count === route.length - 2 &&
    isKnightMove([x, y], target) && !sameSquare([x, y], before));
}
