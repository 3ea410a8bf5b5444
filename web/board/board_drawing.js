// The board in SVG, one view of a step at a time (step_view.js). One thing is in front at each
// step: the only lines across squares are the tries of the square taken (a solid arrow from side
// to side to a square reached now, a dashed line to one reached already, each with its slot
// number in the middle; a dotted stub inside the taken square, ending in a cross, for a move off
// the board). Every square reached shows its count as a heat map and, inside it, a short pointer
// towards the square it came from (the tree); the queue's front, the square taken next, is
// outlined dashed. At the last step the squares never reached show -1, the route is drawn in
// front, its moves numbered from the knight, each ending well inside its square, where its head
// takes the place of the square's pointer, the last tries are thin and unnumbered, and the other
// equally short ways into the target are outlined in the route's colour.
import { makeBoardSvg, svgElement } from "./board_svg.js";
import { BADGE_RADIUS, pointer, routeBadges, routeMove, sides, stub } from "./board_geometry.js";
import { squareLook } from "./square_look.js";
import { BOARD_SIZE, onBoard, squareName } from "../model/squares.js";

// An off-board stub ends in a cross of this half-width.
const CROSS = 3;
// The sign in the corner of each of the learner's marks.
const MINE_SIGNS = { right: "\u2713", wrong: "\u2717", missed: "?" };
const SQUARE_DATA = ["count", "reached", "mark", "taken", "alsoFrom", "next", "alsoIn", "mine"];

function drawSquare(cell, look) {
  const { group, rect, next, alsoIn, ring, count, letters, mine, sign } = cell;
  for (const name of SQUARE_DATA) {
    delete group.dataset[name];
  }
  Object.assign(group.dataset, look.data);
  group.setAttribute("class", look.className);
  rect.setAttribute("fill", look.fill);
  count.textContent = look.count;
  letters.textContent = look.letters;
  next.setAttribute("visibility", look.next ? "visible" : "hidden");
  alsoIn.setAttribute("visibility", look.alsoIn ? "visible" : "hidden");
  ring.setAttribute("visibility", look.ring ? "visible" : "hidden");
  mine.setAttribute("visibility", look.mine ? "visible" : "hidden");
  mine.setAttribute("class", `mine-mark ${look.mine || ""}`.trim());
  sign.textContent = MINE_SIGNS[look.mine] ?? "";
}

// The SVG element SVG, drawn afresh for each view.
export function createBoardDrawing(svg) {
  const board = makeBoardSvg(svg);

  // A number in a small disc at (X, Y).
  function badge(x, y, text, kind) {
    const group = svgElement("g", { class: `badge ${kind}` }, board.badges);
    svgElement("circle", { cx: x, cy: y, r: BADGE_RADIUS }, group);
    svgElement("text", { x, y: y + 3.5, "text-anchor": "middle" }, group).textContent = text;
  }

  // Each square reached but the knight's holds a pointer towards the square it came from; at the
  // last step, a square on the route shows the route's head in its place.
  function drawTree(at, route) {
    for (const [from, to] of at.tree) {
      if (route.some((square) => square[0] === to[0] && square[1] === to[1])) {
        continue;
      }
      const [x1, y1, x2, y2] = pointer(to, from);
      svgElement("line", { class: "tree-move", "data-from": squareName(from),
        "data-to": squareName(to), x1, y1, x2, y2, "marker-end": "url(#tree-head)" }, board.tree);
    }
  }

  // A try off the board: a stub inside the square taken that ends in a cross.
  function drawOffTry(move, common, faint) {
    const [x1, y1, x2, y2] = stub(move.from, move.to);
    svgElement("line", { ...common, x1, y1, x2, y2 }, board.tries);
    const length = Math.hypot(x2 - x1, y2 - y1);
    const [dx, dy] = [(x2 - x1) / length, (y2 - y1) / length];
    const [ax, ay] = [(dx - dy) * CROSS, (dy + dx) * CROSS];
    svgElement("path", { class: `off-end${faint ? " faint" : ""}`, "data-slot": String(move.slot),
      d: `M ${x2 - ax} ${y2 - ay} L ${x2 + ax} ${y2 + ay} M ${x2 + ay} ${y2 - ax} ` +
        `L ${x2 - ay} ${y2 + ax}` }, board.tries);
  }

  // The tries of the square taken: to a square on the board from side to side, with its slot
  // number in the middle; off the board, a stub. FAINT, once the route is shown: thin, and
  // without their numbers.
  function drawTries(at, faint) {
    for (const move of at.tries) {
      const common = { class: `try-move ${move.outcome}${faint ? " faint" : ""}`,
        "data-slot": String(move.slot), "data-from": squareName(move.from),
        "data-to": squareName(move.to), "data-outcome": move.outcome };
      if (!onBoard(move.to)) {
        drawOffTry(move, common, faint);
        continue;
      }
      const [x1, y1, x2, y2, midX, midY] = sides(move.from, move.to);
      svgElement("line", { ...common, x1, y1, x2, y2,
        ...(move.outcome === "reached" ? { "marker-end": "url(#try-head)" } : {}) }, board.tries);
      if (!faint) {
        badge(midX, midY, String(move.slot), `slot ${move.outcome}`);
      }
    }
  }

  // The route's moves, each with its order number, which no head stands under.
  function drawRoute(route) {
    const badges = routeBadges(route);
    for (let order = 1; order < route.length; order += 1) {
      const [x1, y1, x2, y2] = routeMove(route[order - 1], route[order]);
      svgElement("line", { class: "route-move", "data-from": squareName(route[order - 1]),
        "data-to": squareName(route[order]), "data-order": String(order), x1, y1, x2, y2,
        "marker-end": "url(#route-head)" }, board.route);
      badge(...badges[order - 1], String(order), "order");
    }
  }

  return {
    draw(view) {
      const { search } = view;
      svg.dataset.step = search === null ? "" : String(view.step);
      svg.dataset.steps = search === null ? "" : String(view.last);
      svg.dataset.try = search === null ? "" : String(view.lit.tries);
      svg.dataset.layer = search === null || view.layer < 0 ? "" : String(view.layer);
      for (let x = 0; x < BOARD_SIZE; x += 1) {
        for (let y = 0; y < BOARD_SIZE; y += 1) {
          drawSquare(board.cells[x][y], squareLook(view, x, y));
        }
      }
      for (const group of [board.tree, board.tries, board.route, board.badges]) {
        group.replaceChildren();
      }
      if (search === null) {
        return;
      }
      drawTree(view.at, view.isLast ? search.route : []);
      drawTries(view.at, view.isLast);
      if (view.isLast) {
        drawRoute(search.route);
      }
    },
  };
}
