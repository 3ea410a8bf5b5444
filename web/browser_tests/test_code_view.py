"""findRoute's code beside the board, as src/route_search.cpp has it, read by the test from the
file: each line with its number, the hook's lines dimmed; stepped line by line through two whole
takes and back, each lit line (marked in the margin) the one that does what the board then draws,
and every value the one the board shows, the board drawing the tries so far; a whole take by the
step buttons; Shift with the arrows; the terminal giving way to the code and coming back; and
where the code fits. Which line each event of every search lights, and its values, Node checks
against the program's own steps."""

import re

import pytest

import cases
from cases import SEARCHES, find_route_in_the_file, square_name
from pages import PLAY, Keys
from pages.window import outside_the_window

LONGEST = SEARCHES[3]
TAKES = 2  # whole takes stepped through line by line
NO_VALUES = dict.fromkeys(("square", "distance", "slot", "nextX", "nextY"), "")


def show_code(page, search):
    page.type_dialogue(search.typed)
    page.controls.click("show code")
    page.wait_for(lambda: page.code.shown(), "the code view")


def test_code_is_find_route_as_the_file_has_it_the_hooks_dimmed(page):
    show_code(page, SEARCHES[0])
    seen = page.code.lines()
    lines, _ = find_route_in_the_file()
    assert [(number, text) for number, text, *_ in seen] == lines
    assert [number for number, _, hook, *_ in seen if hook] == \
        [number for number, text in lines if "search_steps::" in text]
    assert "Dimmed" in page.code.note()


# findRoute as a debugger steps it: the kind of line after each kind, where it does not depend
# on what the line found.
AFTER = {"start": "loop", "take": "distance", "distance": "slot", "nextX": "nextY",
         "nextY": "off", "count": "queue", "queue": "predecessor", "predecessor": "slot",
         "offContinue": "slot", "alreadyContinue": "slot"}


def next_kind(seen):
    """The kind of line that must come after the line SEEN, from what the board showed there: a
    check that drew its try ends the try at its continue; the for's check of slot 8 ends the
    take; the loop's condition goes on to a take or to printRoute."""
    kind, slot, drawn = seen["kind"], seen["values"]["slot"], len(seen["tries"])
    if kind == "off":
        return "offContinue" if drawn == int(slot) + 1 else "already"
    if kind == "already":
        return "alreadyContinue" if drawn == int(slot) + 1 else "count"
    if kind == "slot":
        return "loop" if slot == "8" else "nextX"
    if kind == "loop":
        return "take" if seen["queued"] else "print"
    return AFTER[kind]


def seen_at_the_line(page):
    """What the code view and the board show: the lit line's kind, the values, the square taken,
    the tries drawn, the counts and the queue."""
    _, at = find_route_in_the_file()
    kinds = {number: kind for kind, number in at.items()}
    lit, marked = page.code.lit()
    assert len(lit) == 1 and lit == marked, f"lit {lit}, marked {marked}: one line, marked"
    squares = page.board.squares()
    queue = page.board.queue()["queue"]
    return {"kind": kinds.get(lit[0], f"line {lit[0]}"), "line": lit[0],
            "values": page.code.values(), "glosses": page.code.glosses(),
            "taken": squares["taken"], "tries": page.board.tries(),
            "tree": sorted(page.board.lines()["tree"]),
            "counts": squares["shown"], "queue": queue, "queued": bool(queue),
            "step": int(page.board.step())}


def assert_values_as_the_board_shows(seen, where):
    """The values that the program holds at the lit line, from what the board shows: the square
    taken, its count and one more, the slot and the square its move leads to; empty where the
    line is outside the take, and where a variable is not yet set or out of scope."""
    kind, values = seen["kind"], seen["values"]
    want = dict(NO_VALUES)
    if kind not in ("start", "loop", "print"):
        (taken,) = seen["taken"]
        want["square"] = "({} ; {})".format(*taken.split())
        if kind != "take":
            want["distance"] = str(int(seen["counts"][taken]) + 1)
        if kind not in ("take", "distance"):
            want["slot"] = values["slot"]
            slot = int(values["slot"])
            drawn = len(seen["tries"])
            assert drawn in (slot, slot + 1), f"{where}: slot {slot} with {drawn} tries drawn"
            if slot < 8:
                x, y = map(int, taken.split())
                dx, dy = cases.MOVES[slot]
                if kind != "slot":
                    want["nextX"] = str(x + dx)
                if kind not in ("slot", "nextX"):
                    want["nextY"] = str(y + dy)
    assert values == want, f"{where}: the values {values}, not {want}"
    # Beside the count, the taken square and its count; beside the slot, its move, as the tries
    # table writes it; nothing beside the others.
    glosses = seen["glosses"]
    for name, gloss in glosses.items():
        if name == "distance" and want["distance"]:
            (taken,) = seen["taken"]
            assert "({} ; {})".format(*taken.split()) in gloss and \
                re.search(rf"\b{int(want['distance']) - 1}\b", gloss), f"{where}: {gloss!r}"
        elif name == "slot" and want["slot"] and int(want["slot"]) < 8:
            dx, dy = cases.MOVES[int(want["slot"])]
            assert f"{dx:+d} {dy:+d}" in gloss, f"{where}: the slot's gloss {gloss!r}"
        else:
            assert gloss == "", f"{where}: beside {name}, {gloss!r}"


