"""The learner's turn, prediction mode: a link with predict=1 asks which square the search takes
next (where the queue holds two or more), which squares each take adds to the queue and in which
order, and which squares the route passes, and shows the step only once answered; answers right
and wrong of each kind, marked against the search as searched here, and the learner's marks
sorted into right, wrong and missed; nothing of an answer shown, said, held in the markup or
printed in the terminal while its question is open; by mouse, by keys alone, by a clicker's Page
Down, by touch on a phone and in the presenting view; the mode's button, the level, the score of
the sitting, Znovu and another exercise."""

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
# The keys that step the board, each with the modifier it needs, if any. Page Down shows the
# step without an answer, and is not among them.
STEP_KEYS = [(None, Keys.ARROW_RIGHT), (None, Keys.ARROW_LEFT), (None, Keys.PAGE_UP),
             (None, Keys.HOME), (None, Keys.END), ("shift", Keys.ARROW_RIGHT),
             ("shift", Keys.ARROW_LEFT)]
# What the program prints after the typed numbers: the route's lines and the table's rows.
REPORT = re.compile(r"Jdi na pole|^ *(-1|[0-5])( +(-1|[0-5])){3}$")


def link(search, more=""):
    return "#knight={},{}&target={},{}&predict=1".format(*search.typed) + more


def names(squares):
    return sorted(cases.square_name(*at) for at in squares)


def written(squares):
    return [f"({x} ; {y})" for x, y in squares]


def added(search, step):
    """The squares that take STEP adds to the queue, in the order they join it."""
    return [tuple(map(int, to.split())) for _, _, to, outcome in search.steps[step]["tries"]
            if outcome == "reached"]


def right_answer(search, ask, step):
    """The squares that answer ASK at STEP of SEARCH, as searched here, in order."""
    if ask == "next":
        return [search.steps[step]["queue"][0]]
    if ask == "order":
        return added(search, step)
    return search.route[1:]


def questions(search):
    """The questions a search asks from step 0, in order: (ask, the step shown). Which square is
    taken next where the queue holds two or more; the order at every take that adds a square,
    and at the first of a run that adds none; the route."""
    asked = []
    for step in range(search.last):
        if len(search.steps[step]["queue"]) >= 2:
            asked.append(("next", step))
        if search.steps[step + 1]["joined"] or search.steps[step]["joined"]:
            asked.append(("order", step + 1))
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
    """An answer to ASK at STEP that is wrong as a learner gets it wrong: the queue's back for
    the square taken next; the right squares in another order, a square missed or one reached
    already, in turn, for what a take adds; another equally short way, where there is one, for
    the route, else a square more."""
    if ask == "next":
        return [search.steps[step]["queue"][-1]]
    if ask == "order":
        right = added(search, step)
        taken = search.steps[step]["taken"]
        before = search.steps[step - 1]["counts"]
        already = [(taken[0] + dx, taken[1] + dy) for dx, dy in cases.MOVES
                   if (taken[0] + dx, taken[1] + dy) in before]
        if len(right) > 1 and step % 3 == 0:
            return right[::-1]
        return right[1:] if right and (step % 3 == 1 or not already) else right + already[:1]
    others = [way for way in shortest_ways(search) if sorted(way) != sorted(search.route[1:])]
    return others[0] if others else search.route[1:] + [search.target]


def sorted_marks(ask, answer, right):
    """The learner's marks of ANSWER as the board sorts them against RIGHT: [square, kind], the
    order's marks right only at their place."""
    if ask == "order":
        kinds = [[cases.square_name(*at), "right" if place < len(right) and right[place] == at
                  else "wrong"] for place, at in enumerate(answer)]
    else:
        kinds = [[cases.square_name(*at), "right" if at in right else "wrong"] for at in answer]
    missed = [[cases.square_name(*at), "missed"] for at in right if at not in answer]
    return sorted(kinds + missed)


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


def held_back(page):
    """What the terminal shows of the program's report (its route lines and table rows), in its
    rows and in what it gives a screen reader, and whether its note on holding them back is
    shown."""
    return {"rows": [row for row in page.terminal.rows() if REPORT.search(row)],
            "reader": [row for row in page.script(
                "return Array.from(document.querySelectorAll('#terminal .xterm-accessibility-tree"
                " > div'), (row) => row.textContent.replace(/\\u00a0/g, ' ').trimEnd())")
                if REPORT.search(row)],
            "note": page.script("return !document.getElementById('terminal-held').hidden")}


