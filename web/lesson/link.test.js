// A link's fields read at their edges, and the link the page writes for a step.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { linkTo, readLink } from "./link.js";

const followed = (numbers, step = null, tries = null, present = false, predict = false,
  lang = null, level = null, more = {}) => ({ numbers, step, tries, line: null, present, predict,
  code: false, lang, level, by: null, ...more });
const REFUSED = { refused: true, lang: null };
// Refused, but said in the language that the link names.
const REFUSED_IN_CZECH = { refused: true, lang: "cs" };

describe("a link read", () => {
  // Each: the address's fragment, and what the page takes from it.
  const cases = [
    ["", null],
    ["#", null],
    ["#knight=0,0&target=3,3", followed(["0", "0", "3", "3"])],
    ["knight=0,0&target=3,3", followed(["0", "0", "3", "3"])],
    ["#target=3,3&knight=0,1", followed(["0", "1", "3", "3"])],
    ["#knight=0,0&target=3,0&step=5", followed(["0", "0", "3", "0"], 5)],
    ["#knight=0,0&target=3,0&step=0", followed(["0", "0", "3", "0"], 0)],
    ["#knight=0,0&target=3,0&step=999", followed(["0", "0", "3", "0"], 999)],
    ["#knight=0,0&target=3,0&step=007", followed(["0", "0", "3", "0"], 7)],
    ["#knight=0,0&target=3,0&step=1&try=0", followed(["0", "0", "3", "0"], 1, 0)],
    ["#knight=0,0&target=3,0&step=1&try=8", followed(["0", "0", "3", "0"], 1, 8)],
    ["#knight=0,0&target=3,0&step=1&present=1", followed(["0", "0", "3", "0"], 1, null, true)],
    ["#present=1&target=3,0&knight=0,0", followed(["0", "0", "3", "0"], null, null, true)],
    // The presenting view alone, without a search.
    ["#present=1", followed(null, null, null, true)],
    // Prediction mode, with a search, alone, and with the presenting view.
    ["#knight=0,0&target=3,0&step=2&predict=1", followed(["0", "0", "3", "0"], 2, null, false,
      true)],
    ["#predict=1", followed(null, null, null, false, true)],
    ["#predict=1&present=1", followed(null, null, null, true, true)],
    // The page's language, with a search and alone.
    ["#knight=0,0&target=3,0&lang=cs", followed(["0", "0", "3", "0"], null, null, false, false,
      "cs")],
    ["#lang=en", followed(null, null, null, false, false, "en")],
    ["#lang=cs&predict=1", followed(null, null, null, false, true, "cs")],
    // The exercises' level, with a search, alone and with the other views.
    ["#knight=0,0&target=3,0&step=2&predict=1&level=long", followed(["0", "0", "3", "0"], 2,
      null, false, true, null, "long")],
    ["#level=short", followed(null, null, null, false, false, null, "short")],
    ["#predict=1&lang=cs&level=middle", followed(null, null, null, false, true, "cs", "middle")],
    // findRoute's code at a line, and what a press steps.
    ["#knight=0,0&target=3,0&step=2&line=1&code=1", followed(["0", "0", "3", "0"], 2, null,
      false, false, null, null, { line: 1, code: true })],
    ["#knight=0,0&target=3,0&step=2&line=999&by=try", followed(["0", "0", "3", "0"], 2, null,
      false, false, null, null, { line: 999, by: "try" })],
    ["#code=1", followed(null, null, null, false, false, null, null, { code: true })],
    ["#by=line&present=1", followed(null, null, null, true, false, null, null, { by: "line" })],
    // The program says what it makes of numbers off the board, or of three characters.
    ["#knight=0,4&target=3,3", followed(["0", "4", "3", "3"])],
    ["#knight=-1,%2B03&target=999,-99", followed(["-1", "+03", "999", "-99"])],
    // Not of the form.
    ["#knight=0,0,3&target=0", REFUSED],
    ["#knight=0&target=0,3,3", REFUSED],
    ["#knight=0,0&target=3", REFUSED],
    ["#knight=0,0&target=3,3,3", REFUSED],
    ["#knight=0,0", REFUSED],
    ["#target=3,3", REFUSED],
    ["#knight=0,0&target=3,3&knight=1,1", REFUSED],
    ["#knight=0,0&target=3,", REFUSED],
    ["#knight=,0&target=3,3", REFUSED],
    ["#knight=0,0&target=3,3&step=", REFUSED],
    ["#knight=0000,0&target=3,3", REFUSED],
    ["#knight=0,0&target=3,+333", REFUSED],
    ["#knight=0,0&target=3,x", REFUSED],
    ["#knight=0,0&target=3,a", REFUSED], // a hexadecimal digit
    ["#knight=0,0&target=3,0x1", REFUSED],
    ["#knight=0,0&target=1e1,3", REFUSED], // a number to JavaScript, not to the program
    ["#knight=0,0&target=3,%200", REFUSED],
    ["#knight=0,0&target=3,+3", REFUSED], // a plus in a query is a space
    ["#knight=0,0&target=3,3.0", REFUSED],
    ["#knight=0,0&target=3,<b>3</b>", REFUSED],
    ["#knight=0,0&target=3,3&step=1000", REFUSED],
    ["#knight=0,0&target=3,3&step=-1", REFUSED],
    ["#knight=0,0&target=3,3&step=1&step=2", REFUSED],
    ["#knight=0,0&target=3,3&try=1", REFUSED],
    ["#knight=0,0&target=3,3&step=1&try=9", REFUSED],
    ["#knight=0,0&target=3,3&step=1&try=-1", REFUSED],
    ["#knight=0,0&target=3,3&step=1&try=1&try=2", REFUSED],
    ["#knight=0,0&target=3,3&play=1", REFUSED],
    ["#junk", REFUSED],
    ["#present=0", REFUSED],
    ["#present=", REFUSED],
    ["#present=1&present=1", REFUSED],
    ["#present=1&step=3", REFUSED], // a step of no search
    ["#predict=0", REFUSED],
    ["#predict=", REFUSED],
    ["#predict=true", REFUSED],
    ["#predict=1&predict=1", REFUSED],
    ["#predict=1&step=3", REFUSED],
    ["#lang=de", REFUSED],
    ["#lang=CS", REFUSED],
    ["#lang=", REFUSED],
    ["#lang=cs&lang=en", REFUSED],
    ["#lang=cs&step=2", REFUSED_IN_CZECH],
    ["#knight=a,0&target=3,0&lang=cs", REFUSED_IN_CZECH],
    ["#lang=cs&knight=0,0&target=3,0&step=1&try=9", REFUSED_IN_CZECH],
    ["#knight=a,0&target=3,0&lang=de", REFUSED],
    ["#knight=a,0&target=3,0&lang=cs&lang=cs", REFUSED],
    ["#knight=0,0&target=3,0&predict=1&predict=0", REFUSED],
    ["#step=3", REFUSED],
    ["#level=", REFUSED],
    ["#level=hard", REFUSED],
    ["#level=Short", REFUSED],
    ["#level=short&level=long", REFUSED],
    ["#level=short&step=2", REFUSED],
    ["#code=0", REFUSED],
    ["#code=1&code=1", REFUSED],
    ["#knight=0,0&target=3,0&step=2&line=0", REFUSED],
    ["#knight=0,0&target=3,0&step=2&line=1000", REFUSED],
    ["#knight=0,0&target=3,0&step=2&line=-1", REFUSED],
    ["#knight=0,0&target=3,0&step=2&line=", REFUSED],
    ["#knight=0,0&target=3,0&line=2", REFUSED], // a line of no step
    ["#knight=0,0&target=3,0&step=2&try=3&line=2", REFUSED],
    ["#knight=0,0&target=3,0&step=2&line=2&line=3", REFUSED],
    ["#by=page", REFUSED],
    ["#by=", REFUSED],
    ["#by=step&by=try", REFUSED],
  ];
  for (const [fragment, expected] of cases) {
    test(JSON.stringify(fragment), () => {
      assert.deepEqual(readLink(fragment), expected);
    });
  }
});