def assert_queue_and_counts_as_the_search_has_them(seen, where):
    """The queue, the counts and the tree at the lit line: the take leaves the front; a square
    reached now has its count from the count's line on, joins the queue's back at the push and
    has its pointer from the predecessor's line on."""
    step = LONGEST.steps[seen["step"]]
    if seen["kind"] in ("start", "loop", "print"):
        before, joined, counted, pointed = step, [], [], []
    else:
        before = LONGEST.steps[seen["step"] - 1]
        reached = [tuple(map(int, to.split())) for _, _, to, outcome in seen["tries"]
                   if outcome == "reached"]
        joined = reached[:-1] if seen["kind"] == "count" else reached
        pointed = reached[:-1] if seen["kind"] in ("count", "queue") else reached
        counted = reached
    queue = before["queue"][1:] + joined if before is not step else step["queue"]
    assert seen["queue"] == [square_name(*at) for at in queue], f"{where}: the queue"
    taken = seen["taken"][0] if seen["taken"] else None
    tree = sorted(before["tree"] + [[taken, square_name(*at)] for at in pointed])
    assert seen["tree"] == tree, f"{where}: the pointers {seen['tree']}, not {tree}"
    for at in counted:
        assert seen["counts"][square_name(*at)] == str(step["counts"][at]), f"{where}: {at}"


def test_line_by_line_through_two_takes_and_back(page):
    """From the knight's queueing through two whole takes, every line that findRoute runs in
    turn, and back the same way."""
    show_code(page, LONGEST)
    page.controls.click("first step")
    page.controls.click("line back")  # step 0 opens whole, at the loop's condition
    walked = [seen_at_the_line(page)]
    assert walked[0]["kind"] == "start"
    while not (walked[-1]["kind"] == "loop" and walked[-1]["step"] == TAKES):
        page.controls.click("line on")
        walked.append(seen_at_the_line(page))
        where = f"line {len(walked) - 1} of the walk, step {walked[-1]['step']}"
        assert walked[-1]["kind"] == next_kind(walked[-2]), \
            f"{where}: {walked[-1]['kind']} after {walked[-2]['kind']}"
        assert_values_as_the_board_shows(walked[-1], where)
        assert_queue_and_counts_as_the_search_has_them(walked[-1], where)
        words = page.board.text()
        assert re.search(rf"\bline {walked[-1]['line']}\b", words), f"{where}: {words}"
    for back in reversed(walked[:-1]):
        page.controls.click("line back")
        assert seen_at_the_line(page) == back


def test_the_last_lines_are_the_loops_condition_then_print_route(page):
    search = SEARCHES[0]
    show_code(page, search)
    page.controls.click("last step")
    ends = [seen_at_the_line(page)["kind"]]
    page.controls.click("line on")
    ends.append(seen_at_the_line(page)["kind"])
    assert ends == ["loop", "print"]
    assert "printRoute" in page.board.text()
    assert not page.controls.enabled("line on")


def test_step_on_after_a_few_lines_shows_the_whole_next_take(page):
    show_code(page, LONGEST)
    for _ in range(4):
        page.controls.click("line on")  # step 1, its first three tries
    page.controls.click("step on")
    assert (page.board.step(), page.code.tries(), page.board.tries()) == \
        ("2", "8", LONGEST.steps[2]["tries"])
    page.controls.click("line back")
    page.controls.click("step back")
    assert (page.board.step(), page.code.tries()) == ("1", "8")


