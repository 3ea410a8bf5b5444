// The presenting view, for a projector or a shared screen: the search alone, the board large and
// its words to be read from the back of a room, with no terminal and no introduction. Its button
// and Esc leave it; a link says it with present=1.

import { sayIn } from "../words/page_words.js";

// BUTTON toggles the view on the page's BODY; TOGGLED(on) is told each change.
export function createPresenting(button, body, toggled) {
  function set(on) {
    if (on === isOn()) {
      return;
    }
    button.setAttribute("aria-pressed", String(on));
    sayIn(button, on ? "leavePresenting" : "present");
    body.classList.toggle("presenting", on);
    toggled(on);
  }
  const isOn = () => button.getAttribute("aria-pressed") === "true";
  button.addEventListener("click", () => set(!isOn()));
  document.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && isOn()) {
      set(false);
    }
  });
  return { isOn, set };
}
