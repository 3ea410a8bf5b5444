"""A link to a search and a step: the page types the link's four numbers for the program as a
user types them, and shows the step once the table is printed, with a number of its tries where
the link gives one; the address then follows the step shown. The link is outside input: anything
but four whole numbers of at most three characters each, a step and its tries, is typed not at
all, and the page says why."""

import re

import pytest

import cases
from pages import FIRST_PROMPT, SECOND_PROMPT, Keys


def test_link_types_its_search_and_shows_its_step(page):
    page.load("#knight=0,1&target=2,3&step=2")
    page.wait_for(lambda: page.terminal.state() == "waiting" and page.terminal.transcript().endswith(b"\n"),
                  "the link's dialogue to its final wait")
    assert page.terminal.transcript() == cases.expected("route_0_1_to_2_3")
    page.terminal.screen_shows(lambda rows: rows[:2] == [FIRST_PROMPT + "0", SECOND_PROMPT + "1"],
                      "the link's numbers echoed, each after its prompt")
    page.wait_for(lambda: page.board.step() == "2", "the link's step on the board")
    assert page.link.said() == ["", 0]


@pytest.mark.parametrize(("fields", "place", "address"), [
    pytest.param("step=13", ("13", "8"), "step=13", id="the last step"),
    pytest.param("step=14", ("13", "8"), "step=13", id="one past the last"),
    pytest.param("step=999", ("13", "8"), "step=13", id="the largest step a link takes"),
    pytest.param("step=999&try=3", ("13", "3"), "step=13&try=3", id="past the last, with tries"),
    pytest.param("step=0&try=5", ("0", "0"), "step=0", id="tries of step 0, which has none"),
])
def test_link_to_a_step_shows_it_or_the_last_one_before_it(page, fields, place, address):
    page.load("#knight=0,0&target=3,0&" + fields)
    page.wait_for(lambda: page.terminal.state() == "waiting" and page.board.step() != "",
                  "the link's search on the board")
    assert (page.board.step(), page.code.tries()) == place
    assert page.link.address()[0] == "#knight=0,0&target=3,0&" + address
    # A step past the end is said, naming the step asked for and the last, in every view.
    asked = int(fields.split("&")[0].split("=")[1])
    said, _ = page.link.said()
    if asked > 13:
        assert f"step {asked}" in said and "step 13" in said, said
        page.controls.click("show code")
        assert page.driver.find_element("id", "link-said").is_displayed()
    else:
        assert said == "", said


# Each: the link pasted into the address of the same tab, after the link to step 5 of the search
# from (0 ; 0) to (3 ; 0), what the program has then written, and the place and the address.
PASTED = [
    pytest.param("#knight=0,1&target=2,3&step=2", "route_0_1_to_2_3", ("2", "8"),
                 "#knight=0,1&target=2,3&step=2", id="other squares: the program afresh"),
    pytest.param("#knight=0,0&target=3,0&step=9&try=2", "route_0_0_to_3_0", ("9", "2"),
                 "#knight=0,0&target=3,0&step=9&try=2", id="the same squares: another step"),
    pytest.param("#knight=00,0&target=3,0&step=1", "route_0_0_to_3_0", ("1", "8"),
                 "#knight=0,0&target=3,0&step=1", id="the same squares written otherwise"),
    pytest.param("#knight=a,0&target=3,0", "route_0_0_to_3_0", ("5", "8"),
                 "#knight=a,0&target=3,0", id="refused: the search stays"),
]


@pytest.mark.parametrize(("fragment", "written", "place", "address"), PASTED)
def test_link_pasted_into_the_same_tab_is_followed(page, fragment, written, place, address):
    page.open_at_step((0, 0, 3, 0), 5)
    # A program started afresh runs before it waits; one that goes on waiting only waits.
    page.driver.execute_script(
        "window.stateChanges = 0; new MutationObserver((seen) => { window.stateChanges +="
        " seen.filter((change) => change.oldValue !== 'waiting').length; })"
        ".observe(document.body, {attributes: true, attributeOldValue: true,"
        " attributeFilter: ['data-state']});"
        " location.hash = arguments[0];", fragment)
    page.wait_for(lambda: page.terminal.transcript() == cases.expected(written) and
                  page.terminal.state() == "waiting" and
                  (page.board.step(), page.code.tries()) == place,
                  f"the board at {place} after {fragment}")
    assert page.link.address()[0] == address
    refused = "not followed" in page.link.said()[0]
    assert refused == fragment.startswith("#knight=a"), page.link.said()
    started = page.driver.execute_script("return window.stateChanges") > 0
    assert started == (written != "route_0_0_to_3_0"), "the program started afresh, or not"


