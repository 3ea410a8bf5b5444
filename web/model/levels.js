// The exercises' levels, by the length of the route that a pair of squares has: how many moves
// the knight needs from one to the other. The length does not depend on the order in which the
// moves are tried, only on the board, so the page may work it out itself; the route and every
// answer stay the program's. Nothing here touches the page.
import { BOARD_SIZE, KNIGHT_MOVES, onBoard, sameSquare } from "./squares.js";

// Each level's shortest and longest route, in moves; the first is the one chosen unless a link
// or the learner chooses another.
export const LEVELS = { short: [1, 2], middle: [3, 3], long: [4, 5] };
export const LEVEL_NAMES = Object.keys(LEVELS);
export const FIRST_LEVEL = "middle";

// The fewest moves from KNIGHT to every square, by rows: a breadth-first walk of the board.
function movesFrom(knight) {
  const moves = Array.from({ length: BOARD_SIZE }, () => Array(BOARD_SIZE).fill(null));
  moves[knight[0]][knight[1]] = 0;
  const queue = [knight];
  while (queue.length > 0) {
    const [x, y] = queue.shift();
    for (const [dx, dy] of KNIGHT_MOVES) {
      const to = [x + dx, y + dy];
      if (onBoard(to) && moves[to[0]][to[1]] === null) {
        moves[to[0]][to[1]] = moves[x][y] + 1;
        queue.push(to);
      }
    }
  }
  return moves;
}

// Every pair of two squares, knight first, whose route is as long as LEVEL asks, row by row.
export function pairsOf(level) {
  const [fewest, most] = LEVELS[level];
  const pairs = [];
  for (let at = 0; at < BOARD_SIZE * BOARD_SIZE; at += 1) {
    const knight = [Math.floor(at / BOARD_SIZE), at % BOARD_SIZE];
    const moves = movesFrom(knight);
    moves.forEach((row, x) => row.forEach((length, y) => {
      if (!sameSquare(knight, [x, y]) && length >= fewest && length <= most) {
        pairs.push([knight, [x, y]]);
      }
    }));
  }
  return pairs;
}