@pytest.mark.parametrize(("key", "place"), [
    pytest.param(Keys.ARROW_RIGHT, ("6", "0", "take"), id="Shift-ArrowRight one line on"),
    pytest.param(Keys.ARROW_LEFT, ("5", "8", "slot"), id="Shift-ArrowLeft one line back"),
])
def test_shift_and_an_arrow_take_one_line(page, key, place):
    page.open_at_step(LONGEST.typed, 5)
    page.blur()
    page.chord("shift", key)
    assert cases.place(page) == place


# Each: the code shown or not, what the link's by= chooses (None: nothing), the key, and the places
# that three presses from step 5, with 2 of its tries, reach: (step, tries drawn, line's kind).
STEP_BY = [
    pytest.param(False, None, Keys.PAGE_DOWN, [("6", "8", "loop"), ("7", "8", "loop"),
                                                ("8", "8", "loop")], id="a step, by default"),
    pytest.param(True, None, Keys.PAGE_DOWN, [("5", "3", "slot"), ("5", "4", "slot"),
                                               ("5", "5", "slot")], id="the code: a try"),
    pytest.param(True, None, Keys.ARROW_LEFT, [("5", "1", "slot"), ("5", "0", "slot"),
                                                ("4", "7", "slot")], id="the code: a try back"),
    pytest.param(True, "step", Keys.ARROW_RIGHT, [("6", "8", "loop"), ("7", "8", "loop"),
                                                   ("8", "8", "loop")], id="by=step, the code"),
    pytest.param(False, "try", Keys.PAGE_DOWN, [("5", "3", "slot"), ("5", "4", "slot"),
                                                 ("5", "5", "slot")], id="by=try"),
    pytest.param(False, "try", Keys.PAGE_UP, [("5", "1", "slot"), ("5", "0", "slot"),
                                               ("4", "7", "slot")], id="by=try, back"),
    pytest.param(True, "line", Keys.PAGE_DOWN, [("5", "2", "nextX"), ("5", "2", "nextY"),
                                                 ("5", "3", "off")], id="by=line, the code"),
    pytest.param(False, "line", Keys.PAGE_DOWN, [("5", "3", "slot"), ("5", "4", "slot"),
                                                  ("5", "5", "slot")],
                 id="by=line without the code: a try"),
]


@pytest.mark.parametrize(("code", "by", "key", "places"), STEP_BY)
def test_a_press_steps_a_step_a_try_or_a_line_as_chosen(page, code, by, key, places):
    more = "&code=1" if code else ""
    more += f"&by={by}" if by else ""
    page.load(f"#knight=0,0&target=3,0&step=5&try=2{more}")
    page.wait_for(lambda: page.board.step() == "5" and page.code.shown() == code,
                  "the link's step")
    assert cases.place(page) == ("5", "2", "slot")
    chosen = page.script("return document.getElementById('step-by').value")
    assert chosen == by or (by is None and chosen == ("try" if code else "step"))
    page.blur()
    for place in places:
        page.type(key)
        assert cases.place(page) == place, f"{key!r} by {chosen}"
    address = page.link.address()[0]
    assert address.endswith(f"&by={by}") if by else "by=" not in address, address


def test_the_select_chooses_what_a_press_steps_and_the_address_keeps_it(page):
    page.open_at_step(LONGEST.typed, 5)
    page.controls.choose("step by", "try")
    assert page.link.address()[0] == "#knight=0,0&target=3,0&step=5&by=try"
    page.blur()
    page.type(Keys.PAGE_DOWN)
    assert cases.place(page) == ("6", "0", "slot")
    # Chosen, it stays as the code comes and goes; Shift with an arrow is a line still.
    page.controls.click("show code")
    page.controls.click("show code")
    assert page.script("return document.getElementById('step-by').value") == "try"
    page.blur()
    page.chord("shift", Keys.ARROW_RIGHT)
    assert cases.place(page) == ("6", "0", "nextX")


def test_the_terminal_gives_way_to_the_code_and_comes_back(page):
    show_code(page, SEARCHES[0])
    assert not page.terminal.shown()
    page.controls.click("show code")
    assert page.terminal.shown() and not page.code.shown()
    # The program still waits for its key, and takes it.
    page.terminal.focus()
    page.terminal.type_line("q")
    page.terminal.wait_until_ended("the key after the code was shown")
    assert page.terminal.transcript() == cases.expected("route_0_0_to_3_3")


