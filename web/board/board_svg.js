// The board's SVG, made once: its arrowheads, the row and column labels, each square with its
// outlines, count and letters, and a group for each kind of line, each later one above the ones
// before it; and the heat legend's swatches. board_drawing.js draws each step into it.
import { HEAT, ROUTE } from "./colours.js";
import { CELL, HEADS, LEFT, TIP_BEYOND, TOP, box, centre, swatch } from "./board_geometry.js";
import { BOARD_SIZE } from "../model/squares.js";

const SVG = "http://www.w3.org/2000/svg";
// The side of the corner that marks a square the learner marked.
const MINE = 18;

export function svgElement(name, attributes, parent) {
  const made = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) {
    made.setAttribute(key, value);
  }
  if (parent) {
    parent.appendChild(made);
  }
  return made;
}

// A swatch for each count, with the count on it, in LEGEND.
export function drawHeatLegend(legend) {
  HEAT.forEach((fill, count) => {
    const group = svgElement("g", { "data-count": String(count) }, legend);
    const { x, y, width, height, rx, centre: middle, baseline } = swatch(count);
    svgElement("rect", { x, y, width, height, rx, fill }, group);
    svgElement("text", { x: middle, y: baseline, "text-anchor": "middle" }, group)
      .textContent = String(count);
  });
}

// A head of SIZE units, whatever its line's width, its tip a fifth of it beyond the line's end.
function arrowHead(defs, id, colour, size) {
  const head = svgElement("marker", { id, viewBox: "0 0 10 10", refX: String(10 * (1 - TIP_BEYOND)),
    refY: "5", markerUnits: "userSpaceOnUse", markerWidth: size, markerHeight: size,
    orient: "auto-start-reverse" }, defs);
  svgElement("path", { d: "M 0 0 L 10 5 L 0 10 z", fill: colour }, head);
}

// The square at (X, Y): its group in SQUARES, its box, outlines and count, and its letters in
// MARKS.
function makeSquare(x, y, squares, marks) {
  const group = svgElement("g", { "data-square": `${x} ${y}` }, squares);
  const rect = svgElement("rect", { ...box(x, y, 1), rx: 3 }, group);
  const next = svgElement("rect", { ...box(x, y, 3), rx: 2, class: "next-ring" }, group);
  const alsoIn = svgElement("rect", { ...box(x, y, 3), rx: 2, class: "also-in-ring" }, group);
  const ring = svgElement("rect", { ...box(x, y, 5), rx: 3, class: "target-ring" }, group);
  const [cx, cy] = centre([x, y]);
  const count = svgElement("text", { x: cx, y: cy + 7, "text-anchor": "middle", class: "count" },
    group);
  const corner = box(x, y, 5);
  const letters = svgElement("text", { x: corner.x, y: corner.y + 10, class: "mark" }, marks);
  // The learner's mark of a wrong answer, in the square's top right corner: a filled corner with
  // a tick where it was right, with a cross where wrong, a dashed one with a question mark where
  // a square was missed (its class and sign set as it is drawn), so that shape tells them apart.
  const right = corner.x + corner.width;
  const mine = svgElement("g", { class: "mine-mark" }, group);
  svgElement("path", { d: `M ${right - MINE} ${corner.y} L ${right} ${corner.y} ` +
    `L ${right} ${corner.y + MINE} z` }, mine);
  const sign = svgElement("text", { x: right - 4, y: corner.y + 7, "text-anchor": "middle",
    class: "mine-sign" }, mine);
  return { group, rect, next, alsoIn, ring, count, letters, mine, sign };
}

// Fills SVG with the board: { cells[x][y], tree, tries, route, badges }, the groups that each
// step's lines and numbers go into.
export function makeBoardSvg(svg) {
  const defs = svgElement("defs", {}, svg);
  arrowHead(defs, "route-head", ROUTE, HEADS.route);
  arrowHead(defs, "try-head", "#000", HEADS.try);
  arrowHead(defs, "tree-head", "#333", HEADS.tree);
  for (let y = 0; y < BOARD_SIZE; y += 1) {
    svgElement("text", { x: LEFT + y * CELL + CELL / 2, y: TOP - 8, "text-anchor": "middle",
      class: "label" }, svg).textContent = `y=${y}`;
  }
  const squares = svgElement("g", {}, svg);
  const tree = svgElement("g", { class: "tree" }, svg);
  const tries = svgElement("g", { class: "tries" }, svg);
  const route = svgElement("g", { class: "route" }, svg);
  const marks = svgElement("g", {}, svg);
  const badges = svgElement("g", {}, svg);
  const cells = [];
  for (let x = 0; x < BOARD_SIZE; x += 1) {
    svgElement("text", { x: LEFT - 6, y: TOP + x * CELL + CELL / 2 + 4, "text-anchor": "end",
      class: "label" }, svg).textContent = `x=${x}`;
    cells.push(Array.from({ length: BOARD_SIZE }, (_, y) => makeSquare(x, y, squares, marks)));
  }
  return { cells, tree, tries, route, badges };
}
