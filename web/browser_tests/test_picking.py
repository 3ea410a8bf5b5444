"""Squares picked on the board: while the program waits for the knight's or the target's x, a
click or a tap on a square types its x and its y for the program, echoed as if typed; by
keyboard the board is one stop in the Tab order, its squares reached with the arrow keys and
picked with Enter or Space. When no square is awaited the board is a picture and takes no
focus."""

import pytest

import cases
from pages import FIRST_PROMPT, SECOND_PROMPT, Keys


def picked_rows(*numbers):
    """The screen's first rows once NUMBERS are typed, each after its prompt."""
    prompts = (FIRST_PROMPT, SECOND_PROMPT, "Zadej x souradnici cile: ", "Zadej y souradnici cile: ")
    want = [prompt + str(number) for prompt, number in zip(prompts, numbers)]
    return lambda rows: rows[:4] == want


def pick_the_knight_then_the_target(page, pick):
    """Picks (0 ; 1), then (2 ; 3), by PICK(x, y): squares whose x and y differ, so that a square
    read the wrong way round shows."""
    page.open()
    page.board.wait_for_picking()
    pick(0, 1)
    page.board.wait_for_picking()
    pick(2, 3)
    page.wait_for(lambda: page.terminal.transcript() == cases.expected("route_0_1_to_2_3"),
                  "the route from (0 ; 1) to (2 ; 3)")


def test_clicked_squares_are_typed_for_the_program(page):
    pick_the_knight_then_the_target(page, page.board.click_square)
    page.terminal.screen_shows(picked_rows(0, 1, 2, 3), "each number echoed after its prompt")
    assert page.board.picking() == [False, 0]
    assert page.focused() == "terminal"  # for the final key


# Each: the keys from the cell that has the focus, and the square they pick. From (0 ; 0), where
# the grid opens; the second pick starts from the first's square.
KEYBOARD_PICKS = [
    pytest.param(((Keys.SPACE, (0, 0)), (Keys.ARROW_DOWN * 5 + Keys.ARROW_RIGHT * 3 + Keys.ENTER,
                                          (3, 3))), "route_0_0_to_3_3",
                 id="Space on the first cell, then down and right past the edges, Enter"),
    pytest.param(((Keys.ARROW_DOWN * 2 + Keys.ARROW_RIGHT + Keys.ENTER, (2, 1)),
                  (Keys.ARROW_UP + Keys.ARROW_LEFT * 3 + Keys.ARROW_RIGHT + Keys.SPACE, (1, 1))),
                 "route_2_1_to_1_1", id="down and right, then up and left past the edge"),
    pytest.param(((Keys.ARROW_RIGHT * 3 + Keys.ARROW_DOWN + Keys.ENTER, (1, 3)),
                  (Keys.ARROW_UP * 4 + Keys.ARROW_LEFT * 4 + Keys.ENTER, (0, 0))),
                 "route_1_3_to_0_0", id="right and down, then up and left past both edges"),
]


@pytest.mark.parametrize(("picks", "expected"), KEYBOARD_PICKS)
def test_squares_picked_by_keyboard_are_typed_for_the_program(page, picks, expected):
    page.open()
    page.board.wait_for_picking()
    page.type(Keys.ESCAPE + Keys.TAB * 4)  # out of the terminal, past Znovu, Present, Predict
    assert page.focused() == "square 0 0"
    assert page.board.picking() == [True, 1]
    for keys, (x, y), prompt in zip((keys for keys, _ in picks), (at for _, at in picks),
                                    ("Zadej x souradnici cile: ", None)):
        page.board.wait_for_picking()
        page.type(keys[:-1])
        # A screen reader names the cell that has the focus by its square, as the program
        # writes it: the empty board shows nothing more on it.
        assert (page.focused(), page.board.focused_cell_name()) == (f"square {x} {y}",
                                                                   f"({x} ; {y})")
        page.type(keys[-1])
        if prompt:
            page.terminal.wait_for_prompt(prompt)
    numbers = [number for _, square in picks for number in square]
    page.wait_for(lambda: page.terminal.transcript() == cases.expected(expected),
                  f"the route for {numbers}")
    page.terminal.screen_shows(picked_rows(*numbers), "each number echoed after its prompt")


def test_tapped_squares_are_typed_on_a_phone(browser_at):
    page = browser_at(360, 740, phone=True)
    pick_the_knight_then_the_target(page, page.board.tap_square)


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


def marked_knight(page):
    """The squares marked as the knight's, and the letters drawn on the board."""
    squares = page.board.squares()
    return ([square["square"] for square in squares["squares"]
             if "knight" in (square["mark"] or "").split()],
            [text for text, *_ in page.board.places()["letters"]])


@pytest.mark.parametrize(("knight", "how", "marked"), [
    pytest.param((0, 1), "click", ["0 1"], id="picked"),
    pytest.param((2, 3), "type", ["2 3"], id="typed"),
    pytest.param((0, 5), "type", [], id="typed off the board, which the program will refuse"),
])
def test_board_says_which_square_it_waits_for_and_marks_the_knights(page, knight, how, marked):
    page.open()
    page.board.wait_for_picking()
    assert page.board.picking_which() == "knight"
    assert "knight's square" in page.board.text(), page.board.text()
    assert marked_knight(page) == ([], [])
    if how == "click":
        page.board.click_square(*knight)
    else:
        page.terminal.type_line(str(knight[0]))
        page.terminal.type_line(str(knight[1]))
    page.terminal.wait_for_prompt("Zadej x souradnici cile: ")
    page.board.wait_for_picking()
    assert page.board.picking_which() == "target"
    assert "target's square" in page.board.text(), page.board.text()
    assert marked_knight(page) == (marked, ["K"] if marked else [])
    page.board.click_square(3, 3)
    page.wait_for(lambda: page.terminal.transcript().endswith(b"\n"), "the program's answer")
    assert page.board.picking_which() is None