def assert_nothing_given_away(page, search, ask, step):
    """Nothing on the page shows, says or holds in its markup the answer to ASK at STEP, the
    terminal shows none of the program's report, and nothing that would show it works."""
    shown = page.board.snapshot()
    enabled = page.controls.enabled()
    where = f"{ask} at step {step}"
    assert [name for name in STEPPING if enabled[name]] == [], f"{where}: {enabled}"
    assert page.turn.shown()["picking"] == "answer", where
    # Nothing marks the queue's front.
    assert shown["next"] == [] and shown["outlines"]["next-ring"] == [], where
    assert not any(dashed for _, _, dashed in shown["queueLooks"]), where
    assert shown["moves"] == [] and shown["note"] == "", f"{where}: the route shown"
    assert "Route in" not in shown["text"], where
    # No total of steps or layers, which would tell the route's length.
    assert not re.search(r"Step \d+ of|layer \d+ of", shown["text"]), shown["text"]
    # The markup holds only the counts drawn, and no other way into the target.
    counts = {square["square"]: square["count"] for square in shown["squares"]}
    drawn = {at: count or None for at, count in shown["shown"].items()}
    assert counts == drawn, f"{where}: {counts} in the markup, {drawn} drawn"
    assert shown["alsoFrom"] == [], where
    assert held_back(page) == {"rows": [], "reader": [], "note": True}, where
    if ask == "next":
        count = len(search.steps[step]["queue"])
        assert shown["queue"] == [] and shown["queueTaken"] == \
            f"The queue holds {count} squares: which is its front is yours to say.", \
            f"{where}: {shown['queue']} {shown['queueTaken']!r}"
    if ask == "order":
        before = search.steps[step - 1]
        assert shown["tries"] == [] and shown["triesTable"] == [], f"{where}: tries shown"
        assert shown["queue"] == [cases.square_name(*at) for at in before["queue"][1:]], where
        assert {square["square"] for square in shown["squares"] if square["reached"] == "true"} \
            == set(names(before["counts"])), f"{where}: a square reached shows"
        assert "reached now" not in shown["text"] and "Joined" not in shown["queueTaken"], \
            f"{where}: {shown['text']!r} {shown['queueTaken']!r}"


def open_asked(page, search, more=""):
    page.load(link(search, more))
    page.turn.wait_for_ask(questions(search)[0][0])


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
    # The search whole at its end, the route drawn and the step buttons back, the terminal's
    # report shown.
    place = page.board.place()
    assert place == {"step": str(search.last), "steps": str(search.last),
                     "layer": str(len(search.layers) - 1)}
    assert sorted(to for _, to in page.board.lines()["moves"]) == names(search.walk()[1:])
    assert page.controls.enabled("first step") and page.turn.shown()["picking"] is None
    assert "Answered right: {0} of {0}".format(len(seen)) in page.turn.shown()["scoreText"]
    assert page.turn.shown()["question"].startswith("Every step is shown"), page.turn.shown()
    page.wait_for(lambda: held_back(page)["rows"] and not held_back(page)["note"],
                  "the route and the table in the terminal")
    assert held_back(page)["rows"][0].startswith("Jdi na pole") and \
        len(held_back(page)["rows"]) == len(search.route) + 4


def test_a_knight_on_its_target_leaves_nothing_to_predict_and_says_so(page):
    page.load(link(ON_TARGET))
    page.wait_for(lambda: page.board.step() == "0" and page.terminal.state() == "waiting",
                  "the search of one square")
    shown = page.turn.shown()
    assert shown["ask"] is None and shown["question"].startswith("Nothing to predict"), shown
    assert page.driver.find_element("id", "answer").is_enabled() is False
    assert page.driver.find_element("id", "reveal").is_enabled() is False
    # Nothing asked, nothing held back.
    page.wait_for(lambda: len(held_back(page)["rows"]) == 4, "the table in the terminal")


