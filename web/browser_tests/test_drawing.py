"""What the board draws at each step of each walked search, apart from what its data attributes
say: each square's fill and count, the letters and the target's ring on their squares, the labels,
each line where it belongs with a head where it reaches one (a try between squares from side to
side, a move off the board and the tree's pointers inside their squares, so that at a take step
the only lines across squares are its tries, which never cross), each number on its own line and
none but the route's at the last step, what lies on top of what, and the legend."""

import math
import re

import pytest

from cases import BOARD_SIZE, SEARCHES, square_name

WALKED = [pytest.param((search, step), id=f"{search.name}, step {step}",
                       marks=pytest.mark.xdist_group(search.name))
          for search in SEARCHES for step in range(search.last + 1)]


@pytest.fixture(params=WALKED)
def shown(request, board_walk):
    search, step = request.param
    return board_walk(search)["back"][step]


class Geometry:
    """Where the board's squares stand, from the boxes it draws."""

    def __init__(self, shown):
        self.boxes = shown["boxes"]
        every = sorted(square_name(x, y) for x in range(BOARD_SIZE) for y in range(BOARD_SIZE))
        assert sorted(self.boxes) == every
        self.x0, self.y0, self.width, _, _ = self.boxes["0 0"]
        self.cell = self.boxes["0 1"][0] - self.x0
        edge = (self.cell - self.width) / 2
        self.board = (self.x0 - edge, self.y0 - edge, self.x0 - edge + BOARD_SIZE * self.cell,
                      self.y0 - edge + BOARD_SIZE * self.cell)

    def square(self, name):
        left, top, size, _, _ = self.boxes[name]
        return left, top, left + size, top + size

    def centre(self, name):
        x, y = map(int, name.split())
        return (self.x0 + y * self.cell + self.width / 2, self.y0 + x * self.cell + self.width / 2)


def inside(x, y, box, slack=0.5):
    left, top, right, bottom = box
    return left - slack <= x <= right + slack and top - slack <= y <= bottom + slack


def off_line(point, start, end):
    """How far POINT lies from the line through START and END, and how far along it from START
    towards END."""
    (px, py), (x1, y1), (x2, y2) = point, start, end
    length = math.hypot(x2 - x1, y2 - y1)
    along = ((px - x1) * (x2 - x1) + (py - y1) * (y2 - y1)) / length
    return abs((px - x1) * (y2 - y1) - (py - y1) * (x2 - x1)) / length, along


def on_segment(point, start, end, beyond=False):
    """Whether POINT lies on the line through START and END, between them or, with BEYOND, past
    END."""
    across, along = off_line(point, start, end)
    length = math.hypot(end[0] - start[0], end[1] - start[1])
    return across < 1 and (along > length if beyond else 0 < along < length)


def marked(shown):
    return {name: square["square"] for square in shown["squares"]
            for name in (square["mark"] or "").split()}


def test_each_square_is_filled_with_its_counts_colour(shown):
    for square in shown["squares"]:
        *_, fill = shown["boxes"][square["square"]]
        count = shown["shown"][square["square"]]
        want = shown["legend"].get(count) if square["reached"] == "true" else "#ffffff"
        assert fill == want, f"square {square['square']} showing {count!r} is filled {fill}"


def test_counts_stand_at_their_squares_centres(shown):
    geometry = Geometry(shown)
    for square, text, x, y in shown["countsAt"]:
        cx, cy = geometry.centre(square)
        assert not text or math.hypot(x - cx, y - cy) <= 3, \
            f"the count of {square} is drawn at ({x:.0f}, {y:.0f}), not at ({cx:.0f}, {cy:.0f})"


def test_squares_never_reached_are_dashed_once_the_search_stops(shown):
    never = [square["square"] for square in shown["squares"] if square["count"] == "-1"] \
        if shown["step"] == shown["steps"] else []
    assert shown["dashed"] == never


