"""The learner's turn, prediction mode: a link with predict=1 asks before each step which square
the search takes next, which squares the take reaches and which squares the route passes, and
shows the step only once answered; answers right and wrong of each kind, marked against the
search as searched here; nothing of an answer shown, said or reachable by a button, a key or a
link while its question is open; by mouse, by keys alone, by touch on a phone and in the
presenting view; the mode's button, Znovu and another exercise."""

import re

import pytest

import cases
from cases import SEARCHES
from pages import Keys
from pages.window import outside_the_window

TIE, ONE_MOVE, ON_TARGET, LONGEST = SEARCHES
ASKED = [search for search in SEARCHES if search.knight != search.target]
# The controls that would show a step, none of which may work while a question is open.
STEPPING = ("first step", "step back", "play", "step on", "last step", "line back", "line on",
            "layer back", "layer on")
# The keys that step the board, each with the modifier it needs, if any.
STEP_KEYS = [(None, Keys.ARROW_RIGHT), (None, Keys.ARROW_LEFT), (None, Keys.PAGE_DOWN),
             (None, Keys.PAGE_UP), (None, Keys.HOME), (None, Keys.END),
             ("shift", Keys.ARROW_RIGHT), ("shift", Keys.ARROW_LEFT)]


def link(search, more=""):
    return "#knight={},{}&target={},{}&predict=1".format(*search.typed) + more


def names(squares):
    return sorted(cases.square_name(*at) for at in squares)


def written(squares):
    return [f"({x} ; {y})" for x, y in squares]


def reached_now(search, step):
    return [tuple(map(int, to.split())) for _, _, to, outcome in search.steps[step]["tries"]
            if outcome == "reached"]


def right_answer(search, ask, step):
    """The squares that answer ASK at STEP of SEARCH, as searched here."""
    if ask == "next":
        return [search.steps[step]["queue"][0]]
    if ask == "reached":
        return reached_now(search, step)
    return search.route[1:]


def questions(search):
    """The questions a search asks from step 0, in order: (ask, the step shown)."""
    asked = []
    for step in range(search.last):
        asked += [("next", step), ("reached", step + 1)]
    return asked + [("route", search.last)]


def shortest_ways(search):
    """Every way from the knight to the target in as few moves as the route: the squares
    between."""
    distance = search.steps[-1]["counts"]
    ways = []

    def walk(way):
        if way[-1] == search.target:
            ways.append(way[1:-1])
            return
        for dx, dy in cases.MOVES:
            to = (way[-1][0] + dx, way[-1][1] + dy)
            if distance.get(to) == distance[way[-1]] + 1 and \
                    (to == search.target or len(way) < len(search.route)):
                walk(way + [to])
    walk([search.knight])
    return ways


def wrong_answer(search, ask, step):
    """An answer to ASK at STEP that is wrong as a learner gets it wrong: the queue's back (or a
    square out of the queue) for the square taken next; a square missed or one reached already,
    in turn, for the squares reached; another equally short way, where there is one, for the
    route, else a square more."""
    if ask == "next":
        queue = search.steps[step]["queue"]
        outside = [(x, y) for x in range(4) for y in range(4) if (x, y) not in queue]
        return [queue[-1]] if len(queue) > 1 else [outside[0]]
    if ask == "reached":
        right = reached_now(search, step)
        taken = search.steps[step]["taken"]
        before = search.steps[step - 1]["counts"]
        already = [(taken[0] + dx, taken[1] + dy) for dx, dy in cases.MOVES
                   if (taken[0] + dx, taken[1] + dy) in before]
        return right[1:] if right and (step % 2 or not already) else right + already[:1]
    others = [way for way in shortest_ways(search) if sorted(way) != sorted(search.route[1:])]
    return others[0] if others else search.route[1:] + [search.target]


def give(page, ask, answer):
    """ANSWER given by mouse: the square clicked, or the squares clicked and then Answer."""
    for x, y in answer:
        page.board.click_square(x, y)
    if ask != "next":
        page.turn.answer()


