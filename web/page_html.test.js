// The page's HTML is written in English, which the page draws again only when its language
// changes: each word it gives an element must be the English catalogue's for the element's key.
import assert from "node:assert/strict";
import fs from "node:fs";
import { describe, test } from "node:test";
import vm from "node:vm";

import { readLink } from "./lesson/link.js";
import { CATALOGUE } from "./words/catalogue.js";
import { LANGUAGES, chooseLanguage } from "./words/words.js";

const html = fs.readFileSync(new URL("./index.html.in", import.meta.url), "utf8");
const ENTITIES = { "&rarr;": "\u2192", "&larr;": "\u2190", "&amp;": "&", "&#39;": "'" };
// Text as a reader sees it: entities read, white space of the source's lines as one space.
const read = (text) => text.replace(/&\w+;|&#\d+;/g, (entity) => ENTITIES[entity] ?? entity)
  .replace(/\s+/g, " ");

describe("the page's HTML in English", () => {
  test("each element's words are its key's in the catalogue", () => {
    const said = [...html.matchAll(/<(\w+)\b[^>]*\sdata-words="(\w+)"[^>]*>([^<]*)</g)];
    assert.ok(said.length > 40, `only ${said.length} elements say a key`);
    for (const [, tag, key, text] of said) {
      assert.equal(read(text), CATALOGUE.en[key], `<${tag} data-words="${key}">`);
    }
  });
  test("each element's name is its key's in the catalogue", () => {
    const named = [...html.matchAll(/\sdata-words-label="(\w+)"\s+aria-label="([^"]*)"/g)];
    assert.ok(named.length >= 4, `only ${named.length} elements are named by a key`);
    for (const [, key, name] of named) {
      assert.equal(read(name), CATALOGUE.en[key], `data-words-label="${key}"`);
    }
  });
  test("the page's description is its key's in the catalogue", () => {
    const [, key, content] = /<meta name="description" data-words-content="(\w+)" content="([^"]*)">/
      .exec(html);
    assert.equal(read(content), CATALOGUE.en[key]);
  });
  test("each pace in English", () => {
    const paces = [...html.matchAll(/<option value="([\d.]+)"[^>]*data-words-seconds>([^<]*)</g)];
    assert.equal(paces.length, 6);
    for (const [, seconds, text] of paces) {
      assert.equal(text, CATALOGUE.en.pace.replace("{seconds}", seconds));
    }
  });
});

// The page's head decides before any script of the page's own runs whether the HTML's English
// words are to be kept out of sight until main.js draws the page's own: it must decide as main.js
// chooses the language.
describe("the page's head", () => {
  const head = html.slice(html.indexOf('<script id="compile-program">'));
  const decision = head.slice(head.indexOf("{\n"), head.indexOf("\n}\n") + 2);

  function keepsWordsPending(hash, languages) {
    const dataset = {};
    vm.runInNewContext(decision, { location: { hash }, navigator: { languages },
      document: { documentElement: { dataset } } });
    return "wordsPending" in dataset;
  }

  test("knows the catalogue's languages", () => {
    assert.match(decision, new RegExp(`const languages = \\[${LANGUAGES.map((name) => `"${name}"`)
      .join(", ")}\\];`));
  });
  test("keeps the words out of sight exactly where main.js chooses another language", () => {
    const cases = [
      ["", ["cs-CZ", "cs"]], ["", ["en-US"]], ["", ["de-DE", "cs"]], ["", ["de-DE"]], ["", []],
      ["#lang=cs", ["en-US"]], ["#lang=en", ["cs"]], ["#knight=0,0&target=3,0&lang=cs", ["en"]],
      ["#present=1&lang=en", ["cs-CZ"]], ["#lang=de", ["cs"]], ["#lang=de", ["en"]],
      ["", ["CS"]], ["", ["cs-cz", "en"]],
      // A refused link's language is followed too, that its refusal be said in it.
      ["#knight=a,0&target=3,0&lang=cs", ["en-US"]], ["#knight=a,0&target=3,0&lang=en", ["cs"]],
    ];
    for (const [hash, languages] of cases) {
      const chosen = chooseLanguage(readLink(hash)?.lang ?? null, languages);
      assert.equal(keepsWordsPending(hash, languages), chosen !== "en", `${hash} in ${languages}`);
    }
  });
});
