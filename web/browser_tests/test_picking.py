"""Squares picked on the board: while the program waits for the knight's or the target's x, a
click or a tap on a square types its x and its y for the program, echoed as if typed; by
keyboard the board is one stop in the Tab order, its squares reached with the arrow keys and
picked with Enter or Space. When no square is awaited the board is a picture and takes no
focus."""

import cases
from pages import FIRST_PROMPT, SECOND_PROMPT, Keys

ROUTE_0_0_TO_3_3 = cases.expected("route_0_0_to_3_3")


def picked_rows(rows):
    return rows[:4] == [FIRST_PROMPT + "0", SECOND_PROMPT + "0", "Zadej x souradnici cile: 3",
                        "Zadej y souradnici cile: 3"]


def test_clicked_squares_are_typed_for_the_program(page):
    page.open()
    page.board.wait_for_picking()
    page.board.click_square(0, 0)
    page.board.wait_for_picking()
    page.board.click_square(3, 3)
    page.wait_for(lambda: page.terminal.transcript() == ROUTE_0_0_TO_3_3, "the route from (0 ; 0)")
    page.terminal.screen_shows(picked_rows, "each number echoed after its prompt")
    assert page.board.picking() == [False, 0]
    assert page.focused() == "terminal"  # for the final key


def test_squares_picked_by_keyboard_are_typed_for_the_program(page):
    page.open()
    page.board.wait_for_picking()
    page.type(Keys.ESCAPE + Keys.TAB + Keys.TAB)  # out of the terminal, past Znovu
    assert page.focused() == "square 0 0"
    assert page.board.picking() == [True, 1]
    page.type(Keys.SPACE)  # the first cell, (0 ; 0)
    page.wait_for(lambda: page.terminal.transcript().endswith(b"cile: "), "the target's prompt")
    page.board.wait_for_picking()
    assert page.focused() == "square 0 0"
    page.type(Keys.ARROW_DOWN * 5 + Keys.ARROW_RIGHT * 3 + Keys.ENTER)  # no further than (3 ; 3)
    page.wait_for(lambda: page.terminal.transcript() == ROUTE_0_0_TO_3_3, "the route from (0 ; 0)")
    page.terminal.screen_shows(picked_rows, "each number echoed after its prompt")


def test_tapped_squares_are_typed_on_a_phone(browser_at):
    page = browser_at(360, 740, phone=True)
    page.open()
    page.board.wait_for_picking()
    page.board.tap_square(0, 0)
    page.board.wait_for_picking()
    page.board.tap_square(3, 3)
    page.wait_for(lambda: page.terminal.transcript() == ROUTE_0_0_TO_3_3, "the route from (0 ; 0)")


def test_no_square_is_taken_while_a_number_is_begun_nor_for_a_y(page):
    page.open()
    page.board.wait_for_picking()
    page.type("1")  # a number begun: the line is the user's
    page.wait_for(lambda: not page.board.picking()[0], "the board to take no square")
    page.board.click_square(2, 2)
    page.terminal.focus()
    page.type(Keys.ENTER)
    page.terminal.wait_for_prompt(SECOND_PROMPT)
    page.terminal.screen_shows(lambda rows: rows[:2] == [FIRST_PROMPT + "1", SECOND_PROMPT.rstrip()],
                      "the 1 alone handed on")
    assert page.board.picking() == [False, 0]  # a y is typed, not picked


def test_board_takes_no_focus_once_the_squares_are_typed(page):
    page.type_dialogue((0, 0, 3, 3))
    assert page.board.picking() == [False, 0]
