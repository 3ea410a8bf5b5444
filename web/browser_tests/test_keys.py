"""The terminal's keys that are not text: Ctrl-C, which interrupts the program as at a terminal;
Tab, which is the program's, and Esc before it, which leaves the terminal; Shift-Page Up, which
scrolls back."""

import pytest

import cases
from pages import END_LINE, FIRST_PROMPT, SECOND_PROMPT, Keys

SCROLLED_LINES = 40  # more than the screen's rows, as a long dialogue has


@pytest.mark.parametrize(("typed", "rows"), [
    pytest.param("", [FIRST_PROMPT + "^C", END_LINE + "130"], id="on an empty line"),
    pytest.param("3", [FIRST_PROMPT + "3^C", END_LINE + "130"], id="after a digit"),
])
def test_ctrl_c_ends_the_program_with_status_130(page, typed, rows):
    page.open()
    page.type(typed)
    page.chord("ctrl", "c")
    page.terminal.wait_until_ended("Ctrl-C to end the program")
    page.terminal.screen_shows(lambda shown: shown[:2] == rows and not any(shown[2:]),
                      f"Ctrl-C to write ^C, then the end with status 130: {rows}")
    assert page.terminal.exit_status() == "130"
    assert page.terminal.transcript() == FIRST_PROMPT.encode()  # what was typed never reached it
    assert page.controls.control("restart").is_enabled()


def test_ctrl_c_at_a_later_prompt_ends_the_program_where_it_stands(page):
    page.open()
    page.terminal.type_line("0")
    page.terminal.type_line("1")
    page.terminal.wait_for_prompt("cile: ")
    page.chord("ctrl", "c")
    page.terminal.wait_until_ended()
    page.terminal.screen_shows(lambda rows: rows[2:4] == ["Zadej x souradnici cile: ^C", END_LINE + "130"],
                      "^C after the third prompt")
    assert page.terminal.transcript() == (FIRST_PROMPT + SECOND_PROMPT + "Zadej x souradnici cile: ").encode()


def test_pasted_ctrl_c_ends_the_program_at_its_next_read(page):
    page.open()
    # The program ends at its next look at the input: until then it runs.
    assert page.terminal.paste("1\x032\n") == "running"
    page.terminal.wait_until_ended("the pasted Ctrl-C to end the program")
    page.terminal.screen_shows(lambda rows: rows[:2] == [FIRST_PROMPT + "1^C", END_LINE + "130"] and
                      not any(rows[2:]), "nothing after the pasted Ctrl-C")


def test_shift_page_up_scrolls_back_to_what_left_the_screen(page):
    page.open()
    page.type(Keys.ENTER * SCROLLED_LINES)  # empty lines: the program waits on
    page.wait_for(lambda: page.terminal.rows()[0] != FIRST_PROMPT.rstrip(),
                  "the first prompt to scroll off the screen")
    page.chord("shift", Keys.PAGE_UP)
    page.terminal.screen_shows(lambda rows: rows[0] == FIRST_PROMPT.rstrip(),
                      f"the first prompt, {SCROLLED_LINES} lines up, scrolled back to")


def test_cursor_is_steady(page):
    page.open()
    assert page.terminal.looks()["cursorAnimation"] in ("none", None)


@pytest.mark.parametrize(("keys", "focus"), [
    pytest.param([Keys.TAB], "terminal", id="Tab alone stays"),
    pytest.param([Keys.ESCAPE, "x", Keys.TAB], "terminal", id="Esc, a letter, then Tab stays"),
    pytest.param([Keys.ESCAPE, Keys.BACKSPACE, Keys.TAB], "terminal",
                 id="Esc, Backspace, then Tab stays"),
    pytest.param([Keys.ESCAPE, ("shift", Keys.TAB)], "outside", id="Esc, then Shift-Tab, leaves"),
    pytest.param([Keys.ESCAPE, Keys.ESCAPE, Keys.TAB], "restart", id="Esc twice is Esc"),
    pytest.param([Keys.ESCAPE, Keys.TAB], "restart", id="Esc, then Tab, leaves"),
])
def test_tab_is_the_programs_unless_esc_comes_first(page, keys, focus):
    page.type_dialogue((0, 0, 3, 3))
    for key in keys:
        if isinstance(key, tuple):
            page.chord(*key)
        else:
            page.type(key)
    if focus == "outside":
        assert page.focused() != "terminal"
    else:
        assert page.focused() == focus


def test_every_control_is_reached_by_tab_and_left_by_shift_tab(page):
    page.type_dialogue((0, 0, 3, 3))
    page.type(Keys.ESCAPE + Keys.TAB)
    reached = [page.focused()]
    # The enabled ones, in order.
    controls = ["restart", "show code", "present", "predict", "play", "step on", "last step",
                "layer on", "pace", "step by", "copy link"]
    for _ in controls[1:]:
        page.type(Keys.TAB)
        reached.append(page.focused())
    assert reached == controls
    for _ in controls:
        page.chord("shift", Keys.TAB)
    assert page.focused() == "terminal"
    # Back in the terminal, Tab is the program's again, and Esc never reached the program.
    page.type(Keys.TAB)
    assert page.focused() == "terminal"
    page.type(Keys.BACKSPACE)
    page.terminal.type_line("q")
    page.terminal.wait_until_ended("the key after Esc to end the program")
    assert page.terminal.transcript() == cases.expected("route_0_0_to_3_3")
