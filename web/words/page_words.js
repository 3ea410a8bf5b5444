// The page's words on its elements, in the language in effect (words.js). An element says a key
// of the catalogue in its data-words (its values, where it has some, in data-words-values) and
// names itself by one in data-words-label, whether the HTML gives them or a part sets them by
// sayIn and labelIn; drawWords writes them all afresh, as when the page opens and when its
// language changes, and puts the language on the page's own words (the program's texts and its
// terminal keep their own).
import { languageInEffect, numberInWords, say } from "./words.js";

function write(element) {
  const values = JSON.parse(element.dataset.wordsValues ?? "{}");
  element.textContent = say(element.dataset.words, values);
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
  // A pace's seconds, as the language writes a number.
  for (const option of root.querySelectorAll("[data-words-seconds]")) {
    option.textContent = say("pace", { seconds: numberInWords(Number(option.value)) });
  }
}