@pytest.mark.parametrize("search", [TIE, LONGEST], ids=repr)
def test_wrong_answers_of_each_kind_are_marked_wrong_and_sorted_beside_the_right(page, search):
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
        right = right_answer(search, ask, step)
        assert all(square in shown["verdict"] for square in written(right)), where
        # The step revealed with the learner's marks beside the program's, each right, wrong
        # or missed, and drawn so.
        assert shown["mine"] == sorted_marks(ask, wrong, right) == shown["mineDrawn"], where
        if ask == "order" and sorted(wrong) == sorted(right):
            assert "the right squares, in another order" in shown["verdict"], where
            assert "the queue keeps the order in which they joined it" in shown["verdict"], where
        if ask == "route" and wrong != search.route[1:] + [search.target]:
            assert "as short, but not the program's way" in shown["verdict"], where
            assert page.board.lines()["moves"], f"{where}: the route is not drawn"
        if ask == "next":
            assert page.board.squares()["taken"] == names(right), where
    # Stepped away from the step they were drawn at, the marks are gone.
    page.controls.click("step back")
    assert page.turn.shown()["mine"] == []


# Each: an answer to the first question of TIE (the take of (0 ; 0), which adds (2 ; 1), then
# (1 ; 2)), the verdict's start and the marks sorted.
ORDER_ANSWERS = [
    pytest.param([(2, 1), (1, 2)], "Right: this take adds (2 ; 1) and (1 ; 2) to the queue, in "
                 "this order.", [], id="right, in order"),
    pytest.param([(1, 2), (2, 1)], "Not so: the right squares, in another order: this take adds "
                 "(2 ; 1) and (1 ; 2)", [["1 2", "wrong"], ["2 1", "wrong"]], id="another order"),
    pytest.param([(2, 1), (2, 2)], "Not so: this take adds (2 ; 1) and (1 ; 2) to the queue, in "
                 "this order. (1 ; 2), a move away with no count yet, was missed. (2 ; 2) is not "
                 "a knight's move from (0 ; 0).", [["1 2", "missed"], ["2 1", "right"],
                                                   ["2 2", "wrong"]], id="a wrong square"),
    pytest.param([(0, 0), (2, 1), (1, 2)], "Not so: this take adds (2 ; 1) and (1 ; 2) to the "
                 "queue, in this order. (0 ; 0) is the square taken itself",
                 [["0 0", "wrong"], ["1 2", "wrong"], ["2 1", "wrong"]], id="the taken square"),
]


@pytest.mark.parametrize(("answer", "verdict", "marks"), ORDER_ANSWERS)
def test_an_order_is_right_only_in_the_queues_order(page, answer, verdict, marks):
    open_asked(page, TIE)
    assert asked(page) == ("order", 1)
    for place, (x, y) in enumerate(answer):
        page.board.click_square(x, y)
        # Each pick shows its number on its cell.
        assert page.turn.shown()["order"][cases.square_name(x, y)] == str(place + 1)
    page.turn.answer()
    shown = answered(page, 1)
    assert shown["verdict"].startswith(verdict), shown["verdict"]
    assert (shown["right"], shown["mine"], shown["mineDrawn"]) == (
        str(not marks).lower(), marks, marks)


def test_a_second_pick_takes_a_square_back_and_renumbers_the_later_ones(page):
    open_asked(page, LONGEST)
    for x, y in [(2, 1), (1, 2), (0, 0)]:
        page.board.click_square(x, y)
    page.wait_for(lambda: len(page.turn.shown()["order"]) == 3, "three picks")
    page.board.click_square(2, 1)
    assert page.turn.shown()["order"] == {"1 2": "1", "0 0": "2"}
    assert page.turn.shown()["selected"] == ["0 0", "1 2"]


@pytest.mark.parametrize(("step", "more", "first"), [
    pytest.param(5, "&step=5", ("next", 5), id="step 5"),
    pytest.param(6, "&step=6&try=0", ("order", 6), id="step 6 before its tries"),
    pytest.param(LONGEST.last, f"&step={LONGEST.last}", ("route", LONGEST.last),
                 id="the last step"),
    pytest.param(LONGEST.last, f"&step={LONGEST.last}&try=8", ("route", LONGEST.last),
                 id="the route's place"),
    pytest.param(99, "&step=99", ("route", LONGEST.last), id="past the end"),
])
def test_a_links_step_is_where_the_questions_start(page, step, more, first):
    page.load(link(LONGEST, more))
    page.turn.wait_for_ask(first[0])
    assert asked(page) == first
    if step == 99:
        assert f"ends at step {LONGEST.last}" in page.link.said()[0]
    assert page.focused().startswith("square ")


