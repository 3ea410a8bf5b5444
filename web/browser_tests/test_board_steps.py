"""The board beside the terminal shows the program's own search one step at a time, from step 0
once the table is printed: each step of each dialogue, walked on by click and back again by
keyboard, must be the step of a search of the test's own (the square taken, its eight tries and
their table, the queue with its counts, the square taken next, the tree, the counts, and at the
last step the route and the other ways in); the first and last, layer and play buttons, the keys
and the final wait move between those steps."""

import re

import pytest

import cases
from cases import SEARCHES, square_name
from pages import BEFORE_TABLE, PLAY, Keys

PLAY_STEP_S = 0.5
WALKED = [pytest.param(search, step, id=f"{search.name}, step {step}",
                       marks=pytest.mark.xdist_group(search.name))
          for search in SEARCHES for step in range(search.last + 1)]
STEPPED = [pytest.param(search, id=search.name, marks=pytest.mark.xdist_group(search.name))
           for search in SEARCHES if search.last > 0]


def other_ways_in(search):
    """The squares one move from the target whose count is one less than the target's, but for
    the one the route comes through: "X Y;X Y", sorted."""
    walk = search.walk()
    if len(walk) < 2:
        return ""
    final = search.steps[-1]["counts"]
    target = search.target
    others = [at for at, count in final.items() if count == len(walk) - 2 and at != walk[-2] and
              sorted((abs(at[0] - target[0]), abs(at[1] - target[1]))) == [1, 2]]
    return ";".join(square_name(*at) for at in sorted(others))


def expected_at(search, step):
    at = search.steps[step]
    last = step == search.last
    walk = search.walk()
    final = search.steps[-1]["counts"]
    shown = {}
    for x in range(cases.BOARD_SIZE):
        for y in range(cases.BOARD_SIZE):
            now = at["counts"].get((x, y))
            shown[square_name(x, y)] = (str(now) if now is not None else
                                        "-1" if last and (x, y) not in final else "")
    return {
        "step": str(step), "steps": str(search.last),
        "layer": str(search.layers.index(step)) if step in search.layers else "",
        "taken": [square_name(*at["taken"])] if at["taken"] else [],
        "outlined": [square_name(*at["taken"])] if at["taken"] else [],
        "tries": at["tries"], "queue": [square_name(*queued) for queued in at["queue"]],
        # At the last step, the route's heads stand in its squares in place of their pointers.
        "tree": sorted(move for move in at["tree"] if not last or
                       tuple(map(int, move[1].split())) not in walk[1:]), "shown": shown,
        "moves": [[square_name(*a), square_name(*b)] for a, b in zip(walk, walk[1:])]
        if last else [],
        "order": [str(order) for order in range(1, len(walk))] if last else [],
        "alsoFrom": [other_ways_in(search)],
        "counts": {square_name(x, y): str(search.counts[x][y])
                   for x in range(cases.BOARD_SIZE) for y in range(cases.BOARD_SIZE)},
        "queueCounts": [[square_name(*queued), str(at["counts"][queued]),
                         str(at["counts"][queued])] for queued in at["queue"]],
        "next": [square_name(*at["queue"][0])] if not last and at["queue"] else [],
        # Bold where it joined at the step, outlined where it is taken next.
        "queueLooks": [[square_name(*queued), queued in at["joined"], place == 0 and not last]
                       for place, queued in enumerate(at["queue"])],
        "alsoIn": other_ways_in(search).split(";") if last and other_ways_in(search) else [],
    }


@pytest.mark.parametrize("way", ["on by click", "back by keyboard"])
@pytest.mark.parametrize(("search", "step"), WALKED)
def test_board_shows_the_search_at_each_step(board_walk, search, step, way):
    shown = board_walk(search)["on" if way.startswith("on") else "back"][step]
    got = dict(shown, tree=sorted(shown["tree"]), counts={
        square["square"]: square["count"] for square in shown["squares"]},
        queueCounts=[queued[:3] for queued in shown["queueCounts"]])
    for key, value in expected_at(search, step).items():
        assert got[key] == value, f"{key} is {got[key]}, not {value}"
    # The next square and the other ways in are outlined where they are said to be.
    assert shown["outlines"] == {"next-ring": got["next"], "also-in-ring": got["alsoIn"]}
    assert_tries_table(search, step, shown["triesTable"])


