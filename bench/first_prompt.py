#!/usr/bin/env python3
"""Benchmark: how soon the web page shows its first prompt. Serves the unpacked page from
127.0.0.1 with gzip and loads it cold LOADS times, in one headless Chromium whose cache is
emptied before each load, after a first load that only starts the browser's processes; each
load's figure is the time from the start of the navigation to the first frame in which the
terminal's rows show the first prompt. Prints every load and the median.

    bench/first_prompt.py PAGE_FOLDER [--check]

--check: also fail when the median is more than LIMIT_MS. Needs Debian's chromium,
chromium-driver and python3-selenium; run it with Debian's /usr/bin/python3.
"""

import pathlib
import statistics
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "web"))
import served_page  # pylint: disable=wrong-import-position

LOADS = 5
LIMIT_MS = 300
TIMEOUT_S = 10
# Runs in the page before its own scripts: notes the first frame that shows the prompt.
WATCH = """
(function watch() {
  const rows = document.querySelector('#terminal .xterm-rows');
  if (rows && rows.textContent.includes('Zadej x souradnici kone:')) {
    window.firstPromptShown = performance.now();
    return;
  }
  requestAnimationFrame(watch);
}());
"""


def first_prompt(driver, url):
    driver.get("about:blank")
    driver.execute_cdp_cmd("Network.clearBrowserCache", {})
    driver.get(url)
    deadline = time.monotonic() + TIMEOUT_S
    while True:
        shown = driver.execute_script("return window.firstPromptShown")
        if shown is not None:
            return shown
        if time.monotonic() > deadline:
            sys.exit(f"bench: no first prompt within {TIMEOUT_S} s")
        time.sleep(0.05)


def loads(url):
    with tempfile.TemporaryDirectory(prefix="knight-route-bench-") as profile:
        driver = served_page.browser(profile)
        try:
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
            first_prompt(driver, url)  # starts the renderer and the rest of the browser
            return [first_prompt(driver, url) for _ in range(LOADS)]
        finally:
            driver.quit()


def main():
    arguments = sys.argv[1:]
    check = "--check" in arguments
    folders = [argument for argument in arguments if argument != "--check"]
    if len(folders) != 1 or not (pathlib.Path(folders[0]) / "index.html").is_file():
        sys.exit("usage: bench/first_prompt.py PAGE_FOLDER [--check]")
    server, url = served_page.serve(pathlib.Path(folders[0]).resolve())
    try:
        times = loads(url)
    finally:
        server.shutdown()
    median = statistics.median(times)
    print("first prompt after navigation start, ms: " +
          ", ".join(f"{time:.0f}" for time in times) + f"; median {median:.0f}")
    if check and median > LIMIT_MS:
        sys.exit(f"bench: the median first prompt is {median:.0f} ms, more than {LIMIT_MS} ms")


if __name__ == "__main__":
    main()
