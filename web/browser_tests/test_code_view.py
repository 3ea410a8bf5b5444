"""findRoute's code beside the board, as src/route_search.cpp has it, read by the test from the
file: each line with its number, the hook's lines dimmed; stepped line by line through two whole
takes and back, each lit line (marked in the margin) and every value against the test's own
search, the board drawing the tries so far; a whole take by the step buttons; Shift with the
arrows; the terminal giving way to the code and coming back; and where the code fits."""

import re

import pytest

import cases
from cases import SEARCHES, find_route_in_the_file, searched_events
from driver import Keys

LONGEST = SEARCHES[3]
TAKES = 2  # whole takes stepped through line by line


def show_code(page, search):
    page.type_dialogue(search.typed)
    page.click("show code")
    page.wait_for(lambda: page.code_view()["shown"], "the code view")


def test_code_is_find_route_as_the_file_has_it_the_hooks_dimmed(page):
    show_code(page, SEARCHES[0])
    seen = page.code_view()
    lines, _ = find_route_in_the_file()
    assert [(number, text) for number, text, *_ in seen["lines"]] == lines
    assert [number for number, _, hook, *_ in seen["lines"] if hook] == \
        [number for number, text in lines if "search_steps::" in text]
    assert "Dimmed" in seen["note"]


def assert_event(page, step, event, expected):
    lines, values, tries = expected
    seen = page.code_view()
    lit = [number for number, _, _, current, _ in seen["lines"] if current]
    marked = [number for number, *_, mark in seen["lines"] if mark]
    where = f"step {step}, event {event}"
    assert (lit, marked) == (lines, lines), f"{where}: lit {lit}, marked {marked}, not {lines}"
    assert seen["values"] == values, f"{where}: the values {seen['values']}, not {values}"
    assert (page.board()["step"], seen["tries"]) == (str(step), str(tries)), where
    assert re.search(rf"\blines? {lines[0]}\b", page.board()["text"]), page.board()["text"]


def test_line_by_line_through_two_takes_and_back(page):
    show_code(page, LONGEST)
    _, at = find_route_in_the_file()
    expected = searched_events(LONGEST, at)
    walk = [(step, event) for step in range(TAKES + 1) for event in range(len(expected[step]))
            if step == 0 or event < len(expected[step])]
    for number, (step, event) in enumerate(walk):
        if number > 0:
            page.click("line on")
        assert_event(page, step, event, expected[step][event])
        if step > 0 and event > 0:
            shown = page.board()["tries"]
            assert shown == LONGEST.steps[step]["tries"][:event], \
                f"step {step}, event {event}: the board draws {shown}"
    for step, event in reversed(walk[:-1]):
        page.click("line back")
        assert_event(page, step, event, expected[step][event])


def test_the_last_line_is_the_stop_at_the_loops_condition(page):
    show_code(page, SEARCHES[0])
    _, at = find_route_in_the_file()
    page.click("last step")
    page.click("line on")
    assert_event(page, SEARCHES[0].last, 9, searched_events(SEARCHES[0], at)[-1][-1])
    assert not page.board()["buttons"]["line on"]


def test_step_on_after_a_few_lines_shows_the_whole_next_take(page):
    show_code(page, LONGEST)
    for _ in range(4):
        page.click("line on")  # step 1, its first three tries
    page.click("step on")
    shown = page.board()
    assert (shown["step"], page.code_view()["tries"], shown["tries"]) == \
        ("2", "8", LONGEST.steps[2]["tries"])
    page.click("line back")
    page.click("step back")
    assert (page.board()["step"], page.code_view()["tries"]) == ("1", "8")


@pytest.mark.parametrize(("key", "place"), [
    pytest.param(Keys.ARROW_RIGHT, ("6", "0"), id="Shift-ArrowRight one line on"),
    pytest.param(Keys.ARROW_LEFT, ("5", "7"), id="Shift-ArrowLeft one line back"),
])
def test_shift_and_an_arrow_take_one_line(page, key, place):
    page.open_at_step(LONGEST.typed, 5)
    page.blur()
    page.chord("shift", key)
    assert (page.board()["step"], page.code_view()["tries"]) == place


def test_the_terminal_gives_way_to_the_code_and_comes_back(page):
    show_code(page, SEARCHES[0])
    assert not page.code_view()["terminalShown"]
    page.click("show code")
    assert page.code_view()["terminalShown"] and not page.code_view()["shown"]
    # The program still waits for its key, and takes it.
    page.focus_terminal()
    page.type_line("q")
    page.wait_until_ended("the key after the code was shown")
    assert page.transcript() == cases.expected("route_0_0_to_3_3")


def test_terminal_shown_again_after_a_resize_has_the_font_it_had(browser_at):
    page = browser_at(1200, 1000)
    page.screen_size(1280, 800)
    page.open()
    fresh = page.layout()["font"]
    page.answer(SEARCHES[0].typed)
    page.click("show code")
    page.wait_for(lambda: page.code_view()["shown"], "the code view")
    page.screen_size(1000, 800)  # while the code stands in the terminal's place
    page.screen_size(1280, 800)
    page.click("show code")
    page.wait_for(lambda: page.code_view()["terminalShown"], "the terminal again")
    page.wait_for(lambda: page.layout()["font"] == fresh,
                  f"the terminal's font at {fresh} px again, as before the code was shown",
                  limit=3)


@pytest.mark.parametrize(("size", "scrolled", "font"), [
    pytest.param((1920, 1080), False, 16, id="1920 by 1080, the first screen"),
    pytest.param((1280, 800), True, 13, id="1280 by 800, the board scrolled to"),
])
def test_code_and_values_stand_with_the_board(browser_at, size, scrolled, font):
    page = browser_at(1200, 1000)
    page.screen_size(*size)
    show_code(page, LONGEST)
    page.show_step(5)
    seen = page.parts(scrolled_to_the_board=scrolled)
    width, height = seen["window"]
    outside = [part for part in ("board", "buttons", "code", "values")
               if not (seen["parts"][part][0] >= 0 and seen["parts"][part][1] >= -1 and
                       seen["parts"][part][2] <= width and seen["parts"][part][3] <= height + 1)]
    assert not outside and (scrolled or seen["scrolled"] == 0), f"{outside} outside: {seen}"
    view = page.code_view()
    assert view["font"] >= font, f"the code in {view['font']} px"
    assert not view["sideways"] and not view["wrapped"], \
        f"lines of the code cut off, scrolled sideways or wrapped: {view['wrapped']}"


def test_phone_shows_the_code_below_the_board(browser_at):
    page = browser_at(360, 740, phone=True)
    show_code(page, LONGEST)
    seen = page.parts()
    assert seen["parts"]["code"][1] >= seen["parts"]["buttons"][3], seen
    assert page.code_view()["font"] >= 13


def test_cases_of_the_file_cover_every_outcome():
    """The walk above meets a try of each outcome, so that each line lit is checked."""
    _, at = find_route_in_the_file()
    kinds = {tuple(lines) for step in searched_events(LONGEST, at)[:TAKES + 1]
             for lines, *_ in step}
    assert {(at["take"],), (at["off"],), tuple(at["reached"])} <= kinds
    assert any((at["already"],) in {tuple(lines) for lines, *_ in step}
               for step in searched_events(LONGEST, at)), "no try reached a square already"