def assert_tries_table(search, step, rows):
    """Each try in a row of its own, in slot order: its move as the numbers added to the square
    taken, the square it leads to, and what became of it in words that tell the outcomes apart
    and give the count the square has, where it is on the board. Node holds the words."""
    tries = search.steps[step]["tries"]
    assert [row[0] for row in rows] == [slot for slot, *_ in tries], rows
    words = {}
    for (slot, start, to, outcome), (_, slot_cell, move, square, said) in zip(tries, rows):
        (x, y), (to_x, to_y) = (map(int, name.split()) for name in (start, to))
        assert slot_cell == slot and re.fullmatch(r"[+-]\d [+-]\d", move), (slot, move)
        assert tuple(map(int, move.split())) == (to_x - x, to_y - y), f"slot {slot}: {move}"
        assert square == f"({to_x} ; {to_y})", f"slot {slot}: {square}"
        count = search.steps[step]["counts"].get((to_x, to_y))
        assert re.findall(r"\d+", said) == ([] if count is None else [str(count)]), \
            f"slot {slot}, {outcome}: {said}"
        words.setdefault(outcome, set()).add(re.sub(r"\d+", "N", said))
    assert all(len(said) == 1 for said in words.values()), words
    assert len(set().union(*words.values())) == len(words), f"outcomes said alike: {words}"


@pytest.mark.parametrize(("search", "step"), WALKED)
def test_queued_squares_show_their_counts_colour(board_walk, search, step):
    shown = board_walk(search)["on"][step]
    for square, count, _, colour in shown["queueCounts"]:
        want = "rgb({}, {}, {})".format(*bytes.fromhex(shown["legend"][count][1:]))
        assert colour == want, f"{square} in the queue, count {count}, is shown in {colour}"


@pytest.mark.parametrize("search", SEARCHES)
def test_board_opens_at_the_knight_alone_with_play_ready(board_walk, search):
    shown = board_walk(search)["on"][0]
    assert (shown["step"], shown["queue"]) == ("0", [square_name(*search.knight)])
    enabled = {name for name, on in shown["buttons"].items() if on}
    moving = {"first step", "step back", "play", "step on", "last step"}
    assert enabled & moving == (set() if search.last == 0 else {"play", "step on", "last step"})


@pytest.mark.parametrize(("search", "step"), WALKED)
def test_board_says_what_the_step_did(board_walk, search, step):
    shown = board_walk(search)["back"][step]
    at = search.steps[step]
    last = step == search.last
    assert shown["text"].startswith(f"Step {step} of {search.last}:"), shown["text"]
    if step in search.layers:
        layer = search.layers.index(step)
        assert f"(layer {layer} of {len(search.layers) - 1})" in shown["text"], shown["text"]
    # The route in words, with its arrows, at the last step alone.
    route = re.search(r"Route in \d+ moves?: from the knight|The knight already stands on the "
                      "target", shown["text"])
    assert bool(route) == last, shown["text"]
    assert bool(shown["note"]) == last, shown["note"]
    if at["taken"]:
        assert "({} ; {})".format(*at["taken"]) in shown["queueTaken"], shown["queueTaken"]
    else:
        assert "knight" in shown["queueTaken"], shown["queueTaken"]
    # The squares that joined are said to have joined; once the search has stopped, those
    # still queued are said to be left in the queue.
    joined = [f"({x} ; {y})" for x, y in at["joined"]] if at["taken"] else []
    assert all(name in shown["queueTaken"].partition("Joined at its back:")[2]
               for name in joined), shown["queueTaken"]
    assert ("Joined at its back" in shown["queueTaken"]) == bool(joined), shown["queueTaken"]
    assert ("left in the queue" in shown["queueTaken"]) == last, shown["queueTaken"]
    if last:
        # Why squares beside the target have its count too, where some do.
        distance = len(search.route)
        shared = sum(row.count(distance) for row in search.counts) > 1
        assert shared == ("all eight moves of" in shown["note"]), shown["note"]


@pytest.mark.parametrize("search", STEPPED)
def test_focus_moves_to_the_other_button_at_either_end(board_walk, search):
    walked = board_walk(search)
    assert (walked["focus at the first"], walked["focus at the last"]) == \
        ("step on", "step back")


def test_board_is_empty_before_a_table(page):
    page.open()
    page.wait_for(lambda: page.board.text() != "", "the board's first words")
    cases.assert_board_empty(page, cases.PICK_THE_KNIGHT)
    page.terminal.type_line("1")  # the knight's y is typed, not picked
    page.terminal.wait_for_prompt("Zadej y souradnici kone: ")
    cases.assert_board_empty(page, BEFORE_TABLE)


@pytest.mark.parametrize("search", STEPPED)
def test_layer_buttons_step_from_layer_to_layer(page, search):
    page.type_dialogue(search.typed)
    on = []
    while page.controls.enabled("layer on"):
        page.controls.press("layer on", Keys.SPACE if len(on) % 2 else Keys.ENTER)
        on.append(int(page.board.step()))
    assert on == search.layers[1:]
    assert page.focused() == "layer back"
    back = []
    while page.controls.enabled("layer back"):
        page.controls.click("layer back")
        back.append(int(page.board.step()))
    assert back == search.layers[-2::-1]
    assert page.focused() == "layer on"


