// Each run of the program, apart from the terminal: the program's glue from Emscripten, a fresh
// instance of it for each run, fed what is handed on and telling what it writes, its steps and
// its end.
//
// document.body.dataset.state says where the program is: "running", "waiting" (for input, with
// nothing typed left over), or "ended" once main has returned or was interrupted, and then
// document.body.dataset.exitStatus its exit status.
// The glue that Emscripten wrote beside the program's WebAssembly, which the page's build hands
// to the bundle under this name.
import createKnightRoute from "built:knight-route.js";

// One run of the program: its own instance of the module, so that it starts as a fresh process
// does, with its tables zeroed. COMPILED is the program's compiled WebAssembly module; ON says
// what to do with what the run writes (write), when it has written or been handed something
// (changed), when it looks for input and finds none (waiting), when it ends (ended) and when it
// cannot start (failed).
export function startProgram(compiled, on) {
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
