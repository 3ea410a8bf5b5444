#!/usr/bin/env python3
"""Drives the web page in headless Chromium, as a person at its terminal would.

Serves the unpacked page from 127.0.0.1, types every dialogue case of tests/dialogue/cases.txt
whose input can be typed at a keyboard (Enter for each line end, Ctrl-D for the end of the
input, as at a terminal), and compares all that the program wrote with the case's expected
output, byte for byte, and the table's lines with the rows on the screen. Then it checks the
final wait (Enter alone keeps it, a key and Enter end it), Backspace, and the restart control,
and fails on any warning or error in the browser's console.

    web/page_test.py [--no-lighthouse | --performance] PAGE_FOLDER

--no-lighthouse leaves Lighthouse out, which checks no behaviour (for mutation testing).
--performance also holds Lighthouse's performance to the page's target, PERFORMANCE_TARGET and
BLOCKING_TARGET_MS: for a quiet machine, as bench/first_prompt.py --check is.

Needs Debian's chromium, chromium-driver and python3-selenium.
"""

import base64
import functools
import hashlib
import json
import math
import os
import pathlib
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from selenium.common.exceptions import WebDriverException
from urllib3.exceptions import HTTPError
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
BOARD_SIZE = 4
COLUMNS = 40  # the terminal's width
LARGEST_FONT = 15  # the terminal's font, in pixels, where the page has room for it
SMALLEST_FONT = 8  # and where it has too little room even for this
SCREEN_LIMIT = 2  # seconds for the terminal to draw what it was given
FAILED_CASES_SHOWN = 3  # after so many failed cases the rest are not run
FIRST_PROMPT = "Zadej x souradnici kone: "
SECOND_PROMPT = "Zadej y souradnici kone: "
END_LINE = "Konec programu, navratovy kod "
BEFORE_TABLE = "The board shows the search once the program has printed its table."
PLAY = "Play the steps"  # the play button's text while play does not run
# The board's words for the route: a route of moves, or none.
ROUTE_WORDS = r"Route in \d+ moves?: from the knight|The knight already stands on the target"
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

    def chord(self, modifier, key):
        """KEY typed with MODIFIER held down."""
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def end_of_input(self):
        self.chord(Keys.CONTROL, "d")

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
REJECTED = (CASES / "expected" / "rejected.txt").read_bytes()


def ended_with(rows, status):
    """Whether the last line on the screen says that the program ended with STATUS."""
    written = [row for row in rows if row]
    return written[-1:] == [f"{END_LINE}{status}"]


