// The page's words on its elements, in the language in effect (words.js). An element says a key
// of the catalogue in its data-words (its values, where it has some, in data-words-values) and
// names itself by one in data-words-label, whether the HTML gives them or a part sets them by
// sayIn and labelIn, and the page's description says one in data-words-content; drawWords writes
// them all afresh, as when the page opens and when its language changes, and puts the language on
// the page's own words (the program's texts and its terminal keep their own).
import { languageInEffect, numberInWords, say } from "./words.js";

// A square's name as the words write it, "(x ; y)".
const SQUARE_NAME = /\([0-9] ; [0-9]\)/g;

// ELEMENT's text made TEXT, each square's name in it a span of its own that a line never breaks
// inside (page.css); its text, as a reader or a test reads it, is TEXT as it stands.
export function writeWords(element, text) {
  const parts = [];
  let from = 0;
  for (const found of text.matchAll(SQUARE_NAME)) {
    parts.push(text.slice(from, found.index));
    const name = document.createElement("span");
    name.className = "square-name";
    name.textContent = found[0];
    parts.push(name);
    from = found.index + found[0].length;
  }
  parts.push(text.slice(from));
  element.replaceChildren(...parts.filter((part) => part !== ""));
}

function write(element) {
  const values = JSON.parse(element.dataset.wordsValues ?? "{}");
  writeWords(element, say(element.dataset.words, values));
}

// ELEMENT says KEY with VALUES; null: nothing.
export function sayIn(element, key, values = null) {
  if (key === null) {
    delete element.dataset.words;
    element.textContent = "";
    return;
  }
  element.dataset.words = key;
  if (values === null) {
    delete element.dataset.wordsValues;
  } else {
    element.dataset.wordsValues = JSON.stringify(values);
  }
  write(element);
}

// ELEMENT is named KEY.
export function labelIn(element, key) {
  element.dataset.wordsLabel = key;
  element.setAttribute("aria-label", say(key));
}

// Every element below ROOT that says or is named by a key, in the language in effect.
export function drawWords(root) {
  document.documentElement.lang = languageInEffect();
  for (const element of root.querySelectorAll("[data-words]")) {
    write(element);
  }
  for (const element of root.querySelectorAll("[data-words-label]")) {
    element.setAttribute("aria-label", say(element.dataset.wordsLabel));
  }
  // The page's description, which a reader's tools show for it.
  for (const element of root.querySelectorAll("[data-words-content]")) {
    element.setAttribute("content", say(element.dataset.wordsContent));
  }
  // A pace's seconds, as the language writes a number.
  for (const option of root.querySelectorAll("[data-words-seconds]")) {
    option.textContent = say("pace", { seconds: numberInWords(Number(option.value)) });
  }
}
