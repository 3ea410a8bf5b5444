// The line discipline between the terminal's screen and the program, as a terminal in its usual
// (canonical) mode has it. What is typed is echoed at once and can be rubbed out with Backspace,
// on the screen as in the line: across a wrapped row, over a character two columns wide, back
// over a Tab. Enter hands the line, with its line end, to the program; Ctrl-D hands on a line
// without a line end, or, on an empty line, ends the input; Ctrl-C writes ^C and ends the
// program, as an interrupt does. Text that arrives without keys (an emoji picker, dictation, some
// input methods) is taken as typed. Tab is the program's: Esc, then Tab or Shift-Tab, moves the
// focus out of the terminal.
import { COLUMNS } from "./screen.js";

// Between the screen and the program that RUNNING() gives: what is typed is echoed and edited
// on the screen, and handed on a line at a time.
export function createLineDiscipline(screen, running) {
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