def test_k_and_t_stand_on_the_knights_and_the_targets_squares(shown):
    geometry = Geometry(shown)
    squares = marked(shown)
    assert sorted(squares) == ["knight", "target"]
    for text, x, y in shown["letters"]:
        assert text in ("K", "T", "KT"), f"a square is marked {text!r}"
        for letter, name in (("K", "knight"), ("T", "target")):
            assert letter not in text or inside(x, y, geometry.square(squares[name]), 0), \
                f"{letter} stands at ({x:.0f}, {y:.0f}), off the {name}'s square {squares[name]}"
    for name, letter in (("knight", "K"), ("target", "T")):
        assert any(letter in text and inside(x, y, geometry.square(squares[name]))
                   for text, x, y in shown["letters"]), f"no {letter} on {squares[name]}"


def test_the_targets_ring_lies_within_its_square(shown):
    geometry = Geometry(shown)
    assert [square for square, _ in shown["rings"]] == [marked(shown)["target"]]
    for square, (left, top, right, bottom) in shown["rings"]:
        assert inside(left, top, geometry.square(square), 0) and \
            inside(right, bottom, geometry.square(square), 0), \
            f"the ring of {square} is drawn from ({left:.0f}, {top:.0f}) to ({right:.0f}," \
            f" {bottom:.0f})"


def test_labels_name_the_rows_and_columns(shown):
    """x=N left of row N, y=N above column N."""
    geometry = Geometry(shown)
    left, top, _, _ = geometry.board
    assert sorted(text for text, _, _ in shown["labels"]) == sorted(
        f"{axis}={number}" for axis in "xy" for number in range(BOARD_SIZE))
    for text, x, y in shown["labels"]:
        axis, _, number = text.partition("=")
        at = int(number)
        if axis == "x":
            assert x < left and top + at * geometry.cell < y < top + (at + 1) * geometry.cell, \
                f"{text} stands at ({x:.0f}, {y:.0f})"
        else:
            assert y < top and left + at * geometry.cell < x < left + (at + 1) * geometry.cell, \
                f"{text} stands at ({x:.0f}, {y:.0f})"


SIDE_SLACK = 2  # how far inside a square's side a line between squares may end


def at_side(x, y, box):
    """Whether (X, Y) lies on the side of BOX, or just inside it."""
    left, top, right, bottom = box
    return inside(x, y, box) and not inside(x, y, (left + SIDE_SLACK, top + SIDE_SLACK,
                                                   right - SIDE_SLACK, bottom - SIDE_SLACK))


def test_each_line_lies_where_it_belongs(shown):
    """On the line between the two squares' centres, pointing from its start towards its end: a
    try between squares from its start's side to its end's, an arrow of the route from its
    start's side to well inside its end, at least an eighth of a side from each edge; a try off
    the board wholly inside the square taken; the tree's pointer wholly inside the square it was
    reached, pointing towards the square it came from."""
    geometry = Geometry(shown)
    for start, end, x1, y1, x2, y2, kind, _, _ in shown["lines"]:
        if kind == "tree-move":
            start, end = end, start  # it lies in the square reached, and points back
        (fx, fy) = geometry.centre(start)
        (tx, ty) = geometry.centre(end)  # off the board too, where its centre would be
        (start_off, start_along), (end_off, end_along) = (
            off_line(point, (fx, fy), (tx, ty)) for point in ((x1, y1), (x2, y2)))
        drawn, meant = math.atan2(y2 - y1, x2 - x1), math.atan2(ty - fy, tx - fx)
        centred = start_off < 1 and end_off < 1 and 0 < start_along < end_along and \
            abs(math.remainder(drawn - meant, 2 * math.pi)) <= 0.05
        if kind == "tree-move" or end not in geometry.boxes:
            placed = inside(x1, y1, geometry.square(start), 0) and \
                inside(x2, y2, geometry.square(start), 0)
        elif kind == "route-move":  # its head's tip well inside the square it reaches
            left, top, right, bottom = geometry.square(end)
            well = geometry.width / 8
            placed = at_side(x1, y1, geometry.square(start)) and \
                inside(x2, y2, (left + well, top + well, right - well, bottom - well), 0)
        else:
            placed = at_side(x1, y1, geometry.square(start)) and \
                at_side(x2, y2, geometry.square(end))
        assert centred and placed, f"the {kind} from {start} to {end} is drawn from" \
            f" ({x1:.0f}, {y1:.0f}) to ({x2:.0f}, {y2:.0f})"