def keys_to(page, square):
    """The arrow keys from the grid's cell with the focus to SQUARE's."""
    at = tuple(map(int, page.focused().split()[1:]))
    down, right = square[0] - at[0], square[1] - at[1]
    return ([Keys.ARROW_DOWN] * down + [Keys.ARROW_UP] * -down + [Keys.ARROW_RIGHT] * right +
            [Keys.ARROW_LEFT] * -right)


def give_by_keys(page, ask, answer):
    """ANSWER given by keys alone: the arrows and Enter on the square; or the arrows and Space on
    each square, then Tab to Answer and Enter."""
    if ask == "next":
        page.type(keys_to(page, answer[0]) + [Keys.ENTER])
        return
    for square in answer:
        page.type(keys_to(page, square) + [Keys.SPACE])
    page.type(Keys.TAB)
    assert page.focused() == "answer", "Tab from the grid does not reach Answer"
    page.type(Keys.ENTER)


def asked(page):
    """The question open and the step the board shows, read at one moment as a user reads them:
    (ask, step)."""
    return page.turn.ask(), int(page.board.step())


def assert_nothing_given_away(page, search, ask, step):
    """Nothing on the page shows or says the answer to ASK at STEP, and nothing that would shows
    it works."""
    shown = page.board.snapshot()
    enabled = page.controls.enabled()
    where = f"{ask} at step {step}"
    assert [name for name in STEPPING if enabled[name]] == [], f"{where}: {enabled}"
    assert page.turn.shown()["picking"] == "answer", where
    # The queue stays shown, and nothing marks its front.
    assert shown["next"] == [] and shown["outlines"]["next-ring"] == [], where
    assert not any(dashed for _, _, dashed in shown["queueLooks"]), where
    assert shown["moves"] == [] and shown["note"] == "", f"{where}: the route shown"
    assert "Route in" not in shown["text"], where
    if ask == "reached":
        before = search.steps[step - 1]
        assert shown["tries"] == [] and shown["triesTable"] == [], f"{where}: tries shown"
        assert shown["queue"] == [cases.square_name(*at) for at in before["queue"][1:]], where
        assert {square["square"] for square in shown["squares"] if square["reached"] == "true"} \
            == set(names(before["counts"])), f"{where}: a square reached shows"
        assert "reached now" not in shown["text"] and "Joined" not in shown["queueTaken"], \
            f"{where}: {shown['text']!r} {shown['queueTaken']!r}"


def open_asked(page, search, more=""):
    page.load(link(search, more))
    page.turn.wait_for_ask("route" if search.last == 0 else "next")


def answered(page, count):
    page.wait_for(lambda: page.turn.shown()["score"][1] == count, f"answer {count} marked")
    return page.turn.shown()


@pytest.mark.parametrize("search", ASKED, ids=repr)
def test_a_whole_search_answered_right_by_mouse_is_marked_right_each_time(page, search):
    open_asked(page, search)
    seen = []
    while page.turn.ask() is not None:
        ask, step = asked(page)
        seen.append((ask, step))
        assert_nothing_given_away(page, search, ask, step)
        # One pick answers "next"; the marks of the others wait for Answer.
        enabled = [page.driver.find_element("id", name).is_enabled() for name in
                   ("answer", "reveal")]
        assert enabled == [ask != "next", True], f"{ask} at step {step}: answer, reveal {enabled}"
        right = right_answer(search, ask, step)
        give(page, ask, right)
        shown = answered(page, len(seen))
        assert (shown["right"], shown["score"]) == ("true", [len(seen), len(seen)]), \
            f"{ask} at step {step}: {shown}"
        assert all(square in shown["verdict"] for square in written(right)), shown["verdict"]
        assert shown["verdict"].startswith("Right") and shown["mine"] == [], shown
    assert seen == questions(search)
    # The search whole at its end, the route drawn and the step buttons back.
    place = page.board.place()
    assert place == {"step": str(search.last), "steps": str(search.last),
                     "layer": str(len(search.layers) - 1)}
    assert [to for _, to in page.board.lines()["moves"]] == names(search.walk()[1:]) or \
        sorted(to for _, to in page.board.lines()["moves"]) == names(search.walk()[1:])
    assert page.controls.enabled("first step") and page.turn.shown()["picking"] is None
    assert "Answered right: {0} of {0}".format(len(seen)) in page.turn.shown()["scoreText"]
    assert page.turn.shown()["question"].startswith("Every step is shown"), page.turn.shown()