@pytest.mark.parametrize("reveals", [4, 5, len(questions(LONGEST)) - 1],
                         ids=lambda reveals: "{} at step {}".format(*questions(LONGEST)[reveals]))
def test_a_reload_asks_the_question_open_again_with_its_answer_unseen(page, reveals):
    open_asked(page, LONGEST)
    for _ in range(reveals):
        page.turn.reveal()
    page.turn.wait_for_ask(questions(LONGEST)[reveals][0])
    before = asked(page), page.link.address()[0], page.board.snapshot()
    if before[0][0] != "next":
        page.board.click_square(0, 0)  # a mark not yet answered, which the reload drops
    page.load_fresh(before[1])
    page.turn.wait_for_ask(before[0][0])
    assert (asked(page), page.link.address()[0]) == before[:2]
    shown = page.turn.shown()
    assert (shown["verdict"], shown["selected"], shown["score"]) == ("", [], [0, 0])
    assert_nothing_given_away(page, LONGEST, *asked(page))


def test_a_step_shown_without_an_answer_is_not_scored(page):
    open_asked(page, TIE)
    page.turn.reveal()
    page.turn.wait_for_ask("next")
    shown = page.turn.shown()
    assert (shown["right"], shown["score"]) == (None, [0, 0])
    assert shown["verdict"] == "Shown without an answer, not scored: this take adds (2 ; 1) " \
        "and (1 ; 2) to the queue, in this order."
    give(page, "next", right_answer(TIE, "next", 1))
    assert answered(page, 1)["score"] == [1, 1]
    for _ in range(2):
        page.turn.reveal()
    page.turn.wait_for_ask(None)
    assert page.turn.shown()["score"] == [1, 1] and page.board.lines()["moves"]


def test_a_one_move_route_shown_without_an_answer_says_so(page):
    page.load(link(ONE_MOVE, f"&step={ONE_MOVE.last}"))
    page.turn.wait_for_ask("route")
    page.turn.reveal()
    page.turn.wait_for_ask(None)
    assert page.turn.shown()["verdict"] == "Shown without an answer, not scored: the knight " \
        "reaches the target in one move, passing no square."


def test_page_down_shows_the_step_unanswered_for_a_class_and_page_up_does_nothing(page):
    open_asked(page, TIE)
    page.blur()
    for _ in questions(TIE):
        before = asked(page)
        page.type(Keys.PAGE_UP)
        assert asked(page) == before, "Page Up moved while a question was open"
        page.type(Keys.PAGE_DOWN)
        page.wait_for(lambda: asked(page) != before, f"Page Down past {before}")
        assert page.turn.shown()["verdict"].startswith("Shown without an answer")
    assert page.turn.ask() is None and page.turn.shown()["score"] == [0, 0]
    assert page.board.step() == str(TIE.last) and page.board.lines()["moves"]


@pytest.mark.parametrize(("ask", "reveals"), [("next", 1), ("order", 0), ("route", None)])
def test_while_a_question_is_open_no_button_key_or_link_shows_a_step(page, ask, reveals):
    open_asked(page, LONGEST)
    if reveals is None:
        while page.turn.ask() != "route":
            page.turn.reveal()
    else:
        for _ in range(reveals):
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


