// The page's main: it wires each run of the program to the terminal (terminal.js) and to the
// board (board.js), which shows what the run printed, as printed_search.js reads it. Znovu ends a
// running program where it stands and starts afresh, with the focus in the terminal.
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

function boardElements() {
  const byId = (id) => document.getElementById(id);
  return {
    svg: byId("board"), legend: byId("heat-legend"), text: byId("board-text"),
    note: byId("board-note"), queue: byId("queue"), queueTaken: byId("queue-taken"),
    buttons: Object.fromEntries(["step-back", "step-play", "step-forward", "layer-back",
      "layer-forward"].map((id) => [id, byId(id)])),
  };
}

// The terminal is made once the scripts have run, so that no one task holds up the page long.
function setUpPage() {
  const screen = createScreen(document.getElementById("terminal"));
  const restart = document.getElementById("restart");
  const compiled = compiledProgram();
  let run = null;
  let board = null; // made once the first prompt is on the screen
  let drawn = ""; // what the board was last shown of the run, so that a repeat draws nothing new

  // After every line handed on and everything written, the board reads the run afresh.
  function showBoard() {
    if (board === null || run.printed === drawn) {
      return;
    }
    drawn = run.printed;
    const read = printedSearch.readSearch(run.printed, run.handedOn);
    board.show(read.status === "table" ? printedSearch.readSteps(read, run.steps) : read);
  }

  function start() {
    run = startProgram(compiled, {
      write: (bytes) => screen.write(bytes),
      changed: showBoard,
      ended: (status) => screen.writeEndLine(status),
      failed: (error) => screen.write(`Program nelze spustit (the program cannot start): ` +
        `${error}\r\n`),
    });
  }

  const discipline = createLineDiscipline(screen, () => run);

  // Znovu, at any time: a running program is ended where it stands, its screen cleared, and a
  // new one started, with the focus in the terminal.
  restart.addEventListener("click", () => {
    run.stop();
    screen.reset();
    discipline.clear();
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

  // The program first: its WebAssembly compiles while the terminal opens, which keeps what
  // it writes until then.
  start();
  inTurn(() => screen.open(), () => {
    screen.fitFont();
    discipline.takeInsertedText();
    restart.disabled = false;
    screen.focus();
  }, () => {
    board = createBoard(boardElements());
    showBoard();
  });
}

inTurn(setUpPage);
