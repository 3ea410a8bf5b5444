// The search pane: the program's own search, one step at a time, beside the terminal. Step 0 is
// the knight alone in the queue, and the pane opens there once the program has printed its
// table; step k is the k-th square taken from the queue; within a step, an event is one line of
// findRoute (code_steps.js). The place shown is kept here alone; each change makes its view
// (step_view.js), which every part draws: the board, the queue, the tries, the step's words, the
// step buttons and the code view. Every step can be taken back.
//
// The page's readers (its tests among them) find what is shown in these data attributes, and
// nowhere else:
//   #board[data-step]        the step shown, from 0; [data-steps] the last step; [data-try] the
//                            tries of the step shown; [data-layer] the layer L whose step is
//                            shown (the squares with counts up to L are exactly those reached),
//                            else empty; all empty while there is no table
//   [data-square="X Y"]      each square; data-count (its count in the table), data-reached (by
//                            the step shown) and data-mark once drawn; data-taken="true" on the
//                            square taken at the step; data-next="true" on the queue's front
//                            while the search goes on; data-also-from on the target: the other
//                            equally short ways in, "X Y;X Y", each of which has
//                            data-also-in="true" at the last step
//   .try-move                each try of the step: data-slot, data-from, data-to, data-outcome
//                            (reached, already or off)
//   .tree-move               each reached square but the knight's (at the last step, and but
//                            the route's): data-from (its predecessor) and data-to (the square
//                            it lies in)
//   .route-move              each arrow of the route at the last step: data-from, data-to and
//                            data-order (1 from the knight)
//   #queue > [data-square]   the queue after the step, front first, each with data-count
//   #tries tr[data-slot]     the tries of the square taken, in slot order, with data-outcome
//   #code [data-line]        each line of findRoute; the lit ones aria-current="true"
//   #variables [data-name]   each value that the program holds at the lit line
//   #question[data-ask]      in prediction mode, the question open: next, order or route;
//                            #square-picker[data-picking="answer"] while it is, its cells
//                            aria-selected where marked and data-order their place in the
//                            order picked; data-mine on each square that the learner marked in
//                            a wrong answer, or missed, at the step it revealed: right, wrong
//                            or missed. While a question is open, a square's data-count is the
//                            count drawn on it, none where none is, and the target has no
//                            data-also-from
//   #verdict[data-right]     whether the last answer was right, none where it was revealed
//   #score                   data-right and data-asked: the answers right and given in this tab
import { createBoardDrawing } from "./board/board_drawing.js";
import { drawHeatLegend } from "./board/board_svg.js";
import { eventAfter } from "./model/code_steps.js";
import { createCodeView } from "./code_view/code_view.js";
import { createLearnerTurn } from "./learner/learner_turn.js";
import { createQueueList } from "./board/queue_list.js";
import { createSquarePicker } from "./lesson/square_picker.js";
import { createStepControls } from "./lesson/step_controls.js";
import { createStepText } from "./board/step_text.js";
import { emptyView, searchEvents, viewOf } from "./model/step_view.js";
import { createTriesTable } from "./board/tries_table.js";
import { reasonInWords } from "./words/board_words.js";
import { say } from "./words/words.js";

const BEFORE_TABLE = () => say("beforeTable");
// What the board says while it waits for a square to be picked: in the presenting view, which
// hides the terminal, only how to pick it on the board.
const presenting = () => document.body.classList.contains("presenting");
const PICK = { knight: () => say(presenting() ? "pickKnightOnBoard" : "pickKnight"),
  target: () => say(presenting() ? "pickTargetOnBoard" : "pickTarget") };

