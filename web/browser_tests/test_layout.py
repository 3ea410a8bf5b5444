"""The page at the sizes it is read at: a desktop's window, a laptop's 1280 by 800, a projector's
1920 by 1080, a phone's 360 by 740 with touch, ever narrower screens and a wider phone. The
terminal is drawn within the room kept for it, its font fits its room, the board and its buttons
fit the screen, and at every step of a search the board, its buttons, the queue and the step's
words are seen at once, large enough on a projector to be read across a room."""

import pytest

import cases
from pages import COLUMNS, FIRST_PROMPT, Keys, Page

PHONE = (360, 740)
WIDER_PHONE = (412, 732)
LARGEST_FONT = 15  # the terminal's font, in pixels, where the page has room for it
LAPTOP = (1280, 800)
PROJECTOR = (1920, 1080)
PROJECTOR_FONT = 20  # pixels, at least: the terminal's, the step's words, the queue and the tries
PROJECTOR_BOARD = 640  # pixels wide, at least
LAPTOP_BOARD = 400
# The searches stepped through at each size: the longest, and a tie with squares left queued.
STEPPED = (cases.SEARCHES[3], cases.SEARCHES[0])
SMALLEST_FONT = 8  # and where it has too little room even for this
TOO_NARROW = 160  # pixels: a 320 px phone's width at a zoom of 200 %
FIT_SLACK = 4  # pixels given for the rounding of the characters' width
# Ever narrower screens, each 4 px narrower than the one before: a sixth of the width that one
# size of the terminal's font more takes.
NARROW_WIDTHS = range(PHONE[0] - 4, 299, -4)


@pytest.fixture(scope="module")
def phone(browsers, url):
    """The page in a phone's browser, with touch, for the tests of this module."""
    started = browsers.start(*PHONE, phone=True)
    yield Page(started, url)
    browsers.end(started)


def assert_terminal_in_its_room(layout):
    """Drawn within the room that the page's style keeps for it before its script has run, so
    that nothing below it moves once it is drawn."""
    assert layout["drawn"] is not None and layout["drawn"] <= layout["kept"], \
        f"the terminal is drawn {layout['drawn']} px high in the {layout['kept']} px kept for it"


def assert_fits_a_phone(layout):
    width, height = layout["window"]
    top, bottom, right, _ = layout["board"]
    assert layout["width"] <= width and right <= width, \
        f"at {width} px the page is {layout['width']} px wide and the board ends at {right} px"
    assert layout["buttons"] - top <= height, \
        f"the board and its step buttons take {layout['buttons'] - top} px of {height}"
    assert bottom - layout["cursor"] <= height, \
        f"from the terminal's cursor line to the board's end is {bottom - layout['cursor']} px"


def test_terminal_is_drawn_in_its_room_on_a_desktop(page):
    page.open()
    assert_terminal_in_its_room(page.window.layout())


def in_window(box, window, slack=1):
    left, top, right, bottom = box
    return left >= -slack and top >= -slack and right <= window[0] + slack and \
        bottom <= window[1] + slack


def each_step(page, search):
    """Opens SEARCH's dialogue and yields each step from 0, where the board opens, to the last,
    stepped on by the button."""
    page.type_dialogue(search.typed)
    for step in range(search.last + 1):
        if step > 0:
            page.controls.click("step on")
        assert page.board.step() == str(step)
        yield step


def desktop_at(browser_at, size, language="en"):
    page = browser_at(1200, 1000, languages=[language])
    page.window.screen_size(*size)
    return page


def test_laptop_shows_the_board_its_buttons_the_queue_and_the_words_at_once(browser_at,
                                                                            speaking):
    page = desktop_at(browser_at, LAPTOP, speaking)
    for search in STEPPED:
        for step in each_step(page, search):
            seen = page.window.parts(scrolled_to_the_board=True)
            outside = [part for part in ("board", "buttons", "queue", "words")
                       if not in_window(seen["parts"][part], seen["window"])]
            assert not outside, f"{search}, step {step}: {outside} outside the window: {seen}"
            assert seen["parts"]["board"][2] - seen["parts"]["board"][0] >= LAPTOP_BOARD, seen


def test_projector_shows_the_search_and_the_terminal_in_the_first_screen(browser_at, speaking):
    """With no scrolling at all, large, and across the screen's width."""
    page = desktop_at(browser_at, PROJECTOR, speaking)
    for search in STEPPED:
        for step in each_step(page, search):
            seen = page.window.parts()
            outside = [part for part in ("board", "buttons", "queue", "words", "terminal")
                       if not in_window(seen["parts"][part], seen["window"])]
            assert not outside and seen["scrolled"] == 0, \
                f"{search}, step {step}: {outside} outside the first screen: {seen}"
            board = seen["parts"]["board"]
            assert board[2] - board[0] >= PROJECTOR_BOARD, f"the board is {board[2] - board[0]} px"
            small = {text: size for text, size in seen["fonts"].items() if size < PROJECTOR_FONT}
            assert not small, f"fonts below {PROJECTOR_FONT} px: {small}"
            used = max(box[2] for box in seen["parts"].values())
            assert used >= PROJECTOR[0] * 5 / 6, f"the page ends at {used} px of {PROJECTOR[0]}"
    assert_terminal_in_its_room(page.window.layout())


