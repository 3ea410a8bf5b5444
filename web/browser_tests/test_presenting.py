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

TIE, LONGEST = SEARCHES[0], SEARCHES[3]


def hidden(page, selector):
    return not page.driver.find_element("css selector", selector).is_displayed()


@pytest.mark.parametrize(("size", "font"), [
    pytest.param((1920, 1080), 28, id="1920 by 1080"),
    pytest.param((1280, 720), 20, id="1280 by 720, a common projector"),
])
@pytest.mark.parametrize("search", [LONGEST, cases.Search("3 3 to 0 3", (3, 3, 0, 3)), TIE],
                         ids=repr)
def test_presenting_view_shows_every_step_on_one_screen_to_read_from_the_back(browser_at, size,
                                                                             font, speaking,
                                                                             search):
    page = browser_at(1200, 1000, languages=[speaking])
    page.window.screen_size(*size)
    page.load("#knight={},{}&target={},{}&step=0&present=1".format(*search.typed))
    page.wait_for(lambda: page.board.step() == "0" and page.terminal.state() == "waiting",
                  "the link's search in the presenting view")
    assert hidden(page, ".terminal-pane") and hidden(page, ".intro") and hidden(page, "h1")
    lefts = set()
    for step in range(search.last + 1):
        assert page.board.step() == str(step)
        seen = page.window.parts()
        where = f"step {step}"
        wanted = ("board", "buttons", "words", "queue", "tries", "layers", "keys") + \
            (("note",) if step == search.last else ())
        outside = outside_the_window(seen, wanted)
        assert not outside and seen["scrolled"] == 0 and seen["height"] <= size[1], \
            f"{where}: {outside} outside: {seen}"
        # The words' column stands still from step to step.
        lefts.add((seen["parts"]["words"][0], seen["parts"]["queue"][0]))
        assert len(lefts) == 1, f"{where}: the words' column moved: {lefts}"
        board = seen["parts"]["board"]
        assert board[3] - board[1] >= 0.55 * seen["window"][1], f"{where}: the board {board}"
        small = {part: px for part, px in seen["fonts"].items()
                 if part in ("words", "queue", "tries") and px < font}
        assert not small, f"{where}: {small} below {font} px"
        page.type(Keys.PAGE_DOWN)  # a clicker's next, the focus on the step buttons


def lit_line_in_view(page, size):
    seen = page.window.parts()
    outside = outside_the_window(seen, ("board", "values", "queue", "lit", "tries", "buttons",
                                        "lineButtons"))
    assert not outside and seen["scrolled"] == 0 and seen["height"] <= size[1], \
        f"at {cases.place(page)}, {outside} outside or the view scrolls: {seen}"
    lit, code = seen["parts"]["lit"], seen["parts"]["code"]
    assert code[1] - 1 <= lit[1] and lit[3] <= code[3] + 1, f"at {cases.place(page)}"
    board = seen["parts"]["board"]
    assert board[3] - board[1] >= 0.55 * size[1], f"at {cases.place(page)}: the board {board}"


@pytest.mark.parametrize(("size", "font"), [
    pytest.param((1920, 1080), 20, id="1920 by 1080"),
    pytest.param((1280, 720), 14, id="1280 by 720"),
])
def test_presenting_view_with_the_code_keeps_the_lit_line_and_the_tries_in_view(
        browser_at, speaking, size, font):
    page = browser_at(1200, 1000, languages=[speaking])
    page.window.screen_size(*size)
    page.load("#knight=0,0&target=3,0&step=1&present=1")
    page.wait_for(lambda: page.board.step() == "1", "the link's search")
    page.controls.click("show code")
    for _ in range(20):  # the lines of step 1 and the first of step 2
        lit_line_in_view(page, size)
        page.controls.click("line on")
    # Then a clicker's presses, a try each, to the last try of the last step.
    page.controls.focus("step on")
    while page.controls.enabled("step on"):
        lit_line_in_view(page, size)
        page.type(Keys.PAGE_DOWN)
    assert page.board.step() == str(LONGEST.last)
    fonts = page.driver.execute_script(
        "return ['#code', '#variables', '#queue'].map((at) =>"
        " parseFloat(getComputedStyle(document.querySelector(at)).fontSize))")
    assert min(fonts) >= font, f"the code, the values and the queue in {fonts} px"
    assert not page.code.fit()["sideways"]


