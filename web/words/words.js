// The page's words in the language in effect, from the catalogue (catalogue.js): say(key,
// values) gives a text with its values put in, and a count's text in the plural form that the
// language needs for values.count. The language is English until one is set: a link's lang=,
// else the first of the browser's languages that the page has, else English. Nothing here
// touches the page, so that Node's test runner checks the words in both languages.
import { CATALOGUE } from "./catalogue.js";

export const LANGUAGES = Object.keys(CATALOGUE);
let language = "en";
// The language's plural rules, made once a count is first said: making them takes the browser a
// while, and the page's first prompt needs no count.
let plurals = null;

export function setLanguage(chosen) {
  language = chosen;
  plurals = null;
}

export const languageInEffect = () => language;

// The text of KEY with each {name} of VALUES put in.
export function say(key, values = {}) {
  const entry = CATALOGUE[language][key];
  const text = typeof entry === "string" ? entry
    : entry[(plurals ??= new Intl.PluralRules(language)).select(values.count)] ?? entry.other;
  return text.replace(/\{(\w+)\}/g, (_, name) => String(values[name]));
}

// A number as the language writes it: 0.25, 0,25.
export const numberInWords = (number) => String(number).replace(".", say("decimalPoint"));

// The items of LIST joined as a sentence joins them: "A, B and C".
export function listInWords(list) {
  return list.length === 1 ? list[0] : `${list.slice(0, -1).join(", ")}${say("and")}` +
    list[list.length - 1];
}

// The language for a page whose link asks for LINKED (null where it asks for none) in a browser
// whose languages, first the one it prefers, are BROWSER: "cs-CZ" is Czech.
export function chooseLanguage(linked, browser) {
  return linked ?? browser.map((tag) => tag.toLowerCase().split("-")[0])
    .find((tag) => LANGUAGES.includes(tag)) ?? "en";
}
