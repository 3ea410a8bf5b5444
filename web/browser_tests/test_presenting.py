"""The presenting view, for a projector: at 1920 by 1080 and at 1280 by 720, at every step of the
longest route with nothing scrolled, the board at least 55 % of the height, the step's words, the
queue and the tries large, the step buttons, and no terminal or introduction; with the code shown,
the board, the values, the queue and the lit line, large; a link's present=1, the address that
follows the view, its button and Esc that leave it, and the view alone, without a search."""

import pytest

import cases
from cases import SEARCHES
from pages import Keys
from pages.window import outside_the_window

LONGEST = SEARCHES[3]


def hidden(page, selector):
    return not page.driver.find_element("css selector", selector).is_displayed()


@pytest.mark.parametrize(("size", "font"), [
    pytest.param((1920, 1080), 28, id="1920 by 1080"),
    pytest.param((1280, 720), 20, id="1280 by 720, a common projector"),
])
def test_presenting_view_shows_every_step_on_one_screen_to_read_from_the_back(browser_at, size,
                                                                             font, speaking):
    page = browser_at(1200, 1000, languages=[speaking])
    page.window.screen_size(*size)
    page.load("#knight=0,0&target=3,0&step=0&present=1")
    page.wait_for(lambda: page.board.step() == "0" and page.terminal.state() == "waiting",
                  "the link's search in the presenting view")
    assert hidden(page, ".terminal-pane") and hidden(page, ".intro") and hidden(page, "h1")
    for step in range(LONGEST.last + 1):
        assert page.board.step() == str(step)
        seen = page.window.parts()
        where = f"step {step}"
        outside = outside_the_window(seen, ("board", "buttons", "words", "queue", "tries"))
        assert not outside and seen["scrolled"] == 0, f"{where}: {outside} outside: {seen}"
        board = seen["parts"]["board"]
        assert board[3] - board[1] >= 0.55 * seen["window"][1], f"{where}: the board {board}"
        small = {part: px for part, px in seen["fonts"].items()
                 if part in ("words", "queue", "tries") and px < font}
        assert not small, f"{where}: {small} below {font} px"
        page.type(Keys.PAGE_DOWN)  # a clicker's next, the focus on the step buttons


def test_presenting_view_with_the_code_keeps_the_lit_line_in_view(browser_at, speaking):
    page = browser_at(1200, 1000, languages=[speaking])
    page.window.screen_size(1920, 1080)
    page.load("#knight=0,0&target=3,0&step=1&present=1")
    page.wait_for(lambda: page.board.step() == "1", "the link's search")
    page.controls.click("show code")
    for _ in range(60):  # the lines of step 2 and on
        seen = page.window.parts()
        outside = outside_the_window(seen, ("board", "values", "queue", "lit", "buttons",
                                            "lineButtons"))
        assert not outside and seen["scrolled"] == 0, \
            f"at {cases.place(page)}, {outside} outside: {seen}"
        lit, code = seen["parts"]["lit"], seen["parts"]["code"]
        assert code[1] - 1 <= lit[1] and lit[3] <= code[3] + 1, f"at {cases.place(page)}"
        page.controls.click("line on")
    fonts = page.driver.execute_script(
        "return ['#code', '#variables', '#queue'].map((at) =>"
        " parseFloat(getComputedStyle(document.querySelector(at)).fontSize))")
    assert min(fonts) >= 20, f"the code, the values and the queue in {fonts} px"
    assert not page.code.fit()["sideways"]


@pytest.mark.parametrize("leave", ["the button", "Esc"])
def test_presenting_view_follows_the_address_and_is_left_by_its_button_or_esc(page, leave):
    page.open_at_step((0, 0, 3, 0), 5)
    page.controls.click("present")
    assert page.driver.find_element("id", "present").get_attribute("aria-pressed") == "true"
    assert page.link.address()[0] == "#knight=0,0&target=3,0&step=5&present=1"
    assert hidden(page, ".terminal-pane")
    if leave == "Esc":
        page.type(Keys.ESCAPE)
    else:
        page.controls.click("present")
    assert page.link.address()[0] == "#knight=0,0&target=3,0&step=5"
    assert not hidden(page, ".terminal-pane") and page.terminal.shown()


def test_present_alone_opens_the_view_for_squares_picked_on_the_board(page):
    page.load("#present=1")
    page.wait_for(lambda: page.terminal.state() == "waiting", "the program")
    assert hidden(page, ".terminal-pane") and page.link.said() == ["", 0]
    page.board.wait_for_picking()  # the squares are picked on the board
    page.board.click_square(0, 0)
    page.board.wait_for_picking()
    page.board.click_square(3, 3)
    page.wait_for(lambda: page.board.step() == "0", "the search")
    assert page.link.address()[0] == "#knight=0,0&target=3,3&step=0&present=1"
    # The terminal, opened while hidden, shows the dialogue once the view is left.
    page.type(Keys.ESCAPE)
    page.terminal.screen_shows(lambda rows: rows[0] == "Zadej x souradnici kone: 0",
                               "the dialogue on the terminal's screen")
    assert page.terminal.font() >= 13
