"""The program's waits for input on the page, each of which returns to the browser until more is
typed: for each number, within a line that holds several or junk after a number, for the rest of
a line it skips, for the final key, and the end of the input or Ctrl-C at each of them."""

import pytest

import cases
from pages import END_LINE, FIRST_PROMPT, SECOND_PROMPT, Keys

PROMPTS = [FIRST_PROMPT, SECOND_PROMPT, "Zadej x souradnici cile: ", "Zadej y souradnici cile: "]
REJECTED = "".join(PROMPTS) + "\nZadana pozice lezi mimo hraci pole\n"
CTRL_D = "ctrl-d"  # in a row of keys: the line so far handed on without a line end


def typed(page, keys):
    """Types each of KEYS, and waits after each for the program to have taken what it handed on
    and to wait again, so that no two of them reach the program at one read."""
    for key in keys:
        if key == CTRL_D:
            page.end_of_input()
        else:
            page.type(key)
        page.terminal.wait_for_input(f"the program to take {key!r} and wait")


def test_waits_for_each_number_then_for_the_final_key(page):
    page.open()
    for number, prompt in zip((0, 0, 3), PROMPTS[1:]):
        page.terminal.type_line(str(number))
        page.terminal.wait_for_prompt(prompt)
        page.terminal.wait_for_input()
        assert page.terminal.state() == "waiting", f"no wait for the number after {prompt!r}"
    page.terminal.type_line("3")
    page.terminal.wait_for(lambda: page.terminal.transcript() ==
                           cases.expected("route_0_0_to_3_3"), "the route and the table")
    page.terminal.wait_for_input()
    assert page.terminal.state() == "waiting", "no final wait"
    page.terminal.type_line("q")
    page.terminal.wait_until_ended()
    assert page.terminal.exit_status() == "0"


# What is typed, what the program has written while it waits for more, and whether a key and
# Enter then end it: they do only at the final wait.
PARTS = [
    pytest.param(["0 0" + Keys.ENTER], "".join(PROMPTS[:3]), False, id="two numbers on one line"),
    pytest.param(["0 0 3" + Keys.ENTER], "".join(PROMPTS), False, id="three numbers on one line"),
    pytest.param(["0 0 3 3" + Keys.ENTER], cases.expected("route_0_0_to_3_3").decode(), True,
                 id="four numbers on one line"),
    pytest.param(["   " + Keys.ENTER], FIRST_PROMPT, False, id="blanks before a number"),
    # The number's end is not known until the byte after it comes.
    pytest.param(["2", CTRL_D], FIRST_PROMPT, False, id="a number without its end"),
    pytest.param(["2", CTRL_D, Keys.ENTER], "".join(PROMPTS[:2]), False,
                 id="a number, then its end"),
    pytest.param(["1x" + Keys.ENTER], REJECTED, True, id="junk after a number, its line ended"),
    # The rest of a rejected line is skipped before the final key: the program waits for it.
    pytest.param(["1x", CTRL_D], REJECTED, False, id="junk after a number, its line not ended"),
    pytest.param(["1x", CTRL_D, "yz", CTRL_D], REJECTED, False, id="more of the rejected line"),
    pytest.param(["1x", CTRL_D, Keys.ENTER], REJECTED, True, id="the rejected line's end"),
]


@pytest.mark.parametrize(("keys", "written", "final"), PARTS)
def test_waits_for_what_a_line_has_not_given_yet(page, keys, written, final):
    page.open()
    typed(page, keys)
    assert page.terminal.state() == "waiting", f"the program ended after {keys!r}"
    assert page.terminal.transcript() == written.encode()
    page.terminal.type_line("q")
    page.terminal.wait_for_input()
    if final:
        page.terminal.wait_until_ended("the final key to end the program")
        assert page.terminal.exit_status() == "0"
    else:
        assert page.terminal.state() == "waiting", "a key ended the program before its final wait"


# Before how many numbers the program is stopped, 4 being its final wait, and what it has written
# then.
AT_EACH_WAIT = [pytest.param(before, id=f"after {before} numbers") for before in range(5)]


@pytest.mark.parametrize("before", AT_EACH_WAIT)
def test_end_of_input_at_each_wait_ends_the_program_with_status_0(page, before):
    page.open()
    numbers = (0, 0, 3, 3)[:before]
    for number in numbers:
        page.terminal.type_line(str(number))
    page.terminal.wait_for_input()
    page.end_of_input()
    page.terminal.wait_until_ended("Ctrl-D on an empty line to end the program")
    assert page.terminal.exit_status() == "0"
    written = cases.expected("route_0_0_to_3_3").decode() if before == 4 else REJECTED
    assert page.terminal.transcript() == written.encode()


@pytest.mark.parametrize("before", AT_EACH_WAIT)
def test_ctrl_c_at_each_wait_ends_the_program_with_status_130(page, before):
    page.open()
    for number in (0, 0, 3, 3)[:before]:
        page.terminal.type_line(str(number))
    page.terminal.wait_for_input()
    written = page.terminal.transcript()
    page.chord("ctrl", "c")
    page.terminal.wait_until_ended("Ctrl-C to end the program")
    assert page.terminal.exit_status() == "130"
    assert page.terminal.transcript() == written
    page.terminal.screen_shows(lambda rows: f"{END_LINE}130" in rows, "the end line with 130")
