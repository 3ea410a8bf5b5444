"""What a screen reader is told, as Chromium's accessibility tree hands it on: the step's words in
a live region, which also describe the board, at each step and each line; every step button by
its name, disabled where it cannot move; the code view's button by what it will show and whether
it is pressed; and what became of a link or its copy, each in a status."""

import pytest

from cases import SEARCHES
from pages import Keys

LONGEST = SEARCHES[3]
STEP_BUTTONS = ("first step", "step back", "step on", "last step", "line back", "line on",
                "layer back", "layer on")


def assert_told_as_shown(page, where):
    words = page.board.text()
    live = page.reader.told("#board-text")
    assert live["live"] in ("polite", "assertive") and words, f"{where}: {live}, {words!r}"
    board = page.reader.told("#board")
    assert (board["role"], board["description"]) == ("image", words), f"{where}: {board}"
    for name in STEP_BUTTONS:
        button = page.controls.control(name)
        told = page.reader.told("#" + button.get_attribute("id"))
        if not button.is_displayed():  # the line buttons, while the code is not shown
            assert told["role"] == "none", f"{where}: {name}, not shown, is told as {told}"
            continue
        assert told["name"] == button.text and told.get("disabled", False) is not page.controls.enabled(name), \
            f"{where}: {name} is told as {told}"


@pytest.mark.parametrize("show_code", [False, True], ids=["by step", "by line, the code shown"])
def test_each_step_is_told_as_it_is_shown(page, show_code):
    page.type_dialogue(LONGEST.typed)
    if show_code:
        page.controls.click("show code")
    for at in range(12):
        assert_told_as_shown(page, f"place {at}")
        if show_code:
            page.chord("shift", Keys.ARROW_RIGHT)
        else:
            page.controls.click("step on" if at < 6 else "last step" if at == 6 else "step back")
    assert "In findRoute" in page.board.text() if show_code else \
        "In findRoute" not in page.board.text(), page.board.text()


def test_code_button_is_told_what_it_will_show_and_whether_pressed(page):
    page.type_dialogue(SEARCHES[0].typed)
    told = []
    for _ in range(3):
        at = page.reader.told("#show-code")
        told.append((at["name"], at["pressed"]))
        page.controls.click("show code")
    assert told == [("Show findRoute's code", "false"), ("Show the terminal", "true"),
                    ("Show findRoute's code", "false")]


@pytest.mark.parametrize(("fragment", "action", "status", "says"), [
    pytest.param("#knight=a,0&target=3,0", None, "#link-said", "not followed",
                 id="a refused link"),
    pytest.param("#knight=0,0&target=3,0&step=2", "copy", "#copy-said", "Copied.",
                 id="a link copied"),
])
def test_what_became_of_a_link_is_told_in_a_status(page, fragment, action, status, says):
    page.load(fragment)
    page.wait_for(lambda: page.terminal.state() == "waiting", "the program to wait")
    if action == "copy":
        page.wait_for(lambda: page.board.step() == "2", "the link's step")
        page.link.allow_copying()
        page.controls.click("copy link")
    page.wait_for(lambda: says in page.reader.told(status)["name"] or
                  says in page.driver.execute_script(
                      "return document.querySelector(arguments[0]).textContent", status),
                  f"{says!r} in {status}", 2)
    told = page.reader.told(status)
    assert (told["role"], told["live"]) == ("status", "polite"), told