@pytest.mark.parametrize("final", [
    pytest.param((1280, 800), id="resized and back"),
    pytest.param((700, 800), id="resized narrower, the terminal's room wider"),
])
def test_terminal_shown_again_after_a_resize_has_the_font_it_would_have_fresh(browser_at, final):
    page = browser_at(1200, 1000)
    page.window.screen_size(*final)
    page.open()
    fresh = page.terminal.font()
    page.window.screen_size(1280, 800)
    page.open()
    page.terminal.answer(SEARCHES[0].typed)
    page.controls.click("show code")
    page.wait_for(lambda: page.code.shown(), "the code view")
    page.window.screen_size(1000, 800)  # while the code stands in the terminal's place
    page.window.screen_size(*final)
    page.controls.click("show code")
    page.wait_for(lambda: page.terminal.shown(), "the terminal again")
    page.wait_for(lambda: page.terminal.font() == fresh,
                  f"the terminal's font at {fresh} px, as a fresh page has it at {final}",
                  limit=3)


# What a debugger's one screen holds, with the code shown.
ONE_SCREEN = ("board", "buttons", "lineButtons", "showCode", "values", "queue", "lit")


@pytest.mark.parametrize(("size", "scrolled", "font", "whole"), [
    pytest.param((1920, 1080), False, 16, True, id="1920 by 1080, the first screen"),
    pytest.param((1280, 800), True, 13, False, id="1280 by 800, the board scrolled to"),
])
def test_code_and_values_stand_with_the_board_at_every_line(browser_at, size, scrolled, font,
                                                             whole, speaking):
    """The board, its step and line buttons, the button that brings the terminal back, the
    values, the queue and the lit line in the window at every line of the first takes and at
    the end; at 1920 by 1080 the whole code, with no scrolling at all."""
    page = browser_at(1200, 1000, languages=[speaking])
    page.window.screen_size(*size)
    show_code(page, LONGEST)
    page.controls.click("first step")
    page.controls.click("line back")
    while True:
        seen = page.window.parts(scrolled_to_the_board=scrolled)
        where = cases.place(page)
        outside = outside_the_window(seen, ONE_SCREEN + (("code",) if whole else ()))
        assert not outside and (scrolled or seen["scrolled"] == 0), \
            f"at {where}, {outside} outside: {seen}"
        # Within the code's box as well, which scrolls where the window is too low for the code.
        lit, code = seen["parts"]["lit"], seen["parts"]["code"]
        assert code[1] - 1 <= lit[1] and lit[3] <= code[3] + 1, \
            f"at {where}, the lit line at {lit[1]:.0f} to {lit[3]:.0f}, the code's box shows" \
            f" {code[1]:.0f} to {code[3]:.0f}"
        if where[0] == "3":
            break
        page.controls.click("line on")
    page.controls.click("last step")
    for _ in range(2):  # the loop's condition, then printRoute
        assert not outside_the_window(page.window.parts(scrolled_to_the_board=scrolled),
                                      ONE_SCREEN), f"at {cases.place(page)}"
        page.controls.click("line on")
    view = page.code.fit()
    assert view["font"] >= font, f"the code in {view['font']} px"
    assert not view["sideways"] and not view["wrapped"], \
        f"lines of the code cut off, scrolled sideways or wrapped: {view['wrapped']}"
    assert not whole or not view["scrolls"], "the code's box scrolls"


def test_play_with_the_code_shown_lights_one_line_a_beat(page):
    show_code(page, LONGEST)
    page.controls.pace("0.25")
    started = page.driver.execute_script("return performance.now()")
    page.controls.click("play")
    # From step 0 whole: the take, the distance, then the for's check of slot 0, all in step 1.
    page.wait_for(lambda: cases.place(page)[2] == "slot", "play to the for's first check", 5)
    took = (page.driver.execute_script("return performance.now()") - started) / 1000
    assert cases.place(page)[:2] == ("1", "0"), cases.place(page)
    assert took >= 3 * 0.8 * 0.25, f"three lines in {took:.2f} s at 0.25 s a line"
    page.controls.click("play")  # pause
    assert page.controls.play_text() == PLAY


def test_phone_shows_the_code_below_the_board(browser_at):
    page = browser_at(360, 740, phone=True)
    show_code(page, LONGEST)
    seen = page.window.parts()
    assert seen["parts"]["code"][1] >= seen["parts"]["buttons"][3], seen
    assert page.code.fit()["font"] >= 13


def test_walk_line_by_line_meets_a_try_of_each_outcome():
    """The walk above meets a take and a try of each outcome, so that each line lit is
    checked."""
    outcomes = {outcome for step in LONGEST.steps[1:TAKES + 1]
                for *_, outcome in step["tries"]}
    assert outcomes == {"off", "already", "reached"}
