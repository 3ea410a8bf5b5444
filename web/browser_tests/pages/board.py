"""The search's board and what stands with it: the squares and what marks them, the lines drawn
on it, where each thing is drawn, the queue, the table of tries, the step's words and the legend;
and the board as a user picks a square on it. Each query reads one of these; snapshot() reads
them all, for a walk that keeps what each step showed."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from pages.part import Part

# Where the board stands in its search: its step, the number of the last step and the layer.
PLACE = """
const board = document.getElementById('board');
return {step: board.dataset.step, steps: board.dataset.steps, layer: board.dataset.layer};
"""

# Each square: what its data attributes say, what it shows and how its box is drawn.
SQUARES = """
const board = document.getElementById('board');
const squares = Array.from(board.querySelectorAll('[data-square]'));
const marked = (attribute) => Array.from(board.querySelectorAll(`[${attribute}="true"]`),
  (at) => at.dataset.square);
const boxStyle = (square) => getComputedStyle(square.querySelector('rect'));
return {
  squares: squares.map((square) => ({
    square: square.dataset.square, count: square.dataset.count ?? null,
    reached: square.dataset.reached ?? null, mark: square.dataset.mark ?? null})),
  shown: Object.fromEntries(squares.map((square) =>
    [square.dataset.square, square.querySelector('.count').textContent])),
  taken: marked('data-taken'), next: marked('data-next'), alsoIn: marked('data-also-in'),
  // The squares drawn outlined, the edge of their box as thick as the taken square's is drawn.
  outlined: squares.filter((square) => parseFloat(boxStyle(square).strokeWidth) >= 3)
    .map((square) => square.dataset.square),
  // The squares whose box is drawn dashed.
  dashed: squares.filter((square) => boxStyle(square).strokeDasharray !== 'none')
    .map((square) => square.dataset.square),
  // The squares whose outline as the next square or as another way in is shown.
  outlines: Object.fromEntries(['next-ring', 'also-in-ring'].map((kind) => [kind,
    Array.from(board.querySelectorAll('.' + kind))
      .filter((ring) => getComputedStyle(ring).visibility === 'visible')
      .map((ring) => ring.parentElement.dataset.square)])),
  alsoFrom: Array.from(board.querySelectorAll('[data-also-from]'), (at) => at.dataset.alsoFrom),
};
"""

# The lines on the board: the route's arrows, the take's tries, the tree's pointers, with their
# ends in the SVG's own units, their heads and their colours, and the crosses off the board.
LINES = """
const board = document.getElementById('board');
const moves = (kind, ...names) => Array.from(board.querySelectorAll(kind),
  (move) => names.map((name) => move.getAttribute(name)));
return {
  moves: moves('.route-move', 'data-from', 'data-to'),
  order: moves('.route-move', 'data-order').map(([order]) => order),
  tries: moves('.try-move', 'data-slot', 'data-from', 'data-to', 'data-outcome'),
  tree: moves('.tree-move', 'data-from', 'data-to'),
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
  // The stubs' crosses off the board, each with its box.
  offEnds: Array.from(board.querySelectorAll('.off-end'), (end) => {
    const box = end.getBBox();
    return [end.dataset.slot, box.x, box.y, box.x + box.width, box.y + box.height];
  }),
};
"""

# Where the rest is drawn, in the SVG's own units: each square's box and fill, the letters, the
# labels, the counts, the target's ring and the numbers in discs.
PLACES = """
const board = document.getElementById('board');
const squares = Array.from(board.querySelectorAll('[data-square]'));
const centreOf = (box) => [box.x + box.width / 2, box.y + box.height / 2];
const textAt = (text) => [text.textContent, text.x.baseVal[0].value, text.y.baseVal[0].value];
return {
  viewBox: [board.viewBox.baseVal.width, board.viewBox.baseVal.height],
  // The board's width in the window, and each arrowhead's length in the SVG's units, with the
  // part of it that stands before its line's end.
  boardWidth: board.getBoundingClientRect().width,
  headSizes: Object.fromEntries(Array.from(board.querySelectorAll('marker'), (head) => [head.id,
    [head.markerWidth.baseVal.value, head.refX.baseVal.value / head.viewBox.baseVal.width]])),
  boxes: Object.fromEntries(squares.map((square) => {
    const rect = square.querySelector('rect');
    return [square.dataset.square, ['x', 'y', 'width', 'height'].map(
      (name) => rect[name].baseVal.value).concat([rect.getAttribute('fill')])];
  })),
  letters: Array.from(board.querySelectorAll('.mark'), textAt).filter(([text]) => text),
  labels: Array.from(board.querySelectorAll('.label'), textAt),
  // Each count's text and the centre of the box it is drawn in.
  countsAt: squares.map((square) => {
    const count = square.querySelector('.count');
    return [square.dataset.square, count.textContent, ...centreOf(count.getBBox())];
  }),
  // The squares whose target ring is shown, each with the ring's box.
  rings: squares.map((square) => [square.dataset.square, square.querySelector('.target-ring')])
    .filter(([, ring]) => getComputedStyle(ring).visibility === 'visible')
    .map(([at, ring]) => {
      const box = ring.getBBox();
      return [at, [box.x, box.y, box.x + box.width, box.y + box.height]];
    }),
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
};
"""

# The queue: its squares, front first, how each stands out (bold if it joined at the step, outlined
# in dashes if it is taken next), each one's count in its chip and the chip's colour, and the
# words on the square taken.
QUEUE = """
const queued = Array.from(document.querySelectorAll('#queue > [data-square]'));
return {
  queue: queued.map((at) => at.dataset.square),
  queueLooks: queued.map((at) => {
    const style = getComputedStyle(at);
    return [at.dataset.square, Number(style.fontWeight) >= 700, style.outlineStyle === 'dashed'];
  }),
  queueCounts: queued.map((at) => [at.dataset.square, at.dataset.count,
    at.querySelector('.count-chip').textContent,
    getComputedStyle(at.querySelector('.count-chip')).backgroundColor]),
  queueTaken: document.getElementById('queue-taken').textContent,
};
"""

# The table of tries: each row's slot and its cells' text.
TRIES_TABLE = """
return {triesTable: Array.from(document.querySelectorAll('#tries tbody tr'), (row) =>
  [row.dataset.slot].concat(Array.from(row.cells, (cell) => cell.textContent)))};
