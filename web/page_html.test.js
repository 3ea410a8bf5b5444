// The page's HTML is written in English, which the page draws again only when its language
// changes: each word it gives an element must be the English catalogue's for the element's key.
import assert from "node:assert/strict";
import fs from "node:fs";
import { describe, test } from "node:test";

import { CATALOGUE } from "./words/catalogue.js";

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
  test("each pace in English", () => {
    const paces = [...html.matchAll(/<option value="([\d.]+)"[^>]*data-words-seconds>([^<]*)</g)];
    assert.equal(paces.length, 6);
    for (const [, seconds, text] of paces) {
      assert.equal(text, CATALOGUE.en.pace.replace("{seconds}", seconds));
    }
  });
});