def test_the_trees_pointers_have_a_shaft_that_reads(shown):
    """Each pointer's shaft, before its head, at least twice the head's length and 14 px long
    at the desktop's size, as the board is drawn at 1280 by 800."""
    length, before_end = shown["headSizes"]["tree-head"]
    per_unit = shown["boardWidth"] / shown["viewBox"][0]
    for start, end, x1, y1, x2, y2, kind, *_ in shown["lines"]:
        if kind == "tree-move":
            shaft = math.hypot(x2 - x1, y2 - y1) - before_end * length
            assert shaft >= 2 * length and shaft * per_unit >= 14, \
                f"the pointer in {end}: a shaft of {shaft * per_unit:.1f} px, a head of" \
                f" {length * per_unit:.1f} px"


def test_a_move_off_the_board_ends_in_a_cross_inside_the_square_taken(shown):
    geometry = Geometry(shown)
    off = {slot: start for slot, start, _, outcome in shown["tries"] if outcome == "off"}
    assert sorted(slot for slot, *_ in shown["offEnds"]) == sorted(off)
    for slot, left, top, right, bottom in shown["offEnds"]:
        assert inside(left, top, geometry.square(off[slot]), 0) and \
            inside(right, bottom, geometry.square(off[slot]), 0), \
            f"the cross of slot {slot} is drawn from ({left:.0f}, {top:.0f}) to ({right:.0f}," \
            f" {bottom:.0f}), outside {off[slot]}"
        # A cross large enough to see: a twentieth of a square each way at least.
        assert min(right - left, bottom - top) >= geometry.width / 20, \
            f"the cross of slot {slot} is {right - left:.1f} by {bottom - top:.1f}"


def crossing(first, second):
    """Whether two segments, each (x1, y1, x2, y2), cross at a point inside both."""
    def side(ax, ay, bx, by, px, py):
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax)
    a, b = first, second
    return side(*a, *b[:2]) * side(*a, *b[2:]) < 0 and side(*b, *a[:2]) * side(*b, *a[2:]) < 0


def test_at_a_take_step_only_its_tries_cross_squares_and_never_each_other(shown):
    if shown["step"] in ("0", shown["steps"]):
        return  # the knight alone; the route in front
    geometry = Geometry(shown)
    across = []
    for start, end, x1, y1, x2, y2, kind, _, _ in shown["lines"]:
        box = geometry.square(end if kind == "tree-move" else start)
        if not (inside(x1, y1, box, 0) and inside(x2, y2, box, 0)):
            assert kind.startswith("try-move"), \
                f"the {kind} from {start} to {end} crosses squares at a take step"
            across.append((start, end, (x1, y1, x2, y2)))
    for at, (start, end, line) in enumerate(across):
        for other_start, other_end, other in across[at + 1:]:
            assert not crossing(line, other), f"the tries from {start} to {end} and from" \
                f" {other_start} to {other_end} cross"


def test_arrows_have_heads_where_they_reach_a_square_in_their_own_colour(shown):
    for start, end, *_, kind, _, head in shown["lines"]:
        want = not kind.startswith("try-move") or "reached" in kind.split()
        assert head == want, f"the {kind} from {start} to {end} is drawn" \
            f" {'with' if head else 'without'} an arrow's head"
    for kind, end, stroke, head in shown["heads"]:
        assert head == stroke, f"the {kind} to {end} is drawn in {stroke} with a head in {head}"


