// The learner's turn, prediction mode: before each step of the search shown, the page asks what
// the step will do (prediction.js), takes the answer on the board's squares and shows the step
// only once it is given, saying whether it was right and why. While a question is open the view
// says so (step_view.js), so that no part draws or says the answer and no button or key steps
// on; #reveal shows the step without scoring it. The squares are picked on the picking grid:
// one for the square taken next, marked one by one and then answered for the others.
import { marked, questionInWords, questionsOf, revealedInWords, scoreInWords,
  takesOne } from "./prediction.js";
import { sayIn } from "../words/page_words.js";
import { sameSquare } from "../model/squares.js";
import { wholeStep } from "../model/step_view.js";

// ELEMENTS: the mode's button (predict), its box (turn), the question, the answer and reveal
// buttons, the verdict and the score; PICKER, the picking grid (square_picker.js); HOST, the
// search pane: view(), the view shown, show(place), and focusControls().
export function createLearnerTurn(elements, picker, host) {
  const { predict, turn, question, answer, reveal, verdict, score } = elements;
  let questions = [];
  let at = 0; // the open question's place among them; past the end, none is open
  let marks = []; // the squares marked for the open question
  let wrong = null; // the learner's marks of the last wrong answer and the place they are drawn at
  let tally = { right: 0, asked: 0 };
  let said = null; // the verdict: { words(), right }, right null where the step was revealed
  let answering = false; // whether the picker takes answers

  const isOn = () => predict.getAttribute("aria-pressed") === "true";
  const open = () => (at < questions.length ? questions[at] : null);
  const samePlace = (a, b) => a.step === b.step && a.event === b.event;

  function close() {
    questions = [];
    at = 0;
    marks = [];
    wrong = null;
    said = null;
  }

  // The place to show from step FROM of SEARCH, whose steps' events are EVENTS, its questions
  // asked afresh and the tally new.
  function begin(search, events, from) {
    close();
    tally = { right: 0, asked: 0 };
    questions = questionsOf(search, events, from);
    return open()?.place ?? wholeStep(events, from);
  }

  // On past the open question, once answered or revealed, to the next one's place or the end of
  // the search in VIEW; WRONG, the learner's marks of a wrong answer, drawn there.
  function onwards(view, wrongMarks = null) {
    at += 1;
    marks = [];
    const place = open()?.place ?? wholeStep(view.events, view.last);
    wrong = wrongMarks === null ? null : { squares: wrongMarks, place };
    host.show(place);
  }

  // The focus after an answer given or a step revealed THROUGH a button or the grid by keys
  // (null by a click or a tap on the grid, which leaves it where it was): on the grid while a
  // question is open, where the next answer starts, else on the step buttons; a button that
  // does not answer keeps it while it still works.
  function refocus(through) {
    if (through === null || ((through === reveal || through === predict) && !through.disabled)) {
      return;
    }
    if (open() !== null) {
      picker.focus();
    } else {
      host.focusControls();
    }
  }

  function give(through) {
    const view = host.view();
    const asked = open();
    const given = marks.slice();
    const { right } = marked(view.search, asked, given);
    tally = { right: tally.right + (right ? 1 : 0), asked: tally.asked + 1 };
    said = { words: () => marked(view.search, asked, given).words, right };
    onwards(view, right ? null : given);
    refocus(through);
  }

  function pick(x, y) {
    const asked = open();
    if (asked === null) {
      return;
    }
    const square = [x, y];
    if (takesOne(asked)) {
      marks = [square];
      give(picker.holdsFocus() ? picker : null);
      return;
    }
    marks = marks.some((mark) => sameSquare(mark, square))
      ? marks.filter((mark) => !sameSquare(mark, square)) : [...marks, square];
    picker.select(marks);
  }

  answer.addEventListener("click", () => {
    if (open() !== null && !takesOne(open())) {
      give(answer);
    }
  });
  reveal.addEventListener("click", () => {
    const asked = open();
    if (asked !== null) {
      said = { words: () => revealedInWords(asked), right: null };
      onwards(host.view());
      refocus(reveal);
    }
  });

  // Turns the mode ON or off; with a search shown, on asks from step FROM (by default the step
  // shown), off closes the question open and shows its place as the search's.
  function set(on, from = null) {
    predict.setAttribute("aria-pressed", String(on));
    const view = host.view();
    if (!on) {
      close();
      if (view.search !== null) {
        host.show(view);
      } else {
        draw(view);
      }
      return;
    }
    if (view.search !== null) {
      host.show(begin(view.search, view.events, from ?? view.step));
    } else {
      draw(view);
    }
  }
  predict.disabled = false;
  predict.addEventListener("click", () => {
    set(!isOn());
    refocus(predict);
  });

  function draw(view) {
    const asked = view.search === null ? null : open();
    turn.hidden = !isOn();
    sayIn(predict, isOn() ? "stopPredicting" : "predict");
    if (asked === null) {
      delete question.dataset.ask;
      sayIn(question, !isOn() ? null : view.search === null ? "turnWaiting"
        : questions.length === 0 ? "turnNothing" : "turnDone");
    } else {
      question.dataset.ask = asked.ask;
      sayIn(question, null);
      question.textContent = questionInWords(view.search, asked);
    }
    answer.disabled = asked === null || takesOne(asked);
    reveal.disabled = asked === null;
    verdict.textContent = said?.words() ?? "";
    if (said === null || said.right === null) {
      delete verdict.dataset.right;
    } else {
      verdict.dataset.right = String(said.right);
    }
    score.dataset.right = String(tally.right);
    score.dataset.asked = String(tally.asked);
    score.textContent = scoreInWords(tally);
    if (asked !== null) {
      picker.await(pick, "answer");
      picker.select(takesOne(asked) ? null : marks);
      answering = true;
    } else if (answering) {
      picker.await(null);
      picker.select(null);
      answering = false;
    }
  }

  return {
    isOn,
    set,
    // The place to show for a search just shown from step FROM, with the mode on: the first
    // question's.
    begin,
    // The question open, or null: what the view of PLACE must not give away.
    asking: () => open(),
    // The learner's marks of the last wrong answer, where PLACE is the place they are drawn at.
    marksAt: (place) => (wrong !== null && samePlace(wrong.place, place) ? wrong.squares : []),
    // No search: no question, and a new tally for the next.
    stop() {
      close();
      tally = { right: 0, asked: 0 };
    },
    // Gives the grid the focus while a question is open: whether it did.
    focus() {
      if (open() === null) {
        return false;
      }
      picker.focus();
      return true;
    },
    draw,
  };
}