@pytest.mark.parametrize("size", [(1920, 1080), (1280, 720)], ids=["1920 by 1080", "1280 by 720"])
def test_a_link_past_the_end_keeps_the_last_step_on_one_screen_and_says_so_on_leaving(
        browser_at, size):
    page = browser_at(1200, 1000, languages=["en"])
    page.window.screen_size(*size)
    page.load("#knight=0,0&target=3,0&step=99&present=1")
    page.wait_for(lambda: page.board.step() == str(LONGEST.last), "the last step")
    said = "The link asks for step 99; this search ends at step 13, which is shown instead."
    drawn = "return document.getElementById('link-said').getBoundingClientRect().height > 1"
    assert page.link.said()[0] == said and not page.script(drawn)  # to screen readers alone
    seen = page.window.parts()
    wanted = ("board", "buttons", "words", "queue", "tries", "layers", "keys", "note")
    outside = outside_the_window(seen, wanted)
    assert not outside and seen["height"] <= size[1], f"{outside} outside: {seen}"
    page.type(Keys.ESCAPE)
    assert page.link.said()[0] == said and page.script(drawn), \
        "the link's message is not shown once the view is left"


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


# Notes in the window, after the page's own listeners, whether each F5 was left to the browser
# (which reloads the page then), and marks the document, which a reload would lose.
WATCH_F5 = """
window.f5Left = [];
window.notReloaded = true;
window.addEventListener('keydown', (event) => {
  if (event.key === 'F5') {
    window.f5Left.push([event.ctrlKey, event.shiftKey, !event.defaultPrevented]);
  }
});
"""


def presenting(page):
    return page.driver.find_element("id", "present").get_attribute("aria-pressed") == "true"


def blanked(page):
    """Whether the black screen covers the whole window."""
    return page.script("const blank = document.getElementById('blank');"
                       " const at = blank.getBoundingClientRect();"
                       " return !blank.hidden && getComputedStyle(blank).backgroundColor =="
                       " 'rgb(0, 0, 0)' && at.top <= 0 && at.left <= 0 &&"
                       " at.bottom >= document.documentElement.clientHeight &&"
                       " at.right >= document.documentElement.clientWidth;")


@pytest.mark.parametrize("focus", ["a step button", "nothing"])
def test_f5_enters_the_view_without_a_reload_and_ctrl_or_shift_f5_are_left_alone(page, focus):
    page.open_at_step((0, 0, 3, 0), 5)
    page.script(WATCH_F5)
    if focus == "nothing":
        page.blur()
    else:
        page.controls.focus("step on")
    page.type(Keys.F5)
    page.wait_for(lambda: presenting(page), "F5 to enter the presenting view")
    assert page.link.address()[0] == "#knight=0,0&target=3,0&step=5&present=1"
    page.type(Keys.F5)  # in the view, F5 keeps it
    assert presenting(page)
    for modifier in ("ctrl", "shift"):
        page.chord(modifier, Keys.F5)
    assert page.script("return window.f5Left") == [[False, False, False], [False, False, False],
                                                    [True, False, True], [False, True, True]], \
        "F5 would reload the page, or Ctrl+F5 or Shift+F5 would not"
    assert page.script("return window.notReloaded ?? false") and page.board.step() == "5"


def test_f5_in_the_terminal_is_left_to_the_browser(page):
    page.open()
    page.script(WATCH_F5)
    page.terminal.focus()
    page.type(Keys.F5)
    assert page.script("return window.f5Left") == [[False, False, True]]
    assert not presenting(page)


@pytest.mark.parametrize("back", [Keys.ESCAPE, Keys.PAGE_DOWN, Keys.PAGE_UP, "b", "B", "."],
                         ids=["Esc", "Page Down", "Page Up", "b", "B", "."])
