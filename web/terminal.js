// The page's terminal, in its parts: the screen (xterm.js, its font fitted to its room, and what
// goes onto it in turn), each run of the program, and the line discipline between them, as a
// terminal in its usual (canonical) mode has it. What is typed is echoed at once and can be
// rubbed out with Backspace, on the screen as in the line: across a wrapped row, over a character
// two columns wide, back over a Tab. Enter hands the line, with its line end, to the program;
// Ctrl-D hands on a line without a line end, or, on an empty line, ends the input; Ctrl-C writes
// ^C and ends the program, as an interrupt does. Text that arrives without keys (an emoji picker,
// dictation, some input methods) is taken as typed. Tab is the program's: Esc, then Tab or
// Shift-Tab, moves the focus out of the terminal. When the program ends, the terminal says so in
// a line of its own, with the exit status.
//
// document.body.dataset.state says where the program is: "running", "waiting" (for input, with
// nothing typed left over), or "ended" once main has returned or was interrupted, and then
// document.body.dataset.exitStatus its exit status.
"use strict";

// Room for the dialogue's longest line (34 characters) and what is typed after a prompt; few
// enough columns for a phone's width at a font size that can still be read.
const COLUMNS = 40;

// The terminal on the page, in CONTAINER: xterm.js, with everything written to it in turn, and its
// font fitted to the width that the page gives it.
function createScreen(container) {
  const SMALLEST_FONT = 8;
  // The rows that the page's style keeps room for, and the largest font that room holds: fewer
  // rows on a narrow screen, so that a phone shows the cursor's line and the board at once, and a
  // larger font on a projector.
  const styled = (name) => Number.parseInt(getComputedStyle(container).getPropertyValue(name), 10);
  const rows = styled("--terminal-rows");
  // What xterm.js gives screen readers, in the page's language.
  Terminal.strings.promptLabel = "Vstup terminalu";
  Terminal.strings.tooMuchOutput =
    "Prilis mnoho vystupu k precteni; projdete radky terminalu sami";
  const terminal = new Terminal({
    cols: COLUMNS,
    rows,
    scrollback: 100, // a dialogue is a few dozen lines
    convertEol: true, // the program ends its lines with LF alone
    cursorBlink: false,
    fontFamily: "monospace",
    fontSize: styled("--terminal-largest-font"),
    screenReaderMode: true, // what is on the screen is text in the page, to read or read aloud
    theme: { background: "#ffffff", foreground: "#000000", cursor: "#000000",
             selectionBackground: "#b0c4de" },
  });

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
    const largest = styled("--terminal-largest-font");
    const size = Math.max(SMALLEST_FONT, Math.min(largest, Math.floor(room / perPixel)));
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
  function cursor() {
    const buffer = terminal.buffer.active;
    return { row: buffer.baseY + buffer.cursorY, column: buffer.cursorX };
  }

  return {
    terminal,
    inOrder(step) {
      queue = queue.then(() => new Promise((drawn) => {
        if (echoed !== null) {
          echoed.end = cursor();
          echoed = null;
        }
        terminal.write(step(), drawn);
      }));
    },
    write(data) {
      this.inOrder(() => data);
    },
    // Echoes TYPED's character in its turn, noting where the cursor stood before it and after it.
    echo(typed) {
      this.inOrder(() => {
        typed.start = cursor();
        echoed = typed;
        return typed.character;
      });
    },
    cursor,
    // Moves the cursor to a row of the buffer and a column; a row that has scrolled out of
    // sight is as far up as the cursor goes.
    moveTo({ row, column }) {
      const onScreen = Math.max(0, row - terminal.buffer.active.baseY);
      return `\x1b[${onScreen + 1};${column + 1}H`;
    },
    // How many columns the character before COLUMN of ROW takes: 2 where it is wide, whose
    // second column holds nothing of its own.
    widthBefore({ row, column }) {
      const cell = terminal.buffer.active.getLine(row)?.getCell(column - 1);
      return cell && cell.getWidth() === 0 ? 2 : 1;
    },
    writeEndLine(status) {
      this.inOrder(() => `${cursor().column > 0 ? "\r\n" : ""}Konec programu, navratovy kod ` +
        `${status}\r\n`);
    },
    reset() {
      this.inOrder(() => {
        terminal.reset();
        return "";
      });
    },
    open() {
      terminal.open(container);
    },
    fitFont,
    focus() {
      terminal.focus();
    },
  };
}