@pytest.mark.parametrize("search", STEPPED)
def test_first_and_last_step_buttons_go_to_either_end(page, search):
    page.open_at_step(search.typed, 0)
    page.controls.click("last step")
    assert page.board.step() == str(search.last)
    assert page.focused() == "first step"  # the button pressed can no longer be
    page.controls.press("first step", Keys.ENTER)
    assert page.board.step() == "0"
    assert page.focused() == "last step"


@pytest.mark.parametrize("search", STEPPED)
def test_play_runs_from_the_knight_alone_to_the_end(page, search):
    """Play from step 0, where the board opens, says Pause while it runs, no faster than its pace,
    and stops at the last step, which stays shown; played again from there, it starts again at
    0."""
    page.type_dialogue(search.typed)
    seen, playing = set(), set()
    ended = []

    def at_the_end():
        step, play = page.step_and_play()
        seen.add(int(step))
        if step != str(search.last):
            playing.add(play)
        elif len(seen) > 1:
            ended.append(play)
        return bool(ended)

    started = page.driver.execute_script("return performance.now()")
    page.controls.click("play")
    page.wait_for(at_the_end, "play to reach the last step", search.last * PLAY_STEP_S * 1.5 + 2)
    took = (page.driver.execute_script("return performance.now()") - started) / 1000
    # A busy machine only slows play: never faster than its pace.
    assert took >= 0.8 * search.last * PLAY_STEP_S, f"{search.last} steps in {took:.2f} s"
    assert playing == {"Pause"}
    assert ended == [PLAY]
    page.stays(lambda: page.board.step() == str(search.last), "the last step",
               3 * PLAY_STEP_S)  # past where a further step would come
    assert seen == set(range(search.last + 1))
    page.controls.click("play")
    assert page.step_and_play() == ("0", "Pause")


@pytest.mark.parametrize("stop", ["play", "step back"])
def test_pause_or_a_step_stops_play(page, stop):
    page.open_at_step(SEARCHES[-1].typed, 0)
    page.controls.click("play")
    page.wait_for(lambda: page.board.step() != "0", "play to take a step")
    page.controls.click(stop)
    stopped_at = page.board.step()
    page.stays(lambda: page.board.step() == stopped_at, f"step {stopped_at}",
               3 * PLAY_STEP_S)  # past where play's next step would come
    assert page.controls.play_text() == PLAY


def test_play_is_not_offered_without_steps(page):
    page.type_dialogue((1, 2, 1, 2))
    assert not page.controls.enabled("play")


def test_a_line_without_new_output_leaves_the_step_shown(page):
    page.open_at_step(SEARCHES[-1].typed, 0)
    page.terminal.focus()
    page.type(Keys.ENTER)  # at the final wait: handed on, nothing printed
    page.terminal.wait_for_input("the final wait after Enter alone")
    assert page.board.step() == "0"


def key_row(focus, key, place, after=None, held=None):
    """A row of the keys' table: with the focus on FOCUS ("nothing", "terminal", "pace" or a
    control), KEY (with HELD down) from step 5 of the longest route, whole, leaves the board at
    PLACE (step, tries, the kind of findRoute's line lit) and the focus on AFTER (FOCUS where
    that is None)."""
    names = {Keys.ARROW_RIGHT: "ArrowRight", Keys.ARROW_LEFT: "ArrowLeft", Keys.PAGE_DOWN:
             "PageDown", Keys.PAGE_UP: "PageUp", Keys.HOME: "Home", Keys.END: "End",
             Keys.ARROW_DOWN: "ArrowDown", Keys.ARROW_UP: "ArrowUp"}
    pressed = f"{held.title()}-{names[key]}" if held else names[key]
    return pytest.param(focus, held, key, place, after or focus,
                        id=f"{pressed} with the focus on {focus}")


