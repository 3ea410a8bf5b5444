"""The page as a user meets it, for the browser tests: its terminal, its board and their controls,
and the window's size. This is the one module that knows how the page and xterm.js lay out their
elements; a test asks it what the user would see or do.
"""

import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.select import Select

LIMIT = 10  # seconds for the page or the program to get where it must
SCREEN_LIMIT = 2  # seconds for the terminal to draw what it was given
COLUMNS = 40  # the terminal's width in characters
ROWS = "#terminal .xterm-rows"  # where xterm.js draws the terminal's rows
FIRST_PROMPT = "Zadej x souradnici kone: "
SECOND_PROMPT = "Zadej y souradnici kone: "
LAST_PROMPT = "Zadej y souradnici cile: "
END_LINE = "Konec programu, navratovy kod "
BEFORE_TABLE = "The board shows the search once the program has printed its table."
PLAY = "Play the steps"  # the play button's text while play does not run

# The page's controls, by what they do.
CONTROLS = {
    "first step": "step-first",
    "step back": "step-back",
    "play": "step-play",
    "step on": "step-forward",
    "last step": "step-last",
    "line back": "line-back",
    "line on": "line-forward",
    "show code": "show-code",
    "layer back": "layer-back",
    "layer on": "layer-forward",
    "restart": "restart",
    "pace": "play-pace",
    "copy link": "copy-link",
}

