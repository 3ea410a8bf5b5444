// The native programs that the page's reading is tested on: knight-route, and knight-route-steps,
// the same program built as the page builds it, with its search's steps on standard error.
//
//   KNIGHT_ROUTE_PROGRAM=build/debug/knight-route \
//   KNIGHT_ROUTE_STEPS_PROGRAM=build/debug/tests/knight-route-steps node --test web/
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";

import { reasonInWords } from "../words/board_words.js";

const PROGRAM = process.env.KNIGHT_ROUTE_PROGRAM;
const STEPS_PROGRAM = process.env.KNIGHT_ROUTE_STEPS_PROGRAM;
const RUN_LIMIT_MS = 2000;
// Once one run has not ended within its limit, every later one fails at once, saying so, so that
// a program that never ends fails the tests by this message instead of by the runner's timeout.
let stuck = null;
// What each program printed for each input, once it had run to its end: the program is the same
// for every test, and what it prints depends on its input alone, so each input runs once for all
// the tests of a file that read it.
const printedFor = new Map();

function spawnProgram(program, input) {
  if (stuck !== null) {
    assert.fail(stuck);
  }
  const ran = spawnSync(program, [], { input, encoding: "latin1", timeout: RUN_LIMIT_MS });
  if (ran.error && ran.error.code === "ETIMEDOUT") {
    stuck = `${program} did not end within ${RUN_LIMIT_MS / 1000} s of the input ` +
      JSON.stringify(input);
    assert.fail(stuck);
  }
  assert.ifError(ran.error);
  assert.equal(ran.status, 0, `${program} ended with ${ran.status ?? ran.signal}: ${ran.stderr}`);
  return ran;
}

function runProgram(program, name, input) {
  assert.ok(program, `${name} must name the native program`);
  const key = `${program}\0${input}`;
  if (!printedFor.has(key)) {
    printedFor.set(key, spawnProgram(program, input));
  }
  return printedFor.get(key);
}

// What the program prints for INPUT.
export function run(input) {
  return runProgram(PROGRAM, "KNIGHT_ROUTE_PROGRAM", input).stdout;
}

// What the program built as the page builds it prints, and the lines of its search's steps.
export function runWithSteps(input) {
  const ran = runProgram(STEPS_PROGRAM, "KNIGHT_ROUTE_STEPS_PROGRAM", input);
  return { printed: ran.stdout, steps: ran.stderr.split("\n").filter((line) => line !== "") };
}

// The four numbers of a pair of squares, each on a line of its own, as a user types them.
export function typedPair(knight, target) {
  return `${knight[0]}\n${knight[1]}\n${target[0]}\n${target[1]}\n`;
}

// What READ returns must be unreadable, for a reason that matches REASON as the page says it in
// English; it must not throw.
export function assertRefuses(read, fault, reason) {
  let found = null;
  assert.doesNotThrow(() => {
    found = read();
  });
  assert.equal(found.status, "unreadable", fault);
  assert.match(reasonInWords(found.reason), reason);
}