@pytest.mark.parametrize("blank", ["b", "B", "."])
def test_b_and_full_stop_blank_the_view_and_each_key_brings_it_back_unchanged(page, blank,
                                                                             back):
    page.open_at_step((0, 0, 3, 0), 5)
    page.controls.click("present")
    page.controls.focus("step on")
    before = page.board.snapshot(), page.link.address()[0]
    page.type(blank)
    assert blanked(page), f"{blank!r} did not blank the screen"
    page.type(back)
    assert not blanked(page) and presenting(page)
    assert (page.board.snapshot(), page.link.address()[0]) == before, \
        f"{back!r} did more than bring the screen back"


def test_blanking_keys_do_nothing_outside_the_view_or_in_a_select(page):
    page.open_at_step((0, 0, 3, 0), 5)
    page.controls.focus("step on")
    page.type("b")
    assert not blanked(page)
    # In the view, in prediction mode, on the level's select.
    page.controls.click("present")
    page.controls.click("predict")
    page.wait_for(lambda: page.turn.ask() is not None, "a question")
    page.controls.focus("level")
    assert page.focused() == "level"
    page.type(".")
    assert not blanked(page)


def test_the_focus_in_the_terminal_moves_to_the_step_buttons_when_the_view_hides_it(page):
    page.open_at_step((0, 0, 3, 0), 5)
    page.terminal.focus()
    page.script("location.hash = '#knight=0,0&target=3,0&step=5&present=1'")
    page.wait_for(lambda: presenting(page), "the view")
    assert page.focused() == "first step"
    page.type(Keys.PAGE_DOWN)
    assert page.board.step() == "6"


def test_a_reload_in_the_view_opens_at_its_top_in_the_view_at_the_place_it_left(page):
    page.open_at_step((0, 0, 3, 0), 5)
    page.window.screen_size(1280, 720)
    page.script("window.scrollTo(0, 300)")
    page.controls.click("present")
    page.type(Keys.PAGE_DOWN)
    address = page.link.address()[0]
    assert address == "#knight=0,0&target=3,0&step=6&present=1"
    page.driver.refresh()
    page.wait_for(lambda: page.board.step() == "6", "the step after the reload")
    assert presenting(page) and page.link.address()[0] == address
    assert page.script("return scrollY") == 0


# The square names in the page's words that a line breaks inside, and how many there are.
BROKEN_NAMES = """
const names = Array.from(document.querySelectorAll('.square-name'))
  .filter((name) => name.getClientRects().length > 0);
return [names.filter((name) => name.getClientRects().length > 1).map((name) => name.textContent),
  names.length];
"""


@pytest.mark.parametrize(("language", "size", "more"), [
    pytest.param("en", (1280, 720), "&present=1", id="presenting at 1280 by 720"),
    pytest.param("cs", (1280, 720), "&present=1", id="presenting at 1280 by 720, in Czech"),
    pytest.param("en", (360, 740), "", id="a phone"),
    pytest.param("cs", (360, 740), "", id="a phone, in Czech"),
])
def test_no_square_name_breaks_across_lines(browser_at, language, size, more):
    page = browser_at(*size, phone=size[0] < 600, languages=[language])
    if size[0] >= 600:
        page.window.screen_size(*size)
    page.load(f"#knight=0,0&target=3,0&step=0{more}")
    page.wait_for(lambda: page.board.step() == "0", "the search")
    seen = 0
    for step in range(LONGEST.last + 1):
        broken, count = page.script(BROKEN_NAMES)
        assert broken == [], f"step {step}: {broken} broken across lines"
        seen += count
        page.type(Keys.PAGE_DOWN)
    assert seen > 3 * LONGEST.last, f"only {seen} square names seen"


def test_present_alone_says_to_pick_the_squares_on_the_board(page):
    page.load("#present=1")
    page.board.wait_for_picking()
    assert page.board.text() == "Pick the knight's square on the board."
    page.controls.click("present")
    assert page.board.text() == "Pick the knight's square on the board, or type its x in the " \
        "terminal."
