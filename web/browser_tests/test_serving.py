"""The page as servers give it: with a Content-Security-Policy of its own files alone, from a
server that sends the WebAssembly under another media type, and without its WebAssembly."""

import re
import shutil

import cases
from pages import COLUMNS, Page


def test_policy_allows_the_pages_own_files_and_no_inline_script_but_its_own(page):
    page.open()
    policy = page.policy()
    scripts = re.search(r"script-src ([^;]*)", policy or "")
    assert policy and "default-src 'self'" in policy and scripts, policy
    assert "'unsafe-inline'" not in scripts.group(1) and "'unsafe-eval'" not in scripts.group(1), \
        policy


def test_webassembly_served_as_octet_stream_still_runs(browser_at, serve, page_folder):
    page = browser_at(1200, 1000)
    page.url = serve(page_folder, "application/octet-stream")
    page.type_dialogue((0, 0, 3, 3))
    assert page.terminal.transcript() == cases.expected("route_0_0_to_3_3")


def test_page_without_its_webassembly_says_the_program_cannot_start(page, serve, page_folder,
                                                                     tmp_path):
    missing = tmp_path / "page"
    shutil.copytree(page_folder, missing, ignore=shutil.ignore_patterns("knight-route.wasm"))
    page = Page(page.driver, serve(missing))
    page.load()
    # The line wraps at the terminal's width.
    page.wait_for(lambda: "Program nelze spustit (the program cannot start):" in
                  "".join(row.ljust(COLUMNS) for row in page.terminal.rows()),
                  "the terminal to say that the program cannot start")
    page.console_messages()  # the page's own 404, which is the point


def test_page_gives_the_window_no_name_but_its_test_hook(page, before_page):
    before_page("window.namesBefore = Object.getOwnPropertyNames(window);")
    page.open()
    # ret_nodes is chromedriver's own, which it gives any page it drives a while.
    named = page.driver.execute_script(
        "return Object.getOwnPropertyNames(window).filter((name) =>"
        " !window.namesBefore.includes(name) && !['namesBefore', 'ret_nodes'].includes(name))")
    assert named == ["knightRoute"]
