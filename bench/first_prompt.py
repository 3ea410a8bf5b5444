#!/usr/bin/env python3
"""Benchmark: how soon the web page shows its first prompt, against its floor. The floor is a page
with xterm.js's module build alone, the same files that the page ships, opening the page's
terminal and writing the first prompt: everything on the way to the page's first prompt runs in
series on the main thread, and the terminal alone is what no page with it can beat.

Serves both from 127.0.0.1 with gzip and, for each of the page's languages, loads each cold
LOADS times, in turns, in a headless Chromium whose first language is that one and whose cache
is emptied before each load, after a first load of each that only starts the browser's
processes; each load's figure is the time from the start of the navigation to the first frame in
which the terminal's rows show the first prompt. Prints every load, both medians and their ratio,
which holds on a busy machine where the times themselves do not, for each language. The browser
runs on two cores, as CI's machine has them, whatever the machine it runs on has.

    bench/first_prompt.py PAGE_FOLDER [--check]

--check: also fail when, in either language, the page's median is more than LIMIT_RATIO times
the floor's. Needs Debian's chromium, chromium-driver and python3-selenium, and `npm ci` in
web/; run it with Debian's /usr/bin/python3.
"""

import json
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

SOURCE = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(SOURCE / "web" / "tools"))
sys.path.insert(0, str(SOURCE / "web" / "browser_tests"))
import served_page  # pylint: disable=wrong-import-position
from pages import FIRST_PROMPT  # pylint: disable=wrong-import-position
from pages.part import SCREEN  # pylint: disable=wrong-import-position

XTERM = SOURCE / "web" / "node_modules" / "@xterm" / "xterm"
LOADS = 9
LIMIT_RATIO = 1.15
# The browser's languages for each of the page's: an English and a Czech reader's.
LANGUAGES = {"English": ["en-US", "en"], "Czech": ["cs-CZ", "cs"]}
CORES = 2
TIMEOUT_S = 10
# Runs in the page before its own scripts: notes when the terminal's rows first hold the prompt.
# xterm.js changes its rows while the browser makes a frame, just before it paints it, so this is
# the time of the first frame that shows the prompt, not rounded up to the next frame as a check
# in each frame would be.
WATCH = """
new MutationObserver((changes, watching) => {
  const rows = document.querySelector(%s);
  if (rows && rows.textContent.includes(%s)) {
    window.firstPromptShown = performance.now();
    watching.disconnect();
  }
}).observe(document, { childList: true, subtree: true, characterData: true });
""" % (json.dumps(SCREEN), json.dumps(FIRST_PROMPT.rstrip()))
FLOOR_PAGE = """<!DOCTYPE html>
<html lang="cs">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>knight-route's floor</title>
<link rel="icon" href="data:,">
<script type="module" src="floor.js"></script>
<link rel="stylesheet" href="xterm.css">
</head>
<body><div id="terminal"></div></body>
</html>
"""
# The page's terminal, as web/program/screen.js makes it, writing the first prompt.
FLOOR_SCRIPT = """
import { Terminal } from "@xterm/xterm";
const terminal = new Terminal({ cols: 40, rows: 24, scrollback: 100, convertEol: true,
  cursorBlink: false, fontFamily: "monospace", fontSize: 15, screenReaderMode: true,
  theme: { background: "#ffffff", foreground: "#000000", cursor: "#000000" } });
terminal.open(document.getElementById("terminal"));
terminal.write(%s);
""" % json.dumps(FIRST_PROMPT)


# Bundles the script on standard input as the page's build bundles the page
# (web/build/bundle.js), into the file named, with xterm.js from web/node_modules.
BUNDLE = """
import { build } from "esbuild";
const contents = await new Response(process.stdin).text();
await build({ stdin: { contents, resolveDir: process.argv[1] }, outfile: process.argv[2],
  bundle: true, format: "esm", minify: true, legalComments: "none", logLevel: "warning" });
"""


def make_floor(folder):
    """The floor page in FOLDER: xterm.js with the script that uses it, bundled by esbuild as the
    page is."""
    subprocess.run(["node", "--input-type=module", "-e", BUNDLE, str(SOURCE / "web"),
                    str(folder / "floor.js")], input=FLOOR_SCRIPT, text=True, check=True,
                   cwd=SOURCE / "web")
    (folder / "xterm.css").write_text((XTERM / "css" / "xterm.css").read_text())
    (folder / "index.html").write_text(FLOOR_PAGE)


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
            sys.exit(f"bench: no first prompt within {TIMEOUT_S} s at {url}")
        time.sleep(0.05)


def loads(urls, languages):
    """For each of URLS, the time of each of its LOADS loads, the loads taken in turns, in a
    browser whose languages are LANGUAGES."""
    with tempfile.TemporaryDirectory(prefix="knight-route-bench-") as profile:
        driver = served_page.browser(profile, languages=languages)
        try:
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
            for url in urls:
                first_prompt(driver, url)  # starts the renderer and the rest of the browser
            times = [[] for _ in urls]
            for _ in range(LOADS):
                for url, taken in zip(urls, times):
                    taken.append(first_prompt(driver, url))
            return times
        finally:
            driver.quit()


def main():
    arguments = sys.argv[1:]
    check = "--check" in arguments
    folders = [argument for argument in arguments if argument != "--check"]
    if len(folders) != 1 or not (pathlib.Path(folders[0]) / "index.html").is_file():
        sys.exit("usage: bench/first_prompt.py PAGE_FOLDER [--check]")
    cores = sorted(os.sched_getaffinity(0))[:CORES]
    os.sched_setaffinity(0, cores)  # the browser and its driver start on these alone
    print(f"on cores {', '.join(map(str, cores))}")
    ratios = {}
    with tempfile.TemporaryDirectory(prefix="knight-route-floor-") as floor:
        make_floor(pathlib.Path(floor))
        servers = [served_page.serve(pathlib.Path(folder).resolve())
                   for folder in (folders[0], floor)]
        try:
            for language, languages in LANGUAGES.items():
                page, bare = loads([url for _, url in servers], languages)
                medians = [statistics.median(times) for times in (page, bare)]
                ratios[language] = medians[0] / medians[1]
                for name, times, median in (("page", page, medians[0]),
                                            ("floor", bare, medians[1])):
                    print(f"{language}: first prompt of the {name} after navigation start, ms: " +
                          ", ".join(f"{time:.0f}" for time in times) + f"; median {median:.0f}")
                print(f"{language}: the page's median is {ratios[language]:.2f} times the "
                      "floor's")
        finally:
            for server, _ in servers:
                server.shutdown()
    over = [f"{language} {ratio:.2f}" for language, ratio in ratios.items() if ratio > LIMIT_RATIO]
    if check and over:
        sys.exit(f"bench: the page's first prompt is more than {LIMIT_RATIO} times the floor's: "
                 + ", ".join(over))


if __name__ == "__main__":
    main()
