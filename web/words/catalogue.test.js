// The catalogue of the page's words: the same keys in every language, the same values put in
// each of a key's texts, and a count's text in every plural form that its language uses for
// whole numbers.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { CATALOGUE } from "./catalogue.js";

const placeholders = (text) => [...text.matchAll(/\{(\w+)\}/g)].map(([, name]) => name).sort();
// The forms of a key's text: the text itself, or each plural form's.
const forms = (entry) => (typeof entry === "string" ? { text: entry } : entry);
// The plural forms that LANGUAGE uses for the whole numbers a page counts.
const wholeForms = (language) => {
  const rules = new Intl.PluralRules(language);
  return [...new Set(Array.from({ length: 200 }, (_, count) => rules.select(count)))].sort();
};

describe("the catalogue", () => {
  const [english, ...others] = Object.keys(CATALOGUE);
  test("English and Czech, English first", () => {
    assert.deepEqual(Object.keys(CATALOGUE), ["en", "cs"]);
  });
  for (const language of others) {
    test(`${language} has the keys that ${english} has, and no other`, () => {
      const missing = Object.keys(CATALOGUE[english]).filter((key) => !(key in CATALOGUE[language]));
      const extra = Object.keys(CATALOGUE[language]).filter((key) => !(key in CATALOGUE[english]));
      assert.deepEqual([missing, extra], [[], []]);
    });
    test(`each of ${language}'s texts puts in what ${english}'s does`, () => {
      for (const [key, entry] of Object.entries(CATALOGUE[english])) {
        // A count's form may leave its count out, as "its first try" does.
        const names = (text) => placeholders(text).filter((name) => typeof entry === "string" ||
          name !== "count");
        const wanted = [...new Set(Object.values(forms(entry)).flatMap(names))].sort();
        for (const text of [...Object.values(forms(entry)),
          ...Object.values(forms(CATALOGUE[language][key]))]) {
          assert.deepEqual([...new Set(names(text))].sort(), wanted, `${key}: ${text}`);
        }
      }
    });
  }
  // The words that a Czech textbook of informatics does not use for the search: "vzít" for
  // taking a square from the queue, "pokus" and "slot" for a move tried, "ukazatel" for the arrow
  // to a predecessor, "ukázat" for showing.
  const OLD_STEMS = ["vzetí", "vzat", "vzal", "vezm", "vzít", "pokus", "slot", "ukazatel",
    "ukázan", "ukázat"];
  const texts = (language) => Object.entries(CATALOGUE[language]).flatMap(([key, entry]) =>
    Object.values(forms(entry)).map((text) => [key, text]));
  test("cs: the textbook's terms, none of the old words", () => {
    // A value's name, as {slot}, is no word of the text.
    const old = texts("cs").filter(([, text]) => OLD_STEMS.some((stem) =>
      text.replace(/\{\w+\}/g, "").toLowerCase().includes(stem)));
    assert.deepEqual(old, []);
  });
  test("cs: a no-break space after each one-letter preposition or conjunction", () => {
    const broken = texts("cs").filter(([, text]) => /(^|[\s(„])[vzksuoai] /iu.test(text));
    assert.deepEqual(broken, []);
    assert.ok(CATALOGUE.cs.whyOnly.includes(" z\u00a0{before}"), CATALOGUE.cs.whyOnly);
    assert.ok(!CATALOGUE.en.route.includes("\u00a0"), "English keeps its spaces");
  });
  test("the knight's letter K in each language, the target's T in English and C in Czech", () => {
    assert.deepEqual(["en", "cs"].map((language) => [CATALOGUE[language].letterKnight,
      CATALOGUE[language].letterTarget]), [["K", "T"], ["K", "C"]]);
    assert.match(CATALOGUE.cs.legend, /^K\u00a0pole koně, C cíl\./);
    assert.match(CATALOGUE.cs.cellTarget, /^C, cíl$/);
  });
  for (const language of Object.keys(CATALOGUE)) {
    test(`${language}: a count's text in each of the language's plural forms, and only there`,
      () => {
        for (const [key, entry] of Object.entries(CATALOGUE[language])) {
          if (typeof entry === "string") {
            assert.ok(!/\{count\}/.test(entry) || typeof CATALOGUE.en[key] === "string",
              `${language} ${key}`);
            continue;
          }
          assert.deepEqual(Object.keys(entry).sort(), wholeForms(language),
            `${language} ${key}: its forms`);
          assert.equal(typeof CATALOGUE[english][key], "object", `${key} is no count in English`);
        }
      });
  }
});