STAYS = ("5", "8", "loop")
# Each key in each direction from each kind of place the focus can be.
KEY_ROWS = [
    *(key_row(focus, key, place, "layer on" if (focus, key) == ("layer back", Keys.HOME) else None)
      for focus in ("nothing", "layer back") for key, place in (
          (Keys.ARROW_RIGHT, ("6", "8", "loop")), (Keys.PAGE_DOWN, ("6", "8", "loop")),
          (Keys.ARROW_LEFT, ("4", "8", "loop")), (Keys.PAGE_UP, ("4", "8", "loop")),
          (Keys.HOME, ("0", "0", "loop")), (Keys.END, ("13", "8", "loop")))),
    # With Shift, one line of findRoute: on to the next take, back to the for's last check.
    key_row("nothing", Keys.ARROW_RIGHT, ("6", "0", "take"), held="shift"),
    key_row("nothing", Keys.ARROW_LEFT, ("5", "8", "slot"), held="shift"),
    key_row("layer back", Keys.ARROW_RIGHT, ("6", "0", "take"), held="shift"),
    key_row("layer back", Keys.ARROW_LEFT, ("5", "8", "slot"), held="shift"),
    # Keys with Alt, Ctrl or Meta are the browser's. (Alt with ArrowLeft would go back a page.)
    key_row("nothing", Keys.ARROW_RIGHT, STAYS, held="alt"),
    key_row("nothing", Keys.PAGE_DOWN, STAYS, held="alt"),
    key_row("layer back", Keys.ARROW_RIGHT, STAYS, held="ctrl"),
    key_row("nothing", Keys.END, STAYS, held="ctrl"),
    # A field that takes arrows itself keeps them, and Home and End; the terminal keeps every key.
    *(key_row("pace", key, STAYS) for key in (
        Keys.ARROW_RIGHT, Keys.ARROW_LEFT, Keys.ARROW_DOWN, Keys.ARROW_UP, Keys.HOME, Keys.END)),
    *(key_row("terminal", key, STAYS) for key in (
        Keys.ARROW_RIGHT, Keys.ARROW_LEFT, Keys.PAGE_DOWN, Keys.PAGE_UP, Keys.HOME, Keys.END)),
    # A clicker's Page Down and Page Up step the board from the pace too.
    key_row("pace", Keys.PAGE_DOWN, ("6", "8", "loop")),
    key_row("pace", Keys.PAGE_UP, ("4", "8", "loop")),
    key_row("pace", Keys.ARROW_RIGHT, STAYS, held="shift"),
    # A button that the key disables hands the focus to the one that steps the other way.
    key_row("step on", Keys.END, ("13", "8", "loop"), "step back"),
    key_row("last step", Keys.END, ("13", "8", "loop"), "first step"),
    key_row("step back", Keys.HOME, ("0", "0", "loop"), "step on"),
    key_row("first step", Keys.HOME, ("0", "0", "loop"), "last step"),
    key_row("step on", Keys.ARROW_RIGHT, ("6", "8", "loop")),
]


@pytest.mark.parametrize(("focus", "held", "key", "place", "after"), KEY_ROWS)
def test_keys_step_the_board_where_the_focus_lets_them(page, focus, held, key, place, after):
    page.open_at_step(SEARCHES[-1].typed, 5)
    if focus == "nothing":
        page.blur()
    elif focus == "terminal":
        page.terminal.focus()
    else:
        page.controls.focus(focus)
    at = page.window.scroll_to(40)  # the page scrolled a little, so that a scroll would show
    if held:
        page.chord(held, key)
    else:
        page.type(key)
    assert cases.place(page) == place
    assert page.focused() == {"nothing": "body"}.get(after, after)
    if after not in ("nothing", "terminal"):
        assert page.focus_shown(), f"no focus ring on {after}"
    # A key the board takes does not scroll the page too. (The terminal's keys may scroll it, and
    # the browser's own with Alt or Ctrl may scroll the page.)
    if focus != "terminal" and held in (None, "shift"):
        assert page.window.scrolled() == at, "the page scrolled as well"


@pytest.mark.parametrize("pace", ["0.25", "0.5", "1", "2", "3"])
def test_play_keeps_the_pace_chosen(page, pace):
    """Two steps, each no sooner than the pace (a busy machine only slows play)."""
    page.open_at_step(SEARCHES[0].typed, 0)
    page.controls.pace(pace)
    started = page.driver.execute_script("return performance.now()")
    page.controls.click("play")
    page.wait_for(lambda: page.board.step() == "2", "play to the last step",
                  4 * float(pace) + 3)
    took = (page.driver.execute_script("return performance.now()") - started) / 1000
    assert took >= 2 * 0.9 * float(pace), f"two steps in {took:.2f} s at {pace} s a step"


def test_a_pace_chosen_during_play_holds_from_the_next_step(page):
    page.open_at_step(SEARCHES[-1].typed, 0)
    page.controls.click("play")
    page.wait_for(lambda: page.board.step() == "1", "play's first step")
    page.controls.pace("2")
    changed = page.driver.execute_script("return performance.now()")
    # The step after the one shown may still come at the old pace; the one after it, 2 s later.
    at = int(page.board.step())
    assert at + 2 <= SEARCHES[-1].last, f"play reached step {at} before the pace changed"
    page.wait_for(lambda: int(page.board.step()) >= at + 2, "play's steps at the new pace", 8)
    took = (page.driver.execute_script("return performance.now()") - changed) / 1000
    assert took >= 0.9 * 2, f"two steps in {took:.2f} s once the pace was 2 s"
    assert page.controls.play_text() == "Pause"
