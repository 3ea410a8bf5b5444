"""The program's dialogues typed at the page's terminal as a person types them: every case of
tests/dialogue whose input a keyboard can type, Enter for each line end and Ctrl-D for the end
of the input; then the final wait and the end of the program."""

import pytest

import cases
from pages import END_LINE, FIRST_PROMPT, Keys

DIALOGUES = [pytest.param(typed, output, id=name, marks=() if cases.typeable(typed) else
                          pytest.mark.skip(reason="its input holds bytes that no key types"))
             for name, typed, output in cases.dialogue_cases()]


@pytest.mark.parametrize(("typed", "output"), DIALOGUES)
def test_dialogue_writes_its_expected_output_and_shows_it(page, typed, output):
    page.open()
    *lines, rest = typed.decode("ascii").split("\n")
    for line in lines:
        if page.terminal.state() == "ended":
            break
        page.terminal.type_line(line)
    page.terminal.wait_for_input()
    if page.terminal.state() != "ended" and rest:
        page.type(rest)
        page.end_of_input()  # hands on the line without a line end
        page.terminal.wait_for_input()
    if page.terminal.state() != "ended":
        page.end_of_input()  # on an empty line: the end of the input
    page.terminal.wait_until_ended()

    assert page.terminal.transcript() == output
    # Every line of the output but the prompts' is a row of the screen, columns and all.
    shown = [line.rstrip() for line in output.decode("ascii").split("\n")
             if line.strip() and "Zadej" not in line]
    page.terminal.screen_shows(lambda rows: all(line in rows for line in shown),
                      "the screen to show the route and the table")
    assert page.terminal.rows()[0].startswith(FIRST_PROMPT.rstrip())


def ended_with(rows, status):
    """Whether the last line on the screen says that the program ended with STATUS."""
    return [row for row in rows if row][-1:] == [f"{END_LINE}{status}"]


def test_enter_alone_keeps_the_final_wait_and_a_key_ends_it(page):
    page.type_dialogue((0, 0, 3, 3))
    assert page.terminal.transcript() == cases.expected("route_0_0_to_3_3")
    page.terminal.type_line("")  # handed on at once: the program runs until it asks for more
    page.terminal.wait_for_input("the program to read the line end")
    assert page.terminal.state() == "waiting", "Enter alone ended the final wait"
    assert page.controls.control("restart").is_enabled()
    page.terminal.type_line("x")
    page.terminal.wait_until_ended("a key and Enter to end the final wait")
    assert page.terminal.exit_status() == "0"
    page.terminal.screen_shows(lambda rows: ended_with(rows, 0),
                      "the terminal to say, last, that the program ended with status 0")


def test_nothing_is_typed_after_the_end(page):
    page.type_dialogue((1, 2, 1, 2))
    page.terminal.type_line("q")
    page.terminal.wait_until_ended()
    page.terminal.screen_shows(lambda rows: ended_with(rows, 0), "the end line")
    ended = page.terminal.rows()
    page.type("1" + Keys.ENTER)
    page.terminal.next_frames()  # what the keys wrote, if anything, is drawn by then
    assert page.terminal.rows() == ended
    assert page.terminal.state() == "ended"


def test_end_line_takes_a_row_of_its_own(page):
    page.type_dialogue((0, 4, 3, 3))
    page.type("q")
    page.end_of_input()  # the key handed on without a line end
    page.terminal.wait_until_ended()
    page.terminal.screen_shows(lambda rows: ended_with(rows, 0) and "q" in rows,
                      "the end line on a row of its own after q and Ctrl-D")
    assert page.terminal.transcript() == cases.expected("rejected")
