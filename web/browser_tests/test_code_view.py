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
from cases import SEARCHES, find_route_in_the_file
from pages import Keys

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


def what_the_board_shows(page, stopped):
    """The lines that must be lit, and the values beside them, for what the board draws now: the
    knight queued at step 0, a take with none of its tries yet, a take's last try drawn, or the
    search stopped."""
    _, at = find_route_in_the_file()
    if stopped:
        return [at["loop"]], NO_VALUES
    taken = page.board.squares()
    if not taken["taken"]:
        return [at["start"]], NO_VALUES
    square = "({} ; {})".format(*taken["taken"][0].split())
    tries = page.board.tries()
    if not tries:
        return [at["take"]], dict(NO_VALUES, square=square)
    slot, _, to, outcome = tries[-1]
    next_x, next_y = to.split()
    distance = int(taken["shown"][taken["taken"][0]]) + 1
    lines = at["reached"] if outcome == "reached" else [at[outcome]]
    return lines, {"square": square, "distance": str(distance), "slot": slot, "nextX": next_x,
                   "nextY": next_y}


def assert_lit_as_the_board_shows(page, step, tries, stopped=False):
    where = f"step {step}, {tries} tries drawn"
    assert (page.board.step(), page.code.tries()) == (str(step), str(tries)), where
    lines, values = what_the_board_shows(page, stopped)
    lit, marked = page.code.lit()
    assert (lit, marked) == (lines, lines), f"{where}: lit {lit}, marked {marked}, not {lines}"
    seen = page.code.values()
    assert seen == values, f"{where}: the values {seen}, not {values}"
    words = page.board.text()
    assert re.search(rf"\blines? {lines[0]}\b", words), f"{where}: {words}"


def test_line_by_line_through_two_takes_and_back(page):
    show_code(page, LONGEST)
    walk = [(0, 0)] + [(step, tries) for step in range(1, TAKES + 1)
                       for tries in range(len(LONGEST.steps[step]["tries"]) + 1)]
    for number, (step, tries) in enumerate(walk):
        if number > 0:
            page.controls.click("line on")
        assert_lit_as_the_board_shows(page, step, tries)
        shown = page.board.tries()
        assert shown == LONGEST.steps[step]["tries"][:tries], \
            f"step {step}, {tries} tries: the board draws {shown}"
    for step, tries in reversed(walk[:-1]):
        page.controls.click("line back")
        assert_lit_as_the_board_shows(page, step, tries)


def test_the_last_line_is_the_stop_at_the_loops_condition(page):
    search = SEARCHES[0]
    show_code(page, search)
    page.controls.click("last step")
    page.controls.click("line on")
    assert_lit_as_the_board_shows(page, search.last, 8, stopped=True)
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
    pytest.param(Keys.ARROW_RIGHT, ("6", "0"), id="Shift-ArrowRight one line on"),
    pytest.param(Keys.ARROW_LEFT, ("5", "7"), id="Shift-ArrowLeft one line back"),
])
def test_shift_and_an_arrow_take_one_line(page, key, place):
    page.open_at_step(LONGEST.typed, 5)
    page.blur()
    page.chord("shift", key)
    assert (page.board.step(), page.code.tries()) == place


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


def test_terminal_shown_again_after_a_resize_has_the_font_it_had(browser_at):
    page = browser_at(1200, 1000)
    page.window.screen_size(1280, 800)
    page.open()
    fresh = page.terminal.font()
    page.terminal.answer(SEARCHES[0].typed)
    page.controls.click("show code")
    page.wait_for(lambda: page.code.shown(), "the code view")
    page.window.screen_size(1000, 800)  # while the code stands in the terminal's place
    page.window.screen_size(1280, 800)
    page.controls.click("show code")
    page.wait_for(lambda: page.terminal.shown(), "the terminal again")
    page.wait_for(lambda: page.terminal.font() == fresh,
                  f"the terminal's font at {fresh} px again, as before the code was shown",
                  limit=3)


@pytest.mark.parametrize(("size", "scrolled", "font"), [
    pytest.param((1920, 1080), False, 16, id="1920 by 1080, the first screen"),
    pytest.param((1280, 800), True, 13, id="1280 by 800, the board scrolled to"),
])
def test_code_and_values_stand_with_the_board(browser_at, size, scrolled, font):
    page = browser_at(1200, 1000)
    page.window.screen_size(*size)
    show_code(page, LONGEST)
    page.show_step(5)
    seen = page.window.parts(scrolled_to_the_board=scrolled)
    width, height = seen["window"]
    outside = [part for part in ("board", "buttons", "code", "values")
               if not (seen["parts"][part][0] >= 0 and seen["parts"][part][1] >= -1 and
                       seen["parts"][part][2] <= width and seen["parts"][part][3] <= height + 1)]
    assert not outside and (scrolled or seen["scrolled"] == 0), f"{outside} outside: {seen}"
    view = page.code.fit()
    assert view["font"] >= font, f"the code in {view['font']} px"
    assert not view["sideways"] and not view["wrapped"], \
        f"lines of the code cut off, scrolled sideways or wrapped: {view['wrapped']}"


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