def test_the_terminal_holds_back_the_report_until_the_route_is_shown_or_the_mode_left(page):
    page.open_at_step(LONGEST.typed, 3)
    page.wait_for(lambda: held_back(page)["rows"], "the report in the terminal")
    assert not held_back(page)["note"]
    # Turned on after the report was printed, the mode takes it off the screen.
    page.controls.click("predict")
    page.turn.wait_for_ask("next")
    page.wait_for(lambda: held_back(page) == {"rows": [], "reader": [], "note": True},
                  "the report held back")
    # The program runs on as ever: its output is whole.
    assert page.terminal.transcript() == cases.expected("route_0_0_to_3_0")[
        :len(page.terminal.transcript())]
    page.controls.click("predict")
    page.wait_for(lambda: held_back(page)["rows"] and not held_back(page)["note"],
                  "the report shown once the mode is left")
    page.controls.click("predict")
    page.turn.wait_for_ask("next")
    while page.turn.ask() != "route":
        page.turn.reveal()
    assert held_back(page)["rows"] == []
    page.turn.reveal()
    page.wait_for(lambda: len(held_back(page)["rows"]) == len(LONGEST.route) + 4,
                  "the report once the route is shown")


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
    page.turn.answer()
    page.turn.wait_for_ask("next")
    assert page.reader.told("#verdict")["live"] == "polite"
    page.board.click_square(2, 1)
    page.turn.wait_for_ask("order")
    page.board.click_square(2, 1)
    cell = page.reader.told('#square-picker [data-square="2 1"]')
    assert cell["selected"] is True and page.turn.shown()["selected"] == ["2 1"]
    page.controls.click("show code")  # the pane drawn afresh keeps the marks
    assert page.turn.shown()["selected"] == ["2 1"]
    page.board.click_square(2, 1)  # a second pick takes the mark back
    assert page.reader.told('#square-picker [data-square="2 1"]')["selected"] is False


def cell_names(page):
    return page.script("return Object.fromEntries(Array.from(document.querySelectorAll("
                       "'#square-picker [data-square]'), (cell) => [cell.dataset.square,"
                       " cell.getAttribute('aria-label')]))")


# Each: how many questions to show unanswered from TIE's first, and cells' names then.
CELL_NAMES = [
    pytest.param(0, {"0 0": "(0 ; 0): K, the knight, count 0, taken", "2 1": "(2 ; 1)",
                     "3 3": "(3 ; 3): T, the target"}, id="the order of the first take"),
    pytest.param(1, {"0 0": "(0 ; 0): K, the knight, count 0, taken", "2 1": "(2 ; 1): count 1",
                     "1 2": "(1 ; 2): count 1", "3 3": "(3 ; 3): T, the target"},
                 id="the square taken next, the queue covered"),
    pytest.param(2, {"0 0": "(0 ; 0): K, the knight, count 0", "2 1":
                     "(2 ; 1): count 1, taken", "1 2": "(1 ; 2): count 1, in the queue",
                     "3 3": "(3 ; 3): T, the target"}, id="the order of the second take"),
]


@pytest.mark.parametrize(("reveals", "named"), CELL_NAMES)
def test_each_cell_is_named_by_what_the_board_shows_on_it(page, reveals, named):
    open_asked(page, TIE)
    for _ in range(reveals):
        page.turn.reveal()
    page.wait_for(lambda: len(page.turn.shown()["verdict"]) > 0 or reveals == 0, "revealed")
    names_now = cell_names(page)
    assert {at: names_now[at] for at in named} == named


# What the presenting view shows of each question, on one screen that does not scroll.
PRESENTED = ("question", "board", "answer", "turnButtons", "verdict", "tries", "buttons")


@pytest.mark.parametrize(("size", "phone", "more", "parts"), [
    pytest.param((360, 740), True, "", ("question", "board", "answer"), id="a phone"),
    pytest.param((1280, 800), False, "", ("question", "board", "answer"), id="1280 by 800"),
    pytest.param((1920, 1080), False, "", ("question", "board", "answer"), id="1920 by 1080"),
    pytest.param((1920, 1080), False, "&present=1", PRESENTED, id="presenting at 1920 by 1080"),
    pytest.param((1280, 720), False, "&present=1", PRESENTED, id="presenting at 1280 by 720"),
])
def test_the_question_the_board_and_answer_share_one_screen(browser_at, size, phone, more,
                                                           parts, speaking):
    page = browser_at(*size, phone=phone, languages=[speaking])
    if more:  # the projector's whole screen, as the presenting view is shown
        page.window.screen_size(*size)
    open_asked(page, LONGEST, more)
    count = 0
    while page.turn.ask() is not None:
        ask, step = asked(page)
        seen = page.window.parts(scrolled_to_the_board=not more)
        outside = outside_the_window(seen, parts)
        assert not outside, f"{ask} at step {step}: {outside} outside: {seen}"
        if more:
            assert seen["height"] <= size[1] and seen["scrolled"] == 0, \
                f"{ask} at step {step}: the view scrolls: {seen}"
        for x, y in right_answer(LONGEST, ask, step):
            if phone:
                page.board.tap_square(x, y)
            else:
                page.board.click_square(x, y)
        if ask != "next":
            page.turn.answer()
        count += 1
        assert answered(page, count)["score"] == [count, count], f"{ask} at step {step}"
        # The verdict in the window after the answer.
        seen = page.window.parts()
        outside = outside_the_window(seen, ("verdict",))
        assert not outside, f"{ask} at step {step}: the verdict outside the window: {seen}"