def test_each_number_stands_on_its_own_line(shown):
    """A try's slot number at the middle of its line between squares, but for the last step's
    tries, which stand behind the route unnumbered; a route move's order on its arrow; no number
    on no line, so that at the last step no number on the board has two meanings."""
    badges = list(shown["badges"])
    last = shown["step"] == shown["steps"]
    for start, end, x1, y1, x2, y2, kind, number, _ in shown["lines"]:
        if kind == "tree-move" or "off" in kind.split() or (last and kind != "route-move"):
            continue
        badge_kind = "order" if kind == "route-move" else "slot"
        middle = ((x1 + x2) / 2, (y1 + y2) / 2)
        on_it = [badge for badge in badges if badge[:2] == [number, badge_kind] and
                 on_segment(badge[2:4], (x1, y1), (x2, y2)) and
                 (badge_kind == "order" or math.hypot(badge[2] - middle[0],
                                                      badge[3] - middle[1]) < 1)]
        assert on_it, f"no {badge_kind} {number} stands on the {kind} from {start} to {end}"
        badges.remove(on_it[0])
    assert not badges, f"numbers on no line: {badges}"
    if last:
        assert not [badge for badge in shown["badges"] if badge[1] == "slot"]


def test_numbers_are_centred_in_their_discs_and_clear_of_each_other(shown):
    view_width, view_height = shown["viewBox"]
    for at, (text, kind, x, y, off_centre, radius) in enumerate(shown["badges"]):
        assert off_centre <= 2, f"the {kind} number {text} is {off_centre:.0f} px off its disc"
        assert radius <= x <= view_width - radius and radius <= y <= view_height - radius, \
            f"the {kind} number {text} at ({x:.0f}, {y:.0f}) is cut off"
        for other, other_kind, ox, oy, _, other_radius in shown["badges"][at + 1:]:
            assert math.hypot(x - ox, y - oy) >= radius + other_radius, \
                f"the {kind} number {text} and the {other_kind} number {other} overlap"


def test_the_view_box_holds_the_board_with_little_to_spare(shown):
    """The board fills the room the page gives it: beyond its squares, the labels alone, and a
    few units for the outlines at the right and the bottom."""
    geometry = Geometry(shown)
    view_width, view_height = shown["viewBox"]
    room = [view_width - geometry.board[2], view_height - geometry.board[3]]
    assert all(0 <= margin <= 6 for margin in room) and geometry.board[0] <= 40 and \
        geometry.board[1] <= 30, f"the view box, {view_width} by {view_height}, holds the squares" \
        f" from ({geometry.board[0]}, {geometry.board[1]}) with {room} beyond them"


def test_tries_lie_over_the_tree_the_route_over_both_and_numbers_on_top(shown):
    """What a user sees on top, at points along each try's first half and each route arrow's
    second, where their own numbers do not stand: a solid line, nothing but what is drawn over it
    by design (the route, a letter, a number); a dashed or dotted one, itself somewhere, unless
    those cover it whole. At each number's centre, a number."""
    over = {"route", "mark", "number"}
    outcomes = {(start, end): outcome for _, start, end, outcome in shown["tries"]}
    for start, end, seen in shown["onTop"]["tries"]:
        if outcomes[(start, end)] == "reached":
            assert set(seen) <= over | {"try"}, f"the try from {start} to {end} lies under {seen}"
        else:
            assert "try" in seen or set(seen) <= over, \
                f"the try from {start} to {end} lies under {seen}"
    for start, end, seen in shown["onTop"]["routes"]:
        assert set(seen) <= over, f"the route's arrow from {start} to {end} lies under {seen}"
    for text, seen in shown["onTop"]["numbers"]:
        assert seen == "number", f"the number {text} lies under {seen}"


def test_the_boards_sentences_stand_apart(shown):
    words = " ".join((shown["text"], shown["note"], shown["queueTaken"]))
    assert not re.search(r"[.:,;]\S", words), words


def test_the_legends_swatches_show_their_counts_side_by_side(shown):
    for count, text, on_swatch, _, _ in shown["swatches"]:
        assert text == count and on_swatch, f"the swatch for {count} shows {text!r}"
    edges = [swatch[3:] for swatch in shown["swatches"]]
    assert all(right < left for (_, right), (left, _) in zip(edges, edges[1:])), \
        f"the legend's swatches touch or overlap: their edges are {edges}"
    assert [count for count, *_ in shown["swatches"]] == [str(count) for count in range(6)]
