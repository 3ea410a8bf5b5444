// The board's sizes: the view boxes hold what is drawn in them, and no more; and the tree's
// pointers and the route's heads, drawn where they read.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { BADGE_RADIUS, CELL, HEADS, LEFT, LEGEND_VIEW_BOX, TIP_BEYOND, TOP, VIEW_BOX, box, centre,
  pointer, routeBadges, routeMove, swatch } from "./board_geometry.js";
import { HEAT } from "./colours.js";
import { SQUARES, searchFor } from "../testing/search.js";

const size = (viewBox) => viewBox.split(" ").map(Number).slice(2);

describe("the legend", () => {
  const [width, height] = size(LEGEND_VIEW_BOX);
  const swatches = HEAT.map((_, count) => swatch(count));
  test("a swatch for each count, side by side, apart, within the view box", () => {
    swatches.forEach((each, count) => {
      assert.ok(each.x >= 0 && each.y >= 0 && each.x + each.width <= width &&
        each.y + each.height <= height, `swatch ${count}: ${JSON.stringify(each)}`);
      if (count > 0) {
        const before = swatches[count - 1];
        assert.ok(each.x > before.x + before.width, `swatch ${count} touches the one before it`);
      }
    });
  });
  test("no more room than the swatches take", () => {
    const last = swatches[swatches.length - 1];
    assert.ok(width - (last.x + last.width) <= 2 && height - (last.y + last.height) <= 2,
      LEGEND_VIEW_BOX);
  });
  test("each count in the middle of its swatch", () => {
    for (const each of swatches) {
      assert.equal(each.centre, each.x + each.width / 2);
      assert.ok(each.baseline > each.y && each.baseline < each.y + each.height);
    }
  });
});

describe("the board", () => {
  test("every square within the view box, right of and below the labels' room", () => {
    const [width, height] = size(VIEW_BOX);
    for (const [x, y] of SQUARES) {
      const square = box(x, y, 0);
      assert.ok(square.x >= LEFT && square.y >= TOP && square.x + square.width < width &&
        square.y + square.height < height && square.width === CELL, `(${x}, ${y})`);
    }
  });
});

describe("the tree's pointers and the route's heads, for every pair of squares", () => {
  const unit = ([x1, y1, x2, y2]) => {
    const length = Math.hypot(x2 - x1, y2 - y1);
    return [(x2 - x1) / length, (y2 - y1) / length, length];
  };
  const inBox = ([x, y], { x: left, y: top, width, height }) => x >= left && x <= left + width &&
    y >= top && y <= top + height;
  // Where a square's count is drawn, its centre's digits and some room about them.
  const countBox = (square) => {
    const [cx, cy] = centre(square);
    return { x: cx - 7, y: cy - 8, width: 14, height: 16 };
  };
  for (const knight of SQUARES) {
    test(`knight on (${knight})`, () => {
      for (const target of SQUARES) {
        const search = searchFor(knight, target);
        const pair = `knight (${knight}), target (${target})`;
        for (const [from, to] of search.steps[search.steps.length - 1].tree) {
          const line = pointer(to, from);
          const [dx, dy, length] = unit(line);
          const [ux, uy] = unit([...centre(to), ...centre(from)]);
          const shaft = length - (1 - TIP_BEYOND) * HEADS.tree;
          const tip = [line[2] + dx * TIP_BEYOND * HEADS.tree, line[3] + dy * TIP_BEYOND * HEADS.tree];
          const where = `${pair}: the pointer in (${to}) towards (${from})`;
          assert.ok(Math.abs(dx - ux) < 1e-9 && Math.abs(dy - uy) < 1e-9, `${where} points away`);
          assert.ok(shaft >= 2 * HEADS.tree, `${where}: a shaft of ${shaft}`);
          assert.ok(inBox(tip, box(...to, 0)) && !inBox(line.slice(0, 2), countBox(to)),
            `${where}: from (${line.slice(0, 2)}) to the tip at (${tip})`);
        }
        const { route } = search;
        const badges = routeBadges(route);
        for (let at = 1; at < route.length; at += 1) {
          const line = routeMove(route[at - 1], route[at]);
          const [dx, dy] = unit(line);
          const tip = [line[2] + dx * TIP_BEYOND * HEADS.route,
            line[3] + dy * TIP_BEYOND * HEADS.route];
          const where = `${pair}: the route's head in (${route[at]}), its tip at (${tip})`;
          assert.ok(inBox(tip, box(...route[at], CELL / 8)), `${where}, near an edge`);
          assert.ok(!inBox(tip, countBox(route[at])), `${where}, on the count`);
          // The whole head, as its marker draws it (a triangle of HEADS.route, its back
          // TIP_BEYOND of it short of the tip), clear of every number's disc.
          const [back, across] = [HEADS.route * (1 - TIP_BEYOND), HEADS.route / 2];
          for (let u = 0; u <= 20; u += 1) {
            for (let v = -u; v <= u; v += 2) {
              // Points of the triangle from its tip (u = 0) to its back (u = 20).
              const behind = HEADS.route * u / 20;
              const side = across * v / 20;
              const point = [tip[0] - dx * behind - dy * side, tip[1] - dy * behind + dx * side];
              const near = badges.findIndex(([x, y]) => Math.hypot(point[0] - x,
                point[1] - y) <= BADGE_RADIUS);
              assert.equal(near, -1, `${where}: its point (${point}) under the number ${near + 1}`);
            }
          }
          assert.ok(back > 0, where);
        }
        // Each number on its own move, between its ends.
        badges.forEach(([x, y], at) => {
          const [x1, y1, x2, y2] = routeMove(route[at], route[at + 1]);
          const part = Math.abs(x2 - x1) > Math.abs(y2 - y1) ? (x - x1) / (x2 - x1)
            : (y - y1) / (y2 - y1);
          assert.ok(part > 0.1 && part < 0.7, `${pair}: number ${at + 1} at ${part} of its move`);
          assert.ok(Math.abs((x - x1) * (y2 - y1) - (y - y1) * (x2 - x1)) < 1e-6,
            `${pair}: number ${at + 1} off its move`);
        });
      }
    });
  }
});