"""

# The step's words and the note under them.
WORDS = """
return {text: document.getElementById('board-text').textContent,
  note: document.getElementById('board-note').textContent};
"""

# The legend: each count's fill, and each swatch's text, whether that stands on it, and the
# swatch's left and right edges.
LEGEND = """
const swatches = Array.from(document.querySelectorAll('#heat-legend [data-count]'));
const centre = (box) => box.x + box.width / 2;
return {
  legend: Object.fromEntries(swatches.map((swatch) =>
    [swatch.dataset.count, swatch.querySelector('rect').getAttribute('fill')])),
  swatches: swatches.map((swatch) => {
    const rect = swatch.querySelector('rect').getBBox();
    const textX = centre(swatch.querySelector('text').getBBox());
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

# Whether the board takes squares: its cells shown, and how many take the focus.
PICKING = """
const grid = document.getElementById('square-picker');
return [!grid.hidden, grid.hidden ? 0 : grid.querySelectorAll('[tabindex="0"]').length];
"""


class Board(Part):
    """The board and the parts of the search pane that show a step."""

    def place(self):
        return self.script(PLACE)

    def step(self):
        """The step shown, as its data attribute says it ("" before a search is shown)."""
        return self.place()["step"]

    def squares(self):
        return self.script(SQUARES)

    def lines(self):
        return self.script(LINES)

    def tries(self):
        """The tries drawn: each one's slot, start, end and outcome."""
        return self.lines()["tries"]

    def places(self):
        return self.script(PLACES)

    def queue(self):
        return self.script(QUEUE)

    def tries_table(self):
        return self.script(TRIES_TABLE)["triesTable"]

    def text(self):
        return self.script(WORDS)["text"]

    def words(self):
        return self.script(WORDS)

    def legend(self):
        return self.script(LEGEND)["legend"]

    def on_top(self):
        return self.script(ON_TOP)

    def mark_colours(self):
        return self.script(MARK_COLOURS)

    def snapshot(self):
        """All that the board and the parts beside it show of the step."""
        shown = {}
        for read in (PLACE, SQUARES, LINES, PLACES, QUEUE, TRIES_TABLE, WORDS, LEGEND):
            shown.update(self.script(read))
        return shown

    # The board as a user picks a square on it.

    def square_at(self, x, y):
        return self.driver.find_element(By.CSS_SELECTOR, f'#board [data-square="{x} {y}"] rect')

    def picking(self):
        """Whether the board takes squares: its cells shown, and how many take the focus."""
        return self.script(PICKING)

    def picking_which(self):
        """The square that the board waits for, as its picker says: "knight", "target" or None."""
        return self.script("return document.getElementById('square-picker').dataset.picking"
                           " ?? null")

    def focused_cell_name(self):
        """The accessible name of the board's cell that has the focus, or None."""
        return self.script("const at = document.activeElement;"
                           " return at.closest('#square-picker') ? at.getAttribute('aria-label')"
                           " : null")

    def wait_for_picking(self):
        self.wait_for(lambda: self.picking()[0], "the board to take a square")

    def click_square(self, x, y):
        """A click on the middle of square (X, Y) of the board, as a mouse makes it."""
        ActionChains(self.driver).move_to_element(self.square_at(x, y)).click().perform()

    def tap_square(self, x, y):
        """A touch on the middle of square (X, Y) of the board, scrolled into view."""
        self.touch(*self.script(
            "arguments[0].scrollIntoView({block: 'center'});"
            " const r = arguments[0].getBoundingClientRect();"
            " return [r.x + r.width / 2, r.y + r.height / 2];", self.square_at(x, y)))
