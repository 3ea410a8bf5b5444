#!/usr/bin/env python3
"""Drives the web page in headless Chromium, as a person at its terminal would.

Serves the unpacked page from 127.0.0.1, types every dialogue case of tests/dialogue/cases.txt
whose input can be typed at a keyboard (Enter for each line end, Ctrl-D for the end of the
input, as at a terminal), and compares all that the program wrote with the case's expected
output, byte for byte, and the table's lines with the rows on the screen. Then it checks the
final wait (Enter alone keeps it, a key and Enter end it), Backspace, and the restart control,
and fails on any warning or error in the browser's console.

    web/page_test.py PAGE_FOLDER

Needs Debian's chromium, chromium-driver and python3-selenium.
"""

import functools
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import served_page

WEB = pathlib.Path(__file__).resolve().parent
SOURCE = WEB.parent
CASES = SOURCE / "tests" / "dialogue"
AXE = WEB / "node_modules" / "axe-core" / "axe.min.js"
LIGHTHOUSE = WEB / "node_modules" / "lighthouse" / "cli" / "index.js"
AXE_RULES = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]
LIMIT = 10  # seconds for the page or the program to get where it must
SCREEN_LIMIT = 2  # seconds for the terminal to draw what it was given
FAILED_CASES_SHOWN = 3  # after so many failed cases the rest are not run
FIRST_PROMPT = "Zadej x souradnici kone: "
LAST_PROMPT = "Zadej y souradnici cile: "
# What a keyboard types: printable ASCII, tabs and line ends.
TYPEABLE = set(range(0x20, 0x7F)) | {0x09, 0x0A}


class Page:
    def __init__(self, driver, url):
        self.driver = driver
        self.url = url

    def open(self):
        self.driver.get(self.url)
        self.wait_for(lambda: self.state() == "waiting", "the page to wait for the first number")

    def state(self):
        return self.driver.execute_script("return document.body.dataset.state")

    def transcript(self):
        return self.driver.execute_script("return window.knightRoute.transcript()").encode(
            "latin-1")

    def rows(self):
        """The screen's rows, without the spaces at their ends."""
        return self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#terminal .xterm-rows > div'),"
            " row => row.textContent.replace(/\\u00a0/g, ' ').trimEnd())")

    def wait_for(self, condition, what, limit=LIMIT):
        deadline = time.monotonic() + limit
        while not condition():
            if time.monotonic() > deadline:
                raise AssertionError(f"waited {limit} s for {what}; the state is {self.state()},"
                                     f" the screen:\n" + "\n".join(self.rows()))
            time.sleep(0.02)

    def type(self, keys):
        ActionChains(self.driver).send_keys(keys).perform()

    def end_of_input(self):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("d").key_up(
            Keys.CONTROL).perform()

    def type_line(self, text):
        """Types TEXT and Enter once the program waits for input."""
        self.wait_for(lambda: self.state() in ("waiting", "ended"), "the program to wait")
        if text:
            self.type(text)
        self.type(Keys.ENTER)


def screen_shows(page, condition, what):
    """No failure once the screen shows what CONDITION(rows) looks for; the terminal draws what it
    was given at its next frame."""
    try:
        page.wait_for(lambda: condition(page.rows()), what, SCREEN_LIMIT)
        return []
    except AssertionError as missing:
        return [str(missing)]


def run_case(page, name, typed, expected):
    page.open()
    *lines, rest = typed.decode("ascii").split("\n")
    for line in lines:
        if page.state() == "ended":
            break
        page.type_line(line)
    page.wait_for(lambda: page.state() in ("waiting", "ended"), "the program to wait")
    if page.state() != "ended" and rest:
        page.type(rest)
        page.end_of_input()  # hands on the line without a line end
        page.wait_for(lambda: page.state() in ("waiting", "ended"), "the program to wait")
    if page.state() != "ended":
        page.end_of_input()  # on an empty line: the end of the input
    page.wait_for(lambda: page.state() == "ended", "the program to end")

    failures = []
    written = page.transcript()
    if written != expected:
        failures.append(f"the program wrote {written!r}, expected {expected!r}")
    # Every line of the expected output but the prompts' is a row of the screen, columns and
    # all; the terminal draws what it was given at its next frame, so it is waited for.
    shown = [line.rstrip() for line in expected.decode("ascii").split("\n")
             if line.strip() and "Zadej" not in line]
    failures += screen_shows(page, lambda rows: all(line in rows for line in shown),
                             "the screen to show the route and the table")
    rows = page.rows()
    if not rows or not rows[0].startswith(FIRST_PROMPT.rstrip()):
        failures.append(f"the screen does not start with the first prompt: {rows[:1]}")
    return failures


