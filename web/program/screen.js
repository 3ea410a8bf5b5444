// The page's terminal screen: xterm.js, its font fitted to its room, and what goes onto it in
// turn, so that an edit can look at where the cursor and the characters stand. The line
// discipline (line_discipline.js) echoes and edits what is typed on it; the program's run
// (program_run.js) writes to it. When the program ends, it says so in a line of its own, with the
// exit status. What the program writes past a point can be held back (holdBack): it is kept, not
// shown, until it is let go, and what was shown of it already is taken off the screen again, so
// that the screen is always what it would be had the held part never come.
import { Terminal } from "@xterm/xterm";

// Room for the dialogue's longest line (34 characters) and what is typed after a prompt; few
// enough columns for a phone's width at a font size that can still be read.
export const COLUMNS = 40;

// The terminal on the page, in CONTAINER: xterm.js, with everything written to it in turn, and its
// font fitted to the width that the page gives it. What it says to screen readers is LABELS
// ({ lang, input, tooMuch }): the page's words, in the page's language, while the terminal's own
// element keeps the program's.
export function createScreen(container, labels) {
  const SMALLEST_FONT = 8;
  // The rows that the page's style keeps room for, and the largest font that room holds: fewer
  // rows on a narrow screen, so that a phone shows the cursor's line and the board at once, and a
  // larger font on a projector.
  const styled = (name) => Number.parseInt(getComputedStyle(container).getPropertyValue(name), 10);
  const rows = styled("--terminal-rows");
  // xterm.js names its input from promptLabel once, as it opens, and reads tooMuchOutput each
  // time it says it; its own elements for them are labelled here in their language.
  let said = labels;
  function label() {
    Terminal.strings.promptLabel = said.input;
    Terminal.strings.tooMuchOutput = said.tooMuch;
    const input = container.querySelector(".xterm-helper-textarea");
    if (input !== null) {
      input.setAttribute("aria-label", said.input);
      input.lang = said.lang;
    }
    const region = container.querySelector(".live-region");
    if (region !== null) {
      region.lang = said.lang;
    }
  }
  label();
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
    // Not opened yet, it fits itself once it is; hidden (the code in its place), it has no room
    // to measure, and is fitted again when it is shown; or nothing to do.
    if (screen === null || room === 0 || room === fittedRoom) {
      return;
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

  // All that went onto the screen since it was last reset, in turn: each { data, at, program },
  // AT the program's bytes written before it, PROGRAM whether it is the program's own.
  let log = [];
  let written = 0; // the program's bytes in the log
  let shown = 0; // how many of the log's entries are on the terminal
  let held = null; // the program's bytes past this many are held back; null: none is

  // Whether ENTRY comes after the program's first HELD bytes: the program's from there on, and
  // anything else once the program has written more.
  const isHeld = (entry) => held !== null && (entry.program ? entry.at >= held : entry.at > held);

  // The program's entry that holds the byte at HELD split there, so that the held part is
  // entries of its own.
  function splitAtHeld() {
    const at = log.findIndex((entry) => entry.program && entry.at < held &&
      entry.at + entry.data.length > held);
    if (at >= 0) {
      const { data, at: start } = log[at];
      log.splice(at, 1, { data: data.slice(0, held - start), at: start, program: true },
        { data: data.slice(held - start), at: held, program: true });
      shown += at < shown ? 1 : 0;
    }
  }

  // Brings the terminal to the log's entries that are not held: those that are held but shown
  // come off (the terminal is reset and the rest written again), those let go are written. What
  // to write in the step's turn.
  function settle() {
    if (held !== null) {
      splitAtHeld();
    }
    const firstHeld = log.findIndex(isHeld);
    const upTo = firstHeld < 0 ? log.length : firstHeld;
    let from = shown;
    if (upTo < shown) {
      terminal.reset();
      from = 0;
    }
    shown = upTo;
    const data = log.slice(from, upTo).map((entry) => entry.data);
    data.slice(0, -1).forEach((each) => terminal.write(each));
    return data.at(-1) ?? "";
  }

  function logged(data, program) {
    log.push({ data, at: written, program });
    written += program ? data.length : 0;
    return settle();
  }

  // STEP in its turn: what it returns written to the terminal.
  function enqueue(step) {
    queue = queue.then(() => new Promise((drawn) => {
      if (echoed !== null) {
        echoed.end = cursor();
        echoed = null;
      }
      terminal.write(step(), drawn);
    }));
  }

  return {
    terminal,
    inOrder(step) {
      enqueue(() => logged(step(), false));
    },
    write(data) {
      this.inOrder(() => data);
    },
    // Writes what the program wrote, BYTES.
    writeOutput(bytes) {
      enqueue(() => logged(bytes, true));
    },
    // Holds back what the program writes past its first BYTES, or with null lets it go; what is
    // still to be written is held or let go as it comes.
    holdBack(bytes) {
      if (bytes !== held) {
        held = bytes;
        enqueue(settle);
      }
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
      enqueue(() => {
        terminal.reset();
        log = [];
        written = 0;
        shown = 0;
        return "";
      });
    },
    open() {
      terminal.open(container);
      label();
    },
    // What it says to screen readers, in another language: LABELS as createScreen's.
    relabel(labels) {
      said = labels;
      label();
    },
    fitFont,
    focus() {
      terminal.focus();
    },
  };
}
