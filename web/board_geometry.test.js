// The board's sizes: the view boxes hold what is drawn in them, and no more.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { CELL, LEFT, LEGEND_VIEW_BOX, TOP, VIEW_BOX, box, swatch } from "./board_geometry.js";
import { HEAT } from "./colours.js";
import { SQUARES } from "./testing/search.js";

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
