// The board's one set of sizes, in the SVG's units, and where its marks stand: each square's box,
// its centre, a line from one square's side to another's, the short marks drawn inside a square
// towards another, and the legend's swatches. Nothing here touches the page: the page's build
// reads the view boxes from here for index.html, which keeps the board's room before its script
// has drawn it.
import { HEAT } from "./colours.js";
import { BOARD_SIZE } from "../model/squares.js";

export const CELL = 50;
export const LEFT = 34; // room for the labels x=0 to x=3
export const TOP = 22; // room for the labels y=0 to y=3
const EDGE = 4; // room for the outline of a square at the right and the bottom edge
export const VIEW_BOX = `0 0 ${LEFT + BOARD_SIZE * CELL + EDGE} ${TOP + BOARD_SIZE * CELL + EDGE}`;
// How far inside a square's side a line between squares ends.
const SIDE_INSET = 1;
// The span, from a square's centre, of the marks drawn inside it towards another square: they
// start clear of its count. The tree's pointer is a shaft more than twice as long as its head,
// whose tip stays inside the square.
const INNER = 11;
const POINTER_START = 9;
const POINTER_END = 22;
const STUB_END = 21;
// Each kind of arrowhead's length (as wide as long), in the SVG's units; a head's tip stands
// TIP_BEYOND of its length beyond the end of its line.
export const HEADS = { route: 9, try: 10, tree: 4 };
export const TIP_BEYOND = 0.2;
// How far from the centre of the square it reaches the tip of a route's head stands: well inside
// the square, clear of its count.
const ROUTE_TIP = 14;

export function centre([x, y]) {
  return [LEFT + y * CELL + CELL / 2, TOP + x * CELL + CELL / 2];
}

// The box of square (X, Y), INSET from its edges.
export function box(x, y, inset) {
  return { x: LEFT + y * CELL + inset, y: TOP + x * CELL + inset, width: CELL - 2 * inset,
    height: CELL - 2 * inset };
}

// The unit step from the centre of FROM towards the centre of TO, which may be off the board.
function towards(from, to) {
  const [fromX, fromY] = centre(from);
  const [toX, toY] = centre(to);
  const length = Math.hypot(toX - fromX, toY - fromY);
  return [(toX - fromX) / length, (toY - fromY) / length];
}

// The point at DISTANCE from the centre of FROM on the line towards TO.
function along(from, to, distance) {
  const [fromX, fromY] = centre(from);
  const [dx, dy] = towards(from, to);
  return [fromX + dx * distance, fromY + dy * distance];
}

// The part of the line from the centre of FROM towards TO between distances NEAR and FAR.
function span(from, to, near, far) {
  return [...along(from, to, near), ...along(from, to, far)];
}

// How far from the centre of FROM the line towards TO leaves its box, less SIDE_INSET.
function sideDistance(from, to) {
  const [dx, dy] = towards(from, to);
  return CELL / 2 / Math.max(Math.abs(dx), Math.abs(dy)) - SIDE_INSET;
}

// A line from the side of square FROM to the side of square TO, along the line between their
// centres; then its middle.
export function sides(from, to) {
  const [x1, y1] = along(from, to, sideDistance(from, to));
  const [x2, y2] = along(to, from, sideDistance(to, from));
  return [x1, y1, x2, y2, (x1 + x2) / 2, (y1 + y2) / 2];
}

// Inside square AT, a short pointer towards the square it was reached from, FROM.
export function pointer(at, from) {
  return span(at, from, POINTER_START, POINTER_END);
}

// A move of the route: from the side of square FROM to where its head's tip stands inside TO.
export function routeMove(from, to) {
  const [x1, y1] = along(from, to, sideDistance(from, to));
  const [x2, y2] = along(to, from, ROUTE_TIP + HEADS.route * TIP_BEYOND);
  return [x1, y1, x2, y2];
}

// The corners of the head at the end of LINE, [x1, y1, x2, y2], SIZE long and as wide: its tip
// TIP_BEYOND of it past the line's end, its back corners across the line behind.
export function headCorners([x1, y1, x2, y2], size) {
  const length = Math.hypot(x2 - x1, y2 - y1);
  const [dx, dy] = [(x2 - x1) / length, (y2 - y1) / length];
  const back = size * (1 - TIP_BEYOND);
  const tip = [x2 + dx * size * TIP_BEYOND, y2 + dy * size * TIP_BEYOND];
  return [tip, [x2 - dx * back - dy * size / 2, y2 - dy * back + dx * size / 2],
    [x2 - dx * back + dy * size / 2, y2 - dy * back - dx * size / 2]];
}

// The radius of a number's disc.
export const BADGE_RADIUS = 7;
// Where along its move a route's order number may stand, from the side it leaves, first choice
// first: a quarter of the way, else the nearest place clear of every head.
const BADGE_PLACES = [0.25, 0.3, 0.2, 0.35, 0.4, 0.15, 0.45, 0.5, 0.55, 0.6];

// Whether a disc at POINT of radius BADGE_RADIUS keeps clear of the triangle CORNERS: its centre
// outside it and at least a radius from each side.
function discClear(point, corners) {
  const side = (a, b) => (point[0] - b[0]) * (a[1] - b[1]) - (a[0] - b[0]) * (point[1] - b[1]);
  const turns = corners.map((corner, at) => side(corner, corners[(at + 1) % 3]));
  const inside = turns.every((turn) => turn >= 0) || turns.every((turn) => turn <= 0);
  const distance = (a, b) => {
    const [ex, ey] = [b[0] - a[0], b[1] - a[1]];
    const along = Math.max(0, Math.min(1, ((point[0] - a[0]) * ex + (point[1] - a[1]) * ey) /
      (ex * ex + ey * ey)));
    return Math.hypot(point[0] - a[0] - along * ex, point[1] - a[1] - along * ey);
  };
  return !inside && corners.every((corner, at) => distance(corner, corners[(at + 1) % 3]) >
    BADGE_RADIUS);
}

// The centre of each order number of ROUTE's moves, from the knight: on its move, clear of every
// move's head, where the head of one move would stand under the number of another.
export function routeBadges(route) {
  const moves = route.slice(1).map((to, at) => routeMove(route[at], to));
  const heads = moves.map((move) => headCorners(move, HEADS.route));
  return moves.map(([x1, y1, x2, y2]) => {
    const at = (part) => [x1 + (x2 - x1) * part, y1 + (y2 - y1) * part];
    const clear = BADGE_PLACES.find((part) => heads.every((head) => discClear(at(part), head)));
    return at(clear ?? BADGE_PLACES[0]);
  });
}

// Inside square FROM, a stub towards TO, which is off the board.
export function stub(from, to) {
  return span(from, to, INNER, STUB_END);
}

// The legend: a swatch for each count's colour, side by side, the count on it.
export const SWATCH = { width: 28, height: 22, gap: 2, rx: 3 };
export const LEGEND_VIEW_BOX = `0 0 ${HEAT.length * (SWATCH.width + SWATCH.gap)} ` +
  `${SWATCH.height + SWATCH.gap}`;

// The box of the swatch for COUNT, its centre's x and its text's baseline.
export function swatch(count) {
  const x = count * (SWATCH.width + SWATCH.gap) + SWATCH.gap / 2;
  return { x, y: SWATCH.gap / 2, width: SWATCH.width, height: SWATCH.height, rx: SWATCH.rx,
    centre: x + SWATCH.width / 2, baseline: SWATCH.gap / 2 + 16 };
}