def test_a_knight_on_its_target_leaves_nothing_to_predict_and_says_so(page):
    (on_target,) = [search for search in SEARCHES if search.knight == search.target]
    page.load(link(on_target))
    page.wait_for(lambda: page.board.step() == "0" and page.terminal.state() == "waiting",
                  "the search of one square")
    shown = page.turn.shown()
    assert shown["ask"] is None and shown["question"].startswith("Nothing to predict"), shown
    assert page.driver.find_element("id", "answer").is_enabled() is False
    assert page.driver.find_element("id", "reveal").is_enabled() is False


@pytest.mark.parametrize("search", [TIE, LONGEST], ids=repr)
def test_wrong_answers_of_each_kind_are_marked_wrong_and_drawn_beside_the_right(page, search):
    open_asked(page, search)
    count = 0
    while page.turn.ask() is not None:
        ask, step = asked(page)
        wrong = wrong_answer(search, ask, step)
        give(page, ask, wrong)
        count += 1
        shown = answered(page, count)
        where = f"{ask} at step {step}, answered {wrong}"
        assert (shown["right"], shown["score"]) == ("false", [0, count]), f"{where}: {shown}"
        assert shown["verdict"].startswith("Not so"), where
        assert all(square in shown["verdict"] for square in written(right_answer(search, ask,
                                                                                step))), where
        # The step revealed with the learner's marks beside the program's.
        assert shown["mine"] == names(wrong) and shown["mineDrawn"] == names(wrong), where
        if ask == "route" and wrong != search.route[1:] + [search.target]:
            assert "as short, but not the program's way" in shown["verdict"], where
            assert page.board.lines()["moves"], f"{where}: the route is not drawn"
        if ask == "next":
            assert page.board.squares()["taken"] == names(right_answer(search, ask, step)), where
    # Stepped away from the step they were drawn at, the marks are gone.
    page.controls.click("step back")
    assert page.turn.shown()["mine"] == []


@pytest.mark.parametrize(("step", "first", "said"), [
    pytest.param(5, ("next", 5), "", id="step 5"),
    pytest.param(LONGEST.last, ("route", LONGEST.last), "", id="the last step"),
    pytest.param(99, ("route", LONGEST.last), f"ends at step {LONGEST.last}", id="past the end"),
])
def test_a_links_step_is_where_the_questions_start(page, step, first, said):
    page.load(link(LONGEST, f"&step={step}"))
    page.turn.wait_for_ask(first[0])
    assert asked(page) == first and said in page.link.said()[0]
    assert page.focused().startswith("square ")


def test_a_step_shown_without_an_answer_is_not_scored(page):
    open_asked(page, TIE)
    page.turn.reveal()
    page.turn.wait_for_ask("reached")
    shown = page.turn.shown()
    assert (shown["right"], shown["score"]) == (None, [0, 0])
    assert shown["verdict"] == "Shown without an answer, not scored: the square taken (0 ; 0)."
    give(page, "reached", right_answer(TIE, "reached", 1))
    assert answered(page, 1)["score"] == [1, 1]
    for _ in range(3):
        page.turn.reveal()
    page.turn.wait_for_ask(None)
    assert page.turn.shown()["score"] == [1, 1] and page.board.lines()["moves"]


