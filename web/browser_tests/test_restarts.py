"""Znovu, however it is pressed and whenever: the program running is ended where it stands, the
screen and the board are cleared, and a new program starts, which the next key goes to."""

import pytest

import cases
from pages import FIRST_PROMPT, PLAY, SECOND_PROMPT

PLAY_STEP_S = 0.5


def during_a_run(page):
    page.open()
    page.terminal.type_line("1")
    page.type("2")  # typed, not handed on: gone with the program
    page.terminal.wait_for_prompt(SECOND_PROMPT)


def at_the_first_prompt(page):
    """The board waiting for the knight's square to be picked."""
    page.open()
    page.board.wait_for_picking()


def at_the_final_wait(page):
    page.type_dialogue((0, 0, 3, 3))


def during_play(page):
    page.type_dialogue((0, 0, 3, 0))
    page.controls.click("play")


def after_a_rejection(page):
    page.type_dialogue((0, 4, 3, 3))
    page.terminal.type_line("q")
    page.terminal.wait_until_ended()


def after_the_same_dialogue(page):
    """The dialogue typed after the restart, already shown once: the board must show it afresh."""
    page.type_dialogue((1, 2, 1, 2))
    page.terminal.type_line("q")
    page.terminal.wait_until_ended()


@pytest.mark.parametrize(("how", "when"), [
    pytest.param(how, when, id=f"{how} {when.__name__.replace('_', ' ')}")
    for how, when in (("click", during_a_run), ("double click", during_a_run),
                      ("Enter", during_a_run), ("Space", during_a_run),
                      ("click", at_the_final_wait), ("Enter", during_play),
                      ("double click", after_a_rejection), ("Space", after_the_same_dialogue),
                      ("click", at_the_first_prompt))])
def test_restart_starts_a_new_program_on_a_clean_screen(page, how, when):
    when(page)
    page.controls.restart(how)
    page.wait_for(lambda: page.terminal.transcript() == FIRST_PROMPT.encode() and
                  page.terminal.state() == "waiting", f"{how} on Znovu to start afresh")
    page.terminal.screen_shows(lambda rows: rows[0] == FIRST_PROMPT.rstrip() and not any(rows[1:]),
                      "a clean screen")
    assert page.focused() == "terminal"
    assert page.terminal.exit_status() is None
    if when is during_play:  # past where play's next steps would have come
        page.stays(lambda: page.board.step() == "", "the board empty", 3 * PLAY_STEP_S)
    cases.assert_board_empty(page, cases.PICK_THE_KNIGHT)
    assert page.controls.play_text() == PLAY, "play still runs"

    page.type("1 2 1 2\n")  # no wait for the terminal: the keys go straight in
    page.terminal.type_line("q")
    page.terminal.wait_until_ended("the new program to end")
    assert page.terminal.transcript() == cases.expected("same_square_1_2")
    place = page.board.place()
    assert (place["step"], place["steps"]) == ("0", "0")
    assert page.board.text().startswith("Step 0 of 0:")
    assert page.controls.play_text() == PLAY


def test_restart_forgets_the_step_of_a_link_whose_search_never_came(page):
    page.load("#knight=0,5&target=3,3&step=2")  # the program rejects the square: no table
    page.wait_for(lambda: page.terminal.transcript() == cases.expected("rejected"),
                  "the program's rejection of the link's square")
    page.controls.restart("click")
    page.terminal.wait_for_prompt(FIRST_PROMPT)
    page.terminal.answer((0, 0, 3, 0))
    assert page.board.step() == "0"
    assert page.link.address()[0] == "#knight=0,0&target=3,0&step=0"
