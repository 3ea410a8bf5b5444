"""The page's objects for the browser tests, one a part of the page, and the page that composes
them. These are the one place that knows how the page and xterm.js lay out their elements; a test
asks them what the user would see, or does what the user would do."""

from selenium.webdriver.common.keys import Keys

from pages.controls import PLAY
from pages.page import Page
from pages.part import SCREEN_LIMIT

COLUMNS = 40  # the terminal's width in characters
FIRST_PROMPT = "Zadej x souradnici kone: "
SECOND_PROMPT = "Zadej y souradnici kone: "
END_LINE = "Konec programu, navratovy kod "
BEFORE_TABLE = "The board shows the search once the program has printed its table."

__all__ = ["BEFORE_TABLE", "COLUMNS", "END_LINE", "FIRST_PROMPT", "Keys", "PLAY", "Page",
           "SCREEN_LIMIT", "SECOND_PROMPT"]
