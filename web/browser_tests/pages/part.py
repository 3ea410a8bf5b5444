"""What every part of the page's objects shares: the browser, the scripts run in the page, and the
waits, whose failures say where the program stood and what its terminal showed."""

import time

LIMIT = 10  # seconds for the page or the program to get where it must
SCREEN_LIMIT = 2  # seconds for the terminal to draw what it was given

SCREEN = "#terminal .xterm-rows"  # where xterm.js draws the terminal's rows
# The program's state, as the page keeps it on its body, and the terminal's rows as drawn.
STATE = "return document.body.dataset.state"
ROWS = (f"return Array.from(document.querySelectorAll('{SCREEN} > div'),"
        " row => row.textContent.replace(/\\u00a0/g, ' ').trimEnd())")


class Part:
    """One part of the page in one browser."""

    def __init__(self, driver):
        self.driver = driver

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def wait_for(self, condition, what, limit=LIMIT):
        """Waits until CONDITION() holds; fails saying WHAT it waited for, and what the page
        showed, after LIMIT seconds."""
        deadline = time.monotonic() + limit
        while not condition():
            if time.monotonic() > deadline:
                raise AssertionError(f"waited {limit} s for {what}; the state is"
                                     f" {self.script(STATE)}, the screen:\n" +
                                     "\n".join(self.script(ROWS)))
            time.sleep(0.02)

    def stays(self, condition, what, seconds):
        """Fails as soon as CONDITION() no longer holds within the next SECONDS: for what must not
        happen, which only time can show."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            assert condition(), f"{what} did not last {seconds} s"
            time.sleep(0.05)

    def touch(self, x, y):
        """A touch at (X, Y) in the window, as a finger makes it."""
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchEnd", "touchPoints": []})
