"""The page as a user meets it, composed of its parts' objects: the terminal, the board, the
controls, the code view, the link, the window, the learner's turn, the page's words, and what a
screen reader is told of them. What spans the parts is here: loading the page, a whole dialogue,
the keyboard and the focus, stepping to a step, and what the browser says."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from pages.board import Board
from pages.code_view import CodeView
from pages.controls import CONTROLS, Controls
from pages.link import Link
from pages.part import Part
from pages.reader import Reader
from pages.terminal import Terminal
from pages.turn import Turn
from pages.words import Words
from pages.window import Window

# What the focus can be on, as the page's elements say it: a control's name, "terminal", "square
# X Y" for a square of the board, an element's id or its tag.
FOCUSED = """
const at = document.activeElement;
return at.classList.contains('xterm-helper-textarea') ? 'terminal'
  : at.closest('#square-picker') ? `square ${at.dataset.square}`
  : at.id || at.tagName.toLowerCase();
"""


class Page(Part):
    """The page in one browser: a fresh load of it for each dialogue."""

    def __init__(self, driver, url):
        super().__init__(driver)
        self.url = url
        self.terminal = Terminal(driver)
        self.board = Board(driver)
        self.controls = Controls(driver)
        self.code = CodeView(driver)
        self.link = Link(driver)
        self.window = Window(driver)
        self.reader = Reader(driver)
        self.turn = Turn(driver)
        self.words = Words(driver)

    def load(self, fragment=""):
        """Loads the page afresh, at the address's FRAGMENT ("#knight=..."), without waiting."""
        self.driver.get(self.url + fragment)

    def load_fresh(self, fragment):
        """Loads the page afresh at FRAGMENT even where it is the page shown, whose fragment alone
        would change."""
        self.driver.get("about:blank")
        self.load(fragment)

    def open(self):
        """Loads the page afresh and waits for the program to ask for the first number."""
        self.load()
        self.wait_for(lambda: self.terminal.state() == "waiting",
                      "the page to wait for the first number")

    def type_dialogue(self, numbers):
        """Loads the page afresh, types each number and Enter, and waits for the final wait."""
        self.open()
        self.terminal.answer(numbers)

    def open_at_step(self, numbers, step):
        """Loads the page afresh by a link to the search of NUMBERS at STEP, and waits for the
        board to show that step at the program's final wait."""
        self.load("#knight={},{}&target={},{}&step={}".format(*numbers, step))
        self.wait_for(lambda: self.terminal.state() == "waiting" and
                      self.board.step() == str(step), f"the link's search at step {step}")

    def show_step(self, step):
        """Steps the board to STEP by its buttons, or fails saying where it stands."""
        for _ in range(64):
            at = self.board.step()
            if at == str(step):
                return
            self.controls.click("step back" if at and int(at) > step else "step on")
        raise AssertionError(f"stepping did not reach step {step}: the board is at step"
                             f" {self.board.step()!r}")

    def step_and_play(self):
        """The step the board shows and the play button's text, read at one moment: play
        changes both."""
        return tuple(self.script("return [document.getElementById('board').dataset.step,"
                                 " document.getElementById('step-play').textContent]"))

    # The keyboard and the focus.

    def type(self, keys):
        ActionChains(self.driver).send_keys(keys).perform()

    def chord(self, modifier, key):
        """KEY typed with MODIFIER ("ctrl", "alt" or "shift") held down."""
        held = {"ctrl": Keys.CONTROL, "alt": Keys.ALT, "shift": Keys.SHIFT}[modifier]
        ActionChains(self.driver).key_down(held).send_keys(key).key_up(held).perform()

    def end_of_input(self):
        self.chord("ctrl", "d")

    def focused(self):
        """What has the focus: a control's name, "terminal", "square X Y" for a square of the
        board, an element's id or its tag."""
        names = {id: name for name, id in CONTROLS.items()}
        at = self.script(FOCUSED)
        return names.get(at, at)

    def focus_shown(self):
        """Whether the element with the focus is drawn with a focus ring."""
        return self.script("const style = getComputedStyle(document.activeElement);"
                           " return style.outlineStyle !== 'none' &&"
                           " parseFloat(style.outlineWidth) > 0")

    def blur(self):
        self.script("document.activeElement.blur()")

    # What the browser says of the page.

    def policy(self):
        """The page's Content-Security-Policy."""
        return self.script(
            "const meta = document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]');"
            " return meta && meta.content")

    def console_messages(self):
        """The warnings and errors in the browser's console since the last call."""
        return [f"{entry['level']}: {entry['message']}" for entry in
                self.driver.get_log("browser") if entry["level"] in ("WARNING", "SEVERE")]