@pytest.mark.parametrize("size", [(1920, 1080), (1280, 720)], ids=["1920 by 1080", "1280 by 720"])
def test_a_clicker_reveals_each_question_in_turn_on_one_screen(browser_at, size, speaking):
    # Each question opens under the verdict of the one revealed before it, the longest there is.
    page = browser_at(1200, 1000, languages=[speaking])
    page.window.screen_size(*size)
    open_asked(page, LONGEST, "&present=1")
    kinds = set()
    while page.turn.ask() is not None:
        ask, step = asked(page)
        kinds.add(ask)
        seen = page.window.parts()
        outside = outside_the_window(seen, PRESENTED)
        assert not outside and seen["height"] <= size[1] and seen["scrolled"] == 0, \
            f"{ask} at step {step}: {outside} outside or the view scrolls: {seen}"
        page.type(Keys.PAGE_DOWN)
        page.wait_for(lambda: page.turn.ask() is None or asked(page) != (ask, step),
                      f"Page Down to reveal {ask} at step {step}")
    assert kinds == {"next", "order", "route"}


def test_the_mode_turned_on_and_off_keeps_the_search_and_znovu_keeps_it(page):
    page.open_at_step(LONGEST.typed, 3)
    page.controls.click("predict")
    page.turn.wait_for_ask("next")
    assert asked(page) == ("next", 3) and page.link.address()[0].endswith("&predict=1")
    page.board.click_square(*right_answer(LONGEST, "next", 3)[0])
    page.turn.wait_for_ask("order")
    page.controls.click("predict")
    page.turn.wait_for_ask(None)
    shown = page.turn.shown()
    assert not shown["boxShown"] and shown["picking"] is None
    assert page.board.step() == "4" and page.controls.enabled("step on")
    assert "predict" not in page.link.address()[0]
    page.controls.click("predict")
    page.turn.wait_for_ask("order")
    # Back where it was left: the order of take 4, and the score goes on.
    assert asked(page) == ("order", 4) and page.turn.shown()["score"] == [1, 1]
    page.controls.restart("click")
    page.wait_for(lambda: page.terminal.state() == "waiting", "the first prompt again")
    assert page.link.address()[0] == "#predict=1" and page.turn.shown()["on"]
    page.terminal.answer(TIE.typed)
    page.turn.wait_for_ask("order")
    assert asked(page) == ("order", 1) and page.turn.shown()["score"] == [1, 1]


@pytest.mark.parametrize(("level", "moves"), [("short", (1, 2)), ("middle", (3, 3)),
                                           ("long", (4, 5))])
def test_another_exercise_asks_a_random_pair_of_the_level_chosen(page, level, moves):
    page.open()
    page.wait_for(lambda: page.controls.enabled("predict"), "the mode's button to work")
    page.controls.click("predict")
    page.controls.choose("level", "long" if level != "long" else "short")
    page.controls.choose("level", level)
    assert page.link.address()[0] == f"#predict=1&level={level}"
    pairs = set()
    for count in range(1, 5):
        page.controls.click("another exercise")
        page.turn.wait_for_ask("order", "the exercise's first question")
        address = page.link.address()[0]
        found = re.fullmatch(r"#knight=(\d),(\d)&target=(\d),(\d)&step=1&try=0&predict=1"
                             r"&level=" + level, address)
        assert found, address
        knight, target = found.group(1, 2), found.group(3, 4)
        pairs.add((knight, target))
        search = cases.Search("drawn", tuple(map(int, knight + target)))
        assert moves[0] <= len(search.route) <= moves[1], f"{address}: {search.route}"
        assert page.focused() == "square 0 0"
        marks = {square["square"]: square["mark"] for square in page.board.squares()["squares"]
                 if square["mark"]}
        assert marks == {" ".join(knight): "knight", " ".join(target): "target"}
        # The score of the sitting goes on from one exercise to the next.
        assert page.turn.shown()["score"][1] == count - 1, page.turn.shown()
        page.turn.answer()  # none picked, right or wrong
        page.wait_for(lambda: page.turn.shown()["score"][1] == count, "the answer counted")
    assert len(pairs) > 1, "four exercises, all of one pair"