def dialogue_cases(page):
    failures = []
    ran = skipped = 0
    for row in (CASES / "cases.txt").read_text().splitlines():
        if not row or row.startswith("#"):
            continue
        name, input_name, expected_name = row.split()
        typed = (CASES / "input" / f"{input_name}.txt").read_bytes()
        expected = (CASES / "expected" / f"{expected_name}.txt").read_bytes()
        if not set(typed) <= TYPEABLE:
            skipped += 1
            print(f"skipped {name}: its input holds bytes that no key types")
            continue
        if len({failure.split(":")[0] for failure in failures}) >= FAILED_CASES_SHOWN:
            failures.append(f"{name} and the cases after it not run")
            break
        ran += 1
        for failure in run_case(page, name, typed, expected):
            failures.append(f"{name}: {failure}")
    print(f"dialogue cases in the page: {ran} typed, {skipped} not typeable")
    if ran == 0:
        failures.append("no dialogue case could be typed")
    return failures


ROUTE_0_0_TO_3_3 = (CASES / "expected" / "route_0_0_to_3_3.txt").read_bytes()


def final_wait_and_restart(page):
    failures = []
    page.open()
    page.type("5" + Keys.BACKSPACE)  # rubbed out before it is handed on
    page.type_line("0")
    for number in ("0", "3", "3"):
        page.type_line(number)
    page.wait_for(lambda: page.transcript() == ROUTE_0_0_TO_3_3 and page.state() == "waiting",
                  "the route, the table and the final wait")
    failures += screen_shows(page, lambda rows: rows[0] == FIRST_PROMPT + "0",
                             "Backspace to rub out the 5")

    page.type_line("")  # Enter alone
    time.sleep(0.5)
    if page.state() != "waiting":
        failures.append(f"Enter alone ended the final wait: the state is {page.state()}")
    restart = page.driver.find_element(By.ID, "restart")
    if restart.is_enabled():
        failures.append("#restart is enabled while the program runs")

    page.type_line("x")
    page.wait_for(lambda: page.state() == "ended", "a key and Enter to end the final wait")
    if not restart.is_enabled():
        failures.append("#restart is not enabled once the program has ended")

    restart.click()
    page.wait_for(lambda: page.state() == "waiting", "the restarted program to wait")
    failures += screen_shows(
        page, lambda rows: rows[0] == FIRST_PROMPT.rstrip() and not any(rows[1:]),
        "the restart to start on a clean screen")
    if restart.is_enabled():
        failures.append("#restart is still enabled once the program runs again")
    page.type_line("0 4 3 3")
    page.type_line("q")
    page.wait_for(lambda: page.state() == "ended", "the restarted program to end")
    rejected = (CASES / "expected" / "rejected.txt").read_bytes()
    if page.transcript() != rejected:
        failures.append(f"after the restart the program wrote {page.transcript()!r}")
    return failures


def expected_search(expected):
    """The counts and the route (from the knight to the target) that an expected output prints,
    or None where it prints no table."""
    text = expected.decode("ascii")
    if "Zadana pozice" in text:
        return None
    report = text.split(LAST_PROMPT, 1)[1].split("\n")
    printed = [tuple(map(int, m.groups())) for m in
               (re.fullmatch(r"Jdi na pole: \((\d) ; (\d)\)", line) for line in report) if m]
    rows = [line for line in report[len(printed) + 1:] if line]
    counts = [[int(row[4 * y:4 * y + 4]) for y in range(4)] for row in rows]
    return counts, list(reversed(printed))


