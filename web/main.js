// The page's main: it makes the page's parts and wires them. Each run of the program
// (program_run.js) writes to the terminal's screen (screen.js), and what is typed there reaches
// it through the line discipline (line_discipline.js); after each change the search pane
// (search_pane.js) shows what the run printed, as printed_search.js and search_steps.js read it,
// and the link (link.js) follows the step shown. A link's numbers are typed for the program, and
// while the program waits for a square's x, a square picked on the board is typed for it, its x
// and its y. Znovu ends a running program where it stands and starts afresh, with the focus in
// the terminal; another exercise does the same for a random pair of squares in prediction mode
// (learner_turn.js), of the level chosen, with the focus on the board's squares. While a question
// is open, the terminal holds back the program's route and table, which would answer it. The
// page's words are in the language
// that a link asks for, else the browser's first that the page has, else English, set before
// anything is drawn; #language changes it in place, and the address then keeps it.
//
// window.knightRoute.transcript() gives every byte that the running program has written, for
// tests; it is the one name the page's scripts give the page.
import { createCodeToggle } from "./code_view/code_view.js";
import { findRouteCode } from "built:find_route_code.js";
import { createLineDiscipline } from "./program/line_discipline.js";
import { createLinkPart, readLink } from "./lesson/link.js";
import { drawWords } from "./words/page_words.js";
import { exercisePair } from "./learner/prediction.js";
import { createPresenting } from "./lesson/presenting.js";
import { readSearch } from "./model/printed_search.js";
import { PROMPTS, SQUARE_PROMPTS } from "./model/program_texts.js";
import { startProgram } from "./program/program_run.js";
import { createScreen } from "./program/screen.js";
import { createSearchPane } from "./search_pane.js";
import { readSteps } from "./model/search_steps.js";
import { chooseLanguage, languageInEffect, say, setLanguage } from "./words/words.js";

// The program's WebAssembly module, once compiled: the script in the page's head, which runs
// before this one, started compiling it and keeps the promise on its element.
function compiledProgram() {
  return document.getElementById("compile-program")?.compiled ??
    Promise.reject(new Error("the page's head did not start fetching knight-route.wasm"));
}

// Each step in a task of its own, so that the page answers between them while it loads.
function inTurn(...steps) {
  if (steps.length > 0) {
    setTimeout(() => {
      steps[0]();
      inTurn(...steps.slice(1));
    }, 0);
  }
}

const byId = (id) => document.getElementById(id);

// The tab's session storage, or null where the browser gives the page none.
function tabStorage() {
  try {
    return window.sessionStorage;
  } catch {
    return null;
  }
}

function searchElements() {
  return {
    svg: byId("board"), legend: byId("heat-legend"), text: byId("board-text"),
    note: byId("board-note"), queue: byId("queue"), queueTaken: byId("queue-taken"),
    tries: byId("tries").tBodies[0], stepControls: byId("step-controls"),
    pace: byId("play-pace"), stepBy: byId("step-by"), picker: byId("square-picker"),
    code: byId("code"),
    variables: byId("variables"),
    turn: { ...Object.fromEntries(["predict", "turn", "question", "answer", "reveal", "verdict",
      "score"].map((id) => [id, byId(id)])), scoreReset: byId("score-reset") },
    buttons: Object.fromEntries(["step-first", "step-back", "step-play", "step-forward",
      "step-last", "line-back", "line-forward", "layer-back", "layer-forward"]
      .map((id) => [id, byId(id)])),
  };
}

