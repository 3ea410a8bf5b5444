// The page's main: it wires each run of the program to the terminal (terminal.js) and to the
// board (board.js), which shows what the run printed, as printed_search.js reads it. Znovu ends a
// running program where it stands and starts afresh, with the focus in the terminal.
//
// A link to a search and a step, index.html#knight=X,Y&target=X,Y&step=N, has the four numbers
// typed for the program as a user types them, and the step shown once the table is printed, with
// &try=M only its first M tries (line by line); the address then follows the step shown. While
// the program waits for a square's x, a square picked on the board is typed for it, its x and
// its y.
//
// window.knightRoute.transcript() gives every byte that the running program has written, for
// tests; it is the one name the page's scripts give the page.
"use strict";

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

// The link's numbers to type, and its step (null where it names none), from the address's
// FRAGMENT; null where it names no search; { refused: true } where it is not a link of that form.
// The link is outside input: only four whole numbers of at most three characters each, and a
// step of at most three digits, are ever taken from it.
function readLink(fragment) {
  const fields = new URLSearchParams(fragment.replace(/^#/, ""));
  const names = [...fields.keys()];
  if (names.length === 0) {
    return null;
  }
  const squares = ["knight", "target"].map((name) => fields.getAll(name));
  const numbers = squares.every((values) => values.length === 1)
    ? squares.flatMap(([values]) => values.split(",")) : [];
  const steps = fields.getAll("step");
  const tries = fields.getAll("try");
  if (!names.every((name) => ["knight", "target", "step", "try"].includes(name)) ||
      numbers.length !== 4 ||
      !numbers.every((number) => number.length <= 3 && /^[+-]?[0-9]+$/.test(number)) ||
      steps.length > 1 || !steps.every((step) => /^[0-9]{1,3}$/.test(step)) ||
      tries.length > (steps.length === 1 ? 1 : 0) || !tries.every((made) => /^[0-8]$/.test(made))) {
    return { refused: true };
  }
  return { numbers, step: steps.length === 1 ? Number(steps[0]) : null,
    tries: tries.length === 1 ? Number(tries[0]) : null };
}

// The link to STEP of SEARCH, with its first TRIES tries where that is not null.
function linkTo(search, step, tries) {
  return `#knight=${search.knight.join(",")}&target=${search.target.join(",")}&step=${step}` +
    (tries === null ? "" : `&try=${tries}`);
}

function boardElements() {
  const byId = (id) => document.getElementById(id);
  return {
    svg: byId("board"), legend: byId("heat-legend"), text: byId("board-text"),
    note: byId("board-note"), queue: byId("queue"), queueTaken: byId("queue-taken"),
    tries: byId("tries").tBodies[0], stepControls: byId("step-controls"),
    pace: byId("play-pace"), picker: byId("square-picker"), code: byId("code"),
    variables: byId("variables"),
    buttons: Object.fromEntries(["step-first", "step-back", "step-play", "step-forward",
      "step-last", "line-back", "line-forward", "layer-back", "layer-forward"]
      .map((id) => [id, byId(id)])),
  };
}

// The terminal is made once the scripts have run, so that no one task holds up the page long.
function setUpPage() {
  const screen = createScreen(document.getElementById("terminal"));
  const restart = document.getElementById("restart");
  const copyLink = document.getElementById("copy-link");
  const copySaid = document.getElementById("copy-said");
  const compiled = compiledProgram();
  const SQUARE_PROMPTS = ["Zadej x souradnici kone: ", "Zadej x souradnici cile: "];
  let run = null;
  let board = null; // made once the first prompt is on the screen
  let drawn = ""; // what the board was last shown of the run, so that a repeat draws nothing new
  let toType = []; // lines to type for the program, each when it next waits for input
  let linkStep = null; // the step that the link asks for, once the table is printed
  let linkTries = null; // and the tries of it
  const discipline = createLineDiscipline(screen, () => run);

  // After every line handed on and everything written, the board reads the run afresh.
  function showBoard() {
    if (board === null || run.printed === drawn) {
      return;
    }
    drawn = run.printed;
    const read = printedSearch.readSearch(run.printed, run.handedOn);
    board.show(read.status === "table" ? printedSearch.readSteps(read, run.steps) : read);
    if (read.status === "table" && linkStep !== null) {
      board.showStep(linkStep, linkTries);
      linkStep = null;
    }
  }

  // The board takes a square while the program waits for a square's x with nothing typed.
  function awaitSquare(waiting) {
    const awaited = waiting && toType.length === 0 && discipline.isEmpty() &&
      SQUARE_PROMPTS.some((prompt) => run.printed.endsWith(prompt));
    board?.pickSquares(awaited ? (x, y) => {
      if (discipline.isEmpty()) {
        toType.push(String(x), String(y));
        board.pickSquares(null);
      }
    } : null);
  }

  function start() {
    run = startProgram(compiled, {
      write: (bytes) => screen.write(bytes),
      changed() {
        awaitSquare(false);
        showBoard();
      },
      waiting() {
        if (toType.length > 0) {
          discipline.type(`${toType.shift()}\n`);
        } else {
          awaitSquare(true);
        }
      },
      ended: (status) => screen.writeEndLine(status),
      failed: (error) => screen.write(`Program nelze spustit (the program cannot start): ` +
        `${error}\r\n`),
    });
  }

  // The address follows the step shown, without an entry in the browser's history for each.
  function followStep(search, step, tries) {
    copyLink.disabled = search === null;
    showCode.disabled = search === null;
    copySaid.textContent = "";
    if (search !== null) {
      history.replaceState(null, "", linkTo(search, step, tries));
    }
  }

  // findRoute's code beside the board, or the terminal: the one gives way to the other.
  const showCode = document.getElementById("show-code");
  showCode.addEventListener("click", () => {
    const shown = showCode.getAttribute("aria-pressed") !== "true";
    showCode.setAttribute("aria-pressed", String(shown));
    showCode.textContent = shown ? "Show the terminal" : "Show findRoute's code";
    document.querySelector(".panes").classList.toggle("code-shown", shown);
    document.getElementById("code-pane").hidden = !shown;
    board.redraw();
  });
  copyLink.addEventListener("click", () => {
    navigator.clipboard.writeText(location.href).then(
      () => { copySaid.textContent = "Copied."; },
      () => { copySaid.textContent = "Not copied: copy the address from the browser's bar."; });
  });

  // Znovu, at any time: a running program is ended where it stands, its screen cleared, and a
  // new one started, with the focus in the terminal.
  restart.addEventListener("click", () => {
    run.stop();
    screen.reset();
    discipline.clear();
    toType = [];
    linkStep = null;
    linkTries = null;
    history.replaceState(null, "", location.pathname + location.search); // no search to link to
    board?.clear();
    drawn = "";
    start();
    screen.focus();
  });

  window.knightRoute = {
    transcript() {
      return run.printed;
    },
  };

  const link = readLink(location.hash);
  if (link?.refused) {
    document.getElementById("link-said").textContent = "The link was not followed: it gives " +
      "the knight and the target as four whole numbers of at most three characters each, as " +
      "in #knight=0,0&target=3,0&step=5, and nothing else. Type the numbers here instead.";
  } else if (link !== null) {
    toType = link.numbers.slice();
    linkStep = link.step;
    linkTries = link.tries;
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
    board = createBoard(boardElements(), followStep);
    showBoard();
  });
}

inTurn(setUpPage);