BOARD_STATE = """
const board = document.getElementById('board');
const moves = (kind, ...names) => Array.from(board.querySelectorAll(kind),
  (move) => names.map((name) => move.getAttribute(name)));
return {
  layer: board.dataset.layer, step: board.dataset.step, steps: board.dataset.steps,
  squares: Array.from(board.querySelectorAll('[data-square]'), (square) => ({
    square: square.dataset.square, count: square.dataset.count ?? null,
    reached: square.dataset.reached ?? null, mark: square.dataset.mark ?? null})),
  shown: Object.fromEntries(Array.from(board.querySelectorAll('[data-square]'),
    (square) => [square.dataset.square, square.querySelector('.count').textContent])),
  taken: Array.from(board.querySelectorAll('[data-taken="true"]'), (at) => at.dataset.square),
  alsoFrom: Array.from(board.querySelectorAll('[data-also-from]'), (at) => at.dataset.alsoFrom),
  moves: moves('.route-move', 'data-from', 'data-to'),
  order: moves('.route-move', 'data-order').map(([order]) => order),
  tries: moves('.try-move', 'data-slot', 'data-from', 'data-to', 'data-outcome'),
  tree: moves('.tree-move', 'data-from', 'data-to'),
  queue: Array.from(document.querySelectorAll('#queue > [data-square]'), (at) => at.dataset.square),
  text: document.getElementById('board-text').textContent,
  note: document.getElementById('board-note').textContent,
  buttons: Object.fromEntries(['step-back', 'step-play', 'step-forward', 'layer-back',
    'layer-forward'].map((id) => [id, !document.getElementById(id).disabled])),
};
"""


def board(page):
    return page.driver.execute_script(BOARD_STATE)


def square_name(x, y):
    return f"{x} {y}"


def board_failures(shown, counts, route, typed, layer):
    """What the board SHOWN gets wrong at LAYER, for a search with COUNTS and ROUTE."""
    failures = []
    highest = max(max(row) for row in counts)
    if shown["layer"] != str(layer):
        failures.append(f"data-layer is {shown['layer']!r}, not {layer}")
    knight, target = square_name(*typed[:2]), square_name(*typed[2:])
    for square in shown["squares"]:
        x, y = map(int, square["square"].split())
        count = counts[x][y]
        marks = [name for name, at in (("knight", knight), ("target", target))
                 if at == square["square"]]
        want = {"square": square["square"], "count": str(count),
                "reached": "true" if 0 <= count <= layer else "false",
                "mark": " ".join(marks) or None}
        if square != want:
            failures.append(f"at layer {layer} square {square['square']} is {square}, not {want}")
    if len(shown["squares"]) != 16:
        failures.append(f"the board has {len(shown['squares'])} squares")
    moves = [[square_name(*a), square_name(*b)] for a, b in zip(route, route[1:] + [typed[2:]])]
    want_moves = moves if layer == highest else []
    if shown["moves"] != want_moves:
        failures.append(f"at layer {layer} the arrows are {shown['moves']}, not {want_moves}")
    return failures


def type_dialogue(page, typed):
    page.open()
    for number in typed:
        page.type_line(str(number))
    page.wait_for(lambda: page.state() == "waiting" and page.transcript().endswith(b"\n"),
                  "the program's output and its final wait")


BOARD_CASES = (
    ("a tie, broken by the move order", (0, 0, 3, 3), "route_0_0_to_3_3"),
    ("the knight on the target", (1, 2, 1, 2), "same_square_1_2"),
    ("the longest route", (0, 0, 3, 0), "route_0_0_to_3_0"),
    ("a rejection", (0, 4, 3, 3), "rejected"),
)