def test_a_links_level_is_chosen_and_kept(page):
    page.load("#predict=1&level=long")
    page.wait_for(lambda: page.controls.enabled("another exercise"), "another exercise")
    assert page.script("return document.getElementById('level').value") == "long"
    page.controls.click("another exercise")
    page.turn.wait_for_ask("order")
    assert page.link.address()[0].endswith("&predict=1&level=long")


def test_the_score_of_the_sitting_survives_a_reload_and_starts_again_when_asked(page):
    open_asked(page, TIE)
    give(page, "order", right_answer(TIE, "order", 1))
    give(page, "next", wrong_answer(TIE, "next", 1))
    answered(page, 2)
    page.load_fresh(link(ONE_MOVE))
    page.turn.wait_for_ask("order")
    shown = page.turn.shown()
    assert (shown["score"], shown["scoreText"]) == ([1, 2], "Answered right: 1 of 2.")
    page.controls.click("score from 0")
    assert page.turn.shown()["score"] == [0, 0]
    assert not page.controls.enabled("score from 0")
    page.load_fresh(link(ONE_MOVE))
    page.turn.wait_for_ask("order")
    assert page.turn.shown()["score"] == [0, 0]


def test_play_stops_when_the_mode_opens_a_question(page):
    page.open_at_step((0, 0, 3, 0), 0)
    page.controls.pace("0.25")
    page.controls.click("play")
    page.wait_for(lambda: page.board.step() != "0", "play to step on")
    page.controls.click("predict")
    page.wait_for(lambda: page.turn.ask() is not None, "a question")
    asked_at = page.board.place()
    page.driver.execute_script("return new Promise((done) => setTimeout(done, 1000))")
    assert page.board.place() == asked_at, "play went on past the open question"
    assert page.turn.ask() is not None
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
    page.turn.wait_for_ask("order")
    page.controls.focus(button)
    page.type(Keys.ENTER)
    page.wait_for(lambda: page.turn.shown()["score"] == [0, 0] and (
        page.turn.ask() != "order" or button == "predict"), f"{button} pressed")
    assert page.focused() == button


def test_on_a_phone_a_tap_shows_no_focus_ring_and_a_double_tap_answers_once(browser_at):
    page = browser_at(360, 740, phone=True)
    open_asked(page, TIE)
    ring = ("return getComputedStyle(document.activeElement).outlineStyle + ' ' +"
            " getComputedStyle(document.querySelector('#square-picker [data-square=\"2 1\"]'))"
            ".outlineStyle")
    assert page.focused() == "square 0 0" and page.script(ring) == "none none", \
        "the focus that the page set shows a ring"
    page.board.tap_square(2, 1)
    page.board.tap_square(1, 2)
    page.turn.answer()
    page.turn.wait_for_ask("next")
    # The tapped squares keep no outline, neither a hover's nor the focus's.
    assert page.script(ring) == "none none"
    # A double tap on the square taken next: one answer, and nothing marked in the next
    # question. The page notes when each tap's click came.
    page.script("window.taps = []; document.getElementById('square-picker').addEventListener("
                "'click', (event) => window.taps.push(event.timeStamp), true);")
    page.board.tap_square(2, 1)
    page.board.tap_square(2, 1)
    page.wait_for(lambda: len(page.script("return window.taps")) == 2, "both taps' clicks")
    first, second = page.script("return window.taps")
    assert second - first < 500, f"the taps came {second - first:.0f} ms apart: no double tap"
    page.turn.wait_for_ask("order")
    assert page.turn.shown()["score"] == [2, 2] and page.turn.shown()["selected"] == []
    page.type(Keys.ARROW_RIGHT)
    assert page.script(ring).split()[0] == "solid", "a key pressed shows no focus ring"
