"""What the browser tests expect, from the project's own files and from a search of their own: the
dialogue cases of tests/dialogue, the counts and the route that an expected output prints, and
a breadth-first search written here, apart from the program, step by step.
"""

import pathlib
import re

CASES = pathlib.Path(__file__).resolve().parents[2] / "tests" / "dialogue"
BOARD_SIZE = 4
MOVES = ((2, 1), (1, 2), (-1, 2), (-2, 1), (-2, -1), (-1, -2), (1, -2), (2, -1))
# What a keyboard types: printable ASCII, tabs and line ends.
TYPEABLE = set(range(0x20, 0x7F)) | {0x09, 0x0A}


def expected(name):
    """The whole output of tests/dialogue/expected/NAME.txt."""
    return (CASES / "expected" / f"{name}.txt").read_bytes()


def dialogue_cases():
    """Each case of tests/dialogue/cases.txt: its name, what is typed and what the program must
    write."""
    for row in (CASES / "cases.txt").read_text().splitlines():
        if row and not row.startswith("#"):
            name, input_name, expected_name = row.split()
            yield name, (CASES / "input" / f"{input_name}.txt").read_bytes(), \
                expected(expected_name)


def typeable(typed):
    return set(typed) <= TYPEABLE


def square_name(x, y):
    return f"{x} {y}"


def printed_search(output):
    """The counts (rows of x) and the route (from the knight, the target left out) that an output
    prints, or None where it prints no table."""
    text = output.decode("ascii")
    if "Zadana pozice" in text:
        return None
    report = text.split("Zadej y souradnici cile: ", 1)[1].split("\n")
    printed = [tuple(map(int, found.groups())) for found in
               (re.fullmatch(r"Jdi na pole: \((\d) ; (\d)\)", line) for line in report) if found]
    rows = [line for line in report[len(printed) + 1:] if line]
    counts = [[int(row[4 * y:4 * y + 4]) for y in range(BOARD_SIZE)] for row in rows]
    return counts, list(reversed(printed))


def searched_steps(knight, target):
    """The steps of the search from KNIGHT to TARGET: at each, the square taken, its tries, the
    queue after them, the counts and the tree so far. Step 0 is the knight alone in the queue."""
    counts, tree, queue = {knight: 0}, [], [knight]
    steps = [{"taken": None, "tries": [], "queue": [knight], "joined": [knight],
              "counts": dict(counts), "tree": []}]
    while target not in counts:
        taken = queue.pop(0)
        tries, joined = [], []
        for slot, (dx, dy) in enumerate(MOVES):
            to = (taken[0] + dx, taken[1] + dy)
            if not all(0 <= at < BOARD_SIZE for at in to):
                outcome = "off"
            elif to in counts:
                outcome = "already"
            else:
                outcome = "reached"
                counts[to] = counts[taken] + 1
                queue.append(to)
                joined.append(to)
                tree.append([square_name(*taken), square_name(*to)])
            tries.append([str(slot), square_name(*taken), square_name(*to), outcome])
        steps.append({"taken": taken, "tries": tries, "queue": list(queue), "joined": joined,
                      "counts": dict(counts), "tree": list(tree)})
    return steps


def layer_steps(steps):
    """For each layer L, the step at which the squares reached are exactly those whose final
    count is at most L; the last layer's is the last step."""
    final = steps[-1]["counts"]
    highest = max(final.values())
    layers = []
    for layer in range(highest + 1):
        wanted = {at for at, count in final.items() if count <= layer}
        layers.append(len(steps) - 1 if layer == highest else
                      next(step for step, shown in enumerate(steps) if set(shown["counts"]) ==
                           wanted))
    return layers


class Search:
    """One dialogue's search as searched here: the numbers typed, its steps, its layers, the
    final counts (-1 where never reached) and the route from the knight, the target left out."""

    def __init__(self, name, typed):
        self.name = name
        self.typed = typed
        self.knight, self.target = tuple(typed[:2]), tuple(typed[2:])
        self.steps = searched_steps(self.knight, self.target)
        self.layers = layer_steps(self.steps)
        self.last = len(self.steps) - 1
        final = self.steps[-1]["counts"]
        self.counts = [[final.get((x, y), -1) for y in range(BOARD_SIZE)]
                       for x in range(BOARD_SIZE)]
        came_from = {to: start for start, to in self.steps[-1]["tree"]}
        route = []
        at = square_name(*self.target)
        while at in came_from:
            at = came_from[at]
            route.insert(0, tuple(map(int, at.split())))
        self.route = route

    def walk(self):
        """The route from the knight to the target, the target included."""
        return self.route + [self.target]

    def __repr__(self):
        return self.name


