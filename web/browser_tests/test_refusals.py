"""Runs that the board must not draw: an input the program rejects, and runs whose steps or
output do not square with what the program printed, as a fault on the way to the page would make
them (changed by a script that Chromium runs before the page's). The board then draws nothing
and says why."""

import json

import pytest

import cases

# Run before the page's scripts: the program's import that calls the page's IMPORT (a name that
# the page gives the program's module, which no minifier renames) is handed on changed by
# CHANGE(use), which may read and write the instance's memory.
CHANGE_AN_IMPORT = """
const instantiate = WebAssembly.instantiate;
let memory = null;
WebAssembly.instantiate = function (module, imports) {
  for (const group of Object.values(imports ?? {})) {
    for (const [name, use] of Object.entries(group)) {
      if (typeof use === 'function' && String(use).includes(IMPORT)) {
        group[name] = CHANGE(use);
        window.importChanged = true;
      }
    }
  }
  return instantiate.call(this, module, imports).then((instance) => {
    memory = Object.values(instance.exports).find((value) => value instanceof WebAssembly.Memory);
    return instance;
  });
};
"""

CHANGED_RUNS = [pytest.param(*row[1:], id=row[0]) for row in (
    ("the second step lost", "knightRouteShowStep", """(use) => {
       let steps = 0;
       return (...step) => { steps += 1; if (steps !== 2) use(...step); };
     }""", '"queued 2 1" stands where the search\'s stop at the target belongs'),
    ("a route line misprinted", "knightRouteShowOutput", """(use) => (text, size) => {
       const bytes = new Uint8Array(memory.buffer, text, size);
       const at = String.fromCharCode(...bytes).indexOf('Jdi na pole');
       if (at >= 0) { bytes[at + 'Jdi na '.length] = 'P'.charCodeAt(0); }
       use(text, size);
     }""", '"Jdi na Pole: (2 ; 1)" is neither a route line nor an empty line'),
)]


def test_rejected_input_leaves_the_board_empty(page):
    page.type_dialogue((0, 4, 3, 3))
    assert page.terminal.transcript() == cases.expected("rejected")
    cases.assert_board_empty(page,
                             "The input was rejected: no search, so the board stays empty.")


@pytest.mark.parametrize(("import_name", "change", "reason"), CHANGED_RUNS)
def test_run_that_disagrees_with_the_output_is_not_drawn(page, before_page, import_name, change,
                                                        reason):
    before_page(f"const IMPORT = {json.dumps(import_name)};\nconst CHANGE = {change};\n" +
                CHANGE_AN_IMPORT)
    page.type_dialogue((0, 0, 3, 3))
    assert page.driver.execute_script("return window.importChanged === true"), \
        f"the page's program has no import {import_name} to change"
    cases.assert_board_empty(page, f"The board cannot show this run: {reason}.")
