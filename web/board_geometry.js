// The board's one set of sizes, in the SVG's units, and where its marks stand: each square's box,
// its centre, and the ends of a line from one square towards another. Nothing here touches the
// page: the page's build reads the view box from here for index.html, which keeps the board's
// room before its script has drawn it.
"use strict";

const boardGeometry = ((reader) => {
  const { BOARD_SIZE, onBoard } = reader;
  const CELL = 50;
  const LEFT = 56; // room for the labels x=0 to x=3, and a slot number beyond the board's edge
  const TOP = 40; // room for the labels y=0 to y=3, and the same
  const EDGE = 18; // room for a slot number beyond the right and the bottom edge
  const OUTSIDE = 9; // how far beyond the edge a move off the board has its slot number
  const TRIM = 17; // a line stops short of a square's centre, so that its count stays readable
  const VIEW_BOX = `0 0 ${LEFT + BOARD_SIZE * CELL + EDGE} ${TOP + BOARD_SIZE * CELL + EDGE}`;

  function centre([x, y]) {
    return [LEFT + y * CELL + CELL / 2, TOP + x * CELL + CELL / 2];
  }

  // The box of square (X, Y), INSET from its edges.
  function box(x, y, inset) {
    return { x: LEFT + y * CELL + inset, y: TOP + x * CELL + inset, width: CELL - 2 * inset,
      height: CELL - 2 * inset };
  }

  // A line from the centre of FROM towards TO, short of both centres; a TO off the board ends
  // it where it leaves the board. Then a point beyond its end, for a number.
  function ends(from, to) {
    const [fromX, fromY] = centre(from);
    const [toX, toY] = centre(to);
    const length = Math.hypot(toX - fromX, toY - fromY);
    const [dx, dy] = [(toX - fromX) / length, (toY - fromY) / length];
    if (onBoard(to)) {
      return [fromX + dx * TRIM, fromY + dy * TRIM, toX - dx * TRIM, toY - dy * TRIM,
        toX, toY];
    }
    const right = LEFT + BOARD_SIZE * CELL;
    const bottom = TOP + BOARD_SIZE * CELL;
    const reach = Math.min(dx > 0 ? (right - fromX) / dx : dx < 0 ? (LEFT - fromX) / dx : Infinity,
      dy > 0 ? (bottom - fromY) / dy : dy < 0 ? (TOP - fromY) / dy : Infinity);
    return [fromX + dx * TRIM, fromY + dy * TRIM, fromX + dx * reach, fromY + dy * reach,
      fromX + dx * (reach + OUTSIDE), fromY + dy * (reach + OUTSIDE)];
  }

  return { CELL, LEFT, TOP, VIEW_BOX, box, centre, ends };
})(typeof module === "object" && module.exports ? require("./printed_search.js") : printedSearch);

if (typeof module === "object" && module.exports) {
  module.exports = boardGeometry;
}
