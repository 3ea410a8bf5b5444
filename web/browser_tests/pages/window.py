"""The window: its size, as a desktop's or a phone's screen, and where the page's parts stand in
it."""

from pages.part import Part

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

# Where the parts of the search stand in the window, and their fonts, with arguments[0] true
# after the board is scrolled to the window's top, as a user scrolls to it.
PARTS = """
if (arguments[0]) {
  document.getElementById('board').scrollIntoView({block: 'start'});
}
const box = (selector) => {
  const element = document.querySelector(selector);
  if (element === null) {
    return null;
  }
  const at = element.getBoundingClientRect();
  return [at.left, at.top, at.right, at.bottom];
};
const font = (selector) => parseFloat(getComputedStyle(document.querySelector(selector)).fontSize);
return {window: [innerWidth, innerHeight], scrolled: scrollY,
  parts: {board: box('#board'), buttons: box('#step-controls'), queue: box('#queue'),
    words: box('#board-text'), terminal: box('#terminal .xterm-screen'), tries: box('#tries'),
    code: box('#code'), values: box('#variables'), lit: box('#code li.lit'),
    lineButtons: box('.line-controls'), showCode: box('#show-code'), restart: box('#restart'),
    question: box('#question'), answer: box('#answer'), verdict: box('#verdict'),
    layers: box('.layer-controls'), keys: box('#step-keys'), note: box('#board-note'),
    turnButtons: box('.turn-buttons')},
  height: document.documentElement.scrollHeight,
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


def outside_the_window(seen, parts):
    """The PARTS, by name, that SEEN (what Window.parts read) does not show wholly in the window,
    a pixel's rounding below and above apart; a part the page does not draw is outside."""
    width, height = seen["window"]
    return [part for part in parts if seen["parts"][part] is None or not (
        seen["parts"][part][0] >= 0 and seen["parts"][part][1] >= -1 and
        seen["parts"][part][2] <= width and seen["parts"][part][3] <= height + 1)]


class Window(Part):
    """The browser's window."""

    def layout(self):
        return self.script(LAYOUT)

    def parts(self, scrolled_to_the_board=False):
        """Where the board, its step buttons, the queue, the step's words, the terminal and the
        tries stand in the window, as [left, top, right, bottom], and the fonts of their texts;
        with SCROLLED_TO_THE_BOARD, once the board is scrolled to the window's top."""
        return self.script(PARTS, scrolled_to_the_board)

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

    def scroll_to(self, y):
        """Scrolls the page to Y pixels from its top, or as far as it goes: where it then is."""
        return self.script("scrollTo(0, arguments[0]); return scrollY", y)

    def scrolled(self):
        return self.script("return scrollY")

    def as_it_was(self):
        """The window at the size its browser was started with."""
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