# The dialogues whose boards are stepped: each with a name and the numbers typed.
SEARCHES = (
    Search("a tie, broken by the move order", (0, 0, 3, 3)),
    Search("one move", (0, 0, 2, 1)),
    Search("the knight on the target", (1, 2, 1, 2)),
    Search("the longest route", (0, 0, 3, 0)),
)


# What the empty board says while it waits for the knight's square to be picked.
PICK_THE_KNIGHT = re.compile(r"^Pick the knight's square on the board\b")


def assert_board_empty(page, says):
    """The board of PAGE draws nothing of any run, offers no control, and says SAYS alone (the
    words, or a pattern that they match)."""
    shown = dict(page.board.snapshot(), buttons=page.controls.enabled())
    drawn = {
        "its step": shown["layer"] or shown["step"] or shown["steps"],
        "counts": [square for square in shown["squares"] if square["count"] or square["reached"]]
        or [text for text in shown["shown"].values() if text],
        "fills": [square for square, box in shown["boxes"].items() if box[-1] != "#ffffff"],
        "lines": shown["moves"] + shown["tries"] + shown["tree"],
        "the queue": shown["queue"] or shown["queueTaken"],
        "letters and rings": shown["letters"] + shown["rings"],
        "other ways in": shown["alsoFrom"],
        "controls": [name for name, enabled in shown["buttons"].items()
                     if enabled and name not in ("restart", "pace", "present", "predict",
                                                    "language", "another exercise", "level", "step by")],
    }
    assert not any(drawn.values()), f"the board still shows {drawn}"
    if isinstance(says, re.Pattern):
        assert says.search(shown["text"]) and not shown["note"], (shown["text"], shown["note"])
    else:
        assert (shown["text"], shown["note"]) == (says, "")


def find_route_in_the_file():
    """findRoute as src/route_search.cpp has it: its lines from its head to its closing brace,
    each (number, text), and each line that the search runs, by its kind, found by what the line
    does."""
    file = (CASES.parents[1] / "src" / "route_search.cpp").read_text().split("\n")
    first = next(at for at, line in enumerate(file) if line.startswith("void findRoute("))
    last = file.index("}", first)
    lines = [(first + at + 1, text) for at, text in enumerate(file[first:last + 1])]

    def line_of(part):
        found = [number for number, text in lines if part in text]
        assert len(found) == 1, f"findRoute has {len(found)} lines with {part}"
        return found[0]

    def continue_after(check):
        """The continue two lines after a check, past the hook's report."""
        number, text = next(line for line in lines if line[0] == check + 2)
        assert text.strip() == "continue;", f"findRoute's line {number} is not the continue"
        return number
    at = {"start": line_of("queue.push(startX, startY)"), "loop": line_of("while ("),
          "take": line_of("queue.pop()"), "distance": line_of("std::int32_t distance ="),
          "slot": line_of("for (std::size_t slot"), "nextX": line_of("std::int32_t nextX ="),
          "nextY": line_of("std::int32_t nextY ="), "off": line_of("!isOnBoard(nextX)"),
          "already": line_of("!= UNVISITED"), "count": line_of("= distance;"),
          "queue": line_of("queue.push(nextX, nextY)"),
          "predecessor": line_of("predecessorGrid[nextX]"), "print": line_of("printRoute(")}
    at.update(offContinue=continue_after(at["off"]), alreadyContinue=continue_after(at["already"]))
    return lines, at


def place(page):
    """Where the board stands: its step, the tries it draws, and the kind of findRoute's line that
    the code view lights there (it does so hidden as well)."""
    _, at = find_route_in_the_file()
    kinds = {number: kind for kind, number in at.items()}
    lit, _ = page.code.lit()
    return page.board.step(), page.code.tries(), kinds.get(lit[0]) if lit else None
