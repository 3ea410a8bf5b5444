// The page's terminal: it shows what the program writes and hands it what is typed, a line at a
// time, as a terminal in its usual (canonical) mode does. What is typed is echoed at once and can
// be rubbed out with Backspace; Enter hands the line, with its line end, to the program; Ctrl-D
// hands on a line without a line end, or, on an empty line, ends the input.
//
// document.body.dataset.state says where the program is: "running", "waiting" (for input, with
// nothing typed left over), or "ended" once main has returned. window.knightRoute.transcript()
// gives every byte that the program has written, for tests.
"use strict";

(function () {
  const END_OF_INPUT = "\x04";
  const BACKSPACE = "\x7f";
  const encoder = new TextEncoder();

  const terminal = new Terminal({
    cols: 80,
    rows: 24,
    convertEol: true, // the program ends its lines with LF alone
    cursorBlink: false,
    fontFamily: "monospace",
    screenReaderMode: true, // what is on the screen is text in the page, to read or read aloud
    theme: { background: "#ffffff", foreground: "#000000", cursor: "#000000",
             selectionBackground: "#b0c4de" },
  });
  terminal.open(document.getElementById("terminal"));
  const restart = document.getElementById("restart");

  let session = null;

  function setState(state) {
    document.body.dataset.state = state;
  }

  // One run of the program: its own instance of the module, so that it starts as a fresh
  // process does, with its tables zeroed.
  function start() {
    const current = {
      line: "",        // typed on the current line, not yet handed on
      pending: [],     // handed on, not yet read by the program: byte arrays, null for the end
      written: [],     // everything the program wrote
      ended: false,
    };
    session = current;
    restart.disabled = true;
    setState("running");

    createKnightRoute({
      knightRouteTakeInput(size) {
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
        current.written.push(bytes);
        terminal.write(bytes);
      },
      onExit() {
        current.ended = true;
        setState("ended");
        restart.disabled = false;
      },
      print(text) { console.log(text); },
      printErr(text) { console.log(text); },
    });
  }

  function handOn(text) {
    session.pending.push(encoder.encode(text));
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
      if (character === "\r" || character === "\n") {
        terminal.write("\r\n");
        handOn(session.line + "\n");
        session.line = "";
      } else if (character === BACKSPACE || character === "\b") {
        if (session.line.length > 0) {
          const characters = Array.from(session.line);
          characters.pop();
          session.line = characters.join("");
          terminal.write("\b \b");
        }
      } else if (character === END_OF_INPUT) {
        if (session.line.length > 0) {
          handOn(session.line);
          session.line = "";
        } else {
          session.pending.push(null);
          setState("running");
        }
      } else if (character === "\t" || character >= " ") {
        session.line += character;
        terminal.write(character);
      }
    }
  });

  restart.addEventListener("click", () => {
    terminal.reset();
    start();
    terminal.focus();
  });

  window.knightRoute = {
    transcript() {
      const bytes = session.written.flatMap((chunk) => Array.from(chunk));
      return Array.from(bytes, (byte) => String.fromCharCode(byte)).join("");
    },
  };

  start();
  terminal.focus();
}());