def board_dialogues(page):
    failures = []
    for name, typed, expected_name in BOARD_CASES:
        type_dialogue(page, typed)
        expected = (CASES / "expected" / f"{expected_name}.txt").read_bytes()
        if page.transcript() != expected:
            failures.append(f"{name}: the program wrote {page.transcript()!r}")
            continue
        search = expected_search(expected)
        shown = board(page)
        if search is None:
            drawn = [square for square in shown["squares"]
                     if square["count"] or square["reached"] or square["mark"]]
            if shown["layer"] != "" or drawn or shown["moves"] or any(shown["buttons"].values()):
                failures.append(f"{name}: the board shows a search: {shown}")
            if "rejected" not in shown["text"]:
                failures.append(f"{name}: the board's text does not say so: {shown['text']!r}")
            continue
        counts, route = search
        highest = max(max(row) for row in counts)
        found = board_failures(shown, counts, route, list(typed), highest)
        words = "no move" if len(route) == 0 else "Route in"
        if words not in shown["text"]:
            found.append(f"the board's text has no route: {shown['text']!r}")
        shared = sum(row.count(len(route)) for row in counts) > 1
        if shared != ("all eight moves of" in shown["note"]):
            found.append(f"the note on why the search stopped is {shown['note']!r}")
        # Back to the knight alone, by click, then on again, by keyboard.
        back = page.driver.find_element(By.ID, "layer-back")
        for layer in range(highest - 1, -1, -1):
            back.click()
            found += board_failures(board(page), counts, route, list(typed), layer)
        if board(page)["buttons"]["layer-back"]:
            found.append("One layer back is still enabled at layer 0")
        forward = page.driver.find_element(By.ID, "layer-forward")
        for layer in range(1, highest + 1):
            forward.send_keys(Keys.SPACE if layer % 2 else Keys.ENTER)
            found += board_failures(board(page), counts, route, list(typed), layer)
        focused = page.driver.execute_script("return document.activeElement.id")
        if highest > 0 and focused != "layer-back":
            found.append(f"at the last layer the focus is on {focused!r}, not on #layer-back")
        if highest > 0:
            page.driver.find_element(By.ID, "step-play").click()
            seen = set()

            def played():
                layer = board(page)["layer"]
                seen.add(layer)
                return layer == str(highest) and len(seen) > 1

            steps = int(board(page)["steps"])
            page.wait_for(played, "play to step to the last layer", steps * 0.75 + 2)
            if not {"0", str(highest)} <= seen:
                found.append(f"play showed the layers {sorted(seen)}")
            found += board_failures(board(page), counts, route, list(typed), highest)
        failures += [f"{name}: {failure}" for failure in found[:FAILED_CASES_SHOWN]]

    # A restart clears the board.
    page.type_line("q")
    page.wait_for(lambda: page.state() == "ended", "the program to end")
    type_dialogue(page, (0, 0, 3, 3))
    page.type_line("q")
    page.wait_for(lambda: page.state() == "ended", "the program to end")
    page.driver.find_element(By.ID, "restart").click()
    page.wait_for(lambda: page.state() == "waiting", "the restarted program to wait")
    shown = board(page)
    counted = [square for square in shown["squares"] if square["count"]]
    if shown["layer"] != "" or shown["moves"] or counted:
        failures.append(f"the restart left the board drawn: {shown}")
    return failures


MOVES = ((2, 1), (1, 2), (-1, 2), (-2, 1), (-2, -1), (-1, -2), (1, -2), (2, -1))


def searched_steps(knight, target):
    """The steps of a breadth-first search written here, apart from the program: at each, the
    square taken, its tries, the queue after them, the counts and the tree so far."""
    counts, tree, queue = {knight: 0}, [], [knight]
    steps = [{"taken": None, "tries": [], "queue": [knight], "counts": dict(counts), "tree": []}]
    while target not in counts:
        taken = queue.pop(0)
        tries = []
        for slot, (dx, dy) in enumerate(MOVES):
            to = (taken[0] + dx, taken[1] + dy)
            if not all(0 <= at < 4 for at in to):
                outcome = "off"
            elif to in counts:
                outcome = "already"
            else:
                outcome = "reached"
                counts[to] = counts[taken] + 1
                queue.append(to)
                tree.append([square_name(*taken), square_name(*to)])
            tries.append([str(slot), square_name(*taken), square_name(*to), outcome])
        steps.append({"taken": taken, "tries": tries, "queue": list(queue),
                      "counts": dict(counts), "tree": list(tree)})
    return steps