def focused(page):
    """What has the focus: an element's id, "terminal" for the terminal's input, or its tag."""
    return page.driver.execute_script(
        "const at = document.activeElement;"
        " return at.classList.contains('xterm-helper-textarea') ? 'terminal'"
        " : at.id || at.tagName.toLowerCase()")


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
    if not restart.is_enabled():
        failures.append("#restart is not enabled while the program runs")

    page.type_line("x")
    page.wait_for(lambda: page.state() == "ended", "a key and Enter to end the final wait")
    failures += screen_shows(page, lambda rows: ended_with(rows, 0),
                             "the terminal to say, last, that the program ended with status 0")
    ended = page.rows()
    page.type_line("1")  # after the end: nothing to type to
    time.sleep(0.3)
    if page.state() != "ended" or page.rows() != ended:
        failures.append(f"after the end a line typed leaves the state {page.state()} and the"
                        f" screen {page.rows()}, not {ended}")

    restart.click()
    page.wait_for(lambda: page.state() == "waiting", "the restarted program to wait")
    failures += screen_shows(
        page, lambda rows: rows[0] == FIRST_PROMPT.rstrip() and not any(rows[1:]),
        "the restart to start on a clean screen")
    page.type_line("0 4 3 3")
    page.wait_for(lambda: page.state() == "waiting", "the restarted program's final wait")
    page.type("q")
    page.end_of_input()  # the key handed on without a line end: the end line needs a row of its own
    page.wait_for(lambda: page.state() == "ended", "the restarted program to end")
    failures += screen_shows(page, lambda rows: ended_with(rows, 0) and "q" in rows,
                             "the end line on a row of its own after q and Ctrl-D")
    if page.transcript() != REJECTED:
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
    counts = [[int(row[4 * y:4 * y + 4]) for y in range(BOARD_SIZE)] for row in rows]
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
  // The squares drawn outlined, the edge of their box as thick as the taken square's is drawn.
  outlined: Array.from(board.querySelectorAll('[data-square]'), (square) => [
    square.dataset.square, parseFloat(getComputedStyle(square.querySelector('rect')).strokeWidth)]
  ).filter(([, width]) => width >= 3).map(([at]) => at),
  queueTaken: document.getElementById('queue-taken').textContent,
  alsoFrom: Array.from(board.querySelectorAll('[data-also-from]'), (at) => at.dataset.alsoFrom),
  moves: moves('.route-move', 'data-from', 'data-to'),
  order: moves('.route-move', 'data-order').map(([order]) => order),
  tries: moves('.try-move', 'data-slot', 'data-from', 'data-to', 'data-outcome'),
  tree: moves('.tree-move', 'data-from', 'data-to'),
  queue: Array.from(document.querySelectorAll('#queue > [data-square]'), (at) => at.dataset.square),
  queueText: Array.from(document.querySelectorAll('#queue > [data-square]'),
    (at) => at.textContent),
  // How each square of the queue stands out: bold if it joined at the step, struck through once
  // the queue frees it.
  queueLooks: Array.from(document.querySelectorAll('#queue > [data-square]'), (at) => {
    const style = getComputedStyle(at);
    return [at.dataset.square, Number(style.fontWeight) >= 700,
      style.textDecorationLine.includes('line-through')];
  }),
  // What is drawn over what: the kinds of the board's parts in the order they are painted.
  painted: Array.from(board.querySelectorAll(
    '[data-square], .tree-move, .try-move, .route-move, .mark, .badge'), (part) =>
    part.matches('[data-square]') ? 'square' : part.matches('.tree-move') ? 'tree' :
    part.matches('.try-move') ? 'try' : part.matches('.route-move') ? 'route' :
    part.matches('.mark') ? 'mark' : 'number'),
  viewBox: [board.viewBox.baseVal.width, board.viewBox.baseVal.height],
  // The squares whose box is drawn dashed.
  dashed: Array.from(board.querySelectorAll('[data-square]'), (square) => [
    square.dataset.square, getComputedStyle(square.querySelector('rect')).strokeDasharray]
  ).filter(([, dashes]) => dashes !== 'none').map(([at]) => at),
  text: document.getElementById('board-text').textContent,
  note: document.getElementById('board-note').textContent,
  buttons: Object.fromEntries(['step-back', 'step-play', 'step-forward', 'layer-back',
    'layer-forward'].map((id) => [id, !document.getElementById(id).disabled])),
  play: document.getElementById('step-play').textContent,
  // What a user sees: each square's box and fill, the letters of the marks and where they
  // stand, where each line starts and ends, and the legend's colour for each count.
  boxes: Object.fromEntries(Array.from(board.querySelectorAll('[data-square]'), (square) => {
    const rect = square.querySelector('rect');
    return [square.dataset.square, ['x', 'y', 'width', 'height'].map(
      (name) => rect[name].baseVal.value).concat([rect.getAttribute('fill')])];
  })),
  letters: Array.from(board.querySelectorAll('.mark'), (mark) => [mark.textContent,
    mark.x.baseVal[0].value, mark.y.baseVal[0].value]).filter(([text]) => text),
  labels: Array.from(board.querySelectorAll('.label'), (label) => [label.textContent,
    label.x.baseVal[0].value, label.y.baseVal[0].value]),
  // Each count's text and the centre of the box it is drawn in.
  countsAt: Array.from(board.querySelectorAll('[data-square]'), (square) => {
    const count = square.querySelector('.count');
    const box = count.getBBox();
    return [square.dataset.square, count.textContent, box.x + box.width / 2,
      box.y + box.height / 2];
  }),
  // The squares whose target ring is shown, each with the ring's box.
  rings: Array.from(board.querySelectorAll('[data-square]'), (square) => {
    const ring = square.querySelector('.target-ring');
    const box = ring.getBBox();
    return [square.dataset.square, getComputedStyle(ring).visibility,
      [box.x, box.y, box.x + box.width, box.y + box.height]];
  }).filter(([, shown]) => shown === 'visible').map(([at, , box]) => [at, box]),
  // Each number in a disc: its text, its kind (a try's slot or a route move's order), the
  // disc's centre, how far from it the text's centre is drawn, and the disc's radius.
  badges: Array.from(board.querySelectorAll('.badge'), (badge) => {
    const disc = badge.querySelector('circle');
    const text = badge.querySelector('text');
    const box = text.getBBox();
    return [text.textContent, badge.classList.contains('order') ? 'order' : 'slot',
      disc.cx.baseVal.value, disc.cy.baseVal.value, Math.hypot(box.x + box.width / 2 -
      disc.cx.baseVal.value, box.y + box.height / 2 - disc.cy.baseVal.value),
      disc.r.baseVal.value];
  }),
  lines: Array.from(board.querySelectorAll('.route-move, .try-move, .tree-move'), (line) =>
    [line.dataset.from, line.dataset.to].concat(['x1', 'y1', 'x2', 'y2'].map(
      (end) => line[end].baseVal.value), [line.getAttribute('class'),
      line.dataset.slot ?? line.dataset.order ?? null, line.hasAttribute('marker-end')])),
  // Each arrow's colour, its head's, which way its head turns, and where the head stands on the
  // line's end: the point of its shape put there, its width and height, and the shape's box.
  colouring: Array.from(board.querySelectorAll('.route-move, .try-move.reached, .tree-move'),
    (line) => {
      const id = (line.getAttribute('marker-end') || '').match(/#([^)]*)/);
      const head = id && document.getElementById(id[1]);
      const path = head?.querySelector('path');
      const box = path?.getBBox();
      return [line.getAttribute('class'), line.dataset.to, getComputedStyle(line).stroke,
        path ? getComputedStyle(path).fill : null, head?.getAttribute('orient') ?? null,
        box ? [head.refX.baseVal.value, head.refY.baseVal.value, head.markerWidth.baseVal.value,
          head.markerHeight.baseVal.value, box.x, box.y, box.width, box.height] : null];
    }),
  legend: Object.fromEntries(Array.from(document.querySelectorAll('#heat-legend [data-count]'),
    (swatch) => [swatch.dataset.count, swatch.querySelector('rect').getAttribute('fill')])),
  // Each swatch of the legend: the count it stands for, the text on it, whether that stands on
  // it, and the swatch's left and right edges.
  swatches: Array.from(document.querySelectorAll('#heat-legend [data-count]'), (swatch) => {
    const rect = swatch.querySelector('rect').getBBox();
    const text = swatch.querySelector('text').getBBox();
    return [swatch.dataset.count, swatch.querySelector('text').textContent,
      text.x + text.width / 2 >= rect.x && text.x + text.width / 2 <= rect.x + rect.width,
      rect.x, rect.x + rect.width];
  }),
};
"""


def off_line(point, start, end):
    """How far POINT lies from the line through START and END, and how far along it from START
    towards END."""
    (px, py), (x1, y1), (x2, y2) = point, start, end
    length = math.hypot(x2 - x1, y2 - y1)
    along = ((px - x1) * (x2 - x1) + (py - y1) * (y2 - y1)) / length
    return abs((px - x1) * (y2 - y1) - (py - y1) * (x2 - x1)) / length, along


def on_segment(point, start, end, beyond=False):
    """Whether POINT lies on the line through START and END, between them or, with BEYOND, past
    END."""
    across, along = off_line(point, start, end)
    length = math.hypot(end[0] - start[0], end[1] - start[1])
    return across < 1 and (along > length if beyond else 0 < along < length)


def drawing_failures(shown):
    """What the board SHOWN draws otherwise than its data attributes say: a fill that is not the
    legend's for the square's count, a letter or the target's ring off its square, a line that
    does not run from its start's square to its end's (a move off the board to the board's edge,
    the route's last short of the target), a number off its line or not its own, a legend's
    count on another swatch."""
    failures = []
    boxes = shown["boxes"]
    every = sorted(square_name(x, y) for x in range(BOARD_SIZE) for y in range(BOARD_SIZE))
    if sorted(boxes) != every:
        return [f"the board's squares are {sorted(boxes)}, not {every}"]
    x0, y0, width, _, _ = boxes["0 0"]
    cell = boxes["0 1"][0] - x0
    edge = (cell - width) / 2
    board_box = (x0 - edge, y0 - edge, x0 - edge + BOARD_SIZE * cell, y0 - edge + BOARD_SIZE * cell)

    def inside(x, y, box, slack=0.5):
        left, top, right, bottom = box
        return left - slack <= x <= right + slack and top - slack <= y <= bottom + slack

    def square_box(square):
        left, top, size, _, _ = boxes[square]
        return left, top, left + size, top + size

    def centre(square):
        x, y = map(int, square.split())
        return x0 + y * cell + width / 2, y0 + x * cell + width / 2

    for square in shown["squares"]:
        *_, fill = boxes[square["square"]]
        count = shown["shown"][square["square"]]
        want = shown["legend"].get(count) if square["reached"] == "true" else "#ffffff"
        if fill != want:
            failures.append(f"square {square['square']} showing {count!r} is filled {fill},"
                            f" not {want}")
    marked = {name: square["square"] for square in shown["squares"]
              for name in (square["mark"] or "").split()}
    for text, x, y in shown["letters"]:
        for letter, name in (("K", "knight"), ("T", "target")):
            square = marked.get(name)
            if letter in text and not (square and inside(x, y, square_box(square), 0)):
                failures.append(f"{letter} stands at ({x:.0f}, {y:.0f}), off the {name}'s"
                                f" square {marked.get(name)}")
    # The view box holds the squares and, right of them and below them, room for a number beyond
    # their edge, no more: nothing is cut off, and the board fills the room the page gives it.
    view_width, view_height = shown["viewBox"]
    room = [view_width - board_box[2], view_height - board_box[3]]
    for radius in {badge[5] for badge in shown["badges"]}:
        if not all(0 <= margin <= 2 * radius + 4 for margin in room):
            failures.append(f"the view box, {view_width} by {view_height}, leaves {room} beyond"
                            " the squares")
    for text, kind, x, y, _, radius in shown["badges"]:
        if not (radius <= x <= view_width - radius and radius <= y <= view_height - radius):
            failures.append(f"the {kind} number {text} at ({x:.0f}, {y:.0f}) is cut off")
    # Once the search has stopped, the squares it never reached are drawn dashed; none before.
    never = [square["square"] for square in shown["squares"] if square["count"] == "-1"] \
        if shown["step"] == shown["steps"] else []
    if shown["dashed"] != never:
        failures.append(f"the squares drawn dashed are {shown['dashed']}, not {never}")
    # The tries over the tree, the route over both, then the marks, and the numbers on top.
    painted = [kind for at, kind in enumerate(shown["painted"])
               if at == 0 or shown["painted"][at - 1] != kind]
    layers = ["square", "tree", "try", "route", "mark", "number"]
    if painted != sorted(set(painted), key=layers.index):
        failures.append(f"the board's parts are painted in the order {painted}, not {layers}")
    words = " ".join((shown["text"], shown["note"], shown["queueTaken"]))
    if re.search(r"[.:,;]\S", words):
        failures.append(f"the board's sentences run together: {words!r}")
    for text, x, y in shown["letters"]:
        if text not in ("K", "T", "KT"):
            failures.append(f"a square is marked {text!r}")
    for name, letter in (("knight", "K"), ("target", "T")):
        square = marked.get(name)
        if square and not any(letter in text for text, x, y in shown["letters"]
                              if inside(x, y, square_box(square))):
            failures.append(f"no {letter} on the {name}'s square {square}")
    for kind, end, stroke, head, turns, placed in shown["colouring"]:
        if head != stroke:
            failures.append(f"the {kind} to {end} is drawn in {stroke} with a head in {head}")
        # The head's point on its line's end lies on the axis of its shape, within it, and the
        # shape keeps its proportions.
        at_x, at_y, wide, high, shape_x, shape_y, shape_width, shape_height = placed or [0] * 8
        if placed and not (abs(at_y - (shape_y + shape_height / 2)) < 0.5 and
                           shape_x <= at_x <= shape_x + shape_width and wide == high):
            failures.append(f"the head of the {kind} to {end} stands off its line: its point"
                            f" ({at_x}, {at_y}) at the line's end, {wide} by {high}, its shape"
                            f" from ({shape_x}, {shape_y}), {shape_width} by {shape_height}")
        # The head points the way its line runs, whatever way that is.
        if turns not in ("auto", "auto-start-reverse"):
            failures.append(f"the head of the {kind} to {end} turns {turns!r}, not with its line")
    queue_words = [f"({square.replace(' ', ' ; ')})" for square in shown["queue"]]
    if shown["queueText"] != queue_words:
        failures.append(f"the queue reads {shown['queueText']}, not {queue_words}")
    target = marked.get("target")
    ringed = [square for square, _ in shown["rings"]]
    if ringed != ([target] if target else []):
        failures.append(f"the target's ring is on {ringed}, the target on {target}")
    for square, (left, top, right, bottom) in shown["rings"]:
        if not (inside(left, top, square_box(square), 0) and
                inside(right, bottom, square_box(square), 0)):
            failures.append(f"the ring of {square} is drawn from ({left:.0f}, {top:.0f}) to"
                            f" ({right:.0f}, {bottom:.0f}), off its square")
    last_order = str(len(shown["moves"]))
    badges = list(shown["badges"])
    for start, end, x1, y1, x2, y2, kind, number, head in shown["lines"]:
        # An arrow's head where it leads to a square: every move of the tree and the route, and a
        # try that reached its square now.
        if head != (not kind.startswith("try-move") or kind == "try-move reached"):
            failures.append(f"the {kind} from {start} to {end} is drawn"
                            f" {'with' if head else 'without'} an arrow's head")
        (fx, fy), (tx, ty) = centre(start), centre(end)
        drawn = math.atan2(y2 - y1, x2 - x1)
        meant = math.atan2(ty - fy, tx - fx)
        if end in boxes:
            ends_right = inside(x2, y2, square_box(end)) or kind == "route-move" and \
                number == last_order and math.hypot(x2 - fx, y2 - fy) < math.hypot(tx - fx, ty - fy)
        else:
            ends_right = inside(x2, y2, board_box) and not inside(x2, y2, board_box, -0.5)
        # On the line between the two squares' centres, one end in each square, both ends short
        # of the centres and the start nearer the start's centre.
        (start_off, start_along), (end_off, end_along) = (
            off_line(point, (fx, fy), (tx, ty)) for point in ((x1, y1), (x2, y2)))
        centred = start_off < 1 and end_off < 1 and \
            0 < start_along < end_along < math.hypot(tx - fx, ty - fy)
        if not inside(x1, y1, square_box(start), 0) or not ends_right or not centred or \
                abs(math.remainder(drawn - meant, 2 * math.pi)) > 0.05:
            failures.append(f"the {kind} from {start} to {end} is drawn from ({x1:.0f}, {y1:.0f})"
                            f" to ({x2:.0f}, {y2:.0f})")
        if kind == "tree-move":
            continue
        # A try's slot number by the middle of its arrow, or past a stub's end off the board; a
        # route move's order on its arrow.
        badge_kind = "order" if kind == "route-move" else "slot"
        beyond = badge_kind == "slot" and end not in boxes
        on_it = [badge for badge in badges if badge[:2] == [number, badge_kind] and
                 on_segment(badge[2:4], (x1, y1), (x2, y2), beyond) and
                 (not beyond or not inside(*badge[2:4], board_box))]
        if not on_it:
            failures.append(f"no {badge_kind} {number} stands on the {kind} from {start} to {end}")
        else:
            badges.remove(on_it[0])
    if badges:
        failures.append(f"numbers on no line: {badges}")
    for text, kind, x, y, off_centre, _ in shown["badges"]:
        if off_centre > 2:
            failures.append(f"the {kind} number {text} is drawn {off_centre:.0f} px from its"
                            " disc's centre")
    for at, (text, kind, x, y, _, radius) in enumerate(shown["badges"]):
        for other, other_kind, ox, oy, _, other_radius in shown["badges"][at + 1:]:
            if math.hypot(x - ox, y - oy) < radius + other_radius:
                failures.append(f"the {kind} number {text} and the {other_kind} number {other}"
                                f" overlap at ({x:.0f}, {y:.0f})")
    for square, text, x, y in shown["countsAt"]:
        cx, cy = centre(square)
        if text and math.hypot(x - cx, y - cy) > 3:
            failures.append(f"the count of {square} is drawn at ({x:.0f}, {y:.0f}), not at its"
                            f" square's centre ({cx:.0f}, {cy:.0f})")
    # x=N left of row N, y=N above column N.
    for text, x, y in shown["labels"]:
        axis, _, number = text.partition("=")
        at = int(number) if number.isdigit() else -1
        left, top, _, _ = board_box
        if axis == "x":
            right_place = x < left and top + at * cell < y < top + (at + 1) * cell
        else:
            right_place = y < top and left + at * cell < x < left + (at + 1) * cell
        if axis not in ("x", "y") or not right_place:
            failures.append(f"the label {text!r} stands at ({x:.0f}, {y:.0f})")
    if sorted(text for text, _, _ in shown["labels"]) != sorted(
            f"{axis}={number}" for axis in "xy" for number in range(BOARD_SIZE)):
        failures.append(f"the board's labels are {[text for text, _, _ in shown['labels']]}")
    for count, text, on_swatch, _, _ in shown["swatches"]:
        if text != count or not on_swatch:
            failures.append(f"the legend's swatch for {count} shows {text!r}"
                            f"{'' if on_swatch else ' off it'}")
    # The swatches side by side, count after count, each apart from the next.
    edges = [swatch[3:] for swatch in shown["swatches"]]
    if any(left <= right for (_, right), (left, _) in zip(edges, edges[1:])):
        failures.append(f"the legend's swatches touch or overlap: their edges are {edges}")
    return failures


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
    if f"(layer {layer} of {highest})" not in shown["text"]:
        failures.append(f"at layer {layer} the board says {shown['text']!r}")
    failures += [f"at layer {layer} {failure}" for failure in drawing_failures(shown)]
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


def cleared(shown, text=BEFORE_TABLE):
    """What a board SHOWN draws of a run, or says other than TEXT."""
    drawn = [square for square in shown["squares"] if square["count"] or square["reached"]]
    failures = []
    filled = [square for square, box in shown["boxes"].items() if box[-1] != "#ffffff"]
    if shown["layer"] or shown["step"] or shown["moves"] or shown["tries"] or shown["queue"] \
            or drawn or any(shown["shown"].values()) or any(shown["buttons"].values()) \
            or shown["letters"] or shown["rings"] or filled or shown["queueTaken"] \
            or shown["alsoFrom"]:
        failures.append(f"the board is still drawn: {shown}")
    if shown["text"] != text or shown["note"]:
        failures.append(f"the board says {shown['text']!r} {shown['note']!r}")
    return failures


def show_step(page, step):
    """Steps the board back to STEP, or fails saying where it stands."""
    back = page.driver.find_element(By.ID, "step-back")
    for _ in range(2 * BOARD_SIZE * BOARD_SIZE):
        if board(page)["step"] == str(step):
            return
        back.click()
    raise AssertionError(f"stepping back did not reach step {step}: the board is at step"
                         f" {board(page)['step']!r}")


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
        if highest > 0 and focused(page) != "layer-forward":
            found.append(f"at layer 0 the focus is on {focused(page)}, not on #layer-forward")
        forward = page.driver.find_element(By.ID, "layer-forward")
        for layer in range(1, highest + 1):
            forward.send_keys(Keys.SPACE if layer % 2 else Keys.ENTER)
            found += board_failures(board(page), counts, route, list(typed), layer)
        if highest > 0 and focused(page) != "layer-back":
            found.append(f"at the last layer the focus is on {focused(page)}, not on #layer-back")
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

    # Every kind of restart clears the board: after a rejection, after a table, during a run,
    # during play.
    for name, typed, end in (("a rejection", None, True), ("a table", (0, 0, 3, 3), True),
                             ("a run", (0, 0, 3, 3), False), ("play", (0, 0, 3, 0), False)):
        if typed:
            type_dialogue(page, typed)
        if name == "play":
            page.driver.find_element(By.ID, "step-play").click()
        if end:
            page.type_line("q")
            page.wait_for(lambda: page.state() == "ended", "the program to end")
        page.driver.find_element(By.ID, "restart").click()
        page.wait_for(lambda: page.state() == "waiting" and
                      page.transcript() == FIRST_PROMPT.encode(), "the restarted program")
        if name == "play":
            time.sleep(3 * PLAY_STEP_S)  # past where play's next step would come
        failures += [f"a restart after {name}: {failure}" for failure in cleared(board(page))]
        status = page.driver.execute_script("return document.body.dataset.exitStatus ?? null")
        if status is not None:
            failures.append(f"a restart after {name} keeps the exit status {status}")
    return failures


# Run before the page's scripts: the program's import named arguments[0] is handed on changed by
# CHANGE(use), which may read and write the instance's memory.
CHANGE_AN_IMPORT = """
const instantiate = WebAssembly.instantiate;
let memory = null;
WebAssembly.instantiate = function (module, imports) {
  for (const group of Object.values(imports ?? {})) {
    for (const [name, use] of Object.entries(group)) {
      if (typeof use === 'function' && use.name === IMPORT) {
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

# Runs that do not square with what the program printed, as a fault on the way to the page would
# make them: what to change, and what the board must then say.
REFUSED_RUNS = (
    ("the second step lost", "knight_route_show_step", """(use) => {
       let steps = 0;
       return (...step) => { steps += 1; if (steps !== 2) use(...step); };
     }""", '"queued 2 1" stands where the search\'s stop at the target belongs'),
    ("a route line misprinted", "knight_route_show_output", """(use) => (text, size) => {
       const bytes = new Uint8Array(memory.buffer, text, size);
       const at = String.fromCharCode(...bytes).indexOf('Jdi na pole');
       if (at >= 0) { bytes[at + 'Jdi na '.length] = 'P'.charCodeAt(0); }
       use(text, size);
     }""", '"Jdi na Pole: (2 ; 1)" is neither a route line nor an empty line'),
)


def refused_run(page):
    """A run whose steps or output do not square with what the program printed: the board draws
    nothing of it and says why."""
    failures = []
    for name, import_name, change, reason in REFUSED_RUNS:
        added = page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": f"const IMPORT = {json.dumps(import_name)};\nconst CHANGE = {change};\n" +
            CHANGE_AN_IMPORT})
        try:
            type_dialogue(page, (0, 0, 3, 3))
        finally:
            page.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", added)
        if not page.driver.execute_script("return window.importChanged === true"):
            failures.append(f"{name}: the page's program has no import {import_name} to change")
            continue
        failures += [f"{name}: {failure}" for failure in
                     cleared(board(page), f"The board cannot show this run: {reason}.")]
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
            if not all(0 <= at < BOARD_SIZE for at in to):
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
               for x in range(BOARD_SIZE) for y in range(BOARD_SIZE)}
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
    if not shown["text"].startswith(f"Step {step} of {len(steps) - 1}:"):
        failures.append(f"at step {step} the board says {shown['text'][:60]!r}")
    if bool(shown["note"]) != last:
        failures.append(f"at step {step} the note under the board is {shown['note'][:60]!r}")
    # The route's words with its arrows, at the last step alone.
    if bool(re.search(ROUTE_WORDS, shown["text"])) != last:
        failures.append(f"at step {step} the board says {shown['text']!r}")
    joined = {to for _, _, to, outcome in want["tries"] if outcome == "reached"} if step else \
        {square_name(*want["queue"][0])}
    looks = [[square, square in joined, last] for square in expected["queue"]]
    if shown["outlined"] != expected["taken"]:
        failures.append(f"at step {step} the squares outlined are {shown['outlined']}, not the"
                        f" one taken, {expected['taken']}")
    said = (f"Taken from its front: ({want['taken'][0]} ; {want['taken'][1]})." if want["taken"]
            else "The knight's square joins the queue.")
    if last:
        said += (" The search has stopped: the queue frees what is left in it, struck through."
                 if want["queue"] else " The queue is empty.")
    if shown["queueTaken"] != said:
        failures.append(f"at step {step} under the queue: {shown['queueTaken']!r}, not {said!r}")
    counts = {square["square"]: square["count"] for square in shown["squares"]}
    table = {at: str(-1 if final is None else final) for at, (_, final) in squares.items()}
    if counts != table:
        failures.append(f"at step {step} data-count is {counts}, not the table's {table}")
    if shown["queueLooks"] != looks:
        failures.append(f"at step {step} the queue looks {shown['queueLooks']} ([square, bold,"
                        f" struck through]), not {looks}")
    failures += [f"at step {step} {failure}" for failure in drawing_failures(shown)]
    return failures


PLAY_STEP_S = 0.5


def played_to_the_end(page, steps, route, typed):
    """Play from the last step starts again at 0 and stops at the last, which stays shown."""
    failures = []
    last = len(steps) - 1
    started = time.monotonic()
    page.driver.find_element(By.ID, "step-play").click()
    seen = set()

    at_last = []

    playing = set()

    def at_the_end():
        shown = board(page)
        seen.add(shown["step"])
        if shown["step"] != str(last):
            playing.add(shown["play"])
        if shown["step"] == str(last) and len(seen) > 1:
            at_last.append(shown["play"])
            return True
        return False

    page.wait_for(at_the_end, "play to reach the last step", last * PLAY_STEP_S * 1.5 + 2)
    # Never faster than a step a PLAY_STEP_S (a busy machine only slows it).
    took = time.monotonic() - started
    if took < 0.8 * last * PLAY_STEP_S:
        failures.append(f"play showed {last} steps in {took:.2f} s")
    if playing != {"Pause"}:
        failures.append(f"while play runs its button says {sorted(playing)}, not 'Pause'")
    if at_last != [PLAY]:
        failures.append(f"as play reaches the last step its button says {at_last[0]!r}")
    time.sleep(3 * PLAY_STEP_S)  # past where a further step would come
    if seen != {str(step) for step in range(last + 1)}:
        failures.append(f"play showed the steps {sorted(seen, key=int)}")
    shown = board(page)
    if shown["play"] != PLAY:
        failures.append(f"after play the button says {shown['play']!r}")
    failures += step_failures(shown, steps, last, route, typed)
    return [f"after play: {failure}" for failure in failures]


def play_stopped_by_a_step(page):
    """Pause stops play, and so does a step back, where it leaves the board."""
    failures = []
    for stop in ("step-play", "step-back"):  # Pause, then a step back
        page.driver.find_element(By.ID, "step-play").click()
        page.wait_for(lambda: board(page)["step"] != "0", "play to take a step")
        page.driver.find_element(By.ID, stop).click()
        stopped_at = board(page)["step"]
        time.sleep(3 * PLAY_STEP_S)  # past where play's next step would come
        shown = board(page)
        if shown["step"] != stopped_at or shown["play"] != PLAY:
            failures.append(f"#{stop} during play showed step {stopped_at}, then"
                            f" {shown['step']}, its button saying {shown['play']!r}")
        show_step(page, 0)
    return failures


STEP_CASES = (
    ("a tie, broken by the move order", (0, 0, 3, 3)),
    ("one move", (0, 0, 2, 1)),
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
        if last > 0 and focused(page) != "step-back":
            found.append(f"at the last step the focus is on {focused(page)}, not #step-back")
        if last == 0 and board(page)["buttons"]["step-play"]:
            found.append("play is offered with no step to play")
        if last > 0:
            found += played_to_the_end(page, steps, route, typed)
            for step in range(last - 1, -1, -1):
                back.click()
            if focused(page) != "step-forward":
                found.append(f"at step 0 the focus is on {focused(page)}, not #step-forward")
            # A line handed on with nothing new printed leaves the step shown.
            page.driver.find_element(By.ID, "terminal").click()
            page.type(Keys.ENTER)
            page.wait_for(lambda: page.state() == "waiting", "the final wait after Enter alone")
            if board(page)["step"] != "0":
                found.append(f"Enter alone at the final wait moved the board from step 0 to"
                             f" {board(page)['step']}")
            if last >= 3:  # room for play to run on before it reaches the last step
                found += play_stopped_by_a_step(page)
            for _ in range(last):
                page.driver.find_element(By.ID, "layer-forward").click()
                if not board(page)["buttons"]["layer-forward"]:
                    break
            if focused(page) != "layer-back":
                found.append(f"at the last layer the focus is on {focused(page)}, not"
                             " #layer-back")
        failures += [f"{name}: {failure}" for failure in found[:FAILED_CASES_SHOWN]]
    return failures


def starts(page):
    """The page's policy, and its first prompt: every other check needs the program started."""
    failures = []
    page.driver.get(page.url)
    policy = page.driver.execute_script(
        "const meta = document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]');"
        " return meta && meta.content")
    scripts = re.search(r"script-src ([^;]*)", policy or "")
    if (not policy or "default-src 'self'" not in policy or not scripts
            or "'unsafe-inline'" in scripts.group(1) or "'unsafe-eval'" in scripts.group(1)):
        failures.append(f"the page's Content-Security-Policy is {policy!r}")
    inline = page.driver.execute_script(
        "return Array.from(document.querySelectorAll('script:not([src])'), s => s.textContent)")
    for script in inline:
        digest = base64.b64encode(hashlib.sha256(script.encode()).digest()).decode()
        if scripts and f"'sha256-{digest}'" not in scripts.group(1).split():
            failures.append(f"the policy's script-src lacks 'sha256-{digest}', the hash of the"
                            f" script in the page that starts {script.strip()[:40]!r}")
    try:
        page.wait_for(lambda: page.state() == "waiting", "the page to wait for the first number")
        page.wait_for(lambda: board(page)["text"] != "", "the board's first words")
        failures += [f"before a table: {failure}" for failure in cleared(board(page))]
    except AssertionError as stuck:
        failures.append(str(stuck))
    return failures + terminal_in_its_room(page.driver)


def terminal_in_its_room(driver):
    """The terminal drawn within the room that the page's style keeps for it before its script
    has run, so that nothing below it moves once it is drawn."""
    drawn, room = driver.execute_script(
        "const terminal = document.getElementById('terminal');"
        " const screen = terminal.querySelector('.xterm-screen');"
        " return [screen ? screen.getBoundingClientRect().height : null,"
        " parseFloat(getComputedStyle(terminal).minHeight)];")
    if drawn is None or drawn > room:
        return [f"the terminal is drawn {drawn} px high in the {room} px kept for it"]
    return []


def terminal_keys(page):
    failures = []
    page.open()
    label = page.driver.execute_script(
        "return document.querySelector('#terminal .xterm-helper-textarea')"
        ".getAttribute('aria-label')")
    if label != "Vstup terminalu":
        failures.append(f"the terminal's input is labelled {label!r}, not in the page's language")
    # A steady cursor: nothing on the page blinks.
    if page.driver.find_elements(By.CSS_SELECTOR, "#terminal .xterm-cursor-blink"):
        failures.append("the terminal's cursor blinks")
    page.type("\t" + Keys.BACKSPACE + "0")
    failures += screen_shows(page, lambda rows: rows[0] == FIRST_PROMPT + "0",
                             "Backspace over a Tab to go back to where the Tab started")
    page.type(Keys.ENTER)
    page.type_line("1")
    page.wait_for(lambda: page.state() == "waiting", "the third prompt")
    page.type("3")
    page.chord(Keys.CONTROL, "c")
    page.wait_for(lambda: page.state() == "ended", "Ctrl-C to end the program")
    failures += screen_shows(page, lambda rows: rows[2:4] == ["Zadej x souradnici cile: 3^C",
                                                              END_LINE + "130"],
                             "Ctrl-C to write ^C, then the end with status 130")
    prompts = FIRST_PROMPT + "Zadej y souradnici kone: Zadej x souradnici cile: "
    if page.transcript() != prompts.encode():
        failures.append(f"after Ctrl-C the program wrote {page.transcript()!r}")
    if not page.driver.find_element(By.ID, "restart").is_enabled():
        failures.append("Ctrl-C did not enable #restart")
    status = page.driver.execute_script("return document.body.dataset.exitStatus")
    if status != "130":
        failures.append(f"Ctrl-C ended the program with status {status}, not 130 (SIGINT)")
    page.open()
    page.chord(Keys.CONTROL, "c")
    page.wait_for(lambda: page.state() == "ended", "Ctrl-C on an empty line to end the program")
    failures += screen_shows(page, lambda rows: rows[:2] == [FIRST_PROMPT + "^C",
                                                             END_LINE + "130"],
                             "Ctrl-C on an empty line to end the program with status 130")
    return failures


# A few dozen lines: more than the screen's rows, as a long dialogue has.
SCROLLED_LINES = 40


def scrolls_back(page):
    """What has scrolled off the screen stays in the terminal, to scroll back to by Shift-Page
    Up."""
    page.open()
    page.type(Keys.ENTER * SCROLLED_LINES)  # empty lines: the program waits on
    page.wait_for(lambda: page.rows()[0] != FIRST_PROMPT.rstrip(), "the first prompt to scroll"
                  " off the screen")
    page.chord(Keys.SHIFT, Keys.PAGE_UP)
    return screen_shows(page, lambda rows: rows[0] == FIRST_PROMPT.rstrip(),
                        f"the first prompt, {SCROLLED_LINES} lines up, scrolled back to")


def terminal_font(driver):
    """The terminal's font size in pixels."""
    return driver.execute_script("return parseFloat(getComputedStyle("
                                 "document.querySelector('#terminal .xterm-rows')).fontSize)")


def keyboard_way_out(page):
    """Tab stays in the terminal; Esc, then Tab, leaves it for the next control, and every
    control is reached by Tab and left again by Shift-Tab, back into the terminal."""
    failures = []
    type_dialogue(page, (0, 0, 3, 3))
    page.type(Keys.TAB)
    if focused(page) != "terminal":
        failures.append(f"Tab alone moved the focus to {focused(page)}")
    page.type(Keys.ESCAPE + "x" + Keys.TAB)
    if focused(page) != "terminal":
        failures.append(f"Esc, a letter, then Tab moved the focus to {focused(page)}")
    page.type(Keys.BACKSPACE * 3 + Keys.ESCAPE + Keys.ESCAPE + Keys.TAB)  # Esc twice is Esc
    reached = [focused(page)]
    controls = ["restart", "step-back", "step-play", "layer-back"]  # the enabled ones, in order
    for _ in controls[1:]:
        page.type(Keys.TAB)
        reached.append(focused(page))
    if reached != controls:
        failures.append(f"Esc, then Tab, and Tab again reached {reached}, not {controls}")
    for _ in controls:
        page.chord(Keys.SHIFT, Keys.TAB)
    if focused(page) != "terminal":
        failures.append(f"Shift-Tab back from #restart reached {focused(page)}, not the terminal")
    page.type(Keys.TAB)
    if focused(page) != "terminal":
        failures.append(f"back in the terminal, Tab alone moved the focus to {focused(page)}")
    page.type(Keys.BACKSPACE + Keys.ESCAPE)
    page.chord(Keys.SHIFT, Keys.TAB)
    if focused(page) == "terminal":
        failures.append("Esc, then Shift-Tab, kept the focus in the terminal")
    page.driver.find_element(By.ID, "terminal").click()
    page.type_line("q")
    page.wait_for(lambda: page.state() == "ended", "the key after Esc to end the program")
    if page.transcript() != ROUTE_0_0_TO_3_3:
        failures.append(f"Esc reached the program: it wrote {page.transcript()!r}")
    return failures


# Each: what is typed at the first prompt, the keys after it (a ("ctrl", letter) is that chord,
# ("alt", letter) too; ("wait", prompt) waits for the program to write the prompt),
# and the screen's first rows once Enter has handed the line on.
def edited(first_row, *more):
    return [first_row, *more, SECOND_PROMPT.rstrip()]


# The program takes a line in reads of this many bytes; a longer line comes in more than one.
READ_SIZE = 256
LONG_LINE = "0" * 300 + "1"
SCREENFUL = 1000  # characters: more than the terminal's 24 rows of 40 hold

EDITING_CASES = (
    ("Backspace back across a wrapped row", "1234567890123456789", [Keys.BACKSPACE * 19 + "0"],
     edited(FIRST_PROMPT + "0")),
    ("Backspace over characters two columns wide", "1\u6f22\u5b57", [Keys.BACKSPACE * 2],
     edited(FIRST_PROMPT + "1")),
    ("Backspace over a Tab", "\t", [Keys.BACKSPACE + "0"], edited(FIRST_PROMPT + "0")),
    ("Backspace over a Tab in a row's last column", "0" * (COLUMNS - len(FIRST_PROMPT) - 1) +
     "\t", [Keys.BACKSPACE], edited(FIRST_PROMPT + "0" * (COLUMNS - len(FIRST_PROMPT) - 1))),
    ("a Tab, to the next tab stop", "\t0", [], edited(FIRST_PROMPT + " " * 7 + "0")),
    ("Backspace over a wide character at a wrapped row's end", "123456789012345\u6f22",
     [Keys.BACKSPACE * 16 + "1"], edited(FIRST_PROMPT + "1")),
    ("Backspace at a wrapped row's start, then the same again", "0000000000000001",
     [Keys.BACKSPACE + "1"], edited(FIRST_PROMPT + "000000000000000", "1")),
    ("Backspace on an empty line", "", [Keys.BACKSPACE + Keys.BACKSPACE + "0"],
     edited(FIRST_PROMPT + "0")),
    ("Ctrl-H as Backspace", "12", [("ctrl", "h")], edited(FIRST_PROMPT + "1")),
    ("Ctrl-A, which types nothing", "1", [("ctrl", "a"), "2"], edited(FIRST_PROMPT + "12")),
    ("Alt with a letter, which types nothing", "1", [("alt", "x"), "2"],
     edited(FIRST_PROMPT + "12")),
    ("Ctrl-J, a line end as Enter is", "1", [("ctrl", "j"), ("wait", SECOND_PROMPT), "2"],
     [FIRST_PROMPT + "1", SECOND_PROMPT + "2", "Zadej x souradnici cile:"]),
    ("arrow keys, which type nothing", "1", [Keys.LEFT + Keys.UP + "2"],
     edited(FIRST_PROMPT + "12")),
    ("Ctrl-D, which hands on the line without a line end", "1", [("ctrl", "d"), "2"],
     edited(FIRST_PROMPT + "12")),
    # The rows scrolled out of sight stay as they are; the cursor goes no further up than the
    # screen's first row.
    ("Backspace back to a start scrolled out of sight", "0" * SCREENFUL,
     [Keys.BACKSPACE * SCREENFUL + "1"], edited(" " * len(FIRST_PROMPT) + "1")),
    ("a line longer than one read", LONG_LINE, [],
     edited(*[(FIRST_PROMPT + LONG_LINE)[at:at + COLUMNS]
              for at in range(0, len(FIRST_PROMPT + LONG_LINE), COLUMNS)])),
)


def line_editing(page):
    """Backspace rubs out on the screen exactly what it rubs out of the line; other keys that
    are no text leave the line as it was."""
    failures = []
    for name, typed, keys, rows in EDITING_CASES:
        page.open()
        page.type(typed)
        for key in keys:
            if isinstance(key, tuple) and key[0] == "wait":
                page.wait_for(lambda prompt=key[1]: page.transcript().endswith(prompt.encode()),
                              f"{name}: {key[1]!r}")
            elif isinstance(key, tuple):
                page.chord(Keys.CONTROL if key[0] == "ctrl" else Keys.ALT, key[1])
            else:
                page.type(key)
        page.type(Keys.ENTER)
        page.wait_for(lambda: page.state() == "waiting" and
                      page.transcript().endswith(b": "), f"{name}: the next prompt")
        found = screen_shows(page, lambda shown, rows=rows: shown[:len(rows)] == rows and
                             not any(shown[len(rows):]), "the edited line alone")
        failures += [f"{name}: {failure}" for failure in found]
    # The first byte after a whole read, a letter where the number's digits end, rejects the
    # input at once; a 4 as the last byte of a whole read, once the other three are read.
    for line, others in (("0" * READ_SIZE + "x", ()), ("0" * (READ_SIZE - 1) + "4", "000")):
        page.open()
        page.type(line + Keys.ENTER)
        for other in others:
            page.type_line(other)
        page.wait_for(lambda: page.transcript().endswith(b"\n") or page.state() == "waiting" and
                      page.transcript() != FIRST_PROMPT.encode(),
                      "the program to read the long line")
        if page.transcript() != REJECTED:
            failures.append(f"after {line[:3]}… ({len(line)} bytes) the program wrote"
                            f" {page.transcript()!r}")
    failures += [f"console: {message}" for message in console_messages(page.driver)]
    return failures


# Pastes arguments[0] into the terminal, as the browser hands a paste from the clipboard on, and
# returns the page's state right after it.
PASTE = """
const pasted = new DataTransfer();
pasted.setData('text/plain', arguments[0]);
document.querySelector('#terminal .xterm-helper-textarea').dispatchEvent(
  new ClipboardEvent('paste', {clipboardData: pasted, bubbles: true, cancelable: true}));
return document.body.dataset.state;
"""

# Inserts arguments[0] into the terminal's text area as text that an input method still composes.
COMPOSING = """
document.querySelector('#terminal .xterm-helper-textarea').dispatchEvent(new InputEvent('input',
  {inputType: 'insertText', data: arguments[0], isComposing: true, bubbles: true}));
"""


def inserted_text(page):
    """Text that arrives without keys, as an emoji picker or dictation inserts it, is echoed and
    handed on as typed; an input method's text once it is composed, not while; a paste as typed,
    line ends and Ctrl-C among it as if typed in turn."""
    page.open()
    page.type("0")
    page.driver.execute_cdp_cmd("Input.insertText", {"text": "03"})  # after a key, two at once
    failures = screen_shows(page, lambda rows: rows[0] == FIRST_PROMPT + "003",
                            "the typed 0 and the inserted 03 on the screen")
    page.type(Keys.ENTER)
    page.wait_for(lambda: page.transcript().endswith(SECOND_PROMPT.encode()),
                  "the typed and inserted 003 to be handed on")
    # Composed in an input method: a letter, then another, then committed as 3.
    for composing in ("\u0161", "\u0161x"):
        page.driver.execute_cdp_cmd("Input.imeSetComposition", {
            "text": composing, "selectionStart": len(composing), "selectionEnd": len(composing)})
    page.driver.execute_script(COMPOSING, "5")  # not typed: it comes again, composed
    page.driver.execute_cdp_cmd("Input.insertText", {"text": "3"})
    failures += screen_shows(page, lambda rows: rows[:2] == [FIRST_PROMPT + "003",
                                                             SECOND_PROMPT + "3"],
                             "the composed 3 alone on the screen")
    page.type(Keys.ENTER)
    for number in ("0", "0"):
        page.type_line(number)
    page.wait_for(lambda: page.state() == "waiting" and b"Jdi" in page.transcript(),
                  "the route from (3 ; 3)")
    if b"(1 ; 2)\nJdi na pole: (3 ; 3)" not in page.transcript():
        failures.append(f"the program did not read the inserted 003 and the composed 3:"
                        f" {page.transcript()!r}")

    # Inserted text keeps its spaces.
    page.open()
    page.driver.execute_cdp_cmd("Input.insertText", {"text": " 1"})
    failures += screen_shows(page, lambda rows: rows[0] == FIRST_PROMPT + " 1",
                             "the inserted text with its space")
    # Beyond ASCII the program reads UTF-8: the two bytes of U+0133, no digit among them.
    page.open()
    page.driver.execute_cdp_cmd("Input.insertText", {"text": "\u0133"})
    page.type(Keys.ENTER)
    page.wait_for(lambda: page.transcript().endswith(b"\n") or
                  page.transcript().endswith(SECOND_PROMPT.encode()), "the program to read U+0133")
    if page.transcript() != REJECTED:
        failures.append(f"after U+0133 the program wrote {page.transcript()!r}")
    page.open()
    state = page.driver.execute_script(PASTE, "0\n")
    if state != "running":
        failures.append(f"with a line handed on and not yet read the page says {state!r}")
    page.open()
    page.driver.execute_script(PASTE, "0\n0\n3\n3\n")
    page.wait_for(lambda: page.state() == "waiting" and page.transcript().endswith(b"\n"),
                  "the pasted dialogue's table")
    if page.transcript() != ROUTE_0_0_TO_3_3:
        failures.append(f"after the pasted dialogue the program wrote {page.transcript()!r}")
    # Typed ahead of the program's next prompt, which then follows it on the screen: Backspace
    # rubs out the 3 where it stands.
    page.open()
    page.driver.execute_script(PASTE, "1\n23")
    page.wait_for(lambda: page.transcript().endswith(SECOND_PROMPT.encode()), "the second prompt")
    page.type(Keys.BACKSPACE + Keys.ENTER)
    page.wait_for(lambda: page.transcript().endswith(b"cile: "), "the third prompt")
    failures += screen_shows(page, lambda rows: rows[:3] == [
        FIRST_PROMPT + "1", "2 " + SECOND_PROMPT.rstrip(), "Zadej x souradnici cile:"],
        "the 3 typed ahead rubbed out")
    page.open()
    # The program ends at its next look at the input: until then it runs.
    state = page.driver.execute_script(PASTE, "1\x032\n")
    if state != "running":
        failures.append(f"right after Ctrl-C the page says {state!r}, not 'running'")
    page.wait_for(lambda: page.state() == "ended", "the pasted Ctrl-C to end the program")
    failures += screen_shows(page, lambda rows: rows[:2] == [FIRST_PROMPT + "1^C",
                                                             END_LINE + "130"] and
                             not any(rows[2:]), "nothing after the pasted Ctrl-C")
    return failures


def press_restart(page, how):
    restart = page.driver.find_element(By.ID, "restart")
    if how == "a click":
        restart.click()
    elif how == "a double click":
        ActionChains(page.driver).double_click(restart).perform()
    else:
        page.driver.execute_script("arguments[0].focus()", restart)
        restart.send_keys(Keys.ENTER if how == "Enter" else Keys.SPACE)


def znovu(page):
    """Znovu at any time: during a run it ends the program and starts afresh; however it is
    pressed, the next key goes to the new program."""
    failures = []
    for how in ("a click", "a double click", "Enter", "Space"):
        page.open()
        page.type_line("1")
        page.type("2")  # typed, not handed on: gone with the program
        page.wait_for(lambda: page.transcript().endswith(SECOND_PROMPT.encode()), "prompt 2")
        press_restart(page, how)
        page.wait_for(lambda: page.transcript() == FIRST_PROMPT.encode() and
                      page.state() == "waiting", f"{how} on Znovu to start afresh")
        found = screen_shows(page, lambda rows: rows[0] == FIRST_PROMPT.rstrip() and
                             not any(rows[1:]), "a clean screen")
        if focused(page) != "terminal":
            found.append(f"the focus is on {focused(page)}, not in the terminal")
        page.type("1 2 1 2" + Keys.ENTER)  # no wait for the terminal: the key goes straight in
        page.type_line("q")
        page.wait_for(lambda: page.state() == "ended", "the new program to end")
        same = (CASES / "expected" / "same_square_1_2.txt").read_bytes()
        if page.transcript() != same:
            found.append(f"the new program wrote {page.transcript()!r}")
        found += screen_shows(page, lambda rows: ended_with(rows, 0), "the end line")
        failures += [f"{how}: {failure}" for failure in found]
    # The same dialogue again after Znovu: the board shows it afresh.
    press_restart(page, "a click")
    page.wait_for(lambda: page.transcript() == FIRST_PROMPT.encode() and
                  page.state() == "waiting", "Znovu after the end to start afresh")
    if board(page)["text"] != BEFORE_TABLE:
        failures.append(f"after Znovu the board says {board(page)['text']!r}")
    page.type("1 2 1 2" + Keys.ENTER)
    page.type_line("q")
    page.wait_for(lambda: page.state() == "ended", "the same dialogue again to end")
    shown = board(page)
    if shown["steps"] != "0" or not shown["text"].startswith("Step 0 of 0:"):
        failures.append(f"the same dialogue after Znovu shows the board at step {shown['step']!r}"
                        f" of {shown['steps']!r}: {shown['text'][:60]!r}")
    return failures


def contrast_ratio(first, second):
    def luminance(colour):
        channels = [int(value) / 255 for value in re.findall(r"\d+", colour)[:3]]
        linear = [value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
                  for value in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    light, dark = sorted((luminance(first), luminance(second)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


# Every mark the board draws on a square, and what colours it: lines and rings by their stroke,
# letters and digits by their fill.
MARK_COLOURS = """
const board = document.getElementById('board');
const of = (selector, property) => Array.from(board.querySelectorAll(selector),
  (at) => [selector, getComputedStyle(at)[property]]);
return {
  squares: of('[data-square] rect:first-child', 'fill').map(([, fill]) => fill),
  marks: [].concat(of('.try-move', 'stroke'), of('.tree-move', 'stroke'),
    of('.route-move', 'stroke'), of('.target-ring', 'stroke'), of('.badge circle', 'stroke'),
    of('.taken rect:first-child', 'stroke'), of('.mark', 'fill'),
    of('marker path', 'fill')),
  counts: of('.reached .count', 'fill'),
  last: Array.from(board.querySelectorAll('.route-move'), (at) => ['x2', 'y2'].map(
    (end) => Number(at.getAttribute(end)))).pop(),
  ring: (() => { const r = board.querySelector('[data-mark~="target"] .target-ring');
    return [r.x.baseVal.value, r.y.baseVal.value, r.width.baseVal.value,
      r.height.baseVal.value]; })(),
};
"""


def colours(page):
    """Every arrow, ring and mark stands out at least 3 to 1 from every square colour it can
    lie on, and every count 4.5 to 1; the route's last arrow stops short of the target's ring."""
    failures = []
    fills, marks, counts = set(), set(), set()
    for step in (0, 5, None):  # the knight alone, a step with every kind of try, the last
        type_dialogue(page, (0, 0, 3, 0))
        if step is not None:
            show_step(page, step)
        drawn = page.driver.execute_script(MARK_COLOURS)
        fills |= set(drawn["squares"])
        marks |= {tuple(mark) for mark in drawn["marks"]}
        counts |= {colour for _, colour in drawn["counts"]}
    if len(fills) < 7:
        failures.append(f"the squares show only the colours {sorted(fills)}")
    # Deeper for more moves: each count's colour further from white than the one before.
    legend = board(page)["legend"]
    depths = [contrast_ratio("rgb(255, 255, 255)", "rgb({}, {}, {})".format(
        *bytes.fromhex(legend[str(count)][1:]))) for count in range(len(legend))]
    if depths != sorted(set(depths)):
        failures.append(f"the counts' colours, {legend}, do not deepen count by count")
    for fill in sorted(fills):
        for kind, colour in sorted(marks):
            if contrast_ratio(fill, colour) < 3:
                failures.append(f"{kind} ({colour}) on {fill}: "
                                f"{contrast_ratio(fill, colour):.2f} to 1")
        for colour in counts:
            if contrast_ratio(fill, colour) < 4.5:
                failures.append(f"a count ({colour}) on {fill}: "
                                f"{contrast_ratio(fill, colour):.2f} to 1")
    # The terminal's text, which the screen reader mode also gives as text, against its ground.
    text, ground = page.driver.execute_script(
        "const row = document.querySelector('#terminal .xterm-rows > div');"
        " let under = row;"  # the nearest element under the row that paints a background
        " while (under && getComputedStyle(under).backgroundColor === 'rgba(0, 0, 0, 0)') {"
        "   under = under.parentElement; }"
        " return [getComputedStyle(row).color, getComputedStyle(under).backgroundColor];")
    if contrast_ratio(text, ground) < 4.5:
        failures.append(f"the terminal's text ({text}) on {ground}:"
                        f" {contrast_ratio(text, ground):.2f} to 1")
    # A word selected by a double click stands out from the ground, its text still readable.
    row = page.driver.find_element(By.CSS_SELECTOR, "#terminal .xterm-rows > div")
    ActionChains(page.driver).move_to_element_with_offset(
        row, -row.size["width"] // 2 + 10, 0).double_click().perform()
    selected = page.driver.execute_script(
        "return Array.from(document.querySelectorAll('#terminal .xterm-selection div'),"
        " (part) => getComputedStyle(part).backgroundColor)")
    if not selected:
        failures.append("a double click on the terminal's first word selects nothing")
    for colour in set(selected):
        if contrast_ratio(colour, ground) < 1.5 or contrast_ratio(colour, text) < 4.5:
            failures.append(f"the selection ({colour}) on {ground} with text in {text}:"
                            f" {contrast_ratio(colour, ground):.2f} and"
                            f" {contrast_ratio(colour, text):.2f} to 1")
    x, y = drawn["last"]
    left, top, width, height = drawn["ring"]
    margin = 3  # the arrowhead's tip beyond the line's end
    if left - margin < x < left + width + margin and top - margin < y < top + height + margin:
        failures.append(f"the route's last arrow ends at ({x}, {y}), on the target's ring")
    return failures[:FAILED_CASES_SHOWN * 2]


def any_server(folder, profile):
    """A server that sends the WebAssembly as application/octet-stream, as many do: the page
    still runs the program."""
    server, url = served_page.serve(folder, "application/octet-stream")
    driver = served_page.browser(profile)
    try:
        page = Page(driver, url)
        type_dialogue(page, (0, 0, 3, 3))
        failures = [] if page.transcript() == ROUTE_0_0_TO_3_3 else [
            f"served as application/octet-stream, the program wrote {page.transcript()!r}"]
        failures += [f"console: {message}" for message in console_messages(driver)]
    finally:
        driver.quit()
        server.shutdown()
    return failures


def no_program(folder, profile):
    """A page whose WebAssembly cannot be fetched says so in the terminal."""
    missing = pathlib.Path(tempfile.mkdtemp(prefix="knight-route-no-program-"))
    shutil.copytree(folder, missing, dirs_exist_ok=True,
                    ignore=shutil.ignore_patterns("knight-route.wasm"))
    server, url = served_page.serve(missing)
    driver = served_page.browser(profile)
    try:
        page = Page(driver, url)
        driver.get(url)
        # The line wraps at the terminal's width.
        page.wait_for(lambda: "Program nelze spustit (the program cannot start):" in
                      "".join(row.ljust(COLUMNS) for row in page.rows()),
                      "the terminal to say that the program cannot start")
        console_messages(driver)  # the page's own 404, which is the point
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(missing, ignore_errors=True)
    return []


def projector(url, profile):
    """At 1920 by 1080 the board is at least 480 pixels wide, and the board, its step buttons and
    the terminal end within the first 1080 pixels."""
    failures = []
    driver = served_page.browser(profile)
    try:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 1920, "height": 1080, "deviceScaleFactor": 1, "mobile": False})
        page = Page(driver, url)
        type_dialogue(page, (0, 0, 3, 0))
        box = driver.execute_script(
            "const at = (selector) => document.querySelector(selector).getBoundingClientRect();"
            " return {board: at('#board').width, ends: Object.fromEntries(['#board',"
            " '#step-back', '#step-forward', '#terminal'].map((s) => [s, at(s).bottom]))}")
        if box["board"] < 480:
            failures.append(f"at 1920 by 1080 the board is {box['board']} px wide")
        failures += [f"at 1920 by 1080 {what} ends at {bottom} px" for what, bottom in
                     box["ends"].items() if bottom > 1080]
        failures += [f"at 1920 by 1080 {failure}" for failure in terminal_in_its_room(driver)]
        if terminal_font(driver) != LARGEST_FONT:
            failures.append(f"at 1920 by 1080 the terminal's font is {terminal_font(driver)} px,"
                            f" not its largest, {LARGEST_FONT}")
    finally:
        driver.quit()
    return failures


def tap(driver, element, low=False):
    """A touch near ELEMENT's top left corner, or with LOW near its bottom left corner."""
    box = driver.execute_script(
        "const r = arguments[0].getBoundingClientRect();"
        " return [r.x + 20, arguments[1] ? r.bottom - 5 : r.y + 10];", element, low)
    point = [{"x": box[0], "y": box[1]}]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart",
                                                         "touchPoints": point})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


# Where, on a phone, the board, its step buttons and the terminal's cursor line stand.
PHONE_LAYOUT = """
const at = (selector) => document.querySelector(selector).getBoundingClientRect();
const rows = Array.from(document.querySelectorAll('#terminal .xterm-rows > div'));
const cursor = rows.find((row) => row.querySelector('.xterm-cursor')) || rows[rows.length - 1];
return {width: document.documentElement.scrollWidth, screen: [innerWidth, innerHeight],
  board: [at('#board').top, at('#board').bottom, at('#board').right],
  buttons: Math.max(at('#step-back').bottom, at('#step-forward').bottom),
  cursor: cursor.getBoundingClientRect().top};
"""


def phone_layout(driver, moment):
    layout = driver.execute_script(PHONE_LAYOUT)
    width, height = layout["screen"]
    top, bottom, right = layout["board"]
    failures = []
    if layout["width"] > width or right > width:
        failures.append(f"at {width} px the page is {layout['width']} px wide and the board"
                        f" ends at {right} px")
    if layout["buttons"] - top > height:
        failures.append(f"the board and its step buttons take {layout['buttons'] - top} px,"
                        f" more than the screen's {height}")
    if bottom - layout["cursor"] > height:
        failures.append(f"from the terminal's cursor line to the board's end is"
                        f" {bottom - layout['cursor']} px, more than the screen's {height}")
    return [f"{moment}: {failure}" for failure in failures]


# Counts how often the terminal's screen and rows change their style (their size, their font)
# within a moment after a resize event of the same width.
SAME_WIDTH_RESIZE = """
const done = arguments[arguments.length - 1];
let changes = 0;
const watch = new MutationObserver((seen) => { changes += seen.length; });
for (const part of ['.xterm-screen', '.xterm-rows', '.xterm-screen canvas']) {
  for (const at of document.querySelectorAll('#terminal ' + part)) {
    watch.observe(at, {attributes: true, attributeFilter: ['style', 'width', 'height']});
  }
}
window.dispatchEvent(new Event('resize'));
setTimeout(() => { watch.disconnect(); done(changes); }, 300);
"""
TERMINAL_FIT = """
const screen = document.querySelector('#terminal .xterm-screen').getBoundingClientRect().width;
return [screen, document.querySelector('.terminal-pane').clientWidth];
"""


PHONE_WIDTH = 360
FIT_SLACK = 4  # pixels
# Ever narrower screens, each 4 px narrower than the one before: a sixth of the width that one
# size of the terminal's font more takes.
NARROW_WIDTHS = range(PHONE_WIDTH - 4, 299, -4)
TOO_NARROW = 160  # pixels: a 320 px phone's width at a zoom of 200 %


def phone_width(driver, width):
    """Makes the browser a phone's screen WIDTH pixels wide."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": 740, "deviceScaleFactor": 2, "mobile": True})


def resizes(driver, width):
    """A resize that leaves the width as it was changes nothing in the terminal; each narrower
    screen refits its font to the new width, and WIDTH again, the phone's own, to the font it
    had."""
    failures = []
    changes = driver.execute_async_script(SAME_WIDTH_RESIZE)
    if changes:
        failures.append(f"a resize to the same width changed the terminal {changes} times")
    before = driver.execute_script(TERMINAL_FIT)
    wider = before
    try:
        for narrow in NARROW_WIDTHS:
            phone_width(driver, narrow)
            deadline = time.monotonic() + SCREEN_LIMIT
            while time.monotonic() < deadline:
                screen, room = driver.execute_script(TERMINAL_FIT)
                if room < wider[1] and screen <= room:
                    wider = screen, room
                    # The largest font that fits: one size more, as wide again by its share,
                    # would not (a few pixels given for the rounding of the characters' width).
                    font = terminal_font(driver)
                    if font < LARGEST_FONT and screen * (font + 1) / font < room - FIT_SLACK:
                        failures.append(f"at {narrow} px the terminal's font is {font} px,"
                                        f" {screen} px wide in {room} px: one size more fits")
                    break
                time.sleep(0.05)
            else:
                failures.append(f"at {narrow} px the terminal is {screen} px wide in {room} px")
        # Too narrow for the smallest font: the terminal keeps that, and its room cuts it off.
        phone_width(driver, TOO_NARROW)
        deadline = time.monotonic() + SCREEN_LIMIT
        while terminal_font(driver) > SMALLEST_FONT and time.monotonic() < deadline:
            time.sleep(0.05)
        if terminal_font(driver) != SMALLEST_FONT:
            failures.append(f"at {TOO_NARROW} px the terminal's font is"
                            f" {terminal_font(driver)} px, not the smallest, {SMALLEST_FONT} px")
        phone_width(driver, width)
        deadline = time.monotonic() + SCREEN_LIMIT
        while driver.execute_script(TERMINAL_FIT) != before:
            if time.monotonic() > deadline:
                failures.append(f"back at {width} px the terminal and its room are"
                                f" {driver.execute_script(TERMINAL_FIT)} px wide, not {before}")
                break
            time.sleep(0.05)
    finally:
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    return failures


WIDER_PHONE = (412, 732)


def phone(url, profile):
    """The page on a phone's screen, with touch: a tap focuses the terminal, the dialogue's lines
    are unbroken, the page does not scroll sideways, the board fits one screen with its step
    buttons and with the terminal's cursor line, and a tap on Znovu leaves the focus in the
    terminal."""
    failures = []
    driver = served_page.browser(profile, PHONE_WIDTH, 740, phone=True)
    try:
        page = Page(driver, url)
        page.open()
        failures += terminal_in_its_room(driver)
        failures += phone_layout(driver, "at the first prompt")
        driver.execute_script("document.activeElement.blur()")
        # Low in the terminal's room, below its last row.
        tap(driver, driver.find_element(By.ID, "terminal"), low=True)
        page.wait_for(lambda: focused(page) == "terminal", "a tap to give the terminal the focus",
                      2)
        for number in (0, 0, 3, 0):
            page.type_line(str(number))
        expected = (CASES / "expected" / "route_0_0_to_3_0.txt").read_bytes()
        page.wait_for(lambda: page.transcript() == expected, "the longest route")
        table = [line.rstrip() for line in expected.decode("ascii").split("\n")
                 if line.startswith("  ")]
        failures += screen_shows(page, lambda rows: all(line in rows for line in table),
                                 "the table's rows unbroken on a phone")
        failures += phone_layout(driver, "after the longest route")
        failures += resizes(driver, PHONE_WIDTH)
        # The dialogue has scrolled the phone's rows: Backspace back across a wrapped row.
        page.type("1" * (COLUMNS + 5) + Keys.BACKSPACE * 6 + "2")
        failures += screen_shows(page, lambda rows: [row for row in rows if row][-1:] ==
                                 ["1" * (COLUMNS - 1) + "2"], "Backspace across a wrapped row"
                                 " once the screen has scrolled")
        restart = driver.find_element(By.ID, "restart")
        driver.execute_script("arguments[0].scrollIntoView()", restart)
        tap(driver, restart)
        page.wait_for(lambda: page.state() == "waiting" and
                      page.transcript() == FIRST_PROMPT.encode(), "a tap on Znovu to start afresh")
        if focused(page) != "terminal":
            failures.append(f"after a tap on Znovu the focus is on {focused(page)}")
        failures += [f"console: {message}" for message in console_messages(driver)]
    finally:
        driver.quit()
    # A wider phone, as narrow a screen to the page's style: the same fit of board and cursor.
    width, height = WIDER_PHONE
    driver = served_page.browser(f"{profile}-wider", width, height, phone=True)
    try:
        type_dialogue(Page(driver, url), (0, 0, 3, 0))
        failures += phone_layout(driver, f"at {width} by {height}, after the longest route")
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


# Lighthouse simulates a slow phone from the timings it observes, and they move from run to run
# and with the machine's load, so its performance score and total blocking time are taken as
# medians of this many runs; every other category must be 100 in each. The medians are always
# held to a floor that a busy machine keeps and a gross slowdown does not, and with
# --performance to the page's target. On 2 cores one set of runs gave 99, 97 and 98, with 50,
# 169 and 68 ms of blocking, where the sets before and after it gave 99 and 0 ms in every run.
LIGHTHOUSE_RUNS = 3
PERFORMANCE_FLOOR = 90
BLOCKING_LIMIT_MS = 300
PERFORMANCE_TARGET = 99
BLOCKING_TARGET_MS = 50


def lighthouse_run(url, folder):
    """Lighthouse's default mobile run: its performance score, its total blocking time in ms,
    and for every other category below 100 what lost points."""
    os.makedirs(folder)
    report = pathlib.Path(folder) / "lighthouse.json"
    environment = dict(os.environ, CHROME_PATH=shutil.which("chromium") or "/usr/bin/chromium")
    flags = " ".join(served_page.chromium_flags() + [f"--user-data-dir={folder}/chromium"])
    run = subprocess.run(["node", str(LIGHTHOUSE), url, "--quiet", "--output=json",
                          f"--output-path={report}", f"--chrome-flags={flags}"],
                         env=environment, capture_output=True, text=True, timeout=120,
                         check=False)
    if run.returncode != 0:
        return None, None, [f"Lighthouse failed: {run.stderr[-2000:]}"]
    result = json.loads(report.read_text())
    scores, failures, performance_lost = [], [], []
    for category in result["categories"].values():
        score = round(100 * (category["score"] or 0))
        scores.append(f"{category['title']} {score}")
        if score < 100:
            lost = [f"{audit['id']} ({audit['score']})" for ref in category["auditRefs"]
                    if ref["weight"] > 0
                    for audit in [result["audits"][ref["id"]]]
                    if audit["score"] is not None and audit["score"] < 1]
            if category["id"] == "performance":
                performance_lost = lost
            else:
                failures.append(f"{category['title']} is {score}: {', '.join(lost)}")
    blocking = result["audits"]["total-blocking-time"]["numericValue"]
    print(f"Lighthouse: {', '.join(scores)}; total blocking time {blocking:.0f} ms")
    performance = round(100 * (result["categories"]["performance"]["score"] or 0))
    if performance < PERFORMANCE_TARGET:
        print(f"  performance lost points on {', '.join(performance_lost)}")
    return performance, blocking, failures


def lighthouse(url, profile, to_target):
    """Lighthouse's default mobile run, LIGHTHOUSE_RUNS times: every category but performance
    100 in every run, and as medians performance at least PERFORMANCE_FLOOR and total blocking
    time at most BLOCKING_LIMIT_MS, or with TO_TARGET at least PERFORMANCE_TARGET and at most
    BLOCKING_TARGET_MS."""
    failures, performances, blockings = [], [], []
    for run in range(LIGHTHOUSE_RUNS):
        performance, blocking, found = lighthouse_run(url, f"{profile}/{run}")
        failures += [f"Lighthouse run {run + 1}: {failure}" for failure in found]
        if performance is None:
            return failures
        performances.append(performance)
        blockings.append(blocking)
    performance, blocking = statistics.median(performances), statistics.median(blockings)
    least, most = ((PERFORMANCE_TARGET, BLOCKING_TARGET_MS) if to_target
                   else (PERFORMANCE_FLOOR, BLOCKING_LIMIT_MS))
    print(f"Lighthouse's medians: performance {performance}, total blocking time {blocking:.0f}"
          f" ms (the page's target: at least {PERFORMANCE_TARGET}, at most"
          f" {BLOCKING_TARGET_MS} ms)")
    if performance < least:
        failures.append(f"Lighthouse's performance is {performance} as the median of"
                        f" {performances}, less than {least}")
    if blocking > most:
        failures.append(f"Lighthouse's total blocking time is {blocking:.0f} ms as the median of"
                        f" {[round(time) for time in blockings]}, more than {most}")
    return failures


def console_messages(driver):
    return [f"{entry['level']}: {entry['message']}" for entry in driver.get_log("browser")
            if entry["level"] in ("WARNING", "SEVERE")]


def main():
    arguments = sys.argv[1:]
    with_lighthouse = "--no-lighthouse" not in arguments
    to_target = "--performance" in arguments
    folders = [argument for argument in arguments
               if argument not in ("--no-lighthouse", "--performance")]
    if len(folders) != 1 or not (pathlib.Path(folders[0]) / "index.html").is_file() or \
            to_target and not with_lighthouse:
        sys.exit("usage: web/page_test.py [--no-lighthouse | --performance] PAGE_FOLDER (the"
                 " folder with index.html)")
    for needed in (AXE, LIGHTHOUSE):
        if not needed.is_file():
            sys.exit(f"{needed} is missing: run `npm ci` in {WEB}")
    folder = pathlib.Path(folders[0]).resolve()
    server, url = served_page.serve(folder)
    profile = tempfile.mkdtemp(prefix="knight-route-chromium-")
    driver = served_page.browser(f"{profile}/desktop")
    failures = []

    class Unanswered(Exception):
        """The browser stopped answering: a page that never yields holds it."""

    def check(name, run):
        try:
            found = run()
        except HTTPError as unanswered:
            failures.append(f"{name}: the browser did not answer within"
                            f" {served_page.BROWSER_LIMIT + 10} s ({type(unanswered).__name__}):"
                            " the page never yields")
            raise Unanswered() from unanswered
        except AssertionError as stuck:
            found = [f"{name}: {stuck}"]
        except WebDriverException as refused:
            # A control that the page left disabled or hidden, or a script of the test's own
            # that the page broke: the check cannot go on.
            found = [f"{name}: the browser refused a step: {type(refused).__name__}:"
                     f" {refused.msg.splitlines()[0]}"]
        except Exception as unread:
            # What the page shows is not even of the form the check reads, an attribute or a
            # text it cannot parse: that check fails, and the others still run.
            found = [f"{name}: the check cannot read what the page shows:"
                     f" {type(unread).__name__}: {unread}"]
        print(f"{name}: {'failed' if found else 'passed'}")
        return found

    try:
        page = Page(driver, url)
        failures += check("starts", functools.partial(starts, page))
        failures += [f"console: {message}" for message in console_messages(driver)]
        tests = (dialogue_cases, final_wait_and_restart, board_dialogues, board_steps, refused_run,
                 terminal_keys, scrolls_back, keyboard_way_out, line_editing, inserted_text, znovu,
                 colours, accessibility)
        for test in () if failures else tests:
            failures += check(test.__name__, functools.partial(test, page))
            failures += [f"console: {message}" for message in console_messages(driver)]
        if not failures:
            failures += check("phone", lambda: phone(url, f"{profile}/phone"))
            failures += check("projector", lambda: projector(url, f"{profile}/projector"))
            failures += check("any_server", lambda: any_server(folder, f"{profile}/any-server"))
            failures += check("no_program", lambda: no_program(folder, f"{profile}/no-program"))
        if with_lighthouse and not failures:
            failures += check("lighthouse",
                              lambda: lighthouse(url, f"{profile}/lighthouse", to_target))
    except Unanswered:
        served_page.end_browser(driver)  # quit would wait on the page as well
        driver = None
    finally:
        if driver is not None:
            driver.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    for failure in failures:
        print(failure)
    print(f"{'page test failed' if failures else 'page test passed'}: {len(failures)} failures")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
