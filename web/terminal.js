// The page's terminal: it shows what the program writes and hands it what is typed, a line at a
// time, as a terminal in its usual (canonical) mode does. What is typed is echoed at once and can
// be rubbed out with Backspace, on the screen as in the line: across a wrapped row, over a
// character two columns wide, back over a Tab. Enter hands the line, with its line end, to the
// program; Ctrl-D hands on a line without a line end, or, on an empty line, ends the input;
// Ctrl-C writes ^C and ends the program, as an interrupt does. Text that arrives without keys (an
// emoji picker, dictation, some input methods) is taken as typed. Tab is the program's: Esc, then
// Tab or Shift-Tab, moves the focus out of the terminal. When the program ends, the terminal says
// so in a line of its own, with the exit status. Znovu ends a running program and starts afresh.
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
  // Room for the dialogue's longest line (34 characters) and what is typed after a prompt; few
  // enough columns for a phone's width at a font size that can still be read.
  const COLUMNS = 40;
  // Fewer rows on a narrow screen, so that a phone shows the cursor's line and the board at once.
  const ROWS = window.matchMedia("(max-width: 600px)").matches ? 12 : 24;
  const LARGEST_FONT = 15;
  const SMALLEST_FONT = 8;
  const MODIFIERS = ["Shift", "Control", "Alt", "Meta", "AltGraph"];
  const encoder = new TextEncoder();

  // The program's WebAssembly module, once compiled: the script in the page's head, which runs
  // before this one, started compiling it.
  function compiledProgram() {
    return self.knightRouteWasm ??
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
  // The terminal is made once the scripts have run, so that no one task holds up the page long.
  function setUp() {
    // What xterm.js gives screen readers, in the page's language.
    Terminal.strings.promptLabel = "Vstup terminalu";
    Terminal.strings.tooMuchOutput =
      "Prilis mnoho vystupu k precteni; projdete radky terminalu sami";

    const terminal = new Terminal({
      cols: COLUMNS,
      rows: ROWS,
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

    // The largest font at which the terminal's columns fit the width the page gives it, from the
    // width at the font it has: the columns' width grows with the font size. Only a change of
    // the room refits it.
    let fittedRoom = null;
    function fitFont() {
      const screen = container.querySelector(".xterm-screen");
      const room = container.parentElement.clientWidth;
      if (screen === null || room === fittedRoom) {
        return; // not opened yet, it fits itself once it is; or nothing to do
      }
      fittedRoom = room;
      const perPixel = screen.getBoundingClientRect().width / terminal.options.fontSize;
      const size = Math.max(SMALLEST_FONT, Math.min(LARGEST_FONT, Math.floor(room / perPixel)));
      if (terminal.options.fontSize !== size) {
        terminal.options.fontSize = size;
      }
    }
    window.addEventListener("resize", fitFont);
    // A tap gives the terminal the focus, so that a phone opens its keyboard.
    container.addEventListener("click", () => terminal.focus());

    // Everything goes to the screen in turn, each once the one before it is drawn into the
    // terminal's buffer, so that an edit can look at where the cursor and the characters stand.
    // Each step returns what to write when its turn comes.
    let queue = Promise.resolve();
    let echoed = null; // the character echoed last, until the cursor's place after it is known
    function inOrder(step) {
      queue = queue.then(() => new Promise((drawn) => {
        if (echoed !== null) {
          echoed.end = cursor();
          echoed = null;
        }
        terminal.write(step(), drawn);
      }));
    }
    function write(data) {
      inOrder(() => data);
    }
    function cursor() {
      const buffer = terminal.buffer.active;
      return { row: buffer.baseY + buffer.cursorY, column: buffer.cursorX };
    }
    // Moves the cursor to a row of the buffer and a column; a row that has scrolled out of
    // sight is as far up as the cursor goes.
    function moveTo({ row, column }) {
      const onScreen = Math.max(0, row - terminal.buffer.active.baseY);
      return `\x1b[${onScreen + 1};${column + 1}H`;
    }

    let session = null;
    let board = null; // made once the first prompt is on the screen

    function showBoard() {
      board?.show(session.printed, session.handedOn, session.steps);
    }

    function setState(state) {
      document.body.dataset.state = state;
    }

    // One run of the program: its own instance of the module, so that it starts as a fresh
    // process does, with its tables zeroed.
    function start() {
      const current = {
        line: [],        // typed on the current line, not yet handed on: { character, start, end }
        pending: [],     // handed on, not yet read by the program: byte arrays, null for the end
        handedOn: "",    // all that was handed on
        printed: "",     // everything the program wrote, a character for each byte
        steps: [],       // the lines that the program's search reported, one a step
        interrupted: false,
        ended: false,
      };
      session = current;
      delete document.body.dataset.exitStatus;
      setState("running");

      createKnightRoute({
        // The module that the page's head compiled, instantiated anew for each run.
        instantiateWasm(imports, instantiated) {
          compiledProgram().then((module) => WebAssembly.instantiate(module, imports))
            .then((instance) => instantiated(instance),
              (error) => write(`Program nelze spustit (the program cannot start): ${error}\r\n`));
          return {};
        },
        knightRouteTakeInput(size) {
          if (current.interrupted || current !== session) {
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
          if (current !== session) {
            return; // a program that Znovu has ended
          }
          current.printed += Array.from(bytes, (byte) => String.fromCharCode(byte)).join("");
          write(bytes);
          showBoard();
        },
        knightRouteShowStep(line) {
          current.steps.push(line);
        },
        onExit(status) {
          if (current !== session) {
            return;
          }
          current.ended = true;
          inOrder(() => `${cursor().column > 0 ? "\r\n" : ""}Konec programu, navratovy kod ` +
            `${status}\r\n`);
          document.body.dataset.exitStatus = String(status);
          setState("ended");
        },
        print(text) { console.log(text); },
        printErr(text) { console.log(text); },
      });
    }

    // Echoes a typed character and notes where the cursor stood before it and after it.
    function echo(character) {
      const typed = { character, start: null, end: null };
      session.line.push(typed);
      inOrder(() => {
        typed.start = cursor();
        echoed = typed;
        return character;
      });
    }

    // Rubs out the last character typed: on the screen the columns it took, before where the
    // cursor stood after it (the second column of a character two columns wide holds nothing
    // of its own); then the cursor goes back to where the character started, or, where it
    // started at a wrapped row's end, to the start of the next row, where a character would go.
    function rubOut() {
      const typed = session.line.pop();
      if (typed === undefined) {
        return;
      }
      inOrder(() => {
        const { end } = typed;
        let { start } = typed;
        if (start.column >= COLUMNS) {
          start = { row: start.row + 1, column: 0 };
        }
        if (typed.character === "\t") {
          return moveTo(start);
        }
        const cell = terminal.buffer.active.getLine(end.row)?.getCell(end.column - 1);
        const columns = cell && cell.getWidth() === 0 ? 2 : 1;
        return moveTo({ row: end.row, column: end.column - columns }) + " ".repeat(columns) +
          moveTo(start);
      });
    }

    function handOn(text) {
      session.pending.push(encoder.encode(text));
      session.handedOn += text;
      setState("running");
      showBoard();
    }

    function typedLine() {
      return session.line.map(({ character }) => character).join("");
    }

    // As an interrupt at a terminal: what was typed and not yet read is thrown away, and the
    // program ends at once, the next time it looks for input.
    function interrupt() {
      write("^C\r\n");
      session.line = [];
      session.pending = [];
      session.interrupted = true;
      setState("running");
    }

    function take(data) {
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
          write("\r\n");
          handOn(`${typedLine()}\n`);
          session.line = [];
        } else if (character === BACKSPACE || character === "\b") {
          rubOut();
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
          echo(character);
        }
      }
    }
    terminal.onData(take);

    // Esc, then Tab or Shift-Tab, leaves the tab to the browser, which moves the focus on; Esc
    // itself goes nowhere. Any other key in between makes the Tab the program's again.
    let escaped = false;
    terminal.attachCustomKeyEventHandler((event) => {
      if (event.type !== "keydown") {
        return !(escaped && event.key === "Tab");
      }
      if (event.key === "Escape") {
        escaped = true;
        return false;
      }
      if (event.key === "Tab" && escaped) {
        escaped = false;
        return false;
      }
      if (!MODIFIERS.includes(event.key)) {
        escaped = false;
      }
      return true;
    });

    // Znovu, at any time: a running program is ended where it stands, its screen cleared, and a
    // new one started, with the focus in the terminal.
    restart.addEventListener("click", () => {
      inOrder(() => {
        terminal.reset();
        return "";
      });
      board?.clear();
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
      // Text inserted without a key, which xterm.js leaves in its text area while its
      // screen-reader mode is on, is taken as typed; a key's own text has come as data already.
      let keyed = false;
      terminal.textarea.addEventListener("keydown", () => {
        keyed = true;
      });
      terminal.textarea.addEventListener("input", (event) => {
        if (!keyed && event.inputType === "insertText" && !event.isComposing && event.data) {
          take(event.data);
        }
        keyed = false;
      });
      restart.disabled = false;
      terminal.focus();
    }, () => {
      board = window.createKnightRouteBoard();
      showBoard();
    });
  }

  inTurn(setUp);
}());
