// The learner's turn, prediction mode: before each step of the search shown, the page asks what
// the step will do (prediction.js), takes the answer on the board's squares and shows the step
// only once it is given, saying whether it was right and why, with the learner's marks sorted
// into right, wrong and missed. While a question is open the view says so (step_view.js), so
// that no part draws or says the answer and no button or key steps on; #reveal, or Page Down for
// a class with a clicker, shows the step without scoring it. The squares are picked on the
// picking grid: one for the square taken next, picked in order and then answered for the others.
// The score counts every answer since the page was opened in this tab, reloads too.
import { firstFrom, marked, questionInWords, questionsOf, revealedInWords, scoreInWords,
  sortedMarks, takesOne } from "./prediction.js";
import { sayIn, writeWords } from "../words/page_words.js";
import { sameSquare } from "../model/squares.js";
import { wholeStep } from "../model/step_view.js";

// Where the tab keeps the score across reloads.
const SCORE_KEY = "knight-route-score";

// The score kept in STORAGE, or none yet: a stored value that is not a score counts as none.
function keptScore(storage) {
  try {
    const kept = JSON.parse(storage?.getItem(SCORE_KEY) ?? "null");
    if (Number.isSafeInteger(kept?.right) && Number.isSafeInteger(kept?.asked) &&
        kept.right >= 0 && kept.right <= kept.asked) {
      return { right: kept.right, asked: kept.asked };
    }
  } catch {
    // No storage for the page (a browser's privacy setting), or not a score: none kept.
  }
  return { right: 0, asked: 0 };
}

// ELEMENTS: the mode's button (predict), its box (turn), the question, the answer and reveal
// buttons, the verdict, the score and its reset; PICKER, the picking grid (square_picker.js);
// HOST, the search pane: view(), the view shown, show(place), and focusControls(); STORAGE,
// the tab's session storage.
export function createLearnerTurn(elements, picker, host, storage) {
  const { predict, turn, question, answer, reveal, verdict, score, scoreReset } = elements;
  let questions = [];
  let at = 0; // the open question's place among them; past the end, none is open
  let marks = []; // the squares marked for the open question, in the order picked
  let wrong = null; // the learner's sorted marks of the last wrong answer and the place drawn at
  let tally = keptScore(storage);
  let said = null; // the verdict: { words(), right }, right null where the step was revealed
  let answering = false; // whether the picker takes answers

  const isOn = () => predict.getAttribute("aria-pressed") === "true";
  const open = () => (at < questions.length ? questions[at] : null);
  const samePlace = (a, b) => a.step === b.step && a.event === b.event;

  function keep(now) {
    tally = now;
    try {
      storage?.setItem(SCORE_KEY, JSON.stringify(tally));
    } catch {
      // Not kept: the score still counts for this page.
    }
  }

  function close() {
    questions = [];
    at = 0;
    marks = [];
    wrong = null;
    said = null;
  }

  // The place to show from PLACE of SEARCH, whose steps' events are EVENTS, its questions asked
  // afresh: the question asked there, else the first after it.
  function begin(search, events, place) {
    close();
    questions = questionsOf(search, events);
    at = firstFrom(questions, events, place);
    return open()?.place ?? wholeStep(events, events.length - 1);
  }

  // On past the open question, once answered or revealed, to the next one's place or the end of
  // the search in VIEW; MINE, the learner's sorted marks of a wrong answer, drawn there.
  function onwards(view, mine = null) {
    at += 1;
    marks = [];
    const place = open()?.place ?? wholeStep(view.events, view.last);
    wrong = mine === null ? null : { marks: mine, place };
    host.show(place);
  }

  // The verdict brought into the window where the answer, or the focus after it, left it below.
  function showVerdict() {
    if (verdict.getBoundingClientRect().bottom > window.innerHeight) {
      verdict.scrollIntoView({ block: "nearest" });
    }
  }

  // The focus after an answer given or a step revealed THROUGH a button or the grid by keys
  // (null by a click or a tap on the grid, or a key outside, which leave it where it was): on
  // the grid while a question is open, where the next answer starts, else on the step buttons;
  // a button that does not answer keeps it while it still works.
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
    keep({ right: tally.right + (right ? 1 : 0), asked: tally.asked + 1 });
    said = { words: () => marked(view.search, asked, given).words, right };
    onwards(view, right ? null : sortedMarks(asked, given));
    refocus(through);
    showVerdict();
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
    picker.select(marks, true);
  }

  function showUnanswered(through) {
    const asked = open();
    if (asked !== null) {
      said = { words: () => revealedInWords(asked), right: null };
      onwards(host.view());
      refocus(through);
      showVerdict();
    }
  }

  answer.addEventListener("click", () => {
    if (open() !== null && !takesOne(open())) {
      give(answer);
    }
  });
  reveal.addEventListener("click", () => showUnanswered(reveal));
  // A clicker's Page Down, while a question is open: the class has answered aloud, and the
  // teacher shows the step. Page Up does nothing then: to go back, the teacher leaves the mode.
  document.addEventListener("keydown", (event) => {
    if (event.key === "PageDown" && open() !== null && host.view().search !== null &&
        !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey &&
        !event.target.closest?.("#terminal")) {
      event.preventDefault();
      showUnanswered(null);
    }
  });
  scoreReset.addEventListener("click", () => {
    keep({ right: 0, asked: 0 });
    draw(host.view());
  });

  // Turns the mode ON or off; with a search shown, on asks from PLACE (by default the place
  // shown), off closes the question open and shows its place as the search's.
  function set(on, place = null) {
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
      host.show(begin(view.search, view.events, place ?? view));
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
      writeWords(question, questionInWords(view.search, asked));
    }
    answer.disabled = asked === null || takesOne(asked);
    reveal.disabled = asked === null;
    writeWords(verdict, said?.words() ?? "");
    if (said === null || said.right === null) {
      delete verdict.dataset.right;
    } else {
      verdict.dataset.right = String(said.right);
    }
    score.dataset.right = String(tally.right);
    score.dataset.asked = String(tally.asked);
    score.textContent = scoreInWords(tally);
    scoreReset.disabled = tally.asked === 0;
    if (asked !== null) {
      picker.await(pick, "answer");
      picker.select(takesOne(asked) ? null : marks, true);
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
    // The place to show for a search just shown from PLACE, with the mode on: the question's
    // asked there, else the first after it.
    begin,
    // The question open, or null: what the view of PLACE must not give away.
    asking: () => open(),
    // The learner's sorted marks of the last wrong answer, where PLACE is the place they are
    // drawn at.
    marksAt: (place) => (wrong !== null && samePlace(wrong.place, place) ? wrong.marks : []),
    // No search: no question. The score goes on.
    stop: close,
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
