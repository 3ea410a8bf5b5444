// The buttons that step the board and play its steps, and the keys that do the same. Each button
// moves from the view shown to a place that step_view.js works out (MOVES), and play takes one
// step on, or one line with the code shown, at the pace chosen (seconds a beat, read afresh at
// each beat) until the end. The keys work wherever the focus is but in the terminal, a field that
// takes arrows itself (the pace), and the squares while they are picked; with Shift, the arrows
// take one line. Page Down and Page Up, a clicker's keys, work from the pace too.
import { sayIn } from "../words/page_words.js";
import { MOVES, enabledMoves, wholeStep } from "../model/step_view.js";

// A button that a key has just disabled would drop the focus to the page: it moves on to the
// button that steps the other way.
const OPPOSITE = { "step-back": "step-forward", "step-forward": "step-back",
  "step-first": "step-last", "step-last": "step-first", "line-back": "line-forward",
  "line-forward": "line-back", "layer-back": "layer-forward", "layer-forward": "layer-back" };
// Each key presses the button it names, and does nothing where that button is disabled; Page
// Down and Page Up, → and ←, step by what the step-by select chooses (BY_KEYS).
const KEYS = { Home: "step-first", End: "step-last" };
const BY_KEYS = {
  step: { ArrowRight: "step-forward", PageDown: "step-forward", ArrowLeft: "step-back",
    PageUp: "step-back" },
  try: { ArrowRight: "try-forward", PageDown: "try-forward", ArrowLeft: "try-back",
    PageUp: "try-back" },
  line: { ArrowRight: "line-forward", PageDown: "line-forward", ArrowLeft: "line-back",
    PageUp: "line-back" },
};
const SHIFT_KEYS = { ArrowRight: "line-forward", ArrowLeft: "line-back" };
const STEP_BUTTONS = ["step-first", "step-back", "step-play", "step-forward", "step-last"];
// Where the keys are not the board's; Page Down and Page Up, which a clicker sends, are the
// board's everywhere but in the terminal.
const OWN_KEYS = "#terminal, select, input, textarea, [role='grid']";
const CLICKER_KEYS = ["PageDown", "PageUp"];

// BUTTONS by id and PACE, the pace's <select>; SHOW(place) shows a place of the search; STEPBY()
// what a press steps: "step", "try" or "line".
export function createStepControls(buttons, pace, show, stepBy) {
  let timer = null;
  let shown = { search: null };
  const play = buttons["step-play"];

  function stopPlaying() {
    if (timer !== null) {
      clearTimeout(timer);
      timer = null;
    }
  }

  function go(id) {
    stopPlaying();
    if (shown.search !== null) {
      show(MOVES[id](shown));
    }
  }

  for (const id of Object.keys(MOVES).filter((move) => buttons[move] !== undefined)) {
    buttons[id].addEventListener("click", () => go(id));
  }
  document.addEventListener("keydown", (event) => {
    const id = (event.shiftKey ? SHIFT_KEYS : { ...KEYS, ...BY_KEYS[stepBy()] })[event.key];
    if (id === undefined || shown.search === null || event.altKey || event.ctrlKey ||
        event.metaKey || event.target.closest?.(CLICKER_KEYS.includes(event.key) ? "#terminal"
          : OWN_KEYS)) {
      return;
    }
    event.preventDefault(); // the page does not scroll as well
    if (enabledMoves(shown)[id]) {
      go(id);
    }
  });

  // Play goes one step a beat, or with the code shown one line, from the place shown to the
  // end: the last step, or with the code its last line.
  const wait = () => Number(pace.value) * 1000;
  const nextPlace = () => (shown.codeShown ? MOVES["line-forward"](shown)
    : wholeStep(shown.events, shown.step + 1));
  const isEnd = ({ step, event }) => step === shown.last &&
    (!shown.codeShown || event === shown.events[step].length - 1);
  function playNext() {
    const next = nextPlace();
    timer = isEnd(next) ? null : setTimeout(playNext, wait());
    show(next);
  }
  play.addEventListener("click", () => {
    if (timer !== null) {
      stopPlaying();
      show(shown);
      return;
    }
    if (shown.search === null) {
      return;
    }
    timer = setTimeout(playNext, wait());
    // From the knight alone again, once the end is shown.
    show(!isEnd(shown) ? shown : shown.codeShown ? { step: 0, event: 0 }
      : wholeStep(shown.events, 0));
  });

  return {
    stopPlaying,
    // Gives the focus to the first step button that can move, so that the keys step at once.
    focus() {
      STEP_BUTTONS.map((id) => buttons[id]).find((button) => !button.disabled)?.focus();
    },
    // Enables the buttons that can move from VIEW.
    draw(view) {
      shown = view;
      for (const [id, enabled] of Object.entries(enabledMoves(view))) {
        if (buttons[id] !== undefined) {
          buttons[id].disabled = !enabled;
        }
      }
      sayIn(play, timer === null ? "play" : "pause");
      for (const [id, other] of Object.entries(OPPOSITE)) {
        if (buttons[id].disabled && document.activeElement === buttons[id]) {
          buttons[other].focus();
        }
      }
    },
  };
}
