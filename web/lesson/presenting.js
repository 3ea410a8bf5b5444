// The presenting view, for a projector or a shared screen: the search alone, the board large and
// its words to be read from the back of a room, with no terminal and no introduction. Its button
// toggles it, and a link says it with present=1. The keys are a slide program's: F5 enters it,
// full screen where the browser allows it, instead of reloading the page (Ctrl+F5 and Shift+F5
// still reload); Esc, or leaving full screen, leaves it; B and . blank the screen to black, and
// any of them, Esc, Page Down or Page Up bring it back as it was, doing nothing else.

import { sayIn } from "../words/page_words.js";

// Where a key is the element's own: F5 and the blanking keys are left to them.
const OWN_KEYS = "#terminal, select, input, textarea";
const BLANKING = ["b", "B", "."];
const UNBLANKING = [...BLANKING, "Escape", "PageDown", "PageUp"];

// BUTTON toggles the view on the page's BODY; BLANK is the black screen; TOGGLED(on) is told
// each change.
export function createPresenting(button, body, blank, toggled) {
  let fullScreen = false; // whether the view made the page full screen

  function setBlank(on) {
    blank.hidden = !on;
    if (on) {
      body.dataset.blanked = "true";
    } else {
      delete body.dataset.blanked;
    }
  }

  function set(on) {
    if (on === isOn()) {
      return;
    }
    button.setAttribute("aria-pressed", String(on));
    sayIn(button, on ? "leavePresenting" : "present");
    body.classList.toggle("presenting", on);
    // A reload in the view opens it at its top, not where the ordinary view was scrolled.
    history.scrollRestoration = on ? "manual" : "auto";
    if (!on) {
      setBlank(false);
      if (fullScreen && document.fullscreenElement) {
        document.exitFullscreen().catch(() => {});
      }
      fullScreen = false;
    }
    toggled(on);
  }
  const isOn = () => button.getAttribute("aria-pressed") === "true";
  button.addEventListener("click", () => set(!isOn()));

  // Full screen, where the browser allows it: a page that may not have it presents in its
  // window.
  function enterFullScreen() {
    if (document.fullscreenEnabled && !document.fullscreenElement) {
      document.documentElement.requestFullscreen().then(() => {
        fullScreen = true;
      }, () => {});
    }
  }
  document.addEventListener("fullscreenchange", () => {
    if (document.fullscreenElement || !fullScreen) {
      return;
    }
    fullScreen = false;
    // Esc in full screen is the browser's own: it leaves full screen, which the view follows,
    // but a blanked screen comes back first.
    if (body.dataset.blanked) {
      setBlank(false);
    } else {
      set(false);
    }
  });

  // These keys come before the board's (this listener is the first on the document), so that a
  // key that brings the screen back does nothing else.
  document.addEventListener("keydown", (event) => {
    const plain = !event.altKey && !event.ctrlKey && !event.metaKey;
    if (body.dataset.blanked) {
      if (UNBLANKING.includes(event.key) && plain) {
        event.preventDefault();
        event.stopImmediatePropagation();
        setBlank(false);
      }
      return;
    }
    const own = event.target.closest?.(OWN_KEYS);
    if (event.key === "F5" && plain && !event.shiftKey && !own) {
      event.preventDefault();
      set(true);
      enterFullScreen();
    } else if (event.key === "Escape" && isOn()) {
      set(false);
    } else if (BLANKING.includes(event.key) && plain && isOn() && !own) {
      event.preventDefault();
      event.stopImmediatePropagation();
      setBlank(true);
    }
  });
  return { isOn, set };
}