// ELEMENTS are the page's: svg, legend, text, note, queue, queueTaken, tries (the table's body),
// stepControls, pace, stepBy (what a press steps), picker, code, variables, buttons by id and turn, the learner's turn's
// (learner_turn.js); CODE is findRoute's code as the build read it; CODESHOWN() whether the code
// is on the page; PREDICTING whether prediction mode is on from the start; STORAGE, where the
// tab keeps the learner's score. SHOWN(view) is told each view drawn.
export function createSearchPane(elements, code, codeShown, predicting, storage, shown) {
  drawHeatLegend(elements.legend);
  // What a press steps, as #step-by chooses it: a line needs the code, and without it steps a
  // try.
  const stepBy = () => (elements.stepBy.value === "line" && !codeShown() ? "try"
    : elements.stepBy.value);
  const controls = createStepControls(elements.buttons, elements.pace, (place) => show(place),
    stepBy);
  const parts = [
    createBoardDrawing(elements.svg),
    createQueueList(elements.queue, elements.queueTaken),
    createTriesTable(elements.tries),
    createStepText(elements.text, elements.note),
    controls,
    createCodeView(elements.code, elements.variables, code.lines),
  ];
  const picker = createSquarePicker(elements.picker);
  let search = null; // what is shown: a search with its steps, or null
  let events = []; // the events of each step of the search
  let emptyWords = BEFORE_TABLE; // what the empty board says, in the language in effect
  let view = emptyView(emptyWords());
  let picking = null; // the square awaited, while one is: { which, knight }
  const turn = createLearnerTurn(elements.turn, picker, { view: () => view,
    show: (place) => show(place), focusControls: () => controls.focus() }, storage);
  parts.push(turn);

  function draw() {
    for (const part of parts) {
      part.draw(view);
    }
    picker.name(view);
    shown(view);
  }

  function show(place) {
    if (search !== null) {
      const asking = turn.asking();
      if (asking !== null) {
        controls.stopPlaying();
      }
      view = viewOf(search, events, place, codeShown(), asking, turn.marksAt(place));
      draw();
    }
  }

  // The place at STEP of the search shown, or its last where it has fewer: whole, with its first
  // TRIES tries, or at its LINE from 1 (its last where it has fewer).
  function placeAt(step, tries, line) {
    const at = Math.min(search.steps.length - 1, step);
    return { step: at, event: line === null ? eventAfter(events[at], tries)
      : Math.min(events[at].length, line) - 1 };
  }

  // The empty board, saying WORDS().
  function empty(words) {
    controls.stopPlaying();
    picker.forget();
    turn.stop();
    search = null;
    events = [];
    picking = null;
    emptyWords = words;
    view = emptyView(words());
    draw();
  }

  const pane = {
    // Shows what a run of the program READ says (readSearch's result, with readSteps's where
    // there is a table): a search from its step STEP (0 unless a link names one), or its last
    // where it has fewer, whole or with its first TRIES tries or at its LINE (from 1, the last
    // where it has fewer), and in prediction mode its first
    // question from there, the board and its step buttons brought into the window where they are
    // not all in it (on a phone, the terminal is above); anything else, the empty board with a
    // word on why. A run still pending leaves an empty board as it is. The step shown, or null
    // without a search.
    show(read, step = 0, tries = null, line = null) {
      if (read.status === "pending" && search === null) {
        return null;
      }
      if (read.status !== "table") {
        empty(read.status === "rejected" ? () => say("rejected")
          : read.status === "unreadable"
            ? () => say("unreadable", { reason: reasonInWords(read.reason) }) : BEFORE_TABLE);
        return null;
      }
      controls.stopPlaying();
      picker.forget();
      turn.stop();
      search = read;
      events = searchEvents(search, code.at);
      const place = placeAt(step, tries, line);
      show(turn.isOn() ? turn.begin(search, events, place) : place);
      const { svg, stepControls } = elements;
      if (svg.getBoundingClientRect().top < 0 ||
          stepControls.getBoundingClientRect().bottom > window.innerHeight) {
        svg.scrollIntoView({ block: "start" });
      }
      return place.step;
    },
    clear() {
      empty(BEFORE_TABLE);
    },
    // Shows step STEP of the search shown, if any, whole, or with its first TRIES tries or at
    // its LINE, or its last step where it has fewer: the step shown, or null without a search
    // or while a question is open, whose answer it would show.
    showStep(step, tries = null, line = null) {
      if (search === null || turn.asking() !== null) {
        return null;
      }
      const place = placeAt(step, tries, line);
      show(place);
      return place.step;
    },
    // Whether the search shown is the one from the knight to the target that NUMBERS give.
    isShowing(numbers) {
      return search !== null &&
        [...search.knight, ...search.target].every((number, at) => number === numbers[at]);
    },
    // Gives the focus to the step buttons, as once a link's step is shown; while a question is
    // open, to the squares that answer it.
    focusControls() {
      if (!turn.focus()) {
        controls.focus();
      }
    },
    // Prediction mode: whether it is on, and turning it ON or off; on, with a search shown, it
    // asks from step STEP with its first TRIES tries (by default the place shown).
    isPredicting: () => turn.isOn(),
    // Whether a question is open, whose answer no step shown may give away.
    isAsking: () => turn.asking() !== null,
    predict(on, step = null, tries = null, line = null) {
      if (on !== turn.isOn()) {
        turn.set(on, search === null || step === null ? null : placeAt(step, tries, line));
      }
    },
    // Draws the place shown afresh, as after the code view is shown or hidden or the language
    // changed.
    redraw() {
      if (search !== null) {
        show(view);
      } else {
        view = emptyView(emptyWords(), view.knight);
        draw();
      }
    },
    // While a square is awaited, PICK(x, y) takes each square picked; null ends that. WHICH is
    // the square awaited, "knight" or "target", and KNIGHT the knight's square while the target
    // is, where it is known: the empty board says which square to pick and marks the knight's.
    pickSquares(pick, which = null, knight = null) {
      // The program waits for a square only before a search is shown; the learner's turn has
      // the squares while one is.
      if (search !== null) {
        return;
      }
      picker.await(pick, which);
      const now = pick === null ? null : { which, knight };
      if (JSON.stringify(now) !== JSON.stringify(picking)) {
        emptyWords = now === null ? BEFORE_TABLE : PICK[which];
        view = emptyView(emptyWords(), knight);
        draw();
      }
      picking = now;
    },
  };
  turn.set(predicting);
  pane.clear();
  return pane;
}
