// The page's words in the language in effect: values put in, the plural form each language needs
// for a count, a list as each language joins it, numbers as it writes them, and the language
// chosen from a link and the browser's languages.
import assert from "node:assert/strict";
import { afterEach, describe, test } from "node:test";

import { chooseLanguage, languageInEffect, listInWords, numberInWords, say,
  setLanguage } from "./words.js";

afterEach(() => setLanguage("en"));

describe("a count in words", () => {
  // Each: the language, and the moves for 1, 2, 5 and 21.
  const cases = [
    ["en", ["1 move", "2 moves", "5 moves", "21 moves"]],
    ["cs", ["1 tah", "2 tahy", "5 tahů", "21 tahů"]],
  ];
  for (const [language, moves] of cases) {
    test(`${language}: 1, 2, 5 and 21 moves`, () => {
      setLanguage(language);
      assert.deepEqual([1, 2, 5, 21].map((count) => say("moves", { count })), moves);
    });
  }
  test("cs: the squares that tries lead to agree with their count", () => {
    setLanguage("cs");
    assert.deepEqual([0, 1, 2, 4, 5, 21].map((count) => say("reachedAlready", { count })),
      ["0 na pole dosažená už dříve", "1 na pole dosažené už dříve",
        "2 na pole dosažená už dříve", "4 na pole dosažená už dříve",
        "5 na pole dosažená už dříve", "21 na pole dosažená už dříve"]);
    assert.deepEqual([1, 3].map((count) => say("reachedNow", { count })),
      ["1 na nově dosažené pole", "3 na nově dosažená pole"]);
  });
});

describe("values, lists and numbers in words", () => {
  test("each value put in where it stands, in the language set", () => {
    assert.equal(say("linkPastTheEnd", { asked: 20, last: 13 }), "The link asks for step 20; " +
      "this search ends at step 13, which is shown instead.");
    setLanguage("cs");
    assert.equal(languageInEffect(), "cs");
    assert.equal(say("linkPastTheEnd", { asked: 20, last: 13 }), "Odkaz žádá krok 20, ale " +
      "toto prohledávání končí krokem 13: zobrazen je ten.");
  });
  test("a list joined as each language joins it", () => {
    assert.deepEqual([["A"], ["A", "B"], ["A", "B", "C"]].map(listInWords),
      ["A", "A and B", "A, B and C"]);
    setLanguage("cs");
    // Czech keeps "a" on the line of the word after it.
    assert.equal(listInWords(["A", "B", "C"]), "A, B a\u00a0C");
  });
  test("a number as each language writes it", () => {
    assert.equal(numberInWords(0.25), "0.25");
    setLanguage("cs");
    assert.equal(numberInWords(0.25), "0,25");
  });
});

describe("the language chosen", () => {
  // Each: the link's language, the browser's languages, and the language chosen.
  const cases = [
    [null, ["cs-CZ", "en"], "cs"],
    [null, ["cs"], "cs"],
    [null, ["CS"], "cs"],
    [null, ["de-DE", "cs", "en"], "cs"],
    [null, ["en-GB", "cs"], "en"],
    [null, ["de", "fr"], "en"],
    [null, [], "en"],
    ["en", ["cs-CZ"], "en"],
    ["cs", ["en-US"], "cs"],
  ];
  for (const [linked, browser, chosen] of cases) {
    test(`the link's ${linked}, the browser's ${browser.join(", ") || "none"}`, () => {
      assert.equal(chooseLanguage(linked, browser), chosen);
    });
  }
});