# What the board shows: its data attributes, and what is drawn where, in the SVG's own units.
BOARD_STATE = """
const board = document.getElementById('board');
const moves = (kind, ...names) => Array.from(board.querySelectorAll(kind),
  (move) => names.map((name) => move.getAttribute(name)));
const squares = Array.from(board.querySelectorAll('[data-square]'));
const queued = Array.from(document.querySelectorAll('#queue > [data-square]'));
const centreOf = (box) => [box.x + box.width / 2, box.y + box.height / 2];
return {
  layer: board.dataset.layer, step: board.dataset.step, steps: board.dataset.steps,
  squares: squares.map((square) => ({
    square: square.dataset.square, count: square.dataset.count ?? null,
    reached: square.dataset.reached ?? null, mark: square.dataset.mark ?? null})),
  shown: Object.fromEntries(squares.map((square) =>
    [square.dataset.square, square.querySelector('.count').textContent])),
  taken: Array.from(board.querySelectorAll('[data-taken="true"]'), (at) => at.dataset.square),
  // The squares drawn outlined, the edge of their box as thick as the taken square's is drawn.
  outlined: squares.map((square) => [square.dataset.square,
    parseFloat(getComputedStyle(square.querySelector('rect')).strokeWidth)])
    .filter(([, width]) => width >= 3).map(([at]) => at),
  // The squares whose box is drawn dashed.
  dashed: squares.map((square) => [square.dataset.square,
    getComputedStyle(square.querySelector('rect')).strokeDasharray])
    .filter(([, dashes]) => dashes !== 'none').map(([at]) => at),
  next: Array.from(board.querySelectorAll('[data-next="true"]'), (at) => at.dataset.square),
  alsoIn: Array.from(board.querySelectorAll('[data-also-in="true"]'), (at) => at.dataset.square),
  // The squares whose outline as the next square or as another way in is shown.
  outlines: Object.fromEntries(['next-ring', 'also-in-ring'].map((kind) => [kind,
    Array.from(board.querySelectorAll('.' + kind), (ring) => [ring.parentElement.dataset.square,
      getComputedStyle(ring).visibility]).filter(([, shown]) => shown === 'visible')
      .map(([at]) => at)])),
  queueTaken: document.getElementById('queue-taken').textContent,
  queueCounts: queued.map((at) => [at.dataset.square, at.dataset.count,
    at.querySelector('.count-chip').textContent,
    getComputedStyle(at.querySelector('.count-chip')).backgroundColor]),
  // The table of tries: each row's slot and its cells' text.
  triesTable: Array.from(document.querySelectorAll('#tries tbody tr'), (row) =>
    [row.dataset.slot].concat(Array.from(row.cells, (cell) => cell.textContent))),
  // The stubs' crosses off the board, each with its box.
  offEnds: Array.from(board.querySelectorAll('.off-end'), (end) => {
    const box = end.getBBox();
    return [end.dataset.slot, box.x, box.y, box.x + box.width, box.y + box.height];
  }),
  alsoFrom: Array.from(board.querySelectorAll('[data-also-from]'), (at) => at.dataset.alsoFrom),
  moves: moves('.route-move', 'data-from', 'data-to'),
  order: moves('.route-move', 'data-order').map(([order]) => order),
  tries: moves('.try-move', 'data-slot', 'data-from', 'data-to', 'data-outcome'),
  tree: moves('.tree-move', 'data-from', 'data-to'),
  queue: queued.map((at) => at.dataset.square),
  // How each square of the queue stands out: bold if it joined at the step, struck through once
  // the queue frees it.
  queueLooks: queued.map((at) => {
    const style = getComputedStyle(at);
    return [at.dataset.square, Number(style.fontWeight) >= 700,
      style.textDecorationLine.includes('line-through')];
  }),
  viewBox: [board.viewBox.baseVal.width, board.viewBox.baseVal.height],
  text: document.getElementById('board-text').textContent,
  note: document.getElementById('board-note').textContent,
  buttons: Object.fromEntries(Object.entries(arguments[0]).map(([what, id]) =>
    [what, !document.getElementById(id).disabled])),
  play: document.getElementById('step-play').textContent,
  // Each square's box and fill.
  boxes: Object.fromEntries(squares.map((square) => {
    const rect = square.querySelector('rect');
    return [square.dataset.square, ['x', 'y', 'width', 'height'].map(
      (name) => rect[name].baseVal.value).concat([rect.getAttribute('fill')])];
  })),
  letters: Array.from(board.querySelectorAll('.mark'), (mark) => [mark.textContent,
    mark.x.baseVal[0].value, mark.y.baseVal[0].value]).filter(([text]) => text),
  labels: Array.from(board.querySelectorAll('.label'), (label) => [label.textContent,
    label.x.baseVal[0].value, label.y.baseVal[0].value]),
  // Each count's text and the centre of the box it is drawn in.
  countsAt: squares.map((square) => {
    const count = square.querySelector('.count');
    return [square.dataset.square, count.textContent, ...centreOf(count.getBBox())];
  }),
  // The squares whose target ring is shown, each with the ring's box.
  rings: squares.map((square) => {
    const ring = square.querySelector('.target-ring');
    const box = ring.getBBox();
    return [square.dataset.square, getComputedStyle(ring).visibility,
      [box.x, box.y, box.x + box.width, box.y + box.height]];
  }).filter(([, shown]) => shown === 'visible').map(([at, , box]) => [at, box]),
  // Each number in a disc: its text, its kind (a try's slot or a route move's order), the
  // disc's centre, how far from it the text's centre is drawn, and the disc's radius.
  badges: Array.from(board.querySelectorAll('.badge'), (badge) => {
    const disc = badge.querySelector('circle');
    const [x, y] = [disc.cx.baseVal.value, disc.cy.baseVal.value];
    const [textX, textY] = centreOf(badge.querySelector('text').getBBox());
    return [badge.querySelector('text').textContent,
      badge.classList.contains('order') ? 'order' : 'slot', x, y,
      Math.hypot(textX - x, textY - y), disc.r.baseVal.value];
  }),
  lines: Array.from(board.querySelectorAll('.route-move, .try-move, .tree-move'), (line) =>
    [line.dataset.from, line.dataset.to].concat(['x1', 'y1', 'x2', 'y2'].map(
      (end) => line[end].baseVal.value), [line.getAttribute('class'),
      line.dataset.slot ?? line.dataset.order ?? null, line.hasAttribute('marker-end')])),
  // Each arrow's colour and its head's.
  heads: Array.from(board.querySelectorAll('[marker-end]'), (line) => {
    const id = line.getAttribute('marker-end').match(/#([^)]*)/);
    const path = id && document.getElementById(id[1])?.querySelector('path');
    return [line.getAttribute('class'), line.dataset.to, getComputedStyle(line).stroke,
      path ? getComputedStyle(path).fill : null];
  }),
  legend: Object.fromEntries(Array.from(document.querySelectorAll('#heat-legend [data-count]'),
    (swatch) => [swatch.dataset.count, swatch.querySelector('rect').getAttribute('fill')])),
  // Each swatch of the legend: the count it stands for, the text on it, whether that stands on
  // it, and the swatch's left and right edges.
  swatches: Array.from(document.querySelectorAll('#heat-legend [data-count]'), (swatch) => {
    const rect = swatch.querySelector('rect').getBBox();
    const [textX] = centreOf(swatch.querySelector('text').getBBox());
    return [swatch.dataset.count, swatch.querySelector('text').textContent,
      textX >= rect.x && textX <= rect.x + rect.width, rect.x, rect.x + rect.width];
  }),
};
"""