// One run of the program: its own instance of the module, so that it starts as a fresh process
// does, with its tables zeroed. COMPILED is the program's compiled WebAssembly module; ON says
// what to do with what the run writes (write), when it has written or been handed something
// (changed), when it looks for input and finds none (waiting), when it ends (ended) and when it
// cannot start (failed).
function startProgram(compiled, on) {
  function setProgramState(state) {
    document.body.dataset.state = state;
  }
  const encoder = new TextEncoder();
  const run = {
    handedOn: "",    // all that was handed on
    printed: "",     // everything the program wrote, a character for each byte
    steps: [],       // the lines that the program's search reported, one a step
    interrupted: false,
    ended: false,
  };
  let pending = []; // handed on, not yet read by the program: byte arrays, null for the end
  let stopped = false; // by Znovu: what the program does after it is the page's no more
  delete document.body.dataset.exitStatus;
  setProgramState("running");

  createKnightRoute({
    // The module that the page's head compiled, instantiated anew for each run.
    instantiateWasm(imports, instantiated) {
      compiled.then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => instantiated(instance), on.failed);
      return {};
    },
    knightRouteTakeInput(size) {
      if (run.interrupted || stopped) {
        return "interrupt";
      }
      if (pending.length === 0) {
        setProgramState("waiting");
        on.waiting(run); // which may type something for it
        if (pending.length === 0) {
          return new Uint8Array(0);
        }
      }
      if (pending[0] === null) {
        return null;
      }
      const bytes = pending[0];
      const taken = bytes.subarray(0, size);
      if (taken.length === bytes.length) {
        pending.shift();
      } else {
        pending[0] = bytes.subarray(size);
      }
      setProgramState("running");
      return taken;
    },
    knightRouteShowOutput(bytes) {
      if (stopped) {
        return;
      }
      run.printed += Array.from(bytes, (byte) => String.fromCharCode(byte)).join("");
      on.write(bytes);
      on.changed(run);
    },
    knightRouteShowStep(line) {
      run.steps.push(line);
    },
    onExit(status) {
      if (stopped) {
        return;
      }
      run.ended = true;
      on.ended(status);
      document.body.dataset.exitStatus = String(status);
      setProgramState("ended");
    },
    print(text) { console.log(text); },
    printErr(text) { console.log(text); },
  });

  return Object.assign(run, {
    handOn(text) {
      pending.push(encoder.encode(text));
      run.handedOn += text;
      setProgramState("running");
      on.changed(run);
    },
    endInput() {
      pending.push(null);
      setProgramState("running");
    },
    // As an interrupt at a terminal: what was handed on and not yet read is thrown away, and the
    // program ends at once, the next time it looks for input.
    interrupt() {
      pending = [];
      run.interrupted = true;
      setProgramState("running");
    },
    stop() {
      stopped = true;
    },
  });
}

// Between the screen and the program that RUNNING() gives: what is typed is echoed and edited
// on the screen, and handed on a line at a time.
function createLineDiscipline(screen, running) {
  const END_OF_INPUT = "\x04";
  const INTERRUPT = "\x03";
  const BACKSPACE = "\x7f";
  const MODIFIERS = ["Shift", "Control", "Alt", "Meta", "AltGraph"];
  let line = []; // typed on the current line, not yet handed on: { character, start, end }

  function typedLine() {
    return line.map(({ character }) => character).join("");
  }

  // Rubs out the last character typed: on the screen the columns it took, before where the
  // cursor stood after it; then the cursor goes back to where the character started, or, where
  // it started at a wrapped row's end, to the start of the next row, where a character would go.
  function rubOut() {
    const typed = line.pop();
    if (typed === undefined) {
      return;
    }
    screen.inOrder(() => {
      const { end } = typed;
      let { start } = typed;
      if (start.column >= COLUMNS) {
        start = { row: start.row + 1, column: 0 };
      }
      if (typed.character === "\t") {
        return screen.moveTo(start);
      }
      const columns = screen.widthBefore(end);
      return screen.moveTo({ row: end.row, column: end.column - columns }) +
        " ".repeat(columns) + screen.moveTo(start);
    });
  }

  function take(data) {
    const program = running();
    if (program === null || program.ended) {
      return;
    }
    if (data.startsWith("\x1b")) {
      return; // arrows and other keys that move or edit nothing here
    }
    for (const character of data) {
      if (program.interrupted) {
        break;
      }
      if (character === "\r" || character === "\n") {
        screen.write("\r\n");
        program.handOn(`${typedLine()}\n`);
        line = [];
      } else if (character === BACKSPACE || character === "\b") {
        rubOut();
      } else if (character === END_OF_INPUT) {
        if (line.length > 0) {
          program.handOn(typedLine());
          line = [];
        } else {
          program.endInput();
        }
      } else if (character === INTERRUPT) {
        screen.write("^C\r\n");
        line = [];
        program.interrupt();
      } else if (character === "\t" || character >= " ") {
        const typed = { character, start: null, end: null };
        line.push(typed);
        screen.echo(typed);
      }
    }
  }
  screen.terminal.onData(take);

  // Esc, then Tab or Shift-Tab, leaves the tab to the browser, which moves the focus on; Esc
  // itself goes nowhere. Any other key in between makes the Tab the program's again.
  let escaped = false;
  screen.terminal.attachCustomKeyEventHandler((event) => {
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

  return {
    // Types TEXT as if at the keyboard.
    type: take,
    // Whether nothing is typed on the current line.
    isEmpty() {
      return line.length === 0;
    },
    // Takes text inserted into the open terminal's text area without a key as typed: xterm.js
    // leaves it there while its screen-reader mode is on; a key's own text has come as data
    // already.
    takeInsertedText() {
      const { textarea } = screen.terminal;
      let keyed = false;
      textarea.addEventListener("keydown", () => {
        keyed = true;
      });
      textarea.addEventListener("input", (event) => {
        if (!keyed && event.inputType === "insertText" && !event.isComposing && event.data) {
          take(event.data);
        }
        keyed = false;
      });
    },
    // A new program's line starts empty.
    clear() {
      line = [];
    },
  };
}
