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
import http.server
import os
import pathlib
import shutil
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

SOURCE = pathlib.Path(__file__).resolve().parent.parent
CASES = SOURCE / "tests" / "dialogue"
LIMIT = 10  # seconds for the page or the program to get where it must
SCREEN_LIMIT = 2  # seconds for the terminal to draw what it was given
FAILED_CASES_SHOWN = 3  # after so many failed cases the rest are not run
FIRST_PROMPT = "Zadej x souradnici kone: "
# What a keyboard types: printable ASCII, tabs and line ends.
TYPEABLE = set(range(0x20, 0x7F)) | {0x09, 0x0A}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):  # pylint: disable=redefined-builtin
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", f"--user-data-dir={profile}", "--window-size=1200,1000"):
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium will not start as root otherwise
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    return webdriver.Chrome(service=service, options=options)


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


def console_messages(driver):
    return [f"{entry['level']}: {entry['message']}" for entry in driver.get_log("browser")
            if entry["level"] in ("WARNING", "SEVERE")]


def main():
    if len(sys.argv) != 2 or not (pathlib.Path(sys.argv[1]) / "index.html").is_file():
        sys.exit("usage: web/page_test.py PAGE_FOLDER (the folder with index.html)")
    server = serve(pathlib.Path(sys.argv[1]).resolve())
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    profile = tempfile.mkdtemp(prefix="knight-route-chromium-")
    driver = browser(profile)
    failures = []
    try:
        page = Page(driver, url)
        for check in (dialogue_cases, final_wait_and_restart):
            try:
                found = check(page)
            except AssertionError as stuck:
                found = [f"{check.__name__}: {stuck}"]
            print(f"{check.__name__}: {'failed' if found else 'passed'}")
            failures += found
            failures += [f"console: {message}" for message in console_messages(driver)]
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