// The terminal is made once the scripts have run, so that no one task holds up the page long.
function setUpPage() {
  const terminalLabels = () => ({ lang: languageInEffect(), input: say("terminalInput"),
    tooMuch: say("terminalTooMuch") });
  const screen = createScreen(byId("terminal"), terminalLabels());
  const restart = byId("restart");
  const compiled = compiledProgram();
  const another = byId("another");
  const language = byId("language");
  const level = byId("level");
  const held = byId("terminal-held");
  let chosenLanguage = linked?.lang ?? null; // once a link or #language chose
  let chosenLevel = null; // once a link or #level chose
  const stepBy = byId("step-by");
  let chosenBy = null; // once a link or #step-by chose what a press steps
  let codeToCome = false; // whether a link asked for the code, which opens once a search is shown
  const link = createLinkPart({ copy: byId("copy-link"), copySaid: byId("copy-said"),
    said: byId("link-said"), views: () => ({ present: presenting.isOn(),
      predict: pane?.isPredicting() ?? predicting, code: code.isShown(), lang: chosenLanguage,
      level: chosenLevel, by: chosenBy }), useLanguage });
  let shownView = null; // the view that the pane last drew
  // The presenting view, which leaves the terminal out: fitted again once it is back.
  const presenting = createPresenting(byId("present"), document.body, byId("blank"), (on) => {
    if (shownView !== null) {
      link.draw(shownView);
    }
    pane?.redraw();
    if (!on) {
      screen.fitFont();
    } else if (byId("terminal").contains(document.activeElement)) {
      // The terminal vanishes with the focus in it: the keys go on to the step buttons.
      pane?.focusControls();
    }
  });
  let run = null;
  let pane = null; // made once the first prompt is on the screen
  let drawn = ""; // what the pane was last shown of the run, so that a repeat draws nothing new
  let toType = []; // lines to type for the program, each when it next waits for input
  let linkStep = null; // the step that the link asks for, once the table is printed
  let linkTries = null; // and the tries of it
  let linkLine = null; // or the line of it
  let predicting = false; // whether prediction mode is on, until the pane that keeps it is made
  const discipline = createLineDiscipline(screen, () => run);

  // findRoute's code in the terminal's place, or the terminal: the one gives way to the other.
  // A press steps a try with the code shown and a step without it, unless a link or the
  // learner chose what.
  const code = createCodeToggle(byId("show-code"), document.querySelector(".panes"),
    byId("code-pane"), (shown) => {
      if (chosenBy === null) {
        stepBy.value = shown ? "try" : "step";
      }
      pane.redraw();
      if (!shown) {
        screen.fitFont(); // the window may have changed while the terminal was hidden
      }
    });

  // In prediction mode the terminal holds back all that the program writes after its prompts
  // (the route and the table, or the message on a square off the board) while a question is open
  // or a search may still come, which would answer it; the note beside it says why.
  function holdOutput() {
    const predictingNow = pane?.isPredicting() ?? predicting;
    const status = run === null ? null : readSearch(run.printed, run.handedOn).status;
    const hold = predictingNow && (status === "pending" ||
      (status === "table" && (pane === null || pane.isAsking())));
    screen.holdBack(hold ? PROMPTS.join("").length : null);
    held.hidden = !hold || run.printed.length <= PROMPTS.join("").length;
  }

  // After every line handed on and everything written, the pane reads the run afresh.
  function showSearch() {
    if (pane === null || run.printed === drawn) {
      return;
    }
    drawn = run.printed;
    const read = readSearch(run.printed, run.handedOn);
    if (read.status !== "table") {
      pane.show(read);
    } else if (linkStep === null) {
      pane.show(readSteps(read, run.steps));
    } else {
      linkStepShown(pane.show(readSteps(read, run.steps), linkStep, linkTries, linkLine));
    }
  }

  // The link's step was shown as SHOWN, its last where the link asks for a later one, which the
  // page says; null where it was not: while a question is open, whose answer it would show, which
  // the page says, or while no search is shown yet, whose table the step waits for. A link is for
  // showing the search: its keys step it at once, a clicker's too, and the learner's squares
  // answer at once.
  function linkStepShown(shown) {
    if (shown === null) {
      if (!pane.isAsking()) {
        return; // the step waits for the search's table
      }
      link.notWhileAsked();
      pane.redraw(); // the address back to the step shown
    } else if (shown < linkStep) {
      link.pastTheEnd(linkStep, shown);
    }
    linkStep = null;
    pane.focusControls();
  }

  // The knight's square as its two lines were handed on, where each was a row or column of the
  // board; else null.
  function knightTyped() {
    const lines = run.handedOn.split("\n").slice(0, 2);
    return lines.every((line) => /^[0-3]$/.test(line)) ? lines.map(Number) : null;
  }

  // The board takes a square while the program waits for a square's x with nothing typed: the
  // knight's, then the target's, with the knight's marked.
  function awaitSquare(waiting) {
    const which = SQUARE_PROMPTS.findIndex((prompt) => run.printed.endsWith(prompt));
    if (!waiting || toType.length > 0 || !discipline.isEmpty() || which < 0) {
      pane?.pickSquares(null);
      return;
    }
    pane?.pickSquares((x, y) => {
      if (discipline.isEmpty()) {
        toType.push(String(x), String(y));
        pane.pickSquares(null);
      }
    }, which === 0 ? "knight" : "target", which === 1 ? knightTyped() : null);
  }

  function start() {
    run = startProgram(compiled, {
      write(bytes) {
        holdOutput();
        screen.writeOutput(bytes);
      },
      changed() {
        awaitSquare(false);
        showSearch();
        holdOutput();
      },
      waiting() {
        if (toType.length > 0) {
          discipline.type(`${toType.shift()}\n`);
        } else {
          awaitSquare(true);
        }
      },
      ended: (status) => screen.writeEndLine(status),
      failed: (error) => screen.write(`${say("startFailed", { error })}\r\n`),
    });
  }

  // A new run on a clean screen: a running program is ended where it stands.
  function startAfresh() {
    run.stop();
    screen.reset();
    discipline.clear();
    toType = [];
    linkStep = null;
    linkTries = null;
    linkLine = null;
    pane?.clear();
    drawn = "";
    start();
  }

  // The views, step and tries of a link followed, OPENED, for the search to come.
  function follow(opened) {
    presenting.set(opened.present);
    if (opened.level !== null) {
      useLevel(opened.level);
    }
    if (opened.by !== null) {
      useStepBy(opened.by);
    }
    codeToCome = codeToCome || opened.code;
    if (pane === null) {
      predicting = opened.predict;
    } else {
      pane.predict(opened.predict);
    }
    if (opened.numbers !== null) {
      linkStep = opened.step ?? 0;
      linkTries = opened.tries;
      linkLine = opened.line;
    }
  }

  // Another exercise, which prediction mode offers: a random pair of squares, never the knight on
  // its target, typed for a new run.
  another.addEventListener("click", () => {
    const [knight, target] = exercisePair(Math.random, level.value);
    startAfresh();
    link.forget();
    linkStep = 0;
    toType = [...knight, ...target].map(String);
  });

  // The page's words in the language CHOSEN, in place: the search, its step and the modes stay.
  function useLanguage(chosen) {
    chosenLanguage = chosen;
    language.value = chosen;
    if (chosen !== languageInEffect()) {
      setLanguage(chosen);
      drawWords(document);
      screen.relabel(terminalLabels());
    }
    if (pane === null) {
      link.forget();
    } else {
      pane.redraw();
    }
  }
  language.value = languageInEffect();
  language.addEventListener("change", () => useLanguage(language.value));
  // A choice in SELECT, by the select or by a link, which the address then keeps: KEEP(chosen)
  // notes it. What to call with a link's choice.
  function keptChoice(select, keep) {
    const use = (chosen) => {
      keep(chosen);
      select.value = chosen;
      if (shownView !== null) {
        link.draw(shownView);
      }
    };
    select.addEventListener("change", () => use(select.value));
    return use;
  }
  // The level of the exercises to come, and what a press steps.
  const useLevel = keptChoice(level, (chosen) => {
    chosenLevel = chosen;
  });
  const useStepBy = keptChoice(stepBy, (chosen) => {
    chosenBy = chosen;
  });

  // Znovu, at any time: a new run, with the focus in the terminal and no link.
  restart.addEventListener("click", () => {
    startAfresh();
    link.forget();
    screen.focus();
  });

  // A link pasted into the address of the same tab: one that names the squares of the search
  // shown shows its step in place; any other starts the program afresh and types its numbers.
  // One pasted before the search pane is made is followed once it is.
  let pendingLink = null;
  function followAddress() {
    const opened = link.opened();
    if (opened === null) {
      return;
    }
    if (pane === null) {
      pendingLink = opened;
      return;
    }
    followLink(opened);
  }
  function followLink(opened) {
    if (opened.lang !== null && opened.lang !== chosenLanguage) {
      useLanguage(opened.lang);
    }
    if (opened.numbers === null || pane.isShowing(opened.numbers.map(Number))) {
      if (opened.numbers !== null && opened.predict && !pane.isPredicting()) {
        // Prediction mode turned on for the search shown: its questions from the link's step.
        presenting.set(opened.present);
        if (opened.level !== null) {
          useLevel(opened.level);
        }
        pane.predict(true, opened.step ?? 0, opened.tries, opened.line);
        pane.focusControls();
        return;
      }
      follow(opened);
      if (linkStep !== null) {
        linkStepShown(pane.showStep(linkStep, linkTries, linkLine));
      }
      return;
    }
    startAfresh();
    follow(opened);
    toType = opened.numbers.slice();
  }
  window.addEventListener("hashchange", followAddress);

  window.knightRoute = {
    transcript() {
      return run.printed;
    },
  };

  const opened = link.opened();
  if (opened !== null) {
    follow(opened);
    toType = opened.numbers?.slice() ?? [];
  }

  // The program first: its WebAssembly compiles while the terminal opens, which keeps what
  // it writes until then.
  start();
  inTurn(() => screen.open(), () => {
    screen.fitFont();
    discipline.takeInsertedText();
    restart.disabled = false;
    screen.focus();
  }, () => {
    showWords();
    pane = createSearchPane(searchElements(), findRouteCode, code.isShown, predicting,
      tabStorage(), (view) => {
        shownView = view;
        code.enable(view.search !== null);
        if (codeToCome && view.search !== null) {
          // The code that a link asked for, once there is a search to show in it: the view is
          // drawn again with it, and the address follows that one.
          codeToCome = false;
          code.set(true);
          return;
        }
        link.draw(view);
        if (run !== null) {
          holdOutput();
        }
      });
    another.disabled = false;
    showSearch();
    if (pendingLink !== null) {
      const pasted = pendingLink;
      pendingLink = null;
      followLink(pasted);
    }
  });
}

// The language before anything is said: the link's, else the browser's. The page is written in
// English (its words the catalogue's, as a test checks), so that English costs the first prompt
// nothing; in another language the page's head keeps the HTML's words out of sight until they
// are drawn, once the terminal is open.
const linked = readLink(location.hash);
setLanguage(chooseLanguage(linked?.lang ?? null, navigator.languages ?? [navigator.language]));
function showWords() {
  if (languageInEffect() !== "en") {
    drawWords(document);
  }
  delete document.documentElement.dataset.wordsPending;
}
inTurn(setUpPage);
