// The page's terminal: it shows what the program writes and hands it what is typed, a line at a
// time, as a terminal in its usual (canonical) mode does. What is typed is echoed at once and can
// be rubbed out with Backspace (a Tab too, back to where it started); Enter hands the line, with
// its line end, to the program; Ctrl-D hands on a line without a line end, or, on an empty line,
// ends the input; Ctrl-C writes ^C and ends the program, as an interrupt does.
//
// document.body.dataset.state says where the program is: "running", "waiting" (for input, with
// nothing typed left over), or "ended" once main has returned or was interrupted, and then
// document.body.dataset.exitStatus its exit status.
// window.knightRoute.transcript() gives every byte that the program has written, for tests. After
// every line handed on and everything written, the board (board.js) is shown what the program
// printed, what it was handed and the steps its search reported.
"use strict";

(function () {
  const END_OF_INPUT = "\x04";
  const INTERRUPT = "\x03";
  const BACKSPACE = "\x7f";
  const TAB_STOP = 8;
  // Room for the dialogue's longest line (34 characters) and what is typed after a prompt; few
  // enough columns for a phone's width at a font size that can still be read.
  const COLUMNS = 40;
  const LARGEST_FONT = 15;
  const SMALLEST_FONT = 8;
  const encoder = new TextEncoder();
  const board = window.knightRouteBoard;

  // Each step in a task of its own, so that the page answers between them while it loads.
  function inTurn(...steps) {
    if (steps.length > 0) {
      setTimeout(() => {
        steps[0]();
        inTurn(...steps.slice(1));
      }, 0);
    }
  }
  // The terminal is made once the scripts have run, so that no one task holds up the page long.
  function setUp() {
    // What xterm.js gives screen readers, in the page's language.
    Terminal.strings.promptLabel = "Vstup terminalu";
    Terminal.strings.tooMuchOutput =
      "Prilis mnoho vystupu k precteni; projdete radky terminalu sami";

    const terminal = new Terminal({
      cols: COLUMNS,
      rows: 24,
      scrollback: 100, // a dialogue is a few dozen lines
      convertEol: true, // the program ends its lines with LF alone
      cursorBlink: false,
      fontFamily: "monospace",
      fontSize: LARGEST_FONT,
      screenReaderMode: true, // what is on the screen is text in the page, to read or read aloud
      theme: { background: "#ffffff", foreground: "#000000", cursor: "#000000",
               selectionBackground: "#b0c4de" },
    });
    const container = document.getElementById("terminal");
    const restart = document.getElementById("restart");

    // The largest font at which the terminal's columns fit the width the page gives it.
    function fitFont() {
      const screen = container.querySelector(".xterm-screen");
      if (screen === null) {
        return; // not opened yet: it fits itself once it is
      }
      const room = container.parentElement.clientWidth;
      let size = LARGEST_FONT;
      if (terminal.options.fontSize !== size) {
        terminal.options.fontSize = size;
      }
      while (size > SMALLEST_FONT && screen.getBoundingClientRect().width > room) {
        size -= 1;
        terminal.options.fontSize = size;
      }
    }
    window.addEventListener("resize", fitFont);
    // A tap gives the terminal the focus, so that a phone opens its keyboard.
    container.addEventListener("click", () => terminal.focus());

    let session = null;

    function setState(state) {
      document.body.dataset.state = state;
    }

    // One run of the program: its own instance of the module, so that it starts as a fresh
    // process does, with its tables zeroed.
    function start() {
      const current = {
        line: [],        // typed on the current line, not yet handed on: [character, columns]
        column: 0,       // where the cursor stands, as the terminal counts it
        pending: [],     // handed on, not yet read by the program: byte arrays, null for the end
        handedOn: "",    // all that was handed on
        printed: "",     // everything the program wrote, a character for each byte
        steps: [],       // the lines that the program's search reported, one a step
        interrupted: false,
        ended: false,
      };
      session = current;
      delete document.body.dataset.exitStatus;
      restart.disabled = true;
      setState("running");

      createKnightRoute({
        knightRouteTakeInput(size) {
          if (current.interrupted) {
            return "interrupt";
          }
          if (current.pending.length === 0) {
            setState("waiting");
            return new Uint8Array(0);
          }
          if (current.pending[0] === null) {
            return null;
          }
          const bytes = current.pending[0];
          const taken = bytes.subarray(0, size);
          if (taken.length === bytes.length) {
            current.pending.shift();
          } else {
            current.pending[0] = bytes.subarray(size);
          }
          setState("running");
          return taken;
        },
        knightRouteShowOutput(bytes) {
          const text = Array.from(bytes, (byte) => String.fromCharCode(byte)).join("");
          current.printed += text;
          current.column = columnAfter(current.column, text);
          terminal.write(bytes);
          board.show(current.printed, current.handedOn, current.steps);
        },
        knightRouteShowStep(line) {
          current.steps.push(line);
        },
        onExit(status) {
          document.body.dataset.exitStatus = String(status);
          current.ended = true;
          setState("ended");
          restart.disabled = false;
        },
        print(text) { console.log(text); },
        printErr(text) { console.log(text); },
      });
    }

    // Where the cursor stands once TEXT is written from COLUMN. Lines wrap at the last column.
    function columnAfter(column, text) {
      let at = column;
      for (const character of text) {
        if (character === "\n" || character === "\r") {
          at = 0;
        } else if (character === "\b") {
          at = Math.max(0, at - 1);
        } else if (character === "\t") {
          at = Math.min(COLUMNS - 1, (Math.floor(at / TAB_STOP) + 1) * TAB_STOP);
        } else {
          at = at >= COLUMNS ? 1 : at + 1;
        }
      }
      return at;
    }

    function echo(text) {
      session.column = columnAfter(session.column, text);
      terminal.write(text);
    }

    function handOn(text) {
      session.pending.push(encoder.encode(text));
      session.handedOn += text;
      setState("running");
      board.show(session.printed, session.handedOn, session.steps);
    }

    function typedLine() {
      return session.line.map(([character]) => character).join("");
    }

    // As an interrupt at a terminal: what was typed and not yet read is thrown away, and the
    // program ends at once, the next time it looks for input.
    function interrupt() {
      echo("^C\r\n");
      session.line = [];
      session.pending = [];
      session.interrupted = true;
      setState("running");
    }

    terminal.onData((data) => {
      if (session === null || session.ended) {
        return;
      }
      if (data.startsWith("\x1b")) {
        return; // arrows and other keys that move or edit nothing here
      }
      for (const character of data) {
        if (session.interrupted) {
          break;
        }
        if (character === "\r" || character === "\n") {
          echo("\r\n");
          handOn(`${typedLine()}\n`);
          session.line = [];
        } else if (character === BACKSPACE || character === "\b") {
          const rubbed = session.line.pop();
          if (rubbed !== undefined) {
            // Back over the columns that the character took: a Tab may have taken several.
            const [typed, columns] = rubbed;
            echo(typed === "\t" ? "\b".repeat(columns) : "\b \b");
          }
        } else if (character === END_OF_INPUT) {
          if (session.line.length > 0) {
            handOn(typedLine());
            session.line = [];
          } else {
            session.pending.push(null);
            setState("running");
          }
        } else if (character === INTERRUPT) {
          interrupt();
        } else if (character === "\t" || character >= " ") {
          const from = session.column;
          echo(character);
          session.line.push([character, session.column - from]);
        }
      }
    });

    restart.addEventListener("click", () => {
      terminal.reset();
      board.clear();
      start();
      terminal.focus();
    });

    window.knightRoute = {
      transcript() {
        return session.printed;
      },
    };

    // The program first: its WebAssembly compiles while the terminal opens, which keeps what
    // it writes until then.
    start();
    inTurn(() => terminal.open(container), () => {
      fitFont();
      terminal.focus();
    });
  }

  inTurn(setUp);
}());