# What a user sees on top along each try and each arrow of the route, and at each number's
# centre: the kind of the topmost thing the browser finds at each point, the board scrolled into
# view. A line's points are taken where no number of its own stands: along a try's first half, a
# route arrow's second.
ON_TOP = """
const board = document.getElementById('board');
board.scrollIntoView({block: 'nearest', inline: 'nearest'});
const kind = (at) => !at ? 'nothing' : at.closest('.badge') ? 'number'
  : at.matches('.try-move') ? 'try' : at.matches('.route-move') ? 'route'
  : at.matches('.tree-move') ? 'tree' : at.matches('.mark') ? 'mark' : 'square';
const topAt = (point) => {
  const on = point.matrixTransform(board.getScreenCTM());
  return kind(document.elementFromPoint(on.x, on.y));
};
const along = (line, from, to) => Array.from({length: 11}, (_, n) => topAt(line.getPointAtLength(
  line.getTotalLength() * (from + (to - from) * n / 10))));
const point = (x, y) => { const at = board.createSVGPoint(); at.x = x; at.y = y; return at; };
return {
  tries: Array.from(board.querySelectorAll('.try-move'), (line) =>
    [line.dataset.from, line.dataset.to, along(line, 0.2, 0.45)]),
  routes: Array.from(board.querySelectorAll('.route-move'), (line) =>
    [line.dataset.from, line.dataset.to, along(line, 0.5, 0.75)]),
  numbers: Array.from(board.querySelectorAll('.badge circle'), (disc) =>
    [disc.parentElement.textContent, topAt(point(disc.cx.baseVal.value, disc.cy.baseVal.value))]),
};
"""

# Every mark the board draws on a square, and what colours it: lines and rings by their stroke,
# letters and digits by their fill; and where the route's last arrow ends beside the target's
# ring.
MARK_COLOURS = """
const board = document.getElementById('board');
const of = (selector, property) => Array.from(board.querySelectorAll(selector),
  (at) => [selector, getComputedStyle(at)[property]]);
const ring = board.querySelector('[data-mark~="target"] .target-ring');
return {
  squares: of('[data-square] rect:first-child', 'fill').map(([, fill]) => fill),
  marks: [].concat(of('.try-move', 'stroke'), of('.tree-move', 'stroke'), of('.off-end', 'stroke'),
    of('.next-ring', 'stroke'), of('.also-in-ring', 'stroke'),
    of('.route-move', 'stroke'), of('.target-ring', 'stroke'), of('.badge circle', 'stroke'),
    of('.taken rect:first-child', 'stroke'), of('.mark', 'fill'), of('marker path', 'fill')),
  counts: of('.reached .count', 'fill').map(([, fill]) => fill),
  last: Array.from(board.querySelectorAll('.route-move'), (at) => ['x2', 'y2'].map(
    (end) => Number(at.getAttribute(end)))).pop() ?? null,
  ring: [ring.x.baseVal.value, ring.y.baseVal.value, ring.width.baseVal.value,
    ring.height.baseVal.value],
};
"""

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