@pytest.mark.parametrize(("step", "focus", "after"), [
    pytest.param(5, "first step", "6", id="a middle step"),
    pytest.param(0, "play", "1", id="step 0"),
    pytest.param(13, "first step", "13", id="the last step"),
])
def test_link_gives_the_focus_to_the_step_buttons_so_that_a_clicker_steps_at_once(page, step,
                                                                                  focus, after):
    page.open_at_step((0, 0, 3, 0), step)
    assert page.focused() == focus
    page.type(Keys.PAGE_DOWN)  # a clicker's next
    assert page.board.step() == after


def test_typed_dialogue_leaves_the_focus_in_the_terminal_for_the_final_key(page):
    page.type_dialogue((0, 0, 3, 3))
    assert page.focused() == "terminal"


def test_link_with_a_square_off_the_board_gets_the_programs_rejection(page):
    page.load("#knight=0,5&target=3,3&step=1")
    page.wait_for(lambda: page.terminal.transcript().endswith(b"\n"), "the program's answer")
    assert page.terminal.transcript() == cases.expected("rejected")
    assert page.board.step() == ""


@pytest.mark.parametrize("fragment", [
    pytest.param("#knight=a,0&target=3,0", id="a letter"),
    pytest.param("#knight=0000,0&target=3,0", id="an over-long number"),
    pytest.param("#knight=0,0,1&target=3,0", id="five numbers"),
    pytest.param("#knight=0,0&target=3", id="three numbers"),
    pytest.param("#knight=0,0,3&target=0", id="four numbers, three of them the knight's"),
    pytest.param("#knight=%3Cb%3E0%3C/b%3E,0&target=3,0", id="markup in a value"),
    pytest.param("#knight=<img src=x onerror=alert(1)>&target=3,0", id="markup as typed"),
    pytest.param("#knight=0,0&target=3,0&step=-1", id="a step below 0"),
    pytest.param("#knight=0,0&target=3,0&at=1", id="a field of no link"),
    pytest.param("#knight=0,0&target=3,0&step=5&try=9", id="nine tries"),
    pytest.param("#knight=0,0&target=3,0&try=3", id="tries without a step"),
    pytest.param("#junk", id="junk"),
])
def test_link_of_another_form_types_nothing_and_says_why(page, fragment):
    page.load(fragment)
    page.wait_for(lambda: page.terminal.state() == "waiting", "the program to wait for the first number")
    page.terminal.next_frames()
    said, elements = page.link.said()
    assert "not followed" in said and elements == 0, said
    assert page.terminal.transcript() == FIRST_PROMPT.encode()
    page.terminal.screen_shows(lambda rows: rows[0] == FIRST_PROMPT.rstrip() and not any(rows[1:]),
                      "nothing typed")
    assert page.terminal.state() == "waiting"
    # The dialogue is the user's as usual.
    page.terminal.answer((1, 2, 1, 2))
    assert page.terminal.transcript() == cases.expected("same_square_1_2")


def test_link_to_a_try_shows_the_step_with_its_first_tries_and_follows_each_line(page):
    page.load("#knight=0,0&target=3,0&step=5&try=3")
    page.wait_for(lambda: page.board.step() == "5", "the link's step on the board")
    assert page.code.tries() == "3"
    assert page.link.address()[0] == "#knight=0,0&target=3,0&step=5&try=3"
    page.controls.click("show code")
    # With the code shown, the address names the line run, one on for each line on.
    line = int(re.fullmatch(r"#knight=0,0&target=3,0&step=5&line=(\d+)&code=1",
                            page.link.address()[0]).group(1))
    for _ in range(8):  # the lines of slot 3's try, up to the line that draws it
        page.controls.click("line on")
        line += 1
        assert page.link.address()[0] == f"#knight=0,0&target=3,0&step=5&line={line}&code=1"
        if page.code.tries() == "4":
            break
    # The link opens the code at that line, as it was.
    shown = page.code.lit(), page.code.values(), page.code.tries(), page.board.snapshot()
    address = page.link.address()[0]
    page.load_fresh(address)
    page.wait_for(lambda: page.code.shown() and page.code.lit() == shown[0],
                  "the link's line, lit")
    assert (page.code.lit(), page.code.values(), page.code.tries(), page.board.snapshot()) == \
        shown and page.link.address()[0] == address
    page.controls.click("step on")
    assert re.fullmatch(r"#knight=0,0&target=3,0&step=6&line=\d+&code=1",
                        page.link.address()[0])
    page.controls.click("show code")  # the terminal again, and the step's tries as before
    assert page.link.address()[0] == "#knight=0,0&target=3,0&step=6"


