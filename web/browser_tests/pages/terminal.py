"""The terminal: what the program has written and what the screen shows of it, the program's
state, and what a user types, pastes or composes into it."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from pages.part import ROWS, SCREEN_LIMIT, STATE, Part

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

# The terminal's text and the ground under it, a word selected by a double click, and whether
# its cursor is animated.
LOOKS = """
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

# Whether the terminal is shown, and its font.
SHOWN = "return document.getElementById('terminal').getClientRects().length > 0"
FONT = ("return parseFloat(getComputedStyle("
        "document.querySelector('#terminal .xterm-rows')).fontSize)")


# What the terminal tells screen readers of itself, and in which language: its input's name, and
# the language of its input and of its live region, against the terminal's own.
LABELS = """
const terminal = document.getElementById('terminal');
const input = terminal.querySelector('.xterm-helper-textarea');
return {input: input.getAttribute('aria-label'), inputLang: input.lang,
  regionLang: terminal.querySelector('.live-region').lang, own: terminal.lang};
"""


class Terminal(Part):
    """The terminal, and the program that runs in it."""

    def labels(self):
        return self.script(LABELS)

    def state(self):
        """Where the program is: "loading", "running", "waiting" (for input) or "ended"."""
        return self.script(STATE)

    def exit_status(self):
        return self.script("return document.body.dataset.exitStatus ?? null")

    def transcript(self):
        """Every byte that the program has written."""
        return self.script("return window.knightRoute.transcript()").encode("latin-1")

    def rows(self):
        """The terminal's rows on the screen, without the spaces at their ends."""
        return self.script(ROWS)

    def written_rows(self):
        return [row for row in self.rows() if row]

    def shown(self):
        return self.script(SHOWN)

    def font(self):
        return self.script(FONT)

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

    def type_line(self, text):
        """Types TEXT and Enter once the program waits for input."""
        self.wait_for_input()
        if text:
            ActionChains(self.driver).send_keys(text).perform()
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()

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
        self.script(COMPOSING, text)

    def paste(self, text):
        """Pastes TEXT into the terminal; the page's state right after."""
        return self.script(PASTE, text)

    def focus(self):
        """A click on the terminal."""
        self.driver.find_element(By.ID, "terminal").click()

    def tap(self):
        """A tap low in the terminal's room, below its last row."""
        x, y = self.script("const r = document.getElementById('terminal').getBoundingClientRect();"
                           " return [r.x + 20, r.bottom - 5];")
        self.touch(x, y)

    def looks(self):
        return self.script(LOOKS)

    def select_first_word(self):
        """A double click on the terminal's first word."""
        row = self.driver.find_element(By.CSS_SELECTOR, "#terminal .xterm-rows > div")
        ActionChains(self.driver).move_to_element_with_offset(
            row, -row.size["width"] // 2 + 10, 0).double_click().perform()