describe("the link the page writes", () => {
  const search = { knight: [0, 1], target: [3, 2] };
  test("a whole step, and a step with its first tries", () => {
    assert.equal(linkTo(search, 4, null), "#knight=0,1&target=3,2&step=4");
    assert.equal(linkTo(search, 4, 0), "#knight=0,1&target=3,2&step=4&try=0");
  });
  test("in the views on, with a search and without one", () => {
    assert.equal(linkTo(search, 4, 2, { present: true }),
      "#knight=0,1&target=3,2&step=4&try=2&present=1");
    assert.equal(linkTo(search, 4, null, { predict: true }),
      "#knight=0,1&target=3,2&step=4&predict=1");
    assert.deepEqual([{ present: true }, { predict: true }, { present: true, predict: true }, {}]
      .map((views) => linkTo(null, null, null, views)),
    ["#present=1", "#predict=1", "#present=1&predict=1", ""]);
    assert.equal(linkTo(search, 4, null, { predict: true, lang: "cs" }),
      "#knight=0,1&target=3,2&step=4&predict=1&lang=cs");
    assert.equal(linkTo(null, null, null, { lang: "en" }), "#lang=en");
    assert.equal(linkTo(search, 4, 0, { predict: true, level: "long" }),
      "#knight=0,1&target=3,2&step=4&try=0&predict=1&level=long");
    assert.equal(linkTo(null, null, null, { level: "short" }), "#level=short");
    assert.equal(linkTo(search, 4, null, { code: true, by: "try" }, 7),
      "#knight=0,1&target=3,2&step=4&line=7&code=1&by=try");
  });
  test("is read back as the same search, step and views", () => {
    for (const tries of [null, 0, 3]) {
      for (const present of [false, true]) {
        for (const predict of [false, true]) {
          for (const lang of [null, "cs", "en"]) {
            for (const level of [null, "short", "middle", "long"]) {
              assert.deepEqual(readLink(linkTo(search, 12, tries, { present, predict, lang,
                level })), followed(["0", "1", "3", "2"], 12, tries, present, predict, lang,
                level));
            }
          }
          for (const by of [null, "step", "try", "line"]) {
            for (const line of [1, 40, 999]) {
              assert.deepEqual(readLink(linkTo(search, 12, null, { present, predict, code: true,
                by }, line)), followed(["0", "1", "3", "2"], 12, null, present, predict, null,
                null, { code: true, line, by }));
            }
          }
        }
      }
    }
  });
});