def step_failures(shown, steps, step, route, typed):
    """What the board SHOWN gets wrong at STEP of the search STEPS, whose route (from the knight,
    the target left out) is ROUTE."""
    failures = []
    want = steps[step]
    last = step == len(steps) - 1
    target = tuple(typed[2:])
    walk = route + [target]
    before = {}
    if len(walk) > 1:
        before = {square_name(*at) for at, count in steps[-1]["counts"].items()
                  if count == len(walk) - 2 and sorted(map(abs, (at[0] - target[0],
                                                                 at[1] - target[1]))) == [1, 2]}
        before.discard(square_name(*walk[-2]))
    also = ";".join(sorted(before, key=lambda at: tuple(map(int, at.split()))))
    squares = {square_name(x, y): (want["counts"].get((x, y)), steps[-1]["counts"].get((x, y)))
               for x in range(4) for y in range(4)}
    expected = {
        "step": str(step), "steps": str(len(steps) - 1),
        "taken": [square_name(*want["taken"])] if want["taken"] else [],
        "tries": want["tries"], "queue": [square_name(*at) for at in want["queue"]],
        "tree": sorted(want["tree"]),
        "shown": {at: str(now) if now is not None else "-1" if last and final is None else ""
                  for at, (now, final) in squares.items()},
        "moves": [[square_name(*a), square_name(*b)] for a, b in zip(walk, walk[1:])]
        if last else [],
        "order": [str(order) for order in range(1, len(walk))] if last else [],
        "alsoFrom": [also],
    }
    got = dict(shown, tree=sorted(shown["tree"]))
    for key, value in expected.items():
        if got[key] != value:
            failures.append(f"at step {step} {key} is {got[key]}, not {value}")
    return failures


STEP_CASES = (
    ("a tie, broken by the move order", (0, 0, 3, 3)),
    ("the knight on the target", (1, 2, 1, 2)),
    ("the longest route", (0, 0, 3, 0)),
)


def board_steps(page):
    """Each dialogue stepped from its last step back to the knight alone by click, then on
    again by keyboard, every step checked against a search of the test's own."""
    failures = []
    for name, typed in STEP_CASES:
        type_dialogue(page, typed)
        found = []
        expected = expected_search(page.transcript())
        steps = searched_steps(tuple(typed[:2]), tuple(typed[2:]))
        route = expected[1]
        last = len(steps) - 1
        found += step_failures(board(page), steps, last, route, typed)
        back = page.driver.find_element(By.ID, "step-back")
        for step in range(last - 1, -1, -1):
            back.click()
            found += step_failures(board(page), steps, step, route, typed)
        forward = page.driver.find_element(By.ID, "step-forward")
        if last > 0:
            forward.send_keys(Keys.ENTER)  # the focus on the button, as a keyboard user has it
            found += step_failures(board(page), steps, 1, route, typed)
        for step in range(2, last + 1):
            forward.send_keys(Keys.SPACE if step % 2 else Keys.ENTER)
            found += step_failures(board(page), steps, step, route, typed)
        if last > 0 and page.driver.execute_script("return document.activeElement.id") != \
                "step-back":
            found.append("at the last step the focus is not on #step-back")
        failures += [f"{name}: {failure}" for failure in found[:FAILED_CASES_SHOWN]]
    return failures


