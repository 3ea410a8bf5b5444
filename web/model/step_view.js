// The view of one place in a search, which every part of the search pane draws: the search, the
// step shown and the event within it (code_steps.js), the board as it stood then, whether the
// step is shown whole, whether it is the last, and the layer whose step it is. It is made here
// alone, from the place, and the moves of the step buttons are worked out from it. Nothing here
// touches the page, so that Node's test runner checks it.
import { eventAfter, eventsOf, partialStep } from "./code_steps.js";
import { KNIGHT_MOVES } from "./squares.js";

// The view of the empty board, saying WORDS; KNIGHT, the knight's square where it is known
// while the target is picked, else null.
export function emptyView(words, knight = null) {
  return { search: null, said: words, knight };
}

// The events of every step of SEARCH, a search with its steps, at findRoute's lines AT.
export function searchEvents(search, at) {
  return search.steps.map((_, step) => eventsOf(search, step, at));
}

function lastStep(search) {
  return search.steps.length - 1;
}

// PLACE, { step, event }, within SEARCH and its EVENTS: an event beyond a step's is its last.
export function within(search, events, place) {
  const step = Math.min(lastStep(search), Math.max(0, place.step));
  return { step, event: Math.min(events[step].length - 1, Math.max(0, place.event)) };
}

// The view of PLACE in SEARCH, whose steps' events are EVENTS; CODESHOWN where findRoute's code
// is on the page. In prediction mode, ASKING is the question open (prediction.js), which no part
// may give away, and MARKS the squares that the learner marked in a wrong answer, drawn beside
// the program's.
export function viewOf(search, events, place, codeShown, asking = null, marks = []) {
  const { step, event } = within(search, events, place);
  const lit = events[step][event];
  const isWhole = event >= eventAfter(events[step]);
  const isLast = isWhole && step === lastStep(search);
  return {
    search, events, step, event, lit, isWhole, isLast, codeShown, asking, marks,
    at: partialStep(search, step, lit),
    // The tries shown where the step is not whole (a link's try=), else null; step 0 has none.
    tries: isWhole || search.steps[step].taken === null ? null : lit.tries,
    last: lastStep(search),
    layer: isWhole ? search.layers.indexOf(step) : -1,
  };
}

// The place at STEP of a search whose steps' events are EVENTS, shown whole.
export function wholeStep(events, step) {
  const at = Math.min(events.length - 1, Math.max(0, step));
  return { step: at, event: eventAfter(events[at]) };
}

// What a press of Page Down or Page Up, → or ←, steps: a step, a try, or a line of findRoute.
export const STEP_BY = ["step", "try", "line"];

// Whether EVENT is a try's check: the for's check of a slot that it goes on to try.
const isTry = (event) => event.kind === "slot" && event.values.slot < KNIGHT_MOVES.length;

// The place of the next try's check after the place of VIEW: the next slot's, or at a step's end
// the next take's first; past the last, the last step whole.
function nextTry({ events, step, event, last }) {
  for (let at = step; at <= last; at += 1) {
    const found = events[at].findIndex((each, index) => (at > step || index > event) &&
      isTry(each));
    if (found >= 0) {
      return { step: at, event: found };
    }
  }
  return wholeStep(events, last);
}

// The place of the try's check before the place of VIEW; before the first, step 0.
function previousTry({ events, step, event }) {
  for (let at = step; at > 0; at -= 1) {
    const before = events[at].map((each, index) => index).filter((index) =>
      (at < step || index < event) && isTry(events[at][index]));
    if (before.length > 0) {
      return { step: at, event: before[before.length - 1] };
    }
  }
  return wholeStep(events, 0);
}

// Where each of the step and line buttons goes from VIEW, and each try's key: a place, which
// `within` keeps in the search.
export const MOVES = {
  "step-first": ({ events }) => wholeStep(events, 0),
  "step-last": ({ events, last }) => wholeStep(events, last),
  "step-back": ({ events, step }) => wholeStep(events, step - 1),
  // Within the last step, on to the step whole.
  "step-forward": ({ events, step, last }) => wholeStep(events, Math.min(last, step + 1)),
  "line-back": ({ events, step, event }) => (event > 0 ? { step, event: event - 1 }
    : { step: step - 1, event: step > 0 ? events[step - 1].length - 1 : 0 }),
  "line-forward": ({ events, step, event }) => (event < events[step].length - 1
    ? { step, event: event + 1 } : { step: step + 1, event: 0 }),
  "layer-back": ({ search, events, step }) => wholeStep(events, Math.max(...search.layers
    .filter((layer) => layer < step))),
  "layer-forward": ({ search, events, step }) => wholeStep(events, Math.min(...search.layers
    .filter((layer) => layer > step))),
  "try-back": previousTry,
  "try-forward": nextTry,
};

// Which of the buttons can move from VIEW: { id: enabled }. None while a question is open, since
// each would show its answer.
export function enabledMoves(view) {
  if (view.search === null || view.asking) {
    return Object.fromEntries([...Object.keys(MOVES), "step-play"].map((id) => [id, false]));
  }
  const { search, events, step, event, isWhole, last } = view;
  const atEnd = step === last && isWhole;
  return {
    "step-first": step > 0,
    "step-back": step > 0,
    "step-forward": !atEnd,
    "step-last": !atEnd,
    "line-back": step > 0 || event > 0,
    "line-forward": !(step === last && event === events[last].length - 1),
    "step-play": last > 0,
    "layer-back": search.layers.some((layer) => layer < step),
    "layer-forward": search.layers.some((layer) => layer > step),
    "try-back": step > 0 || event > 0,
    "try-forward": !atEnd,
  };
}