@pytest.mark.parametrize(("ask", "steps"), [("next", 0), ("reached", 1), ("route", None)])
def test_while_a_question_is_open_no_button_key_or_link_shows_a_step(page, ask, steps):
    open_asked(page, LONGEST)
    if steps is None:
        while page.turn.ask() != "route":
            page.turn.reveal()
    else:
        for _ in range(2 * steps - (ask == "reached")):
            page.turn.reveal()
    page.turn.wait_for_ask(ask)
    before = asked(page), page.board.snapshot(), page.link.address()[0]
    for name in STEPPING:
        page.script("arguments[0].click()", page.controls.control(name))
    for focus in ("reveal", "pace", None):
        if focus is None:
            page.blur()
        else:
            page.controls.focus(focus)
        for modifier, key in STEP_KEYS:
            if modifier:
                page.chord(modifier, key)
            else:
                page.type(key)
    assert (asked(page), page.board.snapshot(), page.link.address()[0]) == before
    assert_nothing_given_away(page, LONGEST, *asked(page))
    # A link's step of the same search, pasted into the address: not shown, and said why.
    page.script("location.hash = arguments[0]", link(LONGEST, "&step=12"))
    page.wait_for(lambda: "not shown while a question is open" in page.link.said()[0],
                  "the link's step refused")
    assert asked(page) == before[0] and page.link.address()[0] == before[2]


def test_keys_alone_answer_every_question_from_a_link(page):
    open_asked(page, TIE)
    assert page.focused() == "square 0 0", "the link leaves the focus off the squares"
    count = 0
    while page.turn.ask() is not None:
        ask, step = asked(page)
        give_by_keys(page, ask, right_answer(TIE, ask, step))
        count += 1
        assert answered(page, count)["score"] == [count, count], f"{ask} at step {step}"
        if page.turn.ask() is not None:
            assert page.focused().startswith("square "), f"after {ask}: {page.focused()}"
    assert page.focused() == "first step", "the focus is not on the step buttons at the end"
    page.type(Keys.END)
    assert page.board.step() == str(TIE.last)


def test_the_question_the_marks_and_the_verdict_reach_a_screen_reader(page):
    open_asked(page, TIE)
    assert page.reader.told("#question")["live"] == "polite"
    assert page.reader.told("#square-picker")["name"] == "The board's squares: pick your answer"
    page.board.click_square(0, 0)
    page.turn.wait_for_ask("reached")
    assert page.reader.told("#verdict")["live"] == "polite"
    page.board.click_square(2, 1)
    cell = page.reader.told('#square-picker [data-square="2 1"]')
    assert cell["selected"] is True and page.turn.shown()["selected"] == ["2 1"]
    page.controls.click("show code")  # the pane drawn afresh keeps the marks
    assert page.turn.shown()["selected"] == ["2 1"]
    page.board.click_square(2, 1)  # a second pick takes the mark back
    assert page.reader.told('#square-picker [data-square="2 1"]')["selected"] is False


@pytest.mark.parametrize(("size", "phone", "more", "parts"), [
    pytest.param((360, 740), True, "", ("question", "board", "answer"), id="a phone"),
    pytest.param((1280, 800), False, "", ("question", "board", "answer"), id="1280 by 800"),
    pytest.param((1920, 1080), False, "", ("question", "board", "answer"), id="1920 by 1080"),
    pytest.param((1280, 720), False, "&present=1", ("question", "board", "answer", "verdict"),
                 id="presenting at 1280 by 720"),
])
def test_the_question_the_board_and_answer_share_one_screen(browser_at, size, phone, more,
                                                           parts, speaking):
    page = browser_at(*size, phone=phone, languages=[speaking])
    open_asked(page, LONGEST, more)
    count = 0
    while page.turn.ask() is not None:
        ask, step = asked(page)
        seen = page.window.parts(scrolled_to_the_board=not more)
        outside = outside_the_window(seen, parts)
        assert not outside, f"{ask} at step {step}: {outside} outside: {seen}"
        for x, y in right_answer(LONGEST, ask, step):
            if phone:
                page.board.tap_square(x, y)
            else:
                page.board.click_square(x, y)
        if ask != "next":
            page.turn.answer()
        count += 1
        assert answered(page, count)["score"] == [count, count], f"{ask} at step {step}"