def test_phone_brings_the_board_into_view_and_fits_it_with_its_buttons_and_words(browser_at,
                                                                                 speaking):
    """Once the table is printed, the board and its step buttons are in the window; at every step
    the board, its buttons, the queue and the step's words fit one screen."""
    phone = browser_at(*PHONE, phone=True, languages=[speaking])
    for search in STEPPED:
        for step in each_step(phone, search):
            seen = phone.window.parts()
            board, buttons, words = (seen["parts"][part] for part in ("board", "buttons", "words"))
            if step == 0:
                assert in_window(board, seen["window"]) and \
                    in_window(buttons, seen["window"]), \
                    f"{search}: the board and its buttons are not brought into view: {seen}"
            assert words[3] - board[1] <= seen["window"][1], \
                f"{search}, step {step}: the board, its buttons and the words take" \
                f" {words[3] - board[1]} px of {seen['window'][1]}"
            # The queue, which the step changes, in the same screen.
            queue = seen["parts"]["queue"]
            assert max(queue[3], buttons[3]) - board[1] <= seen["window"][1], \
                f"{search}, step {step}: the board, its buttons and the queue take" \
                f" {queue[3] - board[1]} px of {seen['window'][1]}"


@pytest.mark.parametrize("typed", [pytest.param((), id="at the first prompt"),
                                   pytest.param((0, 0, 3, 0), id="after the longest route")])
def test_phone_shows_the_board_its_buttons_and_the_cursor_line_at_once(browser_at, speaking,
                                                                       typed):
    phone = browser_at(*PHONE, phone=True, languages=[speaking])
    if typed:
        phone.type_dialogue(typed)
    else:
        phone.open()
    layout = phone.window.layout()
    assert_terminal_in_its_room(layout)
    assert_fits_a_phone(layout)


def test_wider_phone_shows_the_board_its_buttons_and_the_cursor_line_at_once(browser_at):
    page = browser_at(*WIDER_PHONE, phone=True)
    page.type_dialogue((0, 0, 3, 0))
    assert_fits_a_phone(page.window.layout())


def test_tap_low_in_the_terminal_gives_it_the_focus(phone):
    phone.open()
    phone.blur()
    phone.terminal.tap()
    phone.wait_for(lambda: phone.focused() == "terminal", "a tap to focus the terminal", 2)


def test_phone_shows_the_tables_rows_unbroken(phone):
    phone.type_dialogue((0, 0, 3, 0))
    table = [line.rstrip() for line in cases.expected("route_0_0_to_3_0").decode("ascii")
             .split("\n") if line.startswith("  ")]
    phone.terminal.screen_shows(lambda rows: all(line in rows for line in table),
                       "the table's rows unbroken on a phone")


def test_backspace_goes_back_across_a_wrapped_row_once_the_screen_has_scrolled(phone):
    phone.type_dialogue((0, 0, 3, 0))  # more lines than a phone's rows
    phone.type("1" * (COLUMNS + 5) + Keys.BACKSPACE * 6 + "2")
    phone.terminal.screen_shows(lambda rows: [row for row in rows if row][-1:] ==
                       ["1" * (COLUMNS - 1) + "2"], "Backspace across a wrapped row")


def test_tap_on_znovu_starts_afresh_with_the_focus_in_the_terminal(phone):
    phone.type_dialogue((0, 0, 3, 3))
    phone.controls.restart("tap")
    phone.wait_for(lambda: phone.terminal.state() == "waiting" and
                   phone.terminal.transcript() == FIRST_PROMPT.encode(), "a tap on Znovu to start afresh")
    assert phone.focused() == "terminal"


def test_resize_of_the_same_width_changes_nothing(phone):
    phone.open()
    assert phone.window.same_width_resize() == 0


@pytest.fixture
def resized(phone):
    phone.open()
    yield phone
    phone.window.as_it_was()


def largest_font_that_fits(page):
    """Whether the terminal fits its room, at the largest font that does: one size more, as wide
    again by its share, would not."""
    screen, room = page.window.layout()["fit"]
    font = page.terminal.font()
    return screen <= room and (font == LARGEST_FONT or screen * (font + 1) / font >=
                               room - FIT_SLACK)


@pytest.mark.parametrize("width", NARROW_WIDTHS)
def test_narrower_screen_refits_the_terminals_font(resized, width):
    resized.window.phone_width(width)
    resized.wait_for(lambda: largest_font_that_fits(resized),
                     f"the terminal's font to fit {width} px: {resized.window.layout()['fit']} at"
                     f" {resized.window.layout()['font']} px", 2)


def test_too_narrow_a_screen_keeps_the_smallest_font(resized):
    resized.window.phone_width(TOO_NARROW)
    resized.wait_for(lambda: resized.terminal.font() == SMALLEST_FONT,
                     f"the smallest font, {SMALLEST_FONT} px, at {TOO_NARROW} px", 2)


def test_back_at_the_phones_width_the_terminal_is_as_before(resized):
    before = resized.window.layout()["fit"]
    resized.window.phone_width(NARROW_WIDTHS[-1])
    resized.wait_for(lambda: resized.window.layout()["fit"] != before, "a narrower terminal", 2)
    resized.window.phone_width(PHONE[0])
    resized.wait_for(lambda: resized.window.layout()["fit"] == before,
                     f"the terminal and its room as wide as before, {before} px", 2)