def terminal_keys(page):
    failures = []
    page.open()
    label = page.driver.execute_script(
        "return document.querySelector('#terminal .xterm-helper-textarea')"
        ".getAttribute('aria-label')")
    if label != "Vstup terminalu":
        failures.append(f"the terminal's input is labelled {label!r}, not in the page's language")
    policy = page.driver.execute_script(
        "const meta = document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]');"
        " return meta && meta.content")
    scripts = re.search(r"script-src ([^;]*)", policy or "")
    if (not policy or "default-src 'self'" not in policy or not scripts
            or "'unsafe-inline'" in scripts.group(1) or "'unsafe-eval'" in scripts.group(1)):
        failures.append(f"the page's Content-Security-Policy is {policy!r}")
    page.type("\t" + Keys.BACKSPACE + "0")
    failures += screen_shows(page, lambda rows: rows[0] == FIRST_PROMPT + "0",
                             "Backspace over a Tab to go back to where the Tab started")
    page.type(Keys.ENTER)
    page.type_line("1")
    page.wait_for(lambda: page.state() == "waiting", "the third prompt")
    page.type("3")
    ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("c").key_up(
        Keys.CONTROL).perform()
    page.wait_for(lambda: page.state() == "ended", "Ctrl-C to end the program")
    failures += screen_shows(page, lambda rows: rows[2] == "Zadej x souradnici cile: 3^C",
                             "Ctrl-C to write ^C")
    prompts = FIRST_PROMPT + "Zadej y souradnici kone: Zadej x souradnici cile: "
    if page.transcript() != prompts.encode():
        failures.append(f"after Ctrl-C the program wrote {page.transcript()!r}")
    if not page.driver.find_element(By.ID, "restart").is_enabled():
        failures.append("Ctrl-C did not enable #restart")
    status = page.driver.execute_script("return document.body.dataset.exitStatus")
    if status != "130":
        failures.append(f"Ctrl-C ended the program with status {status}, not 130 (SIGINT)")
    return failures


def phone(url, profile):
    """The page on a phone's screen, with touch."""
    failures = []
    driver = served_page.browser(profile, 360, 640, phone=True)
    try:
        page = Page(driver, url)
        page.open()
        driver.execute_script("document.activeElement.blur()")
        terminal = driver.find_element(By.ID, "terminal")
        box = driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.x + 20, r.y + 10];",
            terminal)
        point = [{"x": box[0], "y": box[1]}]
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart",
                                                             "touchPoints": point})
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd",
                                                             "touchPoints": []})
        page.wait_for(lambda: driver.execute_script(
            "return document.activeElement.classList.contains('xterm-helper-textarea')"),
            "a tap to give the terminal the focus", 2)
        for number in (0, 0, 3, 0):
            page.type_line(str(number))
        expected = (CASES / "expected" / "route_0_0_to_3_0.txt").read_bytes()
        page.wait_for(lambda: page.transcript() == expected, "the longest route")
        shown = [line.rstrip() for line in expected.decode("ascii").split("\n")
                 if line.strip() and "Zadej" not in line]
        failures += screen_shows(page, lambda rows: all(line in rows for line in shown),
                                 "the dialogue's lines unbroken on a phone")
        widths = driver.execute_script(
            "return [document.documentElement.scrollWidth, window.innerWidth,"
            " document.getElementById('board').getBoundingClientRect().right]")
        if widths[0] > widths[1] or widths[2] > widths[1]:
            failures.append(f"at 360 px the page is {widths[0]} px wide and the board ends at"
                            f" {widths[2]} px")
        failures += [f"console: {message}" for message in console_messages(driver)]
    finally:
        driver.quit()
    return failures


def axe(page, moment):
    if not page.driver.execute_script("return typeof window.axe !== 'undefined'"):
        page.driver.execute_script(AXE.read_text())
    result = page.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}})"
        ".then((r) => done(r.violations.map((v) => v.id + ': ' + v.help + ' at '"
        " + v.nodes.map((n) => n.target.join(' ')).join(', '))),"
        " (e) => done(['axe failed: ' + e]));", AXE_RULES)
    return [f"axe, {moment}: {violation}" for violation in result]


def accessibility(page):
    failures = []
    page.open()
    failures += axe(page, "the first prompt")
    type_dialogue(page, (0, 0, 3, 3))
    failures += axe(page, "a route on the board")
    page.type_line("q")
    page.wait_for(lambda: page.state() == "ended", "the program to end")
    failures += axe(page, "the program's end")
    type_dialogue(page, (0, 4, 3, 3))
    failures += axe(page, "a rejected input")
    return failures