# Where the board, its step buttons and the terminal's cursor line stand in the window.
LAYOUT = """
const at = (selector) => document.querySelector(selector).getBoundingClientRect();
const rows = Array.from(document.querySelectorAll('#terminal .xterm-rows > div'));
const cursor = rows.find((row) => row.querySelector('.xterm-cursor')) || rows[rows.length - 1];
const screen = document.querySelector('#terminal .xterm-screen');
return {width: document.documentElement.scrollWidth, window: [innerWidth, innerHeight],
  board: [at('#board').top, at('#board').bottom, at('#board').right, at('#board').width],
  buttons: Math.max(at('#step-back').bottom, at('#step-forward').bottom),
  terminal: at('#terminal').bottom,
  cursor: cursor.getBoundingClientRect().top,
  // The terminal as drawn, and the room that the page's style keeps for it before it is.
  drawn: screen ? screen.getBoundingClientRect().height : null,
  kept: parseFloat(getComputedStyle(document.getElementById('terminal')).minHeight),
  font: parseFloat(getComputedStyle(document.querySelector('#terminal .xterm-rows')).fontSize),
  fit: [screen.getBoundingClientRect().width,
    document.querySelector('.terminal-pane').clientWidth]};
"""

# The code view: each line's number, its text and whether it is dimmed as a hook's or lit (and
# marked in the margin), the values beside it, and the tries the board shows.
CODE_VIEW = """
const lines = Array.from(document.querySelectorAll('#code [data-line]'), (line) => {
  const mark = getComputedStyle(line.querySelector('.line-number'), '::before').content;
  return [Number(line.dataset.line), line.querySelector('code').textContent,
    line.classList.contains('hook'), line.getAttribute('aria-current') === 'true',
    mark !== 'none' && mark !== 'normal' && mark !== '""'];
});
const code = document.getElementById('code');
return {lines,
  values: Object.fromEntries(Array.from(document.querySelectorAll('#variables [data-name]'),
    (at) => [at.dataset.name, at.querySelector('dd').textContent])),
  tries: document.getElementById('board').dataset.try,
  shown: !document.getElementById('code-pane').hidden,
  terminalShown: document.getElementById('terminal').getClientRects().length > 0,
  font: parseFloat(getComputedStyle(code).fontSize),
  sideways: code.scrollWidth > code.clientWidth,
  // The lines that take more than one row: wrapped, for want of width.
  wrapped: Array.from(code.querySelectorAll('li'), (line) => [Number(line.dataset.line),
    line.getBoundingClientRect().height / parseFloat(getComputedStyle(code).lineHeight)])
    .filter(([, rows]) => rows > 1.5).map(([number]) => number),
  note: document.querySelector('.code-note').textContent};
"""

# Where the parts of the search stand in the window, and their fonts, with arguments[0] true
# after the board is scrolled to the window's top, as a user scrolls to it.
PARTS = """
if (arguments[0]) {
  document.getElementById('board').scrollIntoView({block: 'start'});
}
const box = (selector) => {
  const at = document.querySelector(selector).getBoundingClientRect();
  return [at.left, at.top, at.right, at.bottom];
};
const font = (selector) => parseFloat(getComputedStyle(document.querySelector(selector)).fontSize);
return {window: [innerWidth, innerHeight], scrolled: scrollY,
  parts: {board: box('#board'), buttons: box('#step-controls'), queue: box('#queue'),
    words: box('#board-text'), terminal: box('#terminal .xterm-screen'), tries: box('#tries'),
    code: box('#code'), values: box('#variables')},
  fonts: {terminal: font('#terminal .xterm-rows'), words: font('#board-text'),
    note: font('#board-note'), queue: font('#queue'), tries: font('#tries')}};
"""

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