def test_the_mode_turned_on_and_off_keeps_the_search_and_znovu_keeps_it(page):
    page.open_at_step(LONGEST.typed, 3)
    page.controls.click("predict")
    page.turn.wait_for_ask("next")
    assert asked(page) == ("next", 3) and page.link.address()[0].endswith("&predict=1")
    page.board.click_square(*right_answer(LONGEST, "next", 3)[0])
    page.turn.wait_for_ask("reached")
    page.controls.click("predict")
    page.turn.wait_for_ask(None)
    shown = page.turn.shown()
    assert not shown["boxShown"] and shown["picking"] is None
    assert page.board.step() == "4" and page.controls.enabled("step on")
    assert "predict" not in page.link.address()[0]
    page.controls.click("predict")
    page.turn.wait_for_ask("next")
    assert asked(page) == ("next", 4)
    page.controls.restart("click")
    page.wait_for(lambda: page.terminal.state() == "waiting", "the first prompt again")
    assert page.link.address()[0] == "#predict=1" and page.turn.shown()["on"]
    page.terminal.answer(TIE.typed)
    page.turn.wait_for_ask("next")
    assert asked(page) == ("next", 0) and page.turn.shown()["score"] == [0, 0]


def test_another_exercise_asks_a_random_pair_in_prediction_mode(page):
    page.open()
    page.wait_for(lambda: page.controls.enabled("predict"), "the mode's button to work")
    page.controls.click("predict")
    pairs = set()
    for _ in range(4):
        page.controls.click("another exercise")
        page.turn.wait_for_ask("next", "the exercise's first question")
        address = page.link.address()[0]
        found = re.fullmatch(r"#knight=(\d),(\d)&target=(\d),(\d)&step=0&predict=1", address)
        assert found, address
        knight, target = found.group(1, 2), found.group(3, 4)
        assert knight != target
        pairs.add((knight, target))
        assert page.focused() == "square 0 0"
        marks = {square["square"]: square["mark"] for square in page.board.squares()["squares"]
                 if square["mark"]}
        assert marks == {" ".join(knight): "knight", " ".join(target): "target"}
        # Each exercise is scored afresh: one answer in, then the next exercise's 0 of 0.
        assert page.turn.shown()["score"] == [0, 0], page.turn.shown()
        page.board.click_square(*map(int, target))  # one pick answers "next", right or wrong
        page.wait_for(lambda: page.turn.shown()["score"][1] == 1, "the answer counted")
    assert len(pairs) > 1, "four exercises, all of one pair"


def test_play_stops_when_the_mode_opens_a_question(page):
    page.open_at_step((0, 0, 3, 0), 0)
    page.controls.pace("0.25")
    page.controls.click("play")
    page.wait_for(lambda: page.board.step() != "0", "play to step on")
    page.controls.click("predict")
    page.turn.wait_for_ask("next")
    asked_at = page.board.place()
    page.driver.execute_script("return new Promise((done) => setTimeout(done, 1000))")
    assert page.board.place() == asked_at, "play went on past the open question"
    assert page.turn.ask() == "next"
    assert page.driver.find_element("id", "step-play").text.startswith("Play")


def test_a_link_pasted_in_prediction_mode_asks_from_its_own_step(page):
    page.open_at_step((0, 0, 3, 0), 5)
    page.driver.execute_script("location.hash = '#knight=0,0&target=3,0&step=2&predict=1'")
    page.turn.wait_for_ask("next", "the pasted link's first question")
    assert page.board.step() == "2"
    assert page.link.address()[0] == "#knight=0,0&target=3,0&step=2&predict=1"


@pytest.mark.parametrize("button", ["reveal", "predict"])
def test_reveal_and_the_modes_button_keep_the_focus_where_it_was(page, button):
    page.load(link(SEARCHES[3]))
    page.turn.wait_for_ask("next")
    page.controls.focus(button)
    page.type(Keys.ENTER)
    page.wait_for(lambda: page.turn.shown()["score"] == [0, 0] and (
        page.turn.ask() != "next" or button == "predict"), f"{button} pressed")
    assert page.focused() == button
