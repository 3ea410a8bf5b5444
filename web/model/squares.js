// The board as the page knows it, the same as the program's: its size, the knight's eight moves
// in slot order, and squares as [x, y] (row, then column), written as the program writes them,
// "(x ; y)". Nothing here touches the page.

export const BOARD_SIZE = 4;
export const KNIGHT_MOVES = [[2, 1], [1, 2], [-1, 2], [-2, 1], [-2, -1], [-1, -2], [1, -2],
  [2, -1]];

export function square(x, y) {
  return `(${x} ; ${y})`;
}

// A square as the page's data attributes name it: "x y".
export function squareName(at) {
  return at.join(" ");
}

export function sameSquare(a, b) {
  return a[0] === b[0] && a[1] === b[1];
}

export function onBoard([x, y]) {
  return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE;
}

export function isKnightMove(from, to) {
  return KNIGHT_MOVES.some(([dx, dy]) => from[0] + dx === to[0] && from[1] + dy === to[1]);
}

// The squares [x, y] whose count passes TEST(count, x, y), row by row.
export function squaresWhere(counts, test) {
  const found = [];
  counts.forEach((row, x) => row.forEach((count, y) => {
    if (test(count, x, y)) {
      found.push([x, y]);
    }
  }));
  return found;
}

// Whether the step that shows the counts up to LAYER has reached a square with COUNT.
export function reached(count, layer) {
  return count >= 0 && count <= layer;
}