# The terminal's text and the ground under it, a word selected by a double click, and whether
# its cursor is animated.
TERMINAL_LOOKS = """
const row = document.querySelector('#terminal .xterm-rows > div');
let under = row;  // the nearest element under the row that paints a background
while (under && getComputedStyle(under).backgroundColor === 'rgba(0, 0, 0, 0)') {
  under = under.parentElement;
}
const cursor = document.querySelector('#terminal .xterm-cursor');
return {text: getComputedStyle(row).color, ground: getComputedStyle(under).backgroundColor,
  selected: Array.from(document.querySelectorAll('#terminal .xterm-selection div'),
    (part) => getComputedStyle(part).backgroundColor),
  cursorAnimation: cursor ? getComputedStyle(cursor).animationName : null};
"""


class Page:
    """The page in one browser: a fresh load of it for each dialogue."""

    def __init__(self, driver, url):
        self.driver = driver
        self.url = url

    # The program and its terminal.

    def load(self):
        """Loads the page afresh, without waiting for the program."""
        self.driver.get(self.url)

    def open(self):
        """Loads the page afresh and waits for the program to ask for the first number."""
        self.load()
        self.wait_for(lambda: self.state() == "waiting", "the page to wait for the first number")

    def state(self):
        """Where the program is: "loading", "running", "waiting" (for input) or "ended"."""
        return self.driver.execute_script("return document.body.dataset.state")

    def exit_status(self):
        return self.driver.execute_script("return document.body.dataset.exitStatus ?? null")

    def transcript(self):
        """Every byte that the program has written."""
        return self.driver.execute_script("return window.knightRoute.transcript()").encode(
            "latin-1")

    def rows(self):
        """The terminal's rows on the screen, without the spaces at their ends."""
        return self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#terminal .xterm-rows > div'),"
            " row => row.textContent.replace(/\\u00a0/g, ' ').trimEnd())")

    def written_rows(self):
        return [row for row in self.rows() if row]

    def wait_for(self, condition, what, limit=LIMIT):
        """Waits until CONDITION() holds; fails saying WHAT it waited for, and what the page
        showed, after LIMIT seconds."""
        deadline = time.monotonic() + limit
        while not condition():
            if time.monotonic() > deadline:
                raise AssertionError(f"waited {limit} s for {what}; the state is {self.state()},"
                                     " the screen:\n" + "\n".join(self.rows()))
            time.sleep(0.02)

    def stays(self, condition, what, seconds):
        """Fails as soon as CONDITION() no longer holds within the next SECONDS: for what must not
        happen, which only time can show."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            assert condition(), f"{what} did not last {seconds} s"
            time.sleep(0.05)

    def screen_shows(self, condition, what):
        """Waits until CONDITION(rows) holds of the terminal's rows: the terminal draws what it
        was given at its next frame."""
        self.wait_for(lambda: condition(self.rows()), what, SCREEN_LIMIT)

    def next_frames(self):
        """Returns once the browser has drawn two more frames: the terminal has drawn by then
        whatever it had been given before."""
        self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            " requestAnimationFrame(() => requestAnimationFrame(() => done()));")

    def wait_until_ended(self, what="the program to end"):
        self.wait_for(lambda: self.state() == "ended", what)

    def wait_for_input(self, what="the program to wait"):
        self.wait_for(lambda: self.state() in ("waiting", "ended"), what)

    def wait_for_prompt(self, prompt):
        self.wait_for(lambda: self.transcript().endswith(prompt.encode()), repr(prompt))

    def type(self, keys):
        ActionChains(self.driver).send_keys(keys).perform()

    def chord(self, modifier, key):
        """KEY typed with MODIFIER ("ctrl", "alt" or "shift") held down."""
        held = {"ctrl": Keys.CONTROL, "alt": Keys.ALT, "shift": Keys.SHIFT}[modifier]
        ActionChains(self.driver).key_down(held).send_keys(key).key_up(held).perform()

    def end_of_input(self):
        self.chord("ctrl", "d")

    def type_line(self, text):
        """Types TEXT and Enter once the program waits for input."""
        self.wait_for_input()
        if text:
            self.type(text)
        self.type(Keys.ENTER)

    def type_dialogue(self, numbers):
        """Loads the page afresh, types each number and Enter, and waits for the final wait."""
        self.open()
        self.answer(numbers)

    def answer(self, numbers):
        """Types each of NUMBERS and Enter, in turn, and waits for the program's last line and
        its next wait."""
        for number in numbers:
            self.type_line(str(number))
        self.wait_for(lambda: self.state() == "waiting" and self.transcript().endswith(b"\n"),
                      "the program's output and its final wait")

    def insert_text(self, text):
        """Text that arrives without keys, as an emoji picker or dictation inserts it."""
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})

    def compose(self, text):
        """An input method's text while it is composed, not yet committed."""
        self.driver.execute_cdp_cmd("Input.imeSetComposition", {
            "text": text, "selectionStart": len(text), "selectionEnd": len(text)})

    def composing_input(self, text):
        """An input event for TEXT that says the input method still composes it."""
        self.driver.execute_script(COMPOSING, text)

    def paste(self, text):
        """Pastes TEXT into the terminal; the page's state right after."""
        return self.driver.execute_script(PASTE, text)

    def focused(self):
        """What has the focus: a control's name, "terminal", "square X Y" for a square of the
        board, an element's id or its tag."""
        names = {id: name for name, id in CONTROLS.items()}
        at = self.driver.execute_script(
            "const at = document.activeElement;"
            " return at.classList.contains('xterm-helper-textarea') ? 'terminal'"
            " : at.closest('#square-picker') ? `square ${at.dataset.square}`"
            " : at.id || at.tagName.toLowerCase()")
        return names.get(at, at)

    def focus_terminal(self):
        self.driver.find_element(By.ID, "terminal").click()

    def blur(self):
        self.driver.execute_script("document.activeElement.blur()")

    def terminal_looks(self):
        return self.driver.execute_script(TERMINAL_LOOKS)

    def select_first_word(self):
        """A double click on the terminal's first word."""
        row = self.driver.find_element(By.CSS_SELECTOR, "#terminal .xterm-rows > div")
        ActionChains(self.driver).move_to_element_with_offset(
            row, -row.size["width"] // 2 + 10, 0).double_click().perform()

    # The board and its controls.

    def board(self):
        return self.driver.execute_script(BOARD_STATE, CONTROLS)

    def on_top(self):
        return self.driver.execute_script(ON_TOP)

    def mark_colours(self):
        return self.driver.execute_script(MARK_COLOURS)

    def control(self, name):
        return self.driver.find_element(By.ID, CONTROLS[name])

    def click(self, name):
        self.control(name).click()

    def press(self, name, key):
        """KEY (Enter or Space) on the control NAME, with the focus on it."""
        self.control(name).send_keys(key)

    def restart(self, how):
        """Znovu, pressed as HOW says: "click", "double click", "Enter", "Space" or "tap"."""
        restart = self.control("restart")
        if how == "click":
            restart.click()
        elif how == "double click":
            ActionChains(self.driver).double_click(restart).perform()
        elif how == "tap":
            self.driver.execute_script("arguments[0].scrollIntoView()", restart)
            self.tap(restart)
        else:
            self.driver.execute_script("arguments[0].focus()", restart)
            restart.send_keys(Keys.ENTER if how == "Enter" else Keys.SPACE)

    def open_link(self, fragment):
        """Loads the page afresh at the address's FRAGMENT ("#knight=..."), without waiting."""
        self.driver.get(self.url + fragment)

    def open_at_step(self, numbers, step):
        """Loads the page afresh by a link to the search of NUMBERS at STEP, and waits for the
        board to show that step at the program's final wait."""
        self.open_link("#knight={},{}&target={},{}&step={}".format(*numbers, step))
        self.wait_for(lambda: self.state() == "waiting" and self.board()["step"] == str(step),
                      f"the link's search at step {step}")

    def address(self):
        """The fragment of the address, and the length of the browser's history."""
        return self.driver.execute_script("return [location.hash, history.length]")

    def link_said(self):
        """What the page says under the terminal of the link it was opened with."""
        return self.driver.execute_script(
            "const said = document.getElementById('link-said');"
            " return [said.textContent, said.children.length]")

    def allow_copying(self):
        """Lets the page write the clipboard, and the test read it, as a user's browser lets a
        page that a user has clicked in."""
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def copied(self):
        """What the clipboard holds."""
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            " navigator.clipboard.readText().then(done, (error) => done('unread: ' + error));")

    def square_at(self, x, y):
        return self.driver.find_element(By.CSS_SELECTOR, f'#board [data-square="{x} {y}"] rect')

    def picking(self):
        """Whether the board takes squares: its cells shown, and how many take the focus."""
        return self.driver.execute_script(
            "const grid = document.getElementById('square-picker');"
            " return [!grid.hidden, grid.hidden ? 0"
            " : grid.querySelectorAll('[tabindex=\"0\"]').length]")

    def wait_for_picking(self):
        self.wait_for(lambda: self.picking()[0], "the board to take a square")

    def click_square(self, x, y):
        """A click on the middle of square (X, Y) of the board, as a mouse makes it."""
        ActionChains(self.driver).move_to_element(self.square_at(x, y)).click().perform()

    def tap_square(self, x, y):
        """A touch on the middle of square (X, Y) of the board, scrolled into view."""
        at = self.driver.execute_script(
            "arguments[0].scrollIntoView({block: 'center'});"
            " const r = arguments[0].getBoundingClientRect();"
            " return [r.x + r.width / 2, r.y + r.height / 2];", self.square_at(x, y))
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchStart", "touchPoints": [{"x": at[0], "y": at[1]}]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchEnd", "touchPoints": []})

    def pace(self, seconds):
        """Chooses the pace of play, in seconds a step."""
        Select(self.control("pace")).select_by_value(seconds)

    def show_step(self, step):
        """Steps the board to STEP by its buttons, or fails saying where it stands."""
        for _ in range(64):
            at = self.board()["step"]
            if at == str(step):
                return
            self.click("step back" if at and int(at) > step else "step on")
        raise AssertionError(f"stepping did not reach step {step}: the board is at step"
                             f" {self.board()['step']!r}")

    def focus(self, name):
        """Gives control NAME the focus, as Tab would."""
        self.driver.execute_script("arguments[0].focus()", self.control(name))

    # The window.

    def layout(self):
        return self.driver.execute_script(LAYOUT)

    def code_view(self):
        return self.driver.execute_script(CODE_VIEW)

    def parts(self, scrolled_to_the_board=False):
        """Where the board, its step buttons, the queue, the step's words, the terminal and the
        tries stand in the window, as [left, top, right, bottom], and the fonts of their texts;
        with SCROLLED_TO_THE_BOARD, once the board is scrolled to the window's top."""
        return self.driver.execute_script(PARTS, scrolled_to_the_board)

    def same_width_resize(self):
        """How often the terminal changes after a resize event that keeps the width."""
        return self.driver.execute_async_script(SAME_WIDTH_RESIZE)

    def phone_width(self, width, height=740):
        """Makes the window a phone's screen WIDTH by HEIGHT pixels."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 2, "mobile": True})

    def screen_size(self, width, height):
        """Makes the window a desktop's screen WIDTH by HEIGHT pixels."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def tap(self, element, low=False):
        """A touch near ELEMENT's top left corner, or with LOW near its bottom left corner."""
        x, y = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect();"
            " return [r.x + 20, arguments[1] ? r.bottom - 5 : r.y + 10];", element, low)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchEnd", "touchPoints": []})

    def tap_terminal(self):
        """A tap low in the terminal's room, below its last row."""
        self.tap(self.driver.find_element(By.ID, "terminal"), low=True)

    def policy(self):
        """The page's Content-Security-Policy."""
        return self.driver.execute_script(
            "const meta = document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]');"
            " return meta && meta.content")

    def console_messages(self):
        """The warnings and errors in the browser's console since the last call."""
        return [f"{entry['level']}: {entry['message']}" for entry in
                self.driver.get_log("browser") if entry["level"] in ("WARNING", "SEVERE")]