def test_address_follows_the_step_shown_without_adding_to_the_history(page):
    page.load("#knight=0,0&target=3,0&step=5")
    page.wait_for(lambda: page.board.step() == "5", "the link's step on the board")
    fragment, length = page.link.address()
    assert fragment == "#knight=0,0&target=3,0&step=5"
    for step, control in ((6, "step on"), (5, "step back"), (3, "layer back")):
        page.controls.click(control)
        assert page.link.address() == [f"#knight=0,0&target=3,0&step={step}", length]


def test_address_of_a_typed_dialogue_follows_its_steps(page):
    page.type_dialogue((0, 0, 3, 3))
    assert page.link.address()[0] == "#knight=0,0&target=3,3&step=0"
    page.controls.click("step on")
    assert page.link.address()[0] == "#knight=0,0&target=3,3&step=1"


def test_copy_link_copies_the_address_of_the_step_shown_and_says_so(page):
    page.type_dialogue((0, 0, 3, 0))
    page.show_step(4)
    page.link.allow_copying()
    page.controls.click("copy link")
    page.wait_for(lambda: page.link.copied().endswith("#knight=0,0&target=3,0&step=4"),
                  "the link to step 4 in the clipboard", 2)
    page.wait_for(lambda: page.link.copy_said() == "Copied.", "the page to say it copied", 2)
    page.controls.click("step on")  # a new address: the word on the old one goes
    assert page.link.copy_said() == ""


def test_copy_link_refused_the_clipboard_says_where_to_copy_from(page):
    page.type_dialogue((0, 0, 3, 0))
    page.link.refuse_copying()
    page.controls.click("copy link")
    page.wait_for(lambda: page.link.copy_said() != "", "the page to say what became of it", 2)
    assert page.link.copy_said().startswith("Not copied"), page.link.copy_said()


def test_restart_leaves_no_link_to_the_search_before(page):
    page.type_dialogue((0, 0, 3, 3))
    page.controls.restart("click")
    page.wait_for(lambda: page.terminal.transcript() == FIRST_PROMPT.encode(), "the new program")
    assert page.link.address()[0] == ""
    assert not page.controls.control("copy link").is_enabled()


def test_link_followed_after_a_refused_one_clears_what_the_page_said(page):
    page.load("#knight=a,0&target=3,0")
    page.wait_for(lambda: "not followed" in page.link.said()[0], "the refusal")
    page.driver.execute_script("location.hash = '#knight=0,0&target=3,0&step=2'")
    page.wait_for(lambda: page.board.step() == "2", "the pasted link's step")
    assert page.link.said() == ["", 0]


def test_views_pasted_after_a_refused_square_say_nothing_of_a_question(page):
    page.load("#knight=4,0&target=0,0")
    page.wait_for(lambda: page.terminal.transcript() == cases.expected("rejected"),
                  "the program's rejection")
    page.driver.execute_script("location.hash = '#present=1'")
    page.wait_for(lambda: page.driver.find_element("id", "present").get_attribute(
        "aria-pressed") == "true", "the presenting view")
    assert page.link.said() == ["", 0]
    assert page.board.step() == ""


# Fields pasted into the address while the link's run still loads, the program waiting for the
# link's first number, before the board exists: each is followed once it does, and the link's
# step is shown once its table comes.
WHILE_LOADING = [
    pytest.param("#present=1", "present", id="the presenting view"),
    pytest.param("#lang=cs", "lang", id="a language"),
    pytest.param("#present=1&lang=cs", "both", id="both"),
]


@pytest.mark.parametrize(("fragment", "fields"), WHILE_LOADING)
def test_views_pasted_while_a_links_run_loads_keep_its_step(page, before_page, fragment, fields):
    before_page("document.addEventListener('DOMContentLoaded', () => new MutationObserver("
                "(seen, watching) => { if (document.body.dataset.state === 'waiting') {"
                " watching.disconnect(); location.hash = %r; } }).observe(document.body,"
                " { attributes: true, attributeFilter: ['data-state'] }));" % fragment)
    page.load("#knight=0,0&target=3,0&step=5")
    page.wait_for(lambda: page.board.step() == "5" and page.terminal.state() == "waiting",
                  "the link's step once its table came")
    assert page.terminal.transcript() == cases.expected("route_0_0_to_3_0")
    presenting = page.driver.find_element("id", "present").get_attribute("aria-pressed")
    assert presenting == ("true" if fields in ("present", "both") else "false")
    page.wait_for(lambda: page.words.language() == ("cs" if fields in ("lang", "both") else "en"),
                  "the page's language")
    assert page.link.said() == ["", 0]
