"""What the audits say of the page: axe's WCAG 2.1 A and AA rules at moments of a dialogue,
and Lighthouse's default mobile run."""

import json
import os
import pathlib
import shutil
import statistics
import subprocess

import pytest

import served_page

WEB = pathlib.Path(__file__).resolve().parent.parent
AXE = WEB / "node_modules" / "axe-core" / "axe.min.js"
LIGHTHOUSE = WEB / "node_modules" / "lighthouse" / "cli" / "index.js"
AXE_RULES = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]
# Lighthouse simulates a slow phone from the timings it observes, and they move from run to run
# and with the machine's load, so its performance score and total blocking time are taken as
# medians of this many runs; every other category must be 100 in each. The medians are always
# held to a floor that a busy machine keeps and a gross slowdown does not, and with
# --performance to the page's target. On 2 cores one set of runs gave 99, 97 and 98, with 50,
# 169 and 68 ms of blocking, where the sets before and after it gave 99 and 0 ms in every run.
LIGHTHOUSE_RUNS = 3
PERFORMANCE_FLOOR = 90
BLOCKING_LIMIT_MS = 300
PERFORMANCE_TARGET = 99
BLOCKING_TARGET_MS = 50


def at_the_first_prompt(page):
    page.open()


def with_a_route_on_the_board(page):
    page.type_dialogue((0, 0, 3, 3))


def with_the_code_lit(page):
    with_a_route_on_the_board(page)
    page.controls.click("show code")
    page.controls.click("line on")


def at_the_programs_end(page):
    with_a_route_on_the_board(page)
    page.terminal.type_line("q")
    page.terminal.wait_until_ended()


def after_a_rejected_input(page):
    page.type_dialogue((0, 4, 3, 3))


def with_a_question_open(page):
    page.load("#knight=0,0&target=3,3&predict=1")
    page.turn.wait_for_ask("order")
    page.board.click_square(1, 2)
    page.turn.answer()
    page.turn.wait_for_ask("next")  # the verdict shown, the learner's marks sorted
    page.board.click_square(1, 2)
    page.turn.wait_for_ask("order")
    page.board.click_square(3, 3)  # a square picked


def in_czech_with_a_question_open(page):
    page.load("#knight=0,0&target=3,3&predict=1&lang=cs")
    page.turn.wait_for_ask("order")


def presenting_with_the_code(page):
    page.open_at_step((0, 0, 3, 0), 5)
    page.controls.click("present")
    page.controls.click("show code")


@pytest.mark.parametrize("moment", [at_the_first_prompt, with_a_route_on_the_board,
                                    with_the_code_lit, at_the_programs_end,
                                    after_a_rejected_input, with_a_question_open,
                                    in_czech_with_a_question_open,
                                    presenting_with_the_code],
                         ids=lambda moment: moment.__name__.replace("_", " "))
def test_axe_finds_nothing(page, moment):
    assert AXE.is_file(), f"{AXE} is missing: run `npm ci` in {WEB}"
    moment(page)
    page.driver.execute_script(AXE.read_text())
    violations = page.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}})"
        ".then((r) => done(r.violations.map((v) => v.id + ': ' + v.help + ' at '"
        " + v.nodes.map((n) => n.target.join(' ')).join(', '))),"
        " (e) => done(['axe failed: ' + e]));", AXE_RULES)
    assert not violations


def lighthouse_run(url, folder):
    """Lighthouse's default mobile run: its performance score, its total blocking time in ms,
    and for every other category below 100 what lost points."""
    folder.mkdir()
    report = folder / "lighthouse.json"
    environment = dict(os.environ, CHROME_PATH=shutil.which("chromium") or "/usr/bin/chromium")
    flags = " ".join(served_page.chromium_flags() + [f"--user-data-dir={folder}/chromium"])
    run = subprocess.run(["node", str(LIGHTHOUSE), url, "--quiet", "--output=json",
                          f"--output-path={report}", f"--chrome-flags={flags}"],
                         env=environment, capture_output=True, text=True, timeout=120,
                         check=False)
    assert run.returncode == 0, f"Lighthouse failed: {run.stderr[-2000:]}"
    result = json.loads(report.read_text())
    scores, lost_points, performance_lost = [], [], []
    for category in result["categories"].values():
        score = round(100 * (category["score"] or 0))
        scores.append(f"{category['title']} {score}")
        lost = [f"{audit['id']} ({audit['score']})" for ref in category["auditRefs"]
                if ref["weight"] > 0 for audit in [result["audits"][ref["id"]]]
                if audit["score"] is not None and audit["score"] < 1]
        if category["id"] == "performance":
            performance_lost = lost
        elif score < 100:
            lost_points.append(f"{category['title']} is {score}: {', '.join(lost)}")
    blocking = result["audits"]["total-blocking-time"]["numericValue"]
    print(f"Lighthouse: {', '.join(scores)}; total blocking time {blocking:.0f} ms")
    performance = round(100 * (result["categories"]["performance"]["score"] or 0))
    if performance < PERFORMANCE_TARGET:
        print(f"  performance lost points on {', '.join(performance_lost)}")
    return performance, blocking, lost_points


@pytest.mark.lighthouse
def test_lighthouse_scores_the_page_at_its_floor(url, tmp_path, request):
    """Every category but performance 100 in every run, and as medians performance at least
    PERFORMANCE_FLOOR and total blocking time at most BLOCKING_LIMIT_MS, or with --performance
    at least PERFORMANCE_TARGET and at most BLOCKING_TARGET_MS."""
    assert LIGHTHOUSE.is_file(), f"{LIGHTHOUSE} is missing: run `npm ci` in {WEB}"
    performances, blockings = [], []
    for run in range(LIGHTHOUSE_RUNS):
        performance, blocking, lost_points = lighthouse_run(url, tmp_path / str(run))
        assert not lost_points, f"Lighthouse run {run + 1}: {lost_points}"
        performances.append(performance)
        blockings.append(blocking)
    performance, blocking = statistics.median(performances), statistics.median(blockings)
    least, most = ((PERFORMANCE_TARGET, BLOCKING_TARGET_MS)
                   if request.config.getoption("--performance")
                   else (PERFORMANCE_FLOOR, BLOCKING_LIMIT_MS))
    print(f"Lighthouse's medians: performance {performance}, total blocking time {blocking:.0f}"
          f" ms (the page's target: at least {PERFORMANCE_TARGET}, at most"
          f" {BLOCKING_TARGET_MS} ms)")
    assert performance >= least, f"the median of {performances}"
    assert blocking <= most, f"the median of {[round(time) for time in blockings]}"