# Lighthouse simulates a slow phone from the timings it observes, and they move from run to run,
# mostly with the one long task that xterm.js's own script is: the same page scored 94 to 100 for
# performance on 15 cores, and 92 to 99 on 2. So it may run this many times; one run passes in
# which performance is at least PERFORMANCE_FLOOR and every other category is 100.
LIGHTHOUSE_RUNS = 5
PERFORMANCE_FLOOR = 95


def lighthouse_run(url, folder):
    """The scores of Lighthouse's default mobile run, and for each below 100 what lost points."""
    os.makedirs(folder)
    report = pathlib.Path(folder) / "lighthouse.json"
    environment = dict(os.environ, CHROME_PATH=shutil.which("chromium") or "/usr/bin/chromium")
    flags = " ".join(served_page.chromium_flags() + [f"--user-data-dir={folder}/chromium"])
    run = subprocess.run(["node", str(LIGHTHOUSE), url, "--quiet", "--output=json",
                          f"--output-path={report}", f"--chrome-flags={flags}"],
                         env=environment, capture_output=True, text=True, timeout=120,
                         check=False)
    if run.returncode != 0:
        return [f"Lighthouse failed: {run.stderr[-2000:]}"]
    result = json.loads(report.read_text())
    scores, failures = [], []
    for category in result["categories"].values():
        score = round(100 * (category["score"] or 0))
        scores.append(f"{category['title']} {score}")
        if score < (PERFORMANCE_FLOOR if category["id"] == "performance" else 100):
            lost = [f"{audit['id']} ({audit['score']})" for ref in category["auditRefs"]
                    if ref["weight"] > 0
                    for audit in [result["audits"][ref["id"]]]
                    if audit["score"] is not None and audit["score"] < 1]
            failures.append(f"{category['title']} is {score}: {', '.join(lost)}")
    print(f"Lighthouse: {', '.join(scores)}")
    return failures


def lighthouse(url, profile):
    """Lighthouse's default mobile run: 100 in every category but performance, which must be at
    least PERFORMANCE_FLOOR."""
    failures = []
    for run in range(LIGHTHOUSE_RUNS):
        found = lighthouse_run(url, f"{profile}/{run}")
        if not found:
            return []
        failures += [f"Lighthouse run {run + 1}: {failure}" for failure in found]
    return failures


def console_messages(driver):
    return [f"{entry['level']}: {entry['message']}" for entry in driver.get_log("browser")
            if entry["level"] in ("WARNING", "SEVERE")]


def main():
    if len(sys.argv) != 2 or not (pathlib.Path(sys.argv[1]) / "index.html").is_file():
        sys.exit("usage: web/page_test.py PAGE_FOLDER (the folder with index.html)")
    for needed in (AXE, LIGHTHOUSE):
        if not needed.is_file():
            sys.exit(f"{needed} is missing: run `npm ci` in {WEB}")
    server, url = served_page.serve(pathlib.Path(sys.argv[1]).resolve())
    profile = tempfile.mkdtemp(prefix="knight-route-chromium-")
    driver = served_page.browser(f"{profile}/desktop")
    failures = []

    def check(name, run):
        try:
            found = run()
        except AssertionError as stuck:
            found = [f"{name}: {stuck}"]
        print(f"{name}: {'failed' if found else 'passed'}")
        return found

    try:
        page = Page(driver, url)
        for test in (dialogue_cases, final_wait_and_restart, board_dialogues, board_steps,
                     terminal_keys, accessibility):
            failures += check(test.__name__, functools.partial(test, page))
            failures += [f"console: {message}" for message in console_messages(driver)]
        failures += check("phone", lambda: phone(url, f"{profile}/phone"))
        failures += check("lighthouse", lambda: lighthouse(url, f"{profile}/lighthouse"))
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    for failure in failures:
        print(failure)
    print(f"{'page test failed' if failures else 'page test passed'}: {len(failures)} failures")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
