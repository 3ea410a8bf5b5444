"""The page at the sizes it is read at: a desktop's window, a projector's 1920 by 1080, a phone's
360 by 740 with touch, ever narrower screens and a wider phone. The terminal is drawn within the
room kept for it, its font fits its room, and the board and its buttons fit the screen."""

import pytest

import cases
from driver import COLUMNS, FIRST_PROMPT, Keys, Page

PHONE = (360, 740)
WIDER_PHONE = (412, 732)
LARGEST_FONT = 15  # the terminal's font, in pixels, where the page has room for it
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
    assert_terminal_in_its_room(page.layout())


def test_projector_shows_a_large_board_and_the_terminal_in_one_screen(browser_at):
    page = browser_at(1200, 1000)
    page.screen_size(1920, 1080)
    page.type_dialogue((0, 0, 3, 0))
    layout = page.layout()
    assert layout["board"][3] >= 480, f"the board is {layout['board'][3]} px wide"
    assert max(layout["board"][1], layout["buttons"], layout["terminal"]) <= 1080, layout
    assert_terminal_in_its_room(layout)
    assert layout["font"] == LARGEST_FONT


@pytest.mark.parametrize("typed", [pytest.param((), id="at the first prompt"),
                                   pytest.param((0, 0, 3, 0), id="after the longest route")])
def test_phone_shows_the_board_its_buttons_and_the_cursor_line_at_once(phone, typed):
    if typed:
        phone.type_dialogue(typed)
    else:
        phone.open()
    layout = phone.layout()
    assert_terminal_in_its_room(layout)
    assert_fits_a_phone(layout)


def test_wider_phone_shows_the_board_its_buttons_and_the_cursor_line_at_once(browser_at):
    page = browser_at(*WIDER_PHONE, phone=True)
    page.type_dialogue((0, 0, 3, 0))
    assert_fits_a_phone(page.layout())


def test_tap_low_in_the_terminal_gives_it_the_focus(phone):
    phone.open()
    phone.blur()
    phone.tap_terminal()
    phone.wait_for(lambda: phone.focused() == "terminal", "a tap to focus the terminal", 2)


def test_phone_shows_the_tables_rows_unbroken(phone):
    phone.type_dialogue((0, 0, 3, 0))
    table = [line.rstrip() for line in cases.expected("route_0_0_to_3_0").decode("ascii")
             .split("\n") if line.startswith("  ")]
    phone.screen_shows(lambda rows: all(line in rows for line in table),
                       "the table's rows unbroken on a phone")


def test_backspace_goes_back_across_a_wrapped_row_once_the_screen_has_scrolled(phone):
    phone.type_dialogue((0, 0, 3, 0))  # more lines than a phone's rows
    phone.type("1" * (COLUMNS + 5) + Keys.BACKSPACE * 6 + "2")
    phone.screen_shows(lambda rows: [row for row in rows if row][-1:] ==
                       ["1" * (COLUMNS - 1) + "2"], "Backspace across a wrapped row")


def test_tap_on_znovu_starts_afresh_with_the_focus_in_the_terminal(phone):
    phone.type_dialogue((0, 0, 3, 3))
    phone.restart("tap")
    phone.wait_for(lambda: phone.state() == "waiting" and
                   phone.transcript() == FIRST_PROMPT.encode(), "a tap on Znovu to start afresh")
    assert phone.focused() == "terminal"


def test_resize_of_the_same_width_changes_nothing(phone):
    phone.open()
    assert phone.same_width_resize() == 0


@pytest.fixture
def resized(phone):
    phone.open()
    yield phone
    phone.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def largest_font_that_fits(page):
    """Whether the terminal fits its room, at the largest font that does: one size more, as wide
    again by its share, would not."""
    screen, room = page.layout()["fit"]
    font = page.layout()["font"]
    return screen <= room and (font == LARGEST_FONT or screen * (font + 1) / font >=
                               room - FIT_SLACK)


@pytest.mark.parametrize("width", NARROW_WIDTHS)
def test_narrower_screen_refits_the_terminals_font(resized, width):
    resized.phone_width(width)
    resized.wait_for(lambda: largest_font_that_fits(resized),
                     f"the terminal's font to fit {width} px: {resized.layout()['fit']} at"
                     f" {resized.layout()['font']} px", 2)


def test_too_narrow_a_screen_keeps_the_smallest_font(resized):
    resized.phone_width(TOO_NARROW)
    resized.wait_for(lambda: resized.layout()["font"] == SMALLEST_FONT,
                     f"the smallest font, {SMALLEST_FONT} px, at {TOO_NARROW} px", 2)


def test_back_at_the_phones_width_the_terminal_is_as_before(resized):
    before = resized.layout()["fit"]
    resized.phone_width(NARROW_WIDTHS[-1])
    resized.wait_for(lambda: resized.layout()["fit"] != before, "a narrower terminal", 2)
    resized.phone_width(PHONE[0])
    resized.wait_for(lambda: resized.layout()["fit"] == before,
                     f"the terminal and its room as wide as before, {before} px", 2)
